// Commands that talk to a radio: read, write, info, ports.
#include "cli/Cli.h"
#include "cli/SecretInput.h"

#include "data/AtomicFile.h"
#include "data/Document.h"
#include "link/EmbInfoFields.h"
#include "link/GroupTransfer.h"
#include "link/Ports.h"
#include "link/ProgrammingLog.h"
#include "link/QtSerialLine.h"
#include "link/TraceLine.h"
#include "link/Transfer.h"
#include "shell/Texts.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace veltramo::cli {

namespace {

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    // The terminal check decides whether CliPrompts draws a progress bar on stderr.
    return ::isatty(STDERR_FILENO);
#else
    // Off Unix this is always false, so no progress bar is drawn.
    return false;
#endif
}

// The command line's answers to the transfer's questions: retry a fixed number of times, never
// a password dialog (the password comes with the command), a progress bar on a terminal.
class CliPrompts : public TransferPrompts {
public:
    // Whether to draw the bar is decided once, when the prompts are built.
    CliPrompts(Context &ctx, int retries) : m_ctx(ctx), m_retries(retries), m_bar(stderrIsTerminal()) {}

    bool askRetry() override
    {
        clearBar();
        // Each Retry uses up one of the allowed retries. With the default of 2, the first two
        // failures print Retry and the third prints Cancel.
        if (m_retries > 0) {
            --m_retries;
            m_ctx.err << m_ctx.state.text(txt::Connection) << " Retry" << Qt::endl;
            return true;
        }
        m_ctx.err << m_ctx.state.text(txt::Connection) << " Cancel" << Qt::endl;
        return false;
    }
    bool askPassword() override { return false; }
    // clearBar first, so the message starts on its own line rather than after the bar.
    void notify(const Notice &notice) override
    {
        clearBar();
        // While holdResults is in force, only Result notices are held back; errors and other kinds
        // print at once.
        if (notice.kind == Notice::Kind::Result && m_holdResults)
            m_heldResults << notice;
        else
            tell(m_ctx, notice);
    }
    void progress(int percent) override
    {
        if (!m_bar)
            return;
        // A 40-cell bar in integer steps: 57% fills 57 * 40 / 100 = 22 cells and leaves 18 blank.
        const int filled = percent * 40 / 100;
        // The leading "\r" redraws the bar over itself on the same line; flush is needed because
        // no newline follows.
        m_ctx.err << "\r[" << QString(filled, QLatin1Char('#')) << QString(40 - filled, QLatin1Char(' ')) << "] "
                  << percent << '%';
        m_ctx.err.flush();
        m_barShown = true;
    }
    void setCaption(const QString &caption) override
    {
        clearBar();
        m_ctx.err << caption << Qt::endl;
    }
    void restoreCaption() override {}
    void portSettingsSaved() override
    {
        clearBar();
        m_ctx.err << "port settings: " << m_ctx.state.port << " handshaking " << m_ctx.state.handshaking
                  << " stop bits " << m_ctx.state.stopBits << Qt::endl;
    }
    void finished(TransferMode, bool success) override
    {
        if (success && m_barShown)
            progress(100); // the bar follows the last block's address; the end is the whole
        clearBar();
        m_success = success;
        // m_done lets a wait() that comes after finished() return without entering the loop.
        m_done = true;
        // Ends the loop that wait() started, if one is running.
        m_loop.quit();
    }

    // A read's "Read Data Completed." is only true once its file is saved: keep the results until then.
    void holdResults() { m_holdResults = true; }
    void releaseResults()
    {
        // std::exchange empties the held list, so a second call prints nothing.
        for (const Notice &r : std::exchange(m_heldResults, {}))
            tell(m_ctx, r);
    }

    // Runs the event loop until the transfer has ended.
    bool wait()
    {
        // quit() has no effect on a loop that is not running, so a transfer that had already
        // finished would leave exec() blocking forever without this check.
        if (!m_done)
            m_loop.exec();
        return m_success;
    }

private:
    void clearBar()
    {
        // Ends the bar's line so that later text does not overwrite it.
        if (m_barShown) {
            m_ctx.err << '\n';
            m_ctx.err.flush();
            m_barShown = false;
        }
    }

    Context &m_ctx;
    int m_retries;
    // Whether stderr is a terminal, which is what allows a bar at all.
    bool m_bar;
    bool m_barShown = false;
    bool m_done = false;
    bool m_success = false;
    // Set only by holdResults; nothing in this class clears it.
    bool m_holdResults = false;
    QList<Notice> m_heldResults;
    QEventLoop m_loop;
};

constexpr int kDefaultRetries = 2;

// Filled by takeLinkOptions, except password, which takePassword fills.
struct LinkOptions {
    QString port;
    QStringList ports; // more than one, or from --ports-file: a group
    // True with --ports-file, even if the file lists one port, or with --port given more than
    // once.
    bool group = false;
    QString password;
    QString trace;
    int retries = kDefaultRetries;
    bool search = false;
};

// The options of the commands that talk to a radio, declared once for all of them.
const QString kPort = QStringLiteral("port");
// Option names are shared by the declarations and the lookups, so each spelling is written once.
const QString kPassword = QStringLiteral("password");
const QString kRetries = QStringLiteral("retries");
const QString kSearch = QStringLiteral("search");
const QString kTrace = QStringLiteral("trace");
const QString kJson = QStringLiteral("json");
const QString kPortsFile = QStringLiteral("ports-file");
const QString kVerify = QStringLiteral("verify");
const QString kSince = QStringLiteral("since");
const QString kCsv = QStringLiteral("csv");

OptionDeclaration portOption()
{
    return OptionDeclaration::value(
        kPort, QStringLiteral("PORT"),
        QStringLiteral("the port: a name or a device path (/dev/ttyUSB0, a pseudo-terminal, a "
                       "link to one); default: the port of the settings (Set COM in the "
                       "desktop program)"));
}

OptionDeclaration traceOption()
{
    return OptionDeclaration::value(
        kTrace, QStringLiteral("FILE"),
        QStringLiteral("log every byte sent (>>) and received (<<) in hex with a millisecond "
                       "time stamp; the password is masked"));
}

// The port option must stay first: groupTransferOptions replaces index 0 and inserts after it.
QList<OptionDeclaration> transferOptions()
{
    return {
        portOption(),
        OptionDeclaration::value(
            kPassword, QStringLiteral("PW"),
            QStringLiteral("the radio's programming password (default: the environment variable "
                           "VELTRAMO_PASSWORD). A password on the command line is visible to other "
                           "users in the process list: give - to type it without echo, or to read "
                           "it as one line from a pipe")),
        OptionDeclaration::number(
            kRetries, QStringLiteral("N"), NumberRange{0, INT_MAX},
            QStringLiteral("answer \"Check Connection. Retry or Cancel?\" with Retry N times, then "
                           "Cancel (default %1)")
                .arg(kDefaultRetries)),
        OptionDeclaration::flag(
            kSearch, QStringLiteral("let an unanswered handshake start the automatic search for working port "
                                    "settings (every listed port, handshaking 0-3, 1 or 2 stop bits); what it "
                                    "finds is saved in the settings")),
        traceOption(),
    };
}

// The commands that may program a group of radios: --port more than once, or --ports-file.
QList<OptionDeclaration> groupTransferOptions()
{
    QList<OptionDeclaration> options = transferOptions();
    // The first entry is the port option, made repeatable for groups; --ports-file goes right
    // after it.
    options[0] = portOption().repeated();
    options.insert(1,
                   OptionDeclaration::value(kPortsFile, QStringLiteral("FILE"),
                                            QStringLiteral("the ports of a group of radios, one per line; with it, or "
                                                           "with --port given more than once, every radio is "
                                                           "programmed at once and each gets one result line")));
    return options;
}

// The ports of --ports-file, one per line; blank lines are skipped.
bool readPortsFile(const QString &path, QStringList &ports, QString &error)
{
    // The ports are appended to the list, so ports from --port come before those from the file.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = f.errorString();
        return false;
    }
    QTextStream in(&f);
    while (!in.atEnd())
        if (const QString line = in.readLine().trimmed(); !line.isEmpty())
            ports << line;
    return true;
}

// The link options given to a command; Usage (written) when there is no port to talk to.
int takeLinkOptions(Context &ctx, const Invocation &args, LinkOptions &o)
{
    o.ports = args.values(kPort);
    if (args.isSet(kPortsFile)) {
        QString error;
        // The file is read before the group checks, so its ports count toward group and
        // duplicates.
        if (!readPortsFile(args.value(kPortsFile), o.ports, error))
            return fail(ctx, Notice::error(QStringLiteral("cannot read %1").arg(args.value(kPortsFile)), error));
    }
    // Two --port values make a group, and so does a ports file with a single line.
    o.group = args.isSet(kPortsFile) || o.ports.size() > 1;
    // Without any --port, a single transfer uses the port stored in the settings.
    o.port = o.ports.isEmpty() ? ctx.state.port : o.ports.first();
    o.trace = args.value(kTrace);
    o.retries = args.number(kRetries, kDefaultRetries);
    o.search = args.isSet(kSearch);
    if (o.group && o.ports.isEmpty())
        return usageError(ctx, args, QStringLiteral("%1 lists no port").arg(args.value(kPortsFile)));
    // removeDuplicates returns how many it removed, so any port listed twice, from either source,
    // is a usage error.
    if (o.group && o.ports.removeDuplicates() > 0)
        return usageError(ctx, args, QStringLiteral("a port is given twice"));
    if (o.group && (o.search || !o.trace.isEmpty()))
        return usageError(ctx, args, QStringLiteral("--search and --trace work with one port only"));
    // For a group, the port is its first listed port and is never empty here; only the single-port
    // case can reach this with an empty stored port.
    if (o.port.isEmpty())
        return usageError(ctx, args, QStringLiteral("no port: give --port or choose one with Set COM"));
    return Ok;
}

// The password of --password, of the terminal or a pipe (--password -) or of the environment; asked
// last, so that nobody types it for a command that cannot run.
int takePassword(Context &ctx, const Invocation &args, LinkOptions &o)
{
    if (!args.isSet(kPassword)) {
        // Without --password, the environment variable is used, possibly empty.
        o.password = qEnvironmentVariable("VELTRAMO_PASSWORD");
        return Ok;
    }
    if (args.value(kPassword) != QLatin1String("-")) {
        o.password = args.value(kPassword);
        return Ok;
    }
    // "-" asks on the terminal without echo or reads one line from a pipe; no line at all is a
    // usage error.
    const std::optional<QByteArray> line = readSecretLine("Radio password: ");
    if (!line)
        return usageError(ctx, args, QStringLiteral("--password -: no password line on standard input"));
    // The bytes are decoded with the local 8-bit encoding.
    o.password = QString::fromLocal8Bit(*line);
    return Ok;
}

// A transfer set up for one command: the port's line, an optional trace around it, the prompts.
struct Session {
    // Members are built in declaration order and destroyed in reverse. The transfer goes first,
    // then the prompts, the trace and finally the port the trace wraps.
    Session(Context &ctx, const LinkOptions &o, const LoggedFile &file = {}) : prompts(ctx, o.retries)
    {
        // The transfer talks to the plain port unless a trace file opens, in which case it goes
        // through the TraceLine wrapped around that port.
        SerialLine *l = &port;
        if (!o.trace.isEmpty()) {
            traceFile = std::make_unique<QFile>(o.trace);
            // Truncate starts a fresh trace on each run. A file that fails to open is only
            // recorded here, and runTransfer reports it before any port is opened.
            if (traceFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                trace = std::make_unique<TraceLine>(port, *traceFile);
                l = trace.get();
                // A full disk costs the trace, not the radio's programming.
                QObject::connect(trace.get(), &TraceLine::logFailed, [&ctx, file = o.trace](const QString &why) {
                    ctx.err << "cannot write the trace " << file << ": " << why << "; the transfer goes on without it"
                            << Qt::endl;
                });
            } else {
                traceError = traceFile->errorString();
            }
        }
        line = l;
        // The chosen port is stored in the shared state that the Transfer is built from.
        ctx.state.port = o.port;
        // An empty password leaves the state's stored programPassword as it was.
        if (!o.password.isEmpty())
            ctx.state.programPassword = o.password;
        transfer = std::make_unique<Transfer>(ctx.state, *line, prompts);
        transfer->setSearchEnabled(o.search);
        logOperations(*transfer, ctx.state, [file] { return file; });
        // Each ended operation overwrites the differences, so after a verify they are that
        // verify's. Using transfer.get() as the context ties the connection to the transfer's
        // lifetime.
        QObject::connect(transfer.get(), &Transfer::operationEnded, transfer.get(),
                         [this](const TransferOutcome &outcome) { differences = outcome.differences; });
    }

    QtSerialLine port;
    std::unique_ptr<QFile> traceFile;
    std::unique_ptr<TraceLine> trace;
    QString traceError;
    SerialLine *line = nullptr;
    CliPrompts prompts;
    std::unique_ptr<Transfer> transfer;
    QList<int> differences; // of the last verify
};

// The fields a verify found different, one per line, for a person to look at.
void listDifferences(Context &ctx, const QList<int> &differences)
{
    // An empty list prints nothing.
    for (const QString &field : differingFields(differences))
        ctx.out << field << '\n';
    ctx.out.flush();
}

// The same file to every radio of the group at once; one result line per port, in the order given.
int runGroup(Context &ctx, const LinkOptions &o, TransferMode mode, const LoggedFile &file)
{
    // The factory makes one QtSerialLine per port, owned by the QObject the group passes in.
    GroupTransfer group(
        ctx.state, [](const QString &, QObject *owner) { return new QtSerialLine(owner); }, o.retries);
    // Each operation's outcome goes to the programming log under the data file.
    QObject::connect(&group, &GroupTransfer::operationEnded, &group,
                     [&ctx, file](const TransferOutcome &outcome) { logOutcome(ctx.state, outcome, file); });
    QEventLoop loop;
    QObject::connect(&group, &GroupTransfer::finished, &loop, &QEventLoop::quit);
    group.start(o.ports, mode);
    // The same guard as CliPrompts::wait: a group that ended during start() is not waited for.
    if (group.running())
        loop.exec();
    // Results follow the order of o.ports, each followed by its differing fields.
    for (int i = 0; i < group.size(); ++i) {
        ctx.out << groupResultLine(group.port(i), group.result(i)) << '\n';
        for (const QString &field : differingFields(group.result(i).differences))
            ctx.out << group.port(i) << "  differs: " << field << '\n';
    }
    ctx.out.flush();
    // A single failed radio makes the whole command exit as failed.
    return group.allSucceeded() ? Ok : Failed;
}

// Opens the port for `mode` and runs the transfer to its end. Exit status.
int runTransfer(Context &ctx, Session &s, const LinkOptions &o, TransferMode mode)
{
    // A trace that could not be opened stops the command before the radio is touched.
    if (!s.traceError.isEmpty())
        return fail(ctx, Notice::error(QStringLiteral("cannot write the trace %1").arg(o.trace), s.traceError));
    if (!s.transfer->OpenPort(mode))
        return Failed; // the transfer told why
    s.transfer->start();
    // Blocks until finished() reports the transfer's success.
    return s.prompts.wait() ? Ok : Failed;
}

int cmdRead(Context &ctx, const Invocation &args)
{
    LinkOptions o;
    // The steps run in order (options, save check, password, transfer), so nobody is asked for a
    // password when the command cannot run.
    if (const int rc = takeLinkOptions(ctx, args, o); rc != Ok)
        return rc;
    // Find out now, not after the radio has been read, that the file cannot be saved.
    const QString file = args.argument(0);
    if (const QString why = saveRefusal(file); !why.isEmpty())
        return fail(ctx, Notice::error(ctx.state.text(txt::FileError), why));
    if (const int rc = takePassword(ctx, args, o); rc != Ok)
        return rc;
    // The line is written before the save, from the image that the save then writes.
    Session s(ctx, o, LoggedFile{file, {}});
    // The held results are printed only once the file is saved. If WriteDataFile fails, they are
    // never printed.
    s.prompts.holdResults();
    if (const int rc = runTransfer(ctx, s, o, TransferMode::Read); rc != Ok)
        return rc;
    // WriteDataFile saves the image the read left in ctx.state.
    if (const Outcome saved = WriteDataFile(ctx.state, file); !saved)
        return fail(ctx, saved.notice());
    s.prompts.releaseResults();
    return Ok;
}

// write and verify: the data file to one radio or to a group.
int sendOrCompare(Context &ctx, const Invocation &args, TransferMode mode)
{
    LinkOptions o;
    if (const int rc = takeLinkOptions(ctx, args, o); rc != Ok)
        return rc;
    const LoggedFile file = fileOnDisk(args.argument(0));
    // The data file is loaded into ctx.state before the password is asked for, so a bad file fails
    // first.
    if (const Outcome read = ReadDataFile(ctx.state, file.path); !read)
        return fail(ctx, read.notice());
    if (const int rc = takePassword(ctx, args, o); rc != Ok)
        return rc;
    // Decides whether a write is followed by a read-back comparison.
    ctx.state.verifyAfterWrite = args.isSet(kVerify);
    if (o.group) {
        // A group has no Session to store the password, so it is copied into the state the
        // GroupTransfer reads.
        if (!o.password.isEmpty())
            ctx.state.programPassword = o.password;
        // Writing to a group is refused up front when the image has fewer than 2 used channels; a
        // single write checks through checkWritable instead.
        if (mode == TransferMode::Write && ctx.state.working.usedChannels() < 2)
            return fail(ctx, Notice::information(ctx.state.text(txt::NoVfoChannel)));
        return runGroup(ctx, o, mode, file);
    }
    Session s(ctx, o, file);
    if (mode == TransferMode::Write && !s.transfer->checkWritable())
        return Failed;
    const int rc = runTransfer(ctx, s, o, mode);
    // Differences are listed even when the transfer failed, so a failing verify exits as failed
    // and shows its differing fields.
    listDifferences(ctx, s.differences);
    return rc;
}

int cmdWrite(Context &ctx, const Invocation &args) { return sendOrCompare(ctx, args, TransferMode::Write); }
int cmdVerify(Context &ctx, const Invocation &args) { return sendOrCompare(ctx, args, TransferMode::Verify); }

int cmdLog(Context &ctx, const Invocation &args)
{
    std::optional<QDate> since;
    if (args.isSet(kSince)) {
        // Qt::ISODate needs a YYYY-MM-DD date; anything else is a usage error.
        const QDate d = QDate::fromString(args.value(kSince), Qt::ISODate);
        if (!d.isValid())
            return usageError(ctx, args, QStringLiteral("--since needs a date YYYY-MM-DD"));
        since = d;
    }
    const QList<LogEntry> entries = readLog(programmingLogPath(ctx.state), since);
    if (args.isSet(kCsv)) {
        ctx.out << logCsv(entries);
    } else {
        for (const LogEntry &e : entries) {
            QStringList cells = logCells(e);
            // The last cell gets " s" before empty cells are dropped, and the remaining cells are
            // joined by two spaces.
            cells.last() += QStringLiteral(" s");
            cells.removeAll(QString());
            ctx.out << cells.join(QStringLiteral("  ")) << '\n';
        }
    }
    ctx.out.flush();
    return Ok;
}

int cmdInfo(Context &ctx, const Invocation &args)
{
    LinkOptions o;
    if (const int rc = takeLinkOptions(ctx, args, o); rc != Ok)
        return rc;
    // info asks for no password; the Session keeps the state's stored one.
    Session s(ctx, o);
    const int rc = runTransfer(ctx, s, o, TransferMode::EmbInfo);
    if (rc != Ok)
        return rc;
    // The fields come from the information and capability flags that the EmbInfo transfer stored
    // in ctx.state.
    const QList<EmbInfoField> fields = embInfoFields(ctx.state.embInfo, ctx.state.capabilityFlags);
    if (args.isSet(kJson)) {
        QJsonObject obj;
        for (const EmbInfoField &f : fields)
            obj.insert(QLatin1String(f.key), f.value);
        ctx.out << QJsonDocument(obj).toJson(QJsonDocument::Indented);
    } else {
        // Every caption is padded to the longest plus two: with captions of 5 and 9 characters,
        // all are padded to 11.
        int width = 0;
        for (const EmbInfoField &f : fields)
            width = qMax(width, int(ctx.state.text(f.caption).size()));
        for (const EmbInfoField &f : fields)
            ctx.out << ctx.state.text(f.caption).leftJustified(width + 2) << f.value << '\n';
    }
    ctx.out.flush();
    return Ok;
}

int cmdPorts(Context &ctx, const Invocation &)
{
    const QList<PortDescription> ports = describePorts();
    if (ports.isEmpty())
        ctx.err << "no serial ports found" << Qt::endl;
    for (const PortDescription &p : ports)
        ctx.out << portListing(p) << '\n';
    ctx.out.flush();
    return Ok;
}

} // namespace

// Each entry gives the name, the help text, the options, the positional arguments and the handler.
QList<Command> linkCommands()
{
    return {
        {QStringLiteral("read"),
         QStringLiteral("read the radio into OUT.dat (and OUT.ted in test mode); OUT.dat is written only after a "
                        "successful read"),
         transferOptions(),
         {{QStringLiteral("OUT.dat"), QStringLiteral("the data file to save; its folder must exist and be writable")}},
         &cmdRead},
        {QStringLiteral("write"),
         QStringLiteral("write FILE.dat (and FILE.ted in test mode) to the radio, or to every radio of a group at "
                        "once"),
         groupTransferOptions() << OptionDeclaration::flag(
             kVerify, QStringLiteral("read the written range back and compare it with what "
                                     "was sent; a difference fails the write")),
         {{QStringLiteral("FILE.dat"), QStringLiteral("the data file to send")}},
         &cmdWrite},
        {QStringLiteral("verify"),
         QStringLiteral("read the radio and compare it with what writing FILE.dat would send, without writing; "
                        "exit 1 and the differing fields when they differ"),
         groupTransferOptions(),
         {{QStringLiteral("FILE.dat"), QStringLiteral("the data file the radio should hold")}},
         &cmdVerify},
        {QStringLiteral("info"),
         QStringLiteral("the radio's embedded production and service information"),
         {portOption(), OptionDeclaration::flag(kJson, QStringLiteral("print the fields as one JSON object")),
          traceOption()},
         {},
         &cmdInfo},
        {QStringLiteral("ports"),
         QStringLiteral("serial ports found, with description and USB vendor:product ids"),
         {},
         {},
         &cmdPorts},
        {QStringLiteral("log"),
         QStringLiteral("the programming log: every read, write, verify and information read, with port, radio, "
                        "file and result"),
         {OptionDeclaration::value(kSince, QStringLiteral("YYYY-MM-DD"),
                                   QStringLiteral("only operations from that day on (UTC)")),
          OptionDeclaration::flag(kCsv, QStringLiteral("print comma-separated values with a header line"))},
         {},
         &cmdLog},
    };
}

} // namespace veltramo::cli
