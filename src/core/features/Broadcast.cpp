/*
 * Converts broadcast preset texts and stored values by way of hundredths of a MHz, where the range
 * check and the 50 kHz raster are plain integer tests.
 */
#include "features/Broadcast.h"

#include "data/Numeric.h"
#include "shell/Settings.h"

#include <cmath>

namespace veltramo {

QString BroadcastText(const ProgramState &state, int key)
{
    return languageFileText(state, QStringLiteral("Radio"), QString::number(key));
}

namespace {
QString hundredthsText(qint64 c) { return formatFixed(double(c) / 100.0, 1, 2); }
} // namespace

QString CheckRadioFre(const QString &text)
{
    // E.g. "99.97" gives 9997 hundredths, which lies inside the range. The remainder 9997 % 5 = 2
    // is then dropped, giving 9995 and the text "99.95". Values go down onto the raster; they are
    // not rounded to the nearest step.
    const double v = numericValue(text) * 100.0;
    // Far outside the range the clamp decides; keep the rounding away from integer overflow.
    qint64 c = std::fabs(v) < 1e12 ? qint64(roundHalfEven(v)) : (v < 0 ? kBroadcastLow - 1 : kBroadcastHigh + 1);
    if (c < kBroadcastLow)
        c = kBroadcastLow;
    else if (c > kBroadcastHigh)
        c = kBroadcastHigh;
    else
        c -= c % 5;
    return hundredthsText(c);
}

double BroadcastPresetFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    if (!isNumeric(text))
        return kBroadcastFallback;
    // The checked text is read back, so the stored value is exactly the value CheckRadioFre shows.
    return numericValue(CheckRadioFre(text));
}

QString BroadcastPresetText(double preset)
{
    if (!std::isfinite(preset))
        return QString();
    // Values out of range, including the 0 of an empty preset, show as empty. A value in range is
    // shown as it is and is not moved onto the raster here.
    const double c = roundHalfEven(preset * 100.0);
    if (c < kBroadcastLow || c > kBroadcastHigh)
        return QString();
    return hundredthsText(qint64(c));
}

} // namespace veltramo
