/*
 * Implements the numeric helpers on one private parser, so isNumeric and numericValue can never
 * disagree on what counts as a number. A text is numeric only when, once trimmed, the C locale
 * reads it as a finite double. formatFixed works on the absolute value, pads the integer part with
 * zeros and adds a sign last.
 */
#include "data/Numeric.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace veltramo {

namespace {
// Shared by isNumeric, which passes a null pointer, and numericValue. An infinite or NaN result is
// refused like unreadable text.
bool parse(const QString &text, double *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}
} // namespace

bool isNumeric(const QString &text) { return parse(text, nullptr); }

double numericValue(const QString &text)
{
    double v = 0;
    return parse(text, &v) ? v : 0;
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return std::nearbyint(value);
}

int roundHalfEvenInt(double value)
{
    const double r = roundHalfEven(value);
    // Both bounds exclude the int limits themselves, so anything at or beyond them saturates. NaN
    // fails both comparisons and is not above 0, so it gives the lowest int.
    if (!(r > -2147483648.0 && r < 2147483647.0))
        return r > 0 ? 2147483647 : -2147483647 - 1;
    return int(r);
}

QString formatFixed(double value, int integerDigits, int decimals)
{
    QString s = QLocale::c().toString(std::fabs(value), 'f', decimals);
    // With no decimals there is no dot, so the whole text counts as the integer part. E.g.
    // formatFixed(-0.5, 3, 2) gives "0.50", which is padded to "000.50" and then signed to
    // "-000.50".
    const int dot = decimals > 0 ? s.indexOf(QLatin1Char('.')) : s.size();
    if (dot < integerDigits)
        s.prepend(QString(integerDigits - dot, QLatin1Char('0')));
    // The sign is added only when a nonzero digit is shown, so -0.001 with two decimals gives
    // "0.00", not "-0.00".
    if (value < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        s.prepend(QLatin1Char('-'));
    return s;
}

} // namespace veltramo
