/*
 * Keeps the channel table of the working image, in which slots 0..used-1 hold records: appends
 * grow channelCount and deletes close the gap. Window edits arrive as text or as list values, are
 * located by channel number, may create or delete a channel through the RX field, and go to the
 * field setters. Each edit then reports its row to the document, and table changes call
 * RefreshAfterChannelChange.
 */
#include "channels/ChannelTable.h"

#include "channels/Codecs.h"
#include "data/Numeric.h"

namespace veltramo {

void NewChannel(ProgramState &state, int channelNo, const QString &rxText)
{
    RadioImage &img = state.working;
    if (img.usedChannels() >= kChannelSlots)
        return; // the table is full; the grid never asks for more than 101 channels
    ChannelRecord &r = img.channels[img.usedChannels()];
    r.channelNo = qint16(channelNo);
    r.marker = 1;
    storeFrequencyDigits(r.rxFreq, FrequencyDigitsFromText(state, rxText));
    r.spare = 0;
    // TX starts as RX, clamped and snapped for the TX range at 5 decimals, but txUnset is 1, so it
    // counts as unset.
    storeFrequencyDigits(r.txFreq,
                         FrequencyDigitsFromText(state, FrequencyText5(state, numericValue(rxText), kFieldTx)));
    r.txUnset = 1;
    r.decodeTone.write(QByteArray(kNoTone));
    r.encodeTone.write(QByteArray(kNoTone));
    // Power is low on the 446 band and high elsewhere; spacing 1 is wide and scanAdd 1 is Add.
    r.txPower = state.isBand(kBand446) ? 0 : 1;
    r.spacing = 1;
    r.scanAdd = 1;
    r.busyLock = r.optSignal = r.sqlUnmute = r.pttId = r.autodial = 0;
    r.reservedA = r.reservedB = r.reverse = r.talkAround = 0;
    img.channelCount = qint16(img.usedChannels() + 1);
    RefreshAfterChannelChange(state);
}

void DeleteChannel(ProgramState &state, int index)
{
    RadioImage &img = state.working;
    const int used = img.usedChannels();
    if (index < 0 || index >= used)
        return;
    for (int i = index + 1; i < used; ++i)
        img.channels[i - 1] = img.channels[i];
    img.channelCount = qint16(used - 1);
    RefreshAfterChannelChange(state);
}

void removeChannelsExcept(ProgramState &state, const QList<int> &keep)
{
    RadioImage &img = state.working;
    // Slots are walked from the end because each deletion shifts later slots. Number 0, the VFO
    // channel, is never removed.
    for (int i = img.usedChannels() - 1; i >= 0; --i)
        if (img.channels[i].channelNo != 0 && !keep.contains(img.channels[i].channelNo))
            DeleteChannel(state, i);
}

bool ApplyChannelEdit(ProgramState &state, int row, int fieldId, const QString &valueIn)
{
    QString value = valueIn;
    // Frequencies are clamped and snapped, with a message when out of range. Empty text passes
    // through unchanged because it means delete RX or clear TX.
    if ((fieldId == kFieldRx || fieldId == kFieldTx) && !value.isEmpty())
        value = CheckedFrequencyText(state, value, fieldId, true);

    RadioImage &img = state.working;
    // Rows are one above channel numbers: row 1 is the VFO channel 0.
    const int index = findChannelSlot(img, row - 1);
    bool taken = true;
    if (index >= 0) {
        // Clearing RX deletes only a memory channel, and only while more than two slots are used;
        // otherwise nothing changes, yet `taken` stays true.
        if (fieldId == kFieldRx && value.isEmpty()) {
            if (img.channels[index].channelNo > 0 && img.usedChannels() > 2)
                DeleteChannel(state, index);
        } else {
            taken = SetFieldFromText(state, img.channels[index], fieldId, value);
        }
    } else if (fieldId == kFieldRx && !value.isEmpty() && row >= 1) {
        NewChannel(state, row - 1, value);
    }
    state.document.channelEdited(row);
    return taken;
}

bool ApplyChannelValue(ProgramState &state, int row, int fieldId, const QVariant &value)
{
    RadioImage &img = state.working;
    const int index = findChannelSlot(img, row - 1);
    if (index < 0 || !value.isValid())
        return false;
    ChannelRecord &r = img.channels[index];
    // Tone fields take a code string and every other field takes an int.
    const bool taken = fieldId == kFieldDecode || fieldId == kFieldEncode
                           ? SetChannelTone(r, fieldId, value.toString())
                           : SetChannelNumber(state, r, fieldId, value.toInt());
    state.document.channelEdited(row);
    return taken;
}

void RefreshAfterChannelChange(ProgramState &state)
{
    // The radio must never receive a priority channel without a channel behind it.
    qint16 &priority = state.working.scan.priorityChannel;
    // FindChannel gives -1 for a missing channel and 0 for the VFO channel, so both reset the
    // priority. The scan region is signalled only on a real change.
    if (FindChannel(state, priority) < 1 && priority != kNoPriorityChannel) {
        priority = kNoPriorityChannel;
        state.document.settingsEdited(Region::Scan);
    }
}

void RecheckChannelFrequencies(ProgramState &state)
{
    RadioImage &img = state.working;
    for (int i = 0; i < img.usedChannels(); ++i) {
        ChannelRecord &r = img.channels[i];
        // Each frequency goes from digits to text, through the check without messages, and back to
        // digits, which pulls values inside the current edges and onto the raster.
        if (hasFrequency(r.rxFreq)) {
            const QString t =
                CheckedFrequencyText(state, FrequencyTextFromDigits(state, r.rxFreq.text()), kFieldRx, false);
            storeFrequencyDigits(r.rxFreq, FrequencyDigitsFromText(state, t));
        }
        if (hasFrequency(r.txFreq)) {
            const QString t =
                CheckedFrequencyText(state, FrequencyTextFromDigits(state, r.txFreq.text()), kFieldTx, false);
            storeFrequencyDigits(r.txFreq, FrequencyDigitsFromText(state, t));
        }
    }
    state.document.channelsRewritten();
}

void ApplyPowerSelect(ProgramState &state)
{
    // Power is changed only on the 446 band with power select cleared.
    if (!state.isBand(kBand446) || state.working.powerSelect != 0)
        return;
    RadioImage &img = state.working;
    for (int i = 0; i < img.usedChannels(); ++i)
        if (img.channels[i].txPower > 0)
            img.channels[i].txPower = 0;
    state.document.channelsRewritten();
}

} // namespace veltramo
