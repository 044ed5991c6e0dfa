/*
 * Keeps a log of programming operations, one compact JSON object per line in the config directory,
 * and exports it as CSV. The kColumns table drives toJson, fromJson, logColumns and logCells, so
 * the table's order is the column order in every form. logOperations connects to a Transfer's
 * operationEnded signal. Each outcome becomes a LogEntry through logEntryOf and is appended by
 * appendLogEntry, and a failed append becomes a warning notice. readLog reads the file back and
 * skips lines that are not JSON objects.
 */
#include "link/ProgrammingLog.h"

#include "data/Bands.h"
#include "data/Document.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace veltramo {

namespace {

QString operationName(TransferMode mode)
{
    switch (mode) {
    case TransferMode::Read: return QStringLiteral("read");
    case TransferMode::Write: return QStringLiteral("write");
    case TransferMode::Verify: return QStringLiteral("verify");
    case TransferMode::EmbInfo: return QStringLiteral("info");
    default: return QStringLiteral("other");
    }
}

// One declaration per column: its JSON key, and how the entry holds it.
struct Column {
    const char *key;
    // The single null entry stands for the numeric seconds field, which each loop over the table
    // handles in its own branch.
    QString LogEntry::*text; // null: the seconds
};

constexpr Column kColumns[] = {
    {"time", &LogEntry::time},
    {"operation", &LogEntry::operation},
    {"port", &LogEntry::port},
    {"model", &LogEntry::model},
    {"version", &LogEntry::version},
    {"band", &LogEntry::band},
    {"file", &LogEntry::file},
    {"sha256", &LogEntry::sha256},
    {"result", &LogEntry::result},
    {"message", &LogEntry::message},
    {"seconds", nullptr},
};

// Uses the C locale, so the text always has a dot and one decimal: 12.34 gives "12.3".
QString secondsText(double s) { return QLocale::c().toString(s, 'f', 1); }

QString csvCell(QString cell)
{
    // A spreadsheet would run a cell that starts like a formula (a model text is the radio's own).
    static const QString kFormulaStart = QStringLiteral("=+-@\t\r");
    // A cell that parses as a number, such as "-3" or "+1.5", keeps its sign. Only non-numeric
    // cells starting with =, +, -, @, tab or CR get a leading apostrophe.
    bool number = false;
    cell.toDouble(&number);
    if (!cell.isEmpty() && kFormulaStart.contains(cell.at(0)) && !number)
        cell.prepend(QLatin1Char('\''));
    // Quotes only when a comma, quote, LF or CR is present, and inner quotes are doubled: a"b
    // becomes "a""b".
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n')) &&
        !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QJsonObject LogEntry::toJson() const
{
    QJsonObject o;
    for (const Column &c : kColumns)
        if (c.text)
            o.insert(QLatin1String(c.key), this->*c.text);
        else
            o.insert(QLatin1String(c.key), std::round(seconds * 10) / 10);
    return o;
}

LogEntry LogEntry::fromJson(const QJsonObject &o)
{
    LogEntry e;
    for (const Column &c : kColumns)
        if (c.text)
            e.*c.text = o.value(QLatin1String(c.key)).toString();
        else
            e.seconds = o.value(QLatin1String(c.key)).toDouble();
    return e;
}

QString programmingLogPath(const ProgramState &state)
{
    return QDir(state.configDir).filePath(QLatin1String(kProgrammingLogName));
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

LoggedFile fileOnDisk(const QString &path)
{
    QFile f(path);
    // An unreadable file gets an empty hash, which logEntryOf replaces with a hash of
    // dataFileBytes.
    return {path, f.open(QIODevice::ReadOnly) ? sha256Of(f.readAll()) : QString()};
}

LogEntry logEntryOf(const TransferOutcome &outcome, const ProgramState &state, const LoggedFile &file)
{
    LogEntry e;
    e.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    e.operation = operationName(outcome.mode);
    e.port = outcome.port;
    e.model = outcome.model;
    e.version = outcome.version;
    e.band = outcome.band >= 0 ? BandTextOfCode(outcome.band) : QString();
    // A failed read has no data of its own; an information read none at all.
    const bool hasData = outcome.mode == TransferMode::Write || outcome.mode == TransferMode::Verify ||
                         (outcome.mode == TransferMode::Read && outcome.success);
    if (hasData) {
        e.file = file.path;
        e.sha256 = file.sha256.isEmpty() ? sha256Of(dataFileBytes(state)) : file.sha256;
    }
    e.result = outcome.success ? QStringLiteral("ok") : QStringLiteral("failed");
    e.message = outcome.message;
    // Only CR LF pairs become spaces; a lone LF stays.
    e.message.replace(QLatin1String("\r\n"), QLatin1String(" "));
    e.seconds = outcome.seconds;
    return e;
}

bool appendLogEntry(const QString &path, const LogEntry &entry, QString *error)
{
    // The result of mkpath is not checked; a directory that could not be made shows up as the open
    // failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Unbuffered: the line goes to the system in one write on a file opened for appending.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray line = QJsonDocument(entry.toJson()).toJson(QJsonDocument::Compact) + '\n';
    // A short write counts as a failure and is reported with the file's error text.
    if (f.write(line) != line.size()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

QList<LogEntry> readLog(const QString &path, std::optional<QDate> since)
{
    QList<LogEntry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QJsonDocument doc = QJsonDocument::fromJson(f.readLine());
        if (!doc.isObject())
            continue;
        LogEntry e = LogEntry::fromJson(doc.object());
        if (since) {
            const QDateTime t = QDateTime::fromString(e.time, Qt::ISODate);
            // While filtering, an entry whose time does not parse is dropped. The comparison uses
            // the UTC date, the zone the time was written in.
            if (!t.isValid() || t.toUTC().date() < *since)
                continue;
        }
        out << e;
    }
    return out;
}

QStringList logColumns()
{
    QStringList names;
    for (const Column &c : kColumns)
        names << QLatin1String(c.key);
    return names;
}

QStringList logCells(const LogEntry &entry)
{
    QStringList cells;
    for (const Column &c : kColumns)
        cells << (c.text ? entry.*c.text : secondsText(entry.seconds));
    return cells;
}

QString logCsv(const QList<LogEntry> &entries)
{
    QString s = logColumns().join(QLatin1Char(',')) + QLatin1String("\r\n");
    for (const LogEntry &e : entries) {
        QStringList cells;
        for (const QString &c : logCells(e))
            cells << csvCell(c);
        s += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return s;
}

void logOutcome(const ProgramState &state, const TransferOutcome &outcome, const LoggedFile &file)
{
    // With no config directory there is nowhere to log, so the outcome is dropped without a
    // notice.
    if (state.configDir.isEmpty())
        return;
    const QString path = programmingLogPath(state);
    QString error;
    if (!appendLogEntry(path, logEntryOf(outcome, state, file), &error))
        state.notify(Notice::warning(QDir::toNativeSeparators(path), error));
}

void logOperations(Transfer &transfer, ProgramState &state, std::function<LoggedFile()> file)
{
    // The transfer is also the context object, so the connection goes away with the transfer;
    // `state` is captured by reference and must outlive the transfer.
    QObject::connect(&transfer, &Transfer::operationEnded, &transfer,
                     [&state, file = std::move(file)](const TransferOutcome &o) {
                         // The file callback runs at each operation's end, so the hash is taken
                         // from the file as it is at that moment.
                         logOutcome(state, o, file ? file() : LoggedFile{});
                     });
}

} // namespace veltramo
