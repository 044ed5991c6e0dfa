#include "cli/Cli.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "shell/Settings.h"
#include "testdata/TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace veltramo;

namespace {

QList<cli::Command> allCommands() { return cli::documentCommands() + cli::linkCommands(); }

class StderrSink : public MessageSink {
public:
    explicit StderrSink(QTextStream &err) : m_err(err) {}
    void showMessage(const QString &text, Icon) override { m_err << text << Qt::endl; }

private:
    QTextStream &m_err;
};

} // namespace

namespace veltramo::cli {

int usageError(Context &ctx, const Invocation &invocation, const QString &what)
{
    ctx.err << usageErrorText(what, &invocation.command());
    ctx.err.flush();
    return Usage;
}

int fail(Context &ctx, const QString &message, const QString &reason)
{
    ctx.err << message << Qt::endl;
    if (!reason.isEmpty())
        ctx.err << reason << Qt::endl;
    return Failed;
}

QString unsavableReason(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("%1 is a folder").arg(path);
    // Saving renames a new file over the target, which would replace a device or a pipe.
    if (file.exists() && !file.isFile())
        return QStringLiteral("%1 is not a regular file").arg(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
    // The save writes a new file beside the old one and renames it: the folder must take new files.
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 is not writable").arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

} // namespace veltramo::cli

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const QList<cli::Command> commands = allCommands();
    const cli::CommandLine line = cli::parseCommandLine(app.arguments().mid(1), commands);
    switch (line.action) {
    case cli::CommandLine::Action::Help:
        out << (line.command ? cli::commandHelp(*line.command) : cli::programHelp(commands));
        return cli::Ok;
    case cli::CommandLine::Action::Version:
        out << "veltramo-cli " VELTRAMO_VERSION "\n";
        return cli::Ok;
    case cli::CommandLine::Action::UsageError:
        err << cli::usageErrorText(line.error, line.command);
        return cli::Usage;
    case cli::CommandLine::Action::Run:
        break;
    }

    ProgramState state;
    StderrSink sink(err);
    state.messages = &sink;
    resolveFolders(state, line.appDir, line.configDir);
    setLanguage(state, languageFromLocale());
    state.startLanguage = state.languageIndex;
    state.UpdateBandLimits();
    LoadDcsTable(state);
    loadSetup(state);
    loadTestMode(state);
    ResetToDefaults(state);
    loadCapabilityFlags(state);

    cli::Context ctx{state, out, err};
    return line.command->run(ctx, line.invocation);
}
