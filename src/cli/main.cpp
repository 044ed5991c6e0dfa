#include "cli/Cli.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "shell/Settings.h"
#include "testdata/TestData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>

#include <memory>

using namespace veltramo;

namespace {

QList<cli::Command> allCommands()
{
    return cli::documentCommands() + cli::channelCsvCommands() + cli::reportCommands() + cli::linkCommands();
}

// Notices of core rules, told as every other notice of the command line.
class TerminalNotices : public NoticeSink {
public:
    explicit TerminalNotices(cli::Context &ctx) : m_ctx(ctx) {}
    void notify(const Notice &notice) override { cli::tell(m_ctx, notice); }

private:
    cli::Context &m_ctx;
};

} // namespace

namespace veltramo::cli {

int usageError(Context &ctx, const Invocation &invocation, const QString &what)
{
    ctx.err << usageErrorText(what, &invocation.command());
    ctx.err.flush();
    return Usage;
}

void tell(Context &ctx, const Notice &notice)
{
    QTextStream &stream = notice.kind == Notice::Kind::Result ? ctx.out : ctx.err;
    // Texts of the radio's messages may carry CR LF line breaks.
    for (const QString &part : {notice.text, notice.detail})
        if (!part.isEmpty())
            stream << QString(part).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
}

int fail(Context &ctx, const Notice &notice)
{
    tell(ctx, notice);
    return Failed;
}

} // namespace veltramo::cli

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QList<cli::Command> commands = allCommands();
    const cli::CommandLine line = cli::parseCommandLine(arguments, commands);

    // Laying out a report needs fonts, so it runs under a GUI application; it never opens a window,
    // so it needs no display either.
    std::unique_ptr<QCoreApplication> app;
    if (line.action == cli::CommandLine::Action::Run && line.command->needsGui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    switch (line.action) {
    case cli::CommandLine::Action::Help:
        out << (line.command ? cli::commandHelp(*line.command) : cli::programHelp(commands));
        return cli::Ok;
    case cli::CommandLine::Action::Version: out << "veltramo-cli " VELTRAMO_VERSION "\n"; return cli::Ok;
    case cli::CommandLine::Action::UsageError: err << cli::usageErrorText(line.error, line.command); return cli::Usage;
    case cli::CommandLine::Action::Run: break;
    }

    ProgramState state;
    cli::Context ctx{state, out, err};
    TerminalNotices notices(ctx);
    state.notices = &notices;
    resolveFolders(state, line.appDir, line.configDir);
    setLanguage(state, languageFromLocale());
    state.startLanguage = state.languageIndex;
    state.UpdateBandLimits();
    LoadDcsTable(state);
    loadSetup(state);
    loadTestMode(state);
    ResetToDefaults(state);
    loadCapabilityFlags(state);
    const CapabilityFlags startFlags = state.capabilityFlags;

    const int rc = line.command->run(ctx, line.invocation);
    // A radio may have added flags; they are kept for the desktop program as well.
    if (state.capabilityFlags != startFlags && !saveCapabilityFlags(state))
        err << "cannot save the capability flags in " << QDir(state.configDir).filePath(QStringLiteral("Setting.ini"))
            << Qt::endl;
    return rc;
}
