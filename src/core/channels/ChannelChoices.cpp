/*
 * Builds the drop-down lists for the channel and scan windows. It trims the language items by
 * decode tone, option signalling and scan priority mode, and gathers the priority channel
 * candidates from the image's records.
 */
#include "channels/ChannelChoices.h"

#include "channels/ChannelTexts.h"
#include "data/Numeric.h"

#include <algorithm>

namespace veltramo {

QStringList unmuteChoices(int lang, bool hasDecodeTone, bool signalling)
{
    const QStringList all = hasDecodeTone ? txt::UnmuteDecodeItems(lang) : txt::UnmuteNoDecodeItems(lang);
    // Without option signalling only the first item stays, whichever word list the decode tone
    // chose.
    return signalling ? all : all.mid(0, 1);
}

QStringList busyLockChoices(int lang, bool hasDecodeTone, bool signalling)
{
    const QStringList all = txt::BusyLockItems(lang);
    QStringList out = all.mid(0, 2);
    if (hasDecodeTone)
        out << all[2];
    if (signalling)
        out << all[3];
    return out;
}

QList<int> revertValuesForMode(int mode)
{
    switch (mode) {
    // Mode 0 offers revert values 0 and 1, mode 2 offers 2 and 3, and mode 1 or any other mode
    // offers all four.
    case 0: return {0, 1};
    case 2: return {2, 3};
    default: return {0, 1, 2, 3};
    }
}

QStringList lookBackItems()
{
    QStringList out;
    for (int i = 0; i <= 45; ++i)
        out << formatFixed((i + kLookBackOffset) / 10.0, 1, 1);
    return out;
}

QStringList delayItems()
{
    QStringList out;
    for (int i = 0; i <= 50; ++i)
        out << formatFixed(i / 10.0, 1, 1);
    return out;
}

QList<int> priorityChannelCandidates(const RadioImage &image)
{
    QList<int> out;
    for (int i = 0; i < image.usedChannels(); ++i) {
        const int no = image.channels[i].channelNo;
        // Slots are not in channel order and a number may appear in more than one slot, so repeats
        // are skipped here and the list is sorted afterwards.
        if (no >= 1 && no <= 100 && !out.contains(no))
            out << no;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace veltramo
