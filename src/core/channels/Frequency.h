#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace veltramo {

// A radio frequency as an integer number of Hz. Texts (the grid's "435.125000", the stored
// digits) are made and read only at the edges.
struct Frequency {
    qint64 hz = 0;

    // A number of MHz as typed ("435.125", " 435.1250 "): nothing when it is not numeric.
    static std::optional<Frequency> fromMhzText(const QString &text);
    // Stored frequency digits after the read-back rule, read as the grid shows them (three digits of
    // MHz, then the fraction), so 8 digits are in 10 Hz units. Nothing for "", "FFFFFFFFF" or digits
    // that are not a number.
    static std::optional<Frequency> fromDigits(const QByteArray &digits);

    // "435.125000" with `decimals` decimals.
    QString mhzText(int decimals = 6) const;
    // Exactly 6 decimals, no padding, a sign when negative ("5.000000", "-0.600000"): shifts and offsets.
    QString plainMhzText() const;
    // The 9 digits a frequency is stored as ("435125000").
    QByteArray digits() const;
    double mhz() const { return double(hz) / 1e6; }

    // On the 125 Hz raster that starts at `low`.
    bool onRaster(Frequency low) const { return (hz - low.hz) % 125 == 0; }

    auto operator<=>(const Frequency &) const = default;
    static Frequency fromMhz(double mhz);
};

// The frequencies a field may hold, both ends included.
struct FrequencyRange {
    Frequency low, high;
    bool contains(Frequency f) const { return f >= low && f <= high; }
};

} // namespace veltramo
