#include "cli/Cli.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "shell/Settings.h"
#include "testdata/TestData.h"

#include <QCoreApplication>

using namespace veltramo;

namespace {

QList<cli::Command> allCommands() { return cli::documentCommands() + cli::linkCommands(); }

void printUsage(QTextStream &s)
{
    s << "usage: veltramo-cli [--app-dir DIR] [--config-dir DIR] COMMAND [ARGS]\n\ncommands:\n";
    for (const cli::Command &c : allCommands())
        s << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
}

class StderrSink : public MessageSink {
public:
    explicit StderrSink(QTextStream &err) : m_err(err) {}
    void showMessage(const QString &text, Icon) override { m_err << text << Qt::endl; }

private:
    QTextStream &m_err;
};

} // namespace

namespace veltramo::cli {

int usageError(Context &ctx, const QString &name)
{
    for (const Command &c : allCommands())
        if (c.name == name) {
            ctx.err << "usage: veltramo-cli " << c.name << ' ' << c.usage << Qt::endl;
            return Usage;
        }
    printUsage(ctx.err);
    return Usage;
}

int fail(Context &ctx, const QString &message, const QString &reason)
{
    ctx.err << message << Qt::endl;
    if (!reason.isEmpty())
        ctx.err << reason << Qt::endl;
    return Failed;
}

bool takeOption(QStringList &args, const QString &name, QString *value, bool *missingValue)
{
    const int i = args.indexOf(name);
    if (i < 0)
        return false;
    if (i + 1 >= args.size()) {
        if (missingValue)
            *missingValue = true;
        return false;
    }
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

} // namespace veltramo::cli

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = app.arguments().mid(1);
    QString appDir, configDir;
    bool missing = false;
    cli::takeOption(args, QStringLiteral("--app-dir"), &appDir, &missing);
    cli::takeOption(args, QStringLiteral("--config-dir"), &configDir, &missing);
    if (missing || args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printUsage(missing || args.isEmpty() ? err : out);
        return missing || args.isEmpty() ? cli::Usage : cli::Ok;
    }

    ProgramState state;
    StderrSink sink(err);
    state.messages = &sink;
    resolveFolders(state, appDir, configDir);
    setLanguage(state, languageFromLocale());
    state.startLanguage = state.languageIndex;
    state.UpdateBandLimits();
    LoadDcsTable(state);
    loadSetup(state);
    loadTestMode(state);
    ResetToDefaults(state);
    loadCapabilityFlags(state);

    cli::Context ctx{state, out, err};
    const QString name = args.takeFirst();
    for (const cli::Command &c : allCommands())
        if (c.name == name)
            return c.run(ctx, args);
    err << "unknown command: " << name << Qt::endl;
    printUsage(err);
    return cli::Usage;
}
