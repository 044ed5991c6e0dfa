#pragma once

#include "channels/Codecs.h"
#include "shell/ProgramState.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Channels in and out as CSV in the column layout that spreadsheets of channel plans and the
// common programming tools use. Writing is exact; reading is tolerant of column order, missing
// columns, comments, a byte-order mark and line ends.
namespace veltramo {

// The used channels (VFO as Location 0, then 1..100 ascending) as UTF-8 CSV with CRLF line ends.
QByteArray writeChannelCsv(const ProgramState &state);
// The same for these records, in the order given (copied rows of the grid).
QByteArray writeChannelCsv(const ProgramState &state, const QList<ChannelRecord> &records);
// The same into a file that is replaced only once it is complete.
Outcome writeChannelCsvFile(const ProgramState &state, const QString &path);

// One problem of one row: "line 7, Frequency: 530.000000 is outside 400 - 480 MHz".
struct CsvRefusal {
    int line = 0;
    QString column;
    QString reason;
    QString text() const;
};

// A row that passed every check, as typed values. What the file does not carry stays unset and
// the channel keeps it.
struct CsvChannel {
    int line = 0;
    int location = 0;
    Frequency rx;
    bool txCarried = false;
    std::optional<Frequency> tx; // carried and unset: no TX ("off")
    bool tonesCarried = false;
    ToneParts decode, encode;
    std::optional<int> spacing; // 0 narrow, 1 wide
    std::optional<int> scanAdd; // 1 add, 0 del
    std::optional<bool> high;   // TX power
};

struct CsvImport {
    QString error; // the file as a whole cannot be read (no header, no Location or Frequency column)
    QList<CsvChannel> channels;
    QList<CsvRefusal> refused; // every problem of every refused row, in file order

    bool ok() const { return error.isEmpty(); }
    // The rows that were refused, each once, in file order.
    QList<int> refusedLines() const;
};

// Reads CSV and checks every row with the document's rules (band and its extended edge, the
// 125 Hz raster, the tone lists, channel numbers). Nothing in the document changes.
// Cells copied from a spreadsheet (tab-separated) are read the same way. Without `locationsGiven` the
// Location column is neither needed nor read (a paste places the rows itself).
CsvImport readChannelCsv(const ProgramState &state, const QByteArray &bytes, bool locationsGiven = true);
// The same from a file; a file that cannot be read is the import's error.
CsvImport readChannelCsvFile(const ProgramState &state, const QString &path);

// Stores the rows into the working image as the grid would: an existing channel keeps what the
// rows do not carry, a new one starts from the new-channel defaults. False, with nothing changed,
// when the channel table has no slot left for the new channels.
bool applyChannelCsv(ProgramState &state, const QList<CsvChannel> &channels);

} // namespace veltramo
