#pragma once

#include "shell/ProgramState.h"

#include <QList>

// Whole-row edits of the channel grid: rows are channel numbers 1..100 (the VFO channel never moves, is
// never inserted before and never deleted). A record keeps its slot and every field; only its number
// changes, and the scan priority channel follows the number of its channel.
namespace veltramo {

inline constexpr int kLastChannel = 100;

// Insert Row: the channels numbered `channelNo` and above move down one number, leaving that row empty.
// Refused when channel 100 is in use, since it would have nowhere to go.
Outcome insertChannelRow(ProgramState &state, int channelNo);

// Delete Row: the channels of the rows go and the channels below move up by the number of deleted rows
// above them. Refused when no memory channel would be left.
Outcome deleteChannelRows(ProgramState &state, const QList<int> &channelNos);

// Move Up (`step` -1) or Move Down (+1): each row swaps with its neighbour; a row already against the
// end (or against a selected row that cannot move) stays. Returns the rows' new numbers.
QList<int> moveChannelRows(ProgramState &state, const QList<int> &channelNos, int step);

// Why a channel's record would break the band of the document (RX or TX outside it), or empty.
QString channelBandProblem(const ProgramState &state, const ChannelRecord &record);

// Writes whole records into rows first, first + 1, ...: a used row is overwritten, an empty one gets a
// new slot. Every field comes from the record, the number from the row. The caller has checked that the
// rows exist (first + count - 1 <= 100).
void pasteChannelRecords(ProgramState &state, int first, const QList<ChannelRecord> &records);

// The channel numbers of `channelNos` that lie in 1..100, ascending, each once.
QList<int> memoryRows(const QList<int> &channelNos);

} // namespace veltramo
