/*
 * Converts DTMF list positions to and from stored values, and stores the DTMF text fields with
 * their own padding rules.
 */
#include "features/DtmfRules.h"

#include "features/OptionRules.h"

#include "features/DtmfCode.h"

namespace veltramo {

int FirstDigitDelayFromPosition(int position)
{
    if (position <= 0)
        return 0;
    // E.g. position 1 is 100 ms, stored as 20; position 19 is 1000 ms, stored as 200.
    return (50 + 50 * position) / 5;
}

int FirstDigitDelayPosition(int stored)
{
    const int ms = stored * 5;
    // A value that is not a whole number of 50 ms steps, or that maps outside positions 1..19,
    // gives "Off".
    if (stored <= 0 || ms % 50 != 0)
        return 0;
    const int position = ms / 50 - 1;
    return position >= 1 && position < kFirstDigitDelayEntries ? position : 0;
}

int GroupCodeFromPosition(int position)
{
    // sizeof also counts the closing NUL, so the valid positions are 1..6. Position 5, for
    // example, stores the character code of "#".
    if (position <= 0 || position > int(sizeof kGroupCodeChars) - 1)
        return 0;
    return kGroupCodeChars[position - 1];
}

int GroupCodePosition(int stored)
{
    // The loop stops at the closing NUL, so a stored 0 matches nothing and gives 0.
    for (int i = 0; kGroupCodeChars[i]; ++i)
        if (kGroupCodeChars[i] == stored)
            return i + 1;
    return 0;
}

bool IdCodeValid(const QString &text) { return text.size() >= 3; }

bool StoreIdCode(DtmfBlock &block, const QString &text)
{
    const bool ok = IdCodeValid(text);
    // A refused text still overwrites the field, with the default code in its place.
    block.IdCode.writeNoNul(ok ? text : QString::fromLatin1(kDefaultIdCode));
    return ok;
}

void StoreStunCode(DtmfBlock &block, const QString &text) { block.StunCode.write(text); }

void StoreDtmfCodeText(FixedText<16> &field, const QString &typed) { field.writeNoNul(DtmfToStored(typed)); }

// A null QChar is returned for every key that is refused.
QChar IdCodeKeyChar(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c : QChar(); }

// The stun code and the autodial editor take the same DTMF keys as the code boxes.
QChar StunKeyChar(QChar c) { return DtmfKeyChar(c); }

} // namespace veltramo
