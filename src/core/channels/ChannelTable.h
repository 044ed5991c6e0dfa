#pragma once

#include "channels/ChannelChoices.h"
#include "shell/ProgramState.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace veltramo {

// Appends channel `channelNo` with the new-channel defaults and an RX frequency given as text.
void NewChannel(ProgramState &state, int channelNo, const QString &rxText);
// Removes the used slot at `index`; later slots move down one place.
void DeleteChannel(ProgramState &state, int index);

// Removes every channel but the VFO channel and the channels numbered in `keep`.
void removeChannelsExcept(ProgramState &state, const QList<int> &keep);

// The entry point for every edit of a channel field made in a window (row = channel number + 1).
// False when the text is not one the field takes; the channel is then unchanged.
bool ApplyChannelEdit(ProgramState &state, int row, int fieldId, const QString &value);

// The same for a value chosen from a list: a tone code (QString) for the decode and encode fields,
// the stored number (int) for the others. Independent of the language the list was shown in.
bool ApplyChannelValue(ProgramState &state, int row, int fieldId, const QVariant &value);

// Keeps the scan priority channel pointing at an existing channel (none when its channel is gone).
void RefreshAfterChannelChange(ProgramState &state);

// Re-checks every channel's frequencies against the band (after the band extension changed).
void RecheckChannelFrequencies(ProgramState &state);
// Power select cleared on the "446 - 447 MHz" band: every channel transmits low.
void ApplyPowerSelect(ProgramState &state);

} // namespace veltramo
