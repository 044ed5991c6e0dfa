/*
 * Turns the VELTRAMO_TEST_HOOK script into a TestHook. When the script asks for it, the hook
 * supplies dialogs that answer by themselves. Once the main window exists, it applies the scripted
 * grid edits and prints a report on stdout. fromEnvironment must come first, because dialogs and
 * run only read the fields it filled.
 */
#include "TestHook.h"

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Document.h"

#include <QTextStream>

namespace veltramo::app {

namespace {

// Each question is echoed to stderr and answered Yes when Yes is among the buttons, otherwise Ok;
// both file choosers return an empty name.
class AnsweringDialogs : public ui::Dialogs {
public:
    QMessageBox::StandardButton message(QWidget *, const QString &text, QMessageBox::Icon,
                                        QMessageBox::StandardButtons buttons, const QString &) override
    {
        QTextStream(stderr) << "question: " << text << '\n';
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    void notice(QWidget *, const Notice &n) override { QTextStream(stderr) << "notice: " << n.text << '\n'; }
    bool listQuestion(QWidget *, const QString &, const QString &text, const QStringList &, const QString &,
                      const QString &, bool canAccept) override
    {
        QTextStream(stderr) << "question: " << text << '\n';
        // A list question counts as accepted exactly when the caller allows accepting.
        return canAccept;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &) override { return {}; }
};

} // namespace

// Returns null when the variable is unset or empty, and ignores unknown parts;
// "answer;edit=3,1,401.5;report=2", for example, sets answer, one three-item edit and reports
// channel 2.
std::unique_ptr<TestHook> TestHook::fromEnvironment()
{
    const QString script = qEnvironmentVariable("VELTRAMO_TEST_HOOK");
    if (script.isEmpty())
        return nullptr;
    auto hook = std::make_unique<TestHook>();
    for (const QString &part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("answer"))
            hook->answer = true;
        else if (part.startsWith(QLatin1String("edit=")))
            hook->edits << part.mid(5).split(QLatin1Char(','));
        else if (part.startsWith(QLatin1String("report=")))
            for (const QString &n : part.mid(7).split(QLatin1Char(',')))
                hook->reported << n.toInt();
    }
    return hook;
}

std::unique_ptr<ui::Dialogs> TestHook::dialogs() const
{
    return answer ? std::make_unique<AnsweringDialogs>() : nullptr;
}

void TestHook::run(ui::frmMain &mainWindow) const
{
    ProgramState &state = mainWindow.state();
    // Edits that do not split into exactly three items are skipped, so a TEXT containing a comma
    // drops the whole edit.
    for (const QStringList &edit : edits)
        if (edit.size() == 3)
            ApplyChannelEdit(state, edit[0].toInt(), edit[1].toInt(), edit[2]);
    QTextStream out(stdout);
    out << "caption: " << mainCaption(state) << '\n';
    out << "modified: " << (IsUnchanged(state) ? 0 : 1) << '\n';
    for (int n : reported) {
        const int slot = findChannelSlot(state.working, n);
        out << "channel " << n << ": "
            << (slot < 0 ? QString() : FieldText(state, state.working.channels[slot], kFieldRx)) << '\n';
    }
    // Qt::endl flushes, so "ready" reaches a test reading stdout at once.
    out << "ready" << Qt::endl;
}

} // namespace veltramo::app
