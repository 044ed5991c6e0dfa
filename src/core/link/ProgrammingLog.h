#pragma once

#include "link/Transfer.h"
#include "shell/ProgramState.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace veltramo {

// One line of "programming-log.jsonl": what went into (or came out of) which radio, and when.
// The password is never part of it.
struct LogEntry {
    QString time;      // ISO 8601, UTC
    QString operation; // read, write, verify, info
    QString port;
    QString model;
    QString version;
    QString band;
    QString file;
    QString sha256; // of the data file's 8535 bytes
    QString result; // ok, failed
    QString message;
    double seconds = 0;

    QJsonObject toJson() const;
    static LogEntry fromJson(const QJsonObject &object);
};

inline constexpr char kProgrammingLogName[] = "programming-log.jsonl";

QString programmingLogPath(const ProgramState &state);

// The data file an operation is about. Without a hash, the working image as it would be saved is
// hashed when the line is written.
struct LoggedFile {
    QString path;
    QString sha256;
};
// A file as it lies on the disk: its path and the hash of its bytes (empty when unreadable).
LoggedFile fileOnDisk(const QString &path);

// The entry of one operation; an information read and a failed read name no file.
LogEntry logEntryOf(const TransferOutcome &outcome, const ProgramState &state, const LoggedFile &file);

// Appends one line with a single write, so that lines of programs writing at once never interleave.
bool appendLogEntry(const QString &path, const LogEntry &entry, QString *error = nullptr);

// The entries of the log, oldest first, from the day `since` on (UTC); unreadable lines are skipped.
QList<LogEntry> readLog(const QString &path, std::optional<QDate> since = std::nullopt);

// The columns of a table or a CSV file, in order, and an entry's cells.
QStringList logColumns();
QStringList logCells(const LogEntry &entry);
QString logCsv(const QList<LogEntry> &entries);

// Appends the line of one operation to the log in the settings folder; a failure is told through
// the state's messages.
void logOutcome(const ProgramState &state, const TransferOutcome &outcome, const LoggedFile &file);
// Appends a line for every operation `transfer` ends. `file` gives the data file at that moment.
void logOperations(Transfer &transfer, ProgramState &state, std::function<LoggedFile()> file);

} // namespace veltramo
