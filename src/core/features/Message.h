#pragma once

#include "data/FixedText.h"

#include <QString>

namespace veltramo {

inline constexpr int kMessageLength = 32;

// The stored characters before the first NUL, blanks included: what a text box of a field that is
// shown as stored displays (messages, stun code, option codes).
template <int N>
QString TextBeforeNul(const FixedText<N> &field)
{
    const QByteArray raw = field.raw();
    const int nul = int(raw.indexOf('\0'));
    return fromFieldBytes(nul < 0 ? raw : raw.left(nul));
}

} // namespace veltramo
