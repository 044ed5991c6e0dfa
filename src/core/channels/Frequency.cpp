/*
 * Converts frequencies between typed MHz text, stored digit strings and integer Hz, through which
 * every text is read or made.
 */
#include "channels/Frequency.h"

#include "data/Numeric.h"
#include "data/RadioImage.h"

#include <cmath>

namespace veltramo {

Frequency Frequency::fromMhz(double mhz) { return Frequency{qint64(roundHalfEven(mhz * 1e6))}; }

std::optional<Frequency> Frequency::fromMhzText(const QString &text)
{
    if (!isNumeric(text))
        return std::nullopt;
    const double mhz = numericValue(text);
    // Bounding to 1e9 MHz keeps the Hz count (at most 1e15) well inside qint64.
    if (!std::isfinite(mhz) || std::fabs(mhz) > 1e9)
        return std::nullopt;
    return fromMhz(mhz);
}

std::optional<Frequency> Frequency::fromDigits(const QByteArray &digits)
{
    if (digits.isEmpty() || digits == kNoFrequency)
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    // A point goes after the third digit: "43512500" reads as 435.12500 MHz.
    const QString asNumber = QString::fromLatin1(digits.left(3) + '.' + digits.mid(3));
    return fromMhzText(asNumber);
}

QString Frequency::mhzText(int decimals) const { return formatFixed(mhz(), 3, decimals); }

QString Frequency::plainMhzText() const
{
    // Works on the magnitude so -600000 Hz gives "-0.600000", not a negative remainder.
    const qint64 a = hz < 0 ? -hz : hz;
    return QStringLiteral("%1%2.%3")
        .arg(hz < 0 ? QStringLiteral("-") : QString())
        .arg(a / 1'000'000)
        .arg(a % 1'000'000, 6, 10, QLatin1Char('0'));
}

QByteArray Frequency::digits() const
{
    // Dropping the point from "435.125000" gives "435125000".
    const QString t = mhzText(6);
    return (t.left(t.indexOf(QLatin1Char('.'))) + t.mid(t.indexOf(QLatin1Char('.')) + 1)).toLatin1();
}

} // namespace veltramo
