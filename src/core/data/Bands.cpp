/*
 * Converts between the four band texts, their codes (positions in bandTexts) and their low and
 * high limits.
 */
#include "data/Bands.h"

#include "data/Numeric.h"

namespace veltramo {

QStringList bandTexts()
{
    return {QString::fromLatin1(kBand136), QString::fromLatin1(kBand200), QString::fromLatin1(kBand400),
            QString::fromLatin1(kBand446)};
}

QString BandTextOfCode(int code)
{
    switch (code) {
    case 0: return QString::fromLatin1(kBand136);
    case 1: return QString::fromLatin1(kBand200);
    case 3: return QString::fromLatin1(kBand446);
    // Code 2 and any code outside 0..3 both fall back to the 400 - 480 MHz text.
    default: return QString::fromLatin1(kBand400);
    }
}

int BandCodeOfText(const QString &text)
{
    const int code = bandTexts().indexOf(text);
    // Text that is not one of the four band texts gives code 0.
    return code < 0 ? 0 : code;
}

BandLimits bandLimitsOf(const QString &bandText)
{
    return {numericValue(bandText.mid(0, 3)), numericValue(bandText.mid(6, 3))};
}

} // namespace veltramo
