#pragma once

#include "shell/ProgramState.h"

#include <QChar>
#include <QString>
#include <QVector>

namespace veltramo {

// Field identifiers of the option window's controls, as SaveOptFeat receives them.
namespace opt {
inline constexpr int TotTime = 1, TotWarnTime = 2, SqlLevel = 3, MicSens = 4, VoicePrompt = 5;
inline constexpr int BatterySave = 6, Beep = 7, ScramblerAct = 8, ScramblerBackup = 9;
inline constexpr int PttIdType = 10, PttIdMode = 11, BotCode = 12, EotCode = 13;
inline constexpr int VoxLevel = 15, VoxDelay = 16, CloneMode = 20, SqlTailElim = 21, CallResponse = 22;
inline constexpr int CallOn = 23, BandExt = 24, PowerSelect = 25;
inline constexpr int VoxOn = 150, CancelOp = 151, VoxProceedTone = 152, VoxInhibitRx = 153;
inline constexpr int WorkMode = 205, StepIndex = 206, SimKey = 207, Sq0 = 208, Sq1 = 209, CrystalIndex = 210;
inline constexpr int TotReKeyTime = 211, TotResetTime = 212, TailSelect = 213, TbstFreq = 214;
} // namespace opt

// The channel steps of the Step list in kHz, by StepIndex.
inline constexpr double kStepKhz[] = {5, 6.25, 12.5, 25};

// The numeric 16-bit field an identifier edits, or null (codes, power select, unknown identifiers).
qint16 *OptionField(OptionBlock &block, int identifier);
qint16 OptionValue(const ProgramState &state, int identifier);

// Every option list is built so that an entry's position is the value it stores (TOT "300" is
// position 10 = 300 / 30; "Off" is position 0): storing a list is storing its position.
// Stores one field from its control (list position or check value) and applies the field's
// consequences on the channels. Unknown identifiers change nothing.
void SaveOptFeat(ProgramState &state, int identifier, int value);
// Begin/End of TX code texts: cut or blank-padded to 16, no NUL.
void SaveOptFeatText(ProgramState &state, int identifier, const QString &text);

// True when `index` lies beyond the list's last entry (only the upper bound is tested).
bool NotInComboList(int count, int index);
// The list position a stored value shows: values outside the list show the first entry, a voice
// prompt above 1 shows "English", a call response above 5 shows "Off".
int OptionShowPosition(const ProgramState &state, int identifier, int count);

// Call response: the shown list offers these full-list positions (0 Off .. 5 Vibration + Chord2);
// the vibration entries only when the vibration flag is 1.
QVector<int> CallResponseOffered(int vibrationFlag);
// Position in the shown list for a stored value; 0 ("Off") when the stored entry is not offered.
int CallResponseShownPosition(int stored, int vibrationFlag);

// Which PTT ID code boxes are enabled for a PTT ID mode: {begin, end}; false when the mode
// changes nothing.
bool PttIdBoxesEnabled(int mode, bool *beginEnabled, bool *endEnabled);

// Key rule of the Begin/End of TX boxes: digits, "*", "#", "A"-"D" ("a"-"d" raised), nothing else.
QChar DtmfKeyChar(QChar c);

// Key setting: the position a stored key function shows (out-of-range values show "None").
inline constexpr int kKeyFunctions = 7;
int KeyFunctionPosition(int stored);

} // namespace veltramo
