/*
 * Builds the modal programming-password dialog: a masked box filled from the program state, a
 * label, and OK and Cancel buttons. OK cleans the typed text and stores it back into the state
 * before accepting. Cancel rejects and leaves the stored password as it was.
 */
#include "ui/link/FrmPassWord.h"

#include "shell/Texts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltramo::ui {

namespace {
constexpr LangText Caption{"Program PassWord", "编程密码"};
constexpr LangText Label{"PassWord", "密码"};
} // namespace

FrmPassWord::FrmPassWord(Shell &shell, QWidget *parent)
    : QDialog(parent), m_shell(shell), m_label(new QLabel(this)), m_text(new QLineEdit(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QLatin1String(formName));
    setModal(true);
    const ProgramState &s = shell.state();
    setWindowTitle(s.text(Caption));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_ok->setObjectName(QStringLiteral("CommandOK"));
    m_cancel->setObjectName(QStringLiteral("CommandCancel"));
    m_label->setText(s.text(Label));
    m_ok->setText(s.text(txt::OkButton));
    m_cancel->setText(s.text(txt::CancelButton));

    // Shown as password characters; it never leaves this dialog except into the program's memory.
    m_text->setEchoMode(QLineEdit::Password);
    // Prefilled from the state, so reopening the dialog shows the password currently held.
    m_text->setText(s.programPassword);
    protectTextBox(m_text);
    // The key filter's action moves focus to OK instead of acting on the key inside the box.
    installKeyFilter(m_text, KeyRule{nullptr, [this] { m_ok->setFocus(); }});

    fixSizeTwips(this, 4200, 1800);
    placeTwips(m_text, 1500, 300, 2400, 330);
    placeLabel(m_label, m_text, 50);
    placeRow({m_ok, m_cancel}, 900, 1000, 1200, 400, 300);
    // As the default button, OK answers Enter anywhere in the dialog.
    m_ok->setDefault(true);

    connect(m_ok, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Stores the typed text cut at its first NUL character, with trailing spaces removed. For example
// "ab\0cd" becomes "ab" and "abc  " becomes "abc". Leading spaces and other trailing whitespace
// are kept.
void FrmPassWord::CommandOK_Click()
{
    QString typed = m_text->text();
    const int nul = typed.indexOf(QChar(0));
    if (nul >= 0)
        typed.truncate(nul);
    while (typed.endsWith(QLatin1Char(' ')))
        typed.chop(1);
    m_shell.state().programPassword = typed;
    accept();
}

} // namespace veltramo::ui
