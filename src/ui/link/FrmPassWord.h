#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltramo::ui {

class Shell;

// The programming password the program compares with the radio's. The text lives only in memory.
class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmPassWord"; // objectName, as tests and help know it
    explicit FrmPassWord(Shell &shell, QWidget *parent = nullptr);

private:
    void CommandOK_Click();

    Shell &m_shell;
    QLabel *m_label;
    QLineEdit *m_text;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace veltramo::ui
