#pragma once

#include "data/RadioImage.h"

#include <QList>
#include <QStringList>

// The choices the channel and scan windows offer, which depend on other settings of the channel or
// of the scan record. Windows fill their drop-downs from these and store through the codecs.
namespace veltramo {

// SP Unmute: one item without option signalling, three with it; the words follow the decode tone.
QStringList unmuteChoices(int languageIndex, bool hasDecodeTone, bool signalling);
// Busy Channel Lock-out: "Off", "Carrier", then "Repeater" with a decode tone, then "Option
// Signalling" with option signalling.
QStringList busyLockChoices(int languageIndex, bool hasDecodeTone, bool signalling);

// Scan settings. Revert channel values (0..3) offered under a priority mode (0..2), in list order.
QList<int> revertValuesForMode(int priorityMode);
// Look back times: "0.5" .. "5.0" (value = position + 5); dropout delay and TX dwell: "0.0" .. "5.0".
inline constexpr int kLookBackOffset = 5;
// The scan priority channel when none is chosen.
inline constexpr qint16 kNoPriorityChannel = 255;
QStringList lookBackItems();
QStringList delayItems();
// The channels 1..100 that have a record, in ascending order: the priority channel candidates.
QList<int> priorityChannelCandidates(const RadioImage &image);

} // namespace veltramo
