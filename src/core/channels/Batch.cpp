/*
 * Applies one batch edit to a range of channel numbers in the working radio image. A BatchRequest
 * holds the box texts and switches; applyBatch normalises a copy of it, works out the range,
 * optionally deletes channels outside it, then for each channel number sets or creates the receive
 * frequency and changes each field whose function is on. Frequencies are a start plus k steps,
 * scaled and clamped to the band. The document is told once, at the end, that its channels were
 * rewritten, and the normalised request is returned.
 */
#include "channels/Batch.h"

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Numeric.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace veltramo {

namespace {

// Step and offset texts are scaled by this factor before being added to a start frequency.
constexpr double kKhz = 0.001;

// Offset k steps away from a start frequency, then clamped to the band without messages.
QString steppedFrequency(const ProgramState &state, const QString &startText, const QString &stepText, bool up, int k,
                         int field)
{
    // E.g. start 145.000, step 12.5 and k = 3 give 145.000 + 0.0375 = 145.0375 before clamping; a
    // down step subtracts instead.
    const double step = numericValue(stepText) * kKhz * k;
    const double f = numericValue(startText) + (up ? step : -step);
    return formatFixed(ClampFrequency(state, f, field, false), 3, 6);
}

double recordRx(const ProgramState &state, const ChannelRecord &r)
{
    // The record holds frequency digits, so they are turned back into frequency text before the
    // number is read.
    return numericValue(FrequencyTextFromDigits(state, r.rxFreq.text()));
}

void storeTone(FixedText<4> &field, const QString &code)
{
    if (isToneCode(code)) // anything else leaves the field as it was
        field.write(code);
}

} // namespace

void BatchRequest::setFunctions(const std::array<quint8, kBatchFlags> &flags)
{
    // Any nonzero flag byte turns the function on.
    for (int i = 0; i < kBatchFlags; ++i)
        functions[i] = flags[i] != 0;
}

// E.g. DefaultData("abc", "0") gives "0"; a numeric text is kept exactly as typed.
QString DefaultData(const QString &rData, const QString &rDef) { return isNumeric(rData) ? rData : rDef; }

// Non-numeric text becomes "0"; e.g. "12.500" gives "12.5", "3.0" gives "3", and "-0.0" ends as
// "-0" and is turned into "0". Nine decimals are the most kept.
QString StepData(const QString &rData)
{
    if (!isNumeric(rData))
        return QStringLiteral("0");
    // Plain decimal notation without trailing zeros, never an exponent.
    QString s = QLocale::c().toString(numericValue(rData), 'f', 9);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString NormalizeRangeText(const QString &text)
{
    if (!isNumeric(text))
        return QStringLiteral("1");
    const double v = numericValue(text);
    // Clamped to 1..kBatchLastChannel with fractions cut off; e.g. "7.9" gives "7", "0" gives "1",
    // and non-numeric text gives "1".
    if (v > kBatchLastChannel)
        return QString::number(kBatchLastChannel);
    if (v < 1)
        return QStringLiteral("1");
    return QString::number(int(std::trunc(v)));
}

QString NormalizeStartText(const ProgramState &state, const QString &text, int field)
{
    return CheckedFrequencyText(state, text, field, false);
}

BatchRequest initialBatchRequest(const ProgramState &state)
{
    BatchRequest q;
    q.setFunctions(state.batchFlags);
    // Both start boxes begin at the band's lower limit.
    q.rxStartText = q.txStartText = formatFixed(state.lowLimit, 1, 5);
    q.rxStepText = q.txStepText = q.decodeStepText = q.encodeStepText = QStringLiteral("0");
    q.txOffsetText = QStringLiteral("0.00000");
    return q;
}

void NormalizeBatchBoxes(const ProgramState &state, BatchRequest &q)
{
    if (q.isOn(kBatchRx)) {
        q.rxStartText = NormalizeStartText(state, q.rxStartText, kFieldRx);
        q.rxStepText = StepData(q.rxStepText);
    }
    if (q.isOn(kBatchTx)) {
        q.txStartText = NormalizeStartText(state, q.txStartText, kFieldTx);
        q.txStepText = StepData(q.txStepText);
        q.txOffsetText = StepData(q.txOffsetText);
    }
    if (q.isOn(kBatchDecode))
        q.decodeStepText = DefaultData(q.decodeStepText, QStringLiteral("0"));
    if (q.isOn(kBatchEncode))
        q.encodeStepText = DefaultData(q.encodeStepText, QStringLiteral("0"));
    // The range texts are normalised only when a range, not all channels, is used.
    if (!q.allChannels) {
        q.fromText = NormalizeRangeText(q.fromText);
        q.toText = NormalizeRangeText(q.toText);
    }
}

BatchRange batchRange(const BatchRequest &q)
{
    // Channel 0 is never inside a batch range.
    if (q.allChannels)
        return {1, kBatchLastChannel};
    BatchRange r{int(numericValue(NormalizeRangeText(q.fromText))), int(numericValue(NormalizeRangeText(q.toText)))};
    // A reversed range is swapped, so "from 20 to 5" covers 5 to 20.
    if (r.from > r.to)
        std::swap(r.from, r.to);
    return r;
}

BatchRequest applyBatch(ProgramState &state, const BatchRequest &request)
{
    BatchRequest q = request;
    NormalizeBatchBoxes(state, q);
    const BatchRange range = batchRange(q);
    RadioImage &img = state.working;

    if (!q.allChannels && q.deleteOutside) {
        // The VFO record (channel 0) is kept: a document without it could not be programmed.
        int i = 0;
        // usedChannels() is read again on each pass, and after a deletion the same index i is
        // checked again instead of advancing.
        while (i < img.usedChannels()) {
            const int no = img.channels[i].channelNo;
            // Channel numbers above kBatchLastChannel are kept as well.
            if (no > 0 && no <= kBatchLastChannel && (no < range.from || no > range.to))
                DeleteChannel(state, i);
            else
                ++i;
        }
    }

    for (int c = range.from; c <= range.to; ++c) {
        // k is 0 at the range's first channel, so that channel gets the start frequency itself.
        const int k = c - range.from;
        int slot = findChannelSlot(img, c);
        if (q.isOn(kBatchRx)) {
            const QString f = steppedFrequency(state, q.rxStartText, q.rxStepText, q.rxUp, k, kFieldRx);
            // An existing channel only gets new receive digits; a missing one is created with the
            // frequency and then looked up again.
            if (slot >= 0) {
                storeFrequencyDigits(img.channels[slot].rxFreq, FrequencyDigitsFromText(state, f));
            } else {
                NewChannel(state, c, f);
                slot = findChannelSlot(img, c);
                if (slot >= 0)
                    img.channels[slot].txPower = 1; // High on every band, unlike a channel made in the grid
            }
        }
        // Only the Rx function creates channels, so without it channel numbers that do not exist
        // are skipped.
        if (slot < 0)
            continue;
        ChannelRecord &r = img.channels[slot];

        if (q.isOn(kBatchTx)) {
            QString tx;
            switch (q.txMode) {
            // SameAsRx copies the stored digits directly and leaves tx empty, so the store after
            // the switch is skipped.
            case BatchTxMode::SameAsRx: storeFrequencyDigits(r.txFreq, r.rxFreq.text()); break;
            case BatchTxMode::Offset: {
                const double offset = numericValue(q.txOffsetText);
                // The offset is taken from this channel's receive frequency after any Rx change
                // above; e.g. rx 145.5 with offset 0.6 downward gives 144.9 before clamping.
                const double f = recordRx(state, r) + (q.txOffsetPlus ? offset : -offset);
                tx = formatFixed(ClampFrequency(state, f, kFieldTx, false), 3, 6);
                break;
            }
            case BatchTxMode::OwnStart:
                tx = steppedFrequency(state, q.txStartText, q.txStepText, q.txUp, k, kFieldTx);
                break;
            }
            if (!tx.isEmpty())
                storeFrequencyDigits(r.txFreq, FrequencyDigitsFromText(state, tx));
        }
        if (q.isOn(kBatchDecode))
            storeTone(r.decodeTone, q.decodeTone);
        if (q.isOn(kBatchEncode))
            storeTone(r.encodeTone, q.encodeTone);
        if (q.isOn(kBatchTxPower))
            r.txPower = qint16(q.txPower);
        if (q.isOn(kBatchPttId))
            r.pttId = qint16(q.pttId);
        if (q.isOn(kBatchSpacing))
            r.spacing = qint16(q.spacing);
        if (q.isOn(kBatchBusyLock))
            r.busyLock = qint16(q.busyLock);
        // "Repeater" needs a decode tone, whichever of the two functions left it without one.
        if ((q.isOn(kBatchBusyLock) || q.isOn(kBatchDecode)) && r.busyLock == 2 && r.decodeTone.read() == kNoTone)
            r.busyLock = 1;
        if (q.isOn(kBatchScanAdd))
            r.scanAdd = q.scanAdd ? 1 : 0;
        if (q.isOn(kBatchTalkAround))
            r.talkAround = q.talkAround ? 1 : 0;
        if (q.isOn(kBatchReverse))
            r.reverse = q.reverse ? 1 : 0;
    }

    // Notification and refresh happen once for the whole batch, not per channel.
    state.document.channelsRewritten();
    RefreshAfterChannelChange(state);
    // The caller's request is left unchanged; the copy carries the normalised texts.
    return q;
}

} // namespace veltramo
