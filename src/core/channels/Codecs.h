#pragma once

#include "channels/Frequency.h"
#include "shell/ProgramState.h"

#include <QString>
#include <QVariant>
#include <QStringList>

namespace veltramo {

inline constexpr int kToneListSize = 283;
// Channel field numbers, as the grid's columns number them.
inline constexpr int kFieldRx = 1;
inline constexpr int kFieldTx = 2;
inline constexpr int kFieldDecode = 3, kFieldEncode = 4, kFieldPower = 5, kFieldScan = 6, kFieldSignalling = 7;
inline constexpr int kFieldSpacing = 9, kFieldUnmute = 10, kFieldAutodial = 12, kFieldScanNumber = 15;

// Channel number text: 0 is "VFO".
QString ChannelText(int channelNo);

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
// The document's band for `field`: its low limit to its upper edge.
FrequencyRange bandRange(const ProgramState &state, int field);
// Stores frequency digits into a 9-character field, blank-padded.
void storeFrequencyDigits(FixedText<9> &field, const QString &digits);
bool hasFrequency(const FixedText<9> &field);

// Tones: the 283-entry list (entry 0 is the language's "None"), code <-> text.
QStringList toneList(int languageIndex);
QString ToneCodeFromText(const ProgramState &state, const QString &text);
QString ToneTextFromCode(const ProgramState &state, const QString &code);
// The entry of the tone list that a stored code shows as (0 for "FFFF"); -1 when it shows as none.
int tonePositionOfCode(const QString &code);
// The code of the tone list's entry at `position` ("FFFF" for entry 0); empty outside the list.
QString toneCodeAt(int position);
// "FFFF" or the code of an entry of the tone list ("01nn" CTCSS, "02nn"/"03nn" DCS, hex in capitals).
bool isToneCode(const QString &code);

// A tone code taken apart: its family and the position within that family's list.
// The values are the code's family byte.
enum class ToneFamily { None = 0, Ctcss = 1, DcsNormal = 2, DcsInverted = 3 };
struct ToneParts {
    ToneFamily family = ToneFamily::None;
    int index = 0;
    bool isDcs() const { return family == ToneFamily::DcsNormal || family == ToneFamily::DcsInverted; }
    bool operator==(const ToneParts &) const = default;
};
// The parts of a code that isToneCode accepts; anything else is no tone.
ToneParts toneParts(const QString &code);
QString toneCode(ToneParts parts);
// The CTCSS tones as the list shows them ("67.0") and the DCS code numbers ("017"), in list order.
QStringList ctcssTexts();
QStringList dcsNumbers();

// Cell-level conversions of the editable channel fields by field number 1..17. A text that is not
// one of the field's (an unknown caption, a non-numeric number) is refused: false, nothing changed.
QString FieldText(const ProgramState &state, const ChannelRecord &record, int fieldId);
// The value that a drop-down over a channel field shows as chosen, in the form its items carry:
// the tone list's code of the entry the stored tone shows as, else the stored list position (a
// power stored as 2 shows as Low). Invalid where the field has no list entry to show.
QVariant channelChoice(const ChannelRecord &record, int fieldId);
bool SetFieldFromText(ProgramState &state, ChannelRecord &record, int fieldId, const QString &text);

// Typed edits, with the same consequences on the channel. Numbers are the stored value (a list's
// position; scan add 1 Add, 0 Del); false, nothing changed, when the field does not take it.
bool SetChannelNumber(ProgramState &state, ChannelRecord &record, int fieldId, int value);
// A tone code ("FFFF" = none) into the decode or encode field.
bool SetChannelTone(ChannelRecord &record, int fieldId, const QString &code);
// A frequency into RX or TX, stored as 9 digits; none clears TX (and its encode tone and reverse).
bool SetChannelFrequency(ChannelRecord &record, int fieldId, std::optional<Frequency> frequency);

// The squelch-unmute texts that apply to a channel with or without a decode tone.
QStringList unmuteTexts(int languageIndex, bool hasDecodeTone);

// "dec.tbl": 83 DCS code numbers read at start-up (reported through the message sink on failure).
bool LoadDcsTable(ProgramState &state);

} // namespace veltramo
