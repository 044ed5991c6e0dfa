#pragma once

#include "data/RadioImage.h"

#include <QChar>
#include <QString>

namespace veltramo {

// First digit delay list: "Off", then 100..1000 ms in steps of 50; stored as ms / 5 (0 = Off).
inline constexpr int kFirstDigitDelayEntries = 20;
int FirstDigitDelayFromPosition(int position);
// Position of a stored delay; 0 ("Off") for 0 and for values that match no entry.
int FirstDigitDelayPosition(int stored);

// Group code list: "Off", "A", "B", "C", "D", "#", "*"; stored as 0 or the entry's character code.
inline constexpr char kGroupCodeChars[] = "ABCD#*";
int GroupCodeFromPosition(int position);
int GroupCodePosition(int stored); // 0 for 0 and for codes not in the list

// ID code: 3 to 10 digits, stored blank-padded without a NUL. A shorter text is refused: "000"
// is stored instead and false returned, so the caller can say "Invalid Data" and show "000".
inline constexpr char kDefaultIdCode[] = "000";
bool StoreIdCode(DtmfBlock &block, const QString &text);
bool IdCodeValid(const QString &text);

// Stun code: stored as typed, NUL-terminated when shorter than 10, cut to 10.
void StoreStunCode(DtmfBlock &block, const QString &text);
// Begin/End of TX and call codes typed in their boxes: "*"/"#" as "E"/"F", blank-padded, no NUL.
void StoreDtmfCodeText(FixedText<16> &field, const QString &typed);

// Key rules. ID code: digits. Stun code and autodial editor: digits, "*", "#", "A"-"D" in either case.
QChar IdCodeKeyChar(QChar c);
QChar StunKeyChar(QChar c);

} // namespace veltramo
