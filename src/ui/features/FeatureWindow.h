#pragma once

#include "shell/LangText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Placement.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltramo::ui {

// What the feature windows share: the shell, Close and Help buttons, controls placed in twips
// (ui/shell/Placement.h), and re-captioning on a language change.
class FeatureWindow : public QWidget, public ShowsDocument {
public:
    FeatureWindow(Shell &shell, QWidget *parent, const QString &formName, int helpContext);
    ~FeatureWindow() override;

    ProgramState &state() { return m_shell.state(); }
    const ProgramState &state() const { return m_shell.state(); }
    Shell &shell() { return m_shell; }
    QString text(const LangText &t) const { return m_shell.state().text(t); }

protected:
    // Sets every caption in the current language and realigns the labels.
    virtual void setCaptions() = 0;
    void changeEvent(QEvent *event) override;
    // Typed input still in a control is stored when the window closes by any way, not only
    // when the focus leaves the control.
    void closeEvent(QCloseEvent *event) override;

    // Close and Help buttons at a position in twips.
    void addCloseHelp(int left, int top, int width = 1100, int height = 375);

    // Controls placed in twips (left, top, width) on `parent`, in the height of their kind.
    QComboBox *addCombo(QWidget *parent, const QString &name, int left, int top, int width);
    QCheckBox *addCheck(QWidget *parent, const QString &name, int left, int top, int width);
    QLineEdit *addTextBox(QWidget *parent, const QString &name, int left, int top, int width);
    QLabel *addLabel(QWidget *parent, const QString &name);

    QPushButton *m_close = nullptr;
    QPushButton *m_help = nullptr;

private:
    Shell &m_shell;
    int m_helpContext;
};

// Fills a list, keeping its current position where the new list still has it.
void setComboItems(QComboBox *combo, const QStringList &items);

} // namespace veltramo::ui
