#pragma once

#include "shell/ProgramState.h"

#include <QString>
#include <QStringList>

namespace veltramo {

inline constexpr int kToneListSize = 283;
inline constexpr int kFieldRx = 1;
inline constexpr int kFieldTx = 2;

// Channel number text: 0 is "VFO".
QString ChannelText(int channelNo);
int ChannelNumber(const QString &text);

// Returns n when channel n has a used slot, otherwise -1.
int FindChannel(const ProgramState &state, int channelNo);

// Frequencies: stored digits <-> display text, raster, range check.
QString FrequencyDigitsFromText(const ProgramState &state, const QString &text);
QString FrequencyTextFromDigits(const ProgramState &state, const QString &digits);
double SnapFrequency(const ProgramState &state, double mhz);
double ClampFrequency(const ProgramState &state, double mhz, int field, bool showMessages);
QString CheckedFrequencyText(const ProgramState &state, const QString &text, int field, bool showMessages);
QString FrequencyText5(const ProgramState &state, double mhz, int field);
// The upper edge that applies to `field` (520 MHz under the band-extension rule).
double upperEdge(const ProgramState &state, int field);
// Stores frequency digits into a 9-character field, blank-padded.
void storeFrequencyDigits(FixedText<9> &field, const QString &digits);
bool hasFrequency(const FixedText<9> &field);

// Tones: the 283-entry list (entry 0 is the language's "None"), code <-> text.
QStringList toneList(int languageIndex);
QString ToneCodeFromText(const ProgramState &state, const QString &text);
QString ToneTextFromCode(const ProgramState &state, const QString &code);
// "FFFF" or the code of an entry of the tone list ("01nn" CTCSS, "02nn"/"03nn" DCS, hex in capitals).
bool isToneCode(const QString &code);

// Cell-level conversions of the editable channel fields by field number 1..17.
QString FieldText(const ProgramState &state, const ChannelRecord &record, int fieldId);
void SetFieldFromText(ProgramState &state, ChannelRecord &record, int fieldId, const QString &text);

// The squelch-unmute texts that apply to a channel with or without a decode tone.
QStringList unmuteTexts(int languageIndex, bool hasDecodeTone);

// "dec.tbl": 83 DCS code numbers read at start-up (reported through the message sink on failure).
bool LoadDcsTable(ProgramState &state);

} // namespace veltramo
