#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace veltramo::ui {

class Shell;

// Shows the radio's production and service information after it was read. It only displays the
// record: nothing typed here is stored.
class FrmEMG : public QDialog {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmEMG"; // objectName, as tests and help know it
    explicit FrmEMG(Shell &shell, QWidget *parent = nullptr);
    void ShowByData();

private:
    void setCaptions();

    Shell &m_shell;
    QComboBox *m_radioType;
    QComboBox *m_band;
    QList<QLineEdit *> m_texts; // boxes 0..11 except 4 (the multi-line note)
    QPlainTextEdit *m_note;
    QList<QLabel *> m_labels;
    QGroupBox *m_dealerGroup;
    QPushButton *m_close;
    QPushButton *m_help;
};

} // namespace veltramo::ui
