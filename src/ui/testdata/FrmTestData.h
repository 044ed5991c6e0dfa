#pragma once

#include "shell/ProgramState.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltramo::ui {

class Shell;

// The factory tuning values of the test-data mode, with their ".ted" files.
class FrmTestData : public QDialog {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmTestData"; // objectName, as tests and help know it
    explicit FrmTestData(Shell &shell, QWidget *parent = nullptr);
    QString currentFileName() const { return m_fileName; }

private:
    void show(const TestData &data);
    void readBoxes();
    void Text1_Change(int index);
    void Load();
    void Save();

    Shell &m_shell;
    TestData m_copy{};
    QString m_fileName;
    QList<QLineEdit *> m_boxes;
    bool m_normalising = false;
};

} // namespace veltramo::ui
