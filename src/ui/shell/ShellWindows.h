#pragma once

#include "print/ReportDocument.h"
#include "report/ReportFields.h"

#include "shell/ProgramState.h"
#include "ui/shell/Shell.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class QCheckBox;
class QComboBox;
class QPrinter;

namespace veltramo::ui {

// The model window: model and band; a change starts a new document after the user agrees.
class FrmModel : public QDialog {
    Q_OBJECT
public:
    FrmModel(Shell &shell, std::function<void()> newDocument, QWidget *parent = nullptr);

private:
    void ok();

    Shell &m_shell;
    std::function<void()> m_newDocument;
    QComboBox *m_model;
    QComboBox *m_band;
};

// The language window. It only sets the language index; the main window applies it.
class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(ProgramState &state, QWidget *parent = nullptr);

private:
    void ok();

    ProgramState &m_state;
    QComboBox *m_list;
};

// About: product name and version; the Chinese window also offers the system information tool.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Shell &shell, QWidget *parent = nullptr);
    static QString versionText(int languageIndex);

private:
    void systemInfo();
    Shell &m_shell;
};

// The print selection: which sections the report holds and its paper, then preview, print or PDF.
class frmPrintSel : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintSel(Shell &shell, QWidget *parent = nullptr);
    QList<ReportSection> chosenSections() const;
    QString reportHtml() const;
    Paper paper() const;

    void preview();
    void print();
    // Asks for the file name; returns true once the PDF is written.
    bool saveAsPdf();

private:
    void preparePrinter(QPrinter &printer) const;
    Shell &shell;
    QMap<ReportSection, QCheckBox *> sectionBoxes;
    QComboBox *paperList = nullptr;
};

} // namespace veltramo::ui
