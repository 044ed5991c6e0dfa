#pragma once

#include "channels/ChannelCsv.h"
#include "shell/ProgramState.h"

#include <QList>
#include <QStringList>

class QMimeData;

namespace veltramo::ui {

// The program's own clipboard form of channel rows: every field of each record, in row order.
inline constexpr char kChannelMimeType[] = "application/x-veltramo-channels";

// The rows as the program's own form and as CSV text for spreadsheets and other programs.
QMimeData *channelsToMimeData(const ProgramState &state, const QList<ChannelRecord> &records);

// Rows taken from the clipboard for a paste, in order: whole records of the program's own form, or
// rows of CSV text (a spreadsheet's tab-separated cells too) whose Location is not used. `refused`
// says why each other row cannot be pasted into this document. `found` is false when the clipboard
// holds no channel rows at all.
struct PastedRows {
    bool found = false;
    QList<ChannelRecord> records;
    QList<CsvChannel> csvRows;
    QStringList refused;
    int refusedRows = 0;
    int count() const { return int(records.size() + csvRows.size()); }
};
PastedRows channelsFromMimeData(const ProgramState &state, const QMimeData *data);

} // namespace veltramo::ui
