#pragma once

#include "data/FixedText.h"

#include <QString>

namespace veltramo {

// DTMF digits are stored with "*" as "E" and "#" as "F".
QString DtmfToStored(const QString &typed);
// Read-back rule of a stored code: trailing blanks off, cut at the first NUL, then E/F back to * and #.
QString StoredToDtmf(const QString &stored);
template <int N>
QString StoredToDtmf(const FixedText<N> &field)
{
    return StoredToDtmf(field.text());
}

} // namespace veltramo
