/*
 * Runs the grid's row commands on the working image by renumbering records rather than moving them
 * between slots. Insert raises numbers, delete removes slots and then closes the gaps, and move
 * swaps numbers with neighbours. All renumbering goes through renumberChannels, which carries the
 * scan priority channel along, and each change ends with tellViews.
 */
#include "channels/ChannelRows.h"

#include "channels/ChannelTable.h"
#include "channels/ChannelTexts.h"
#include "channels/Codecs.h"
#include "data/Document.h"

#include <algorithm>

namespace veltramo {

namespace {

// A deleted priority channel is given this value.
constexpr qint16 kNoPriority = 255;

// Gives every used memory channel the number `renumber` returns (and the priority channel with it).
template <typename F>
void renumberChannels(ProgramState &state, F renumber)
{
    RadioImage &img = state.working;
    for (int i = 0; i < img.usedChannels(); ++i) {
        ChannelRecord &r = img.channels[i];
        // Only numbers 1..100 pass through `renumber`; the VFO channel (0) keeps its number.
        if (r.channelNo >= 1 && r.channelNo <= kLastChannel)
            r.channelNo = qint16(renumber(r.channelNo));
    }
    qint16 &priority = img.scan.priorityChannel;
    if (priority >= 1 && priority <= kLastChannel)
        priority = qint16(renumber(priority));
}

void tellViews(ProgramState &state)
{
    // The priority channel may have followed its channel: the scan settings are news as well.
    state.document.channelsRewritten();
    state.document.settingsEdited(Region::Scan);
}

} // namespace

// For example, {5, 0, 3, 5, 101} gives {3, 5}; the row commands rely on this ascending order with
// no duplicates.
QList<int> memoryRows(const QList<int> &channelNos)
{
    QList<int> rows;
    for (int n : channelNos)
        if (n >= 1 && n <= kLastChannel && !rows.contains(n))
            rows << n;
    std::sort(rows.begin(), rows.end());
    return rows;
}

Outcome insertChannelRow(ProgramState &state, int channelNo)
{
    if (channelNo < 1 || channelNo > kLastChannel)
        return Notice::warning(state.text(txt::RowNotInserted));
    if (FindChannel(state, kLastChannel) >= 0)
        return Notice::warning(state.text(txt::RowNotInserted), state.text(txt::Channel100Used));
    // With channelNo 5, channels 5..99 become 6..100 and row 5 is left empty. This is why a
    // channel 100 blocks the insert.
    renumberChannels(state, [channelNo](int n) { return n >= channelNo ? n + 1 : n; });
    tellViews(state);
    return {};
}

Outcome deleteChannelRows(ProgramState &state, const QList<int> &channelNos)
{
    const QList<int> rows = memoryRows(channelNos);
    if (rows.isEmpty())
        return {};
    RadioImage &img = state.working;
    // The VFO channel does not count, so deleting every numbered channel is refused.
    int kept = 0;
    for (int i = 0; i < img.usedChannels(); ++i) {
        const int n = img.channels[i].channelNo;
        if (n >= 1 && n <= kLastChannel && !rows.contains(n))
            ++kept;
    }
    if (kept == 0)
        return Notice::warning(state.text(txt::LastChannelKept));

    qint16 &priority = img.scan.priorityChannel;
    // The priority is cleared first; otherwise the renumbering below would shift it onto another
    // channel.
    if (rows.contains(priority))
        priority = kNoPriority;
    // Slots are walked from the end because DeleteChannel moves later slots down one place.
    for (int i = img.usedChannels() - 1; i >= 0; --i)
        if (rows.contains(img.channels[i].channelNo))
            DeleteChannel(state, i);
    // Each remaining channel drops by the number of deleted rows below it: deleting {3, 7} turns 5
    // into 4 and 8 into 6.
    renumberChannels(state, [&rows](int n) {
        return n - int(std::count_if(rows.begin(), rows.end(), [n](int d) { return d < n; }));
    });
    tellViews(state);
    return {};
}

QList<int> moveChannelRows(ProgramState &state, const QList<int> &channelNos, int step)
{
    QList<int> rows = memoryRows(channelNos);
    // When moving down, the highest row goes first so a selected block shifts as a whole. Going
    // forward, {3, 4} would swap with each other.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    QList<int> moved;
    QList<int> stuck;
    for (int n : rows) {
        const int to = n + step;
        // For {99, 100} moved down, 100 cannot reach 101 and sticks, then 99 finds 100 stuck and
        // stays too.
        if (to < 1 || to > kLastChannel || stuck.contains(to)) {
            stuck << n;
            moved << n;
            continue;
        }
        renumberChannels(state, [n, to](int c) { return c == n ? to : c == to ? n : c; });
        moved << to;
    }
    // Views are told only when at least one row got a new number.
    if (moved != rows)
        tellViews(state);
    std::sort(moved.begin(), moved.end());
    return moved;
}

QString channelBandProblem(const ProgramState &state, const ChannelRecord &record)
{
    const auto check = [&state](const FixedText<9> &digits, int field, const char *name) -> QString {
        const std::optional<Frequency> f = Frequency::fromDigits(digits.raw());
        if (!f)
            return {};
        if (!bandRange(state, field).contains(*f))
            return QStringLiteral("%1 %2 is outside %3").arg(QLatin1String(name), f->mhzText(), state.bandText);
        return {};
    };
    // A TX whose digits do not read as a frequency is skipped, and only the first problem found
    // (RX before TX) is returned.
    if (!Frequency::fromDigits(record.rxFreq.raw()))
        return QStringLiteral("RX has no frequency");
    const QString rx = check(record.rxFreq, kFieldRx, "RX");
    return rx.isEmpty() ? check(record.txFreq, kFieldTx, "TX") : rx;
}

void pasteChannelRecords(ProgramState &state, int first, const QList<ChannelRecord> &records)
{
    RadioImage &img = state.working;
    for (int i = 0; i < records.size(); ++i) {
        const int channelNo = first + i;
        // Rows outside 1..100, and new rows once every slot is taken, are skipped while the
        // remaining records are still written.
        if (channelNo < 1 || channelNo > kLastChannel)
            continue;
        int slot = findChannelSlot(img, channelNo);
        if (slot < 0) {
            if (img.usedChannels() >= kChannelSlots)
                continue;
            slot = img.usedChannels();
            img.channelCount = qint16(slot + 1);
        }
        img.channels[slot] = records[i];
        // The target row replaces the record's own number, and marker is set to 1 as NewChannel
        // does.
        img.channels[slot].channelNo = qint16(channelNo);
        img.channels[slot].marker = 1;
    }
    tellViews(state);
}

} // namespace veltramo
