#pragma once

#include <QString>
#include <QStringList>

namespace veltramo {

// Model constants of the one radio the program serves.
inline constexpr char kModelIdentifier[] = "KORVIN";
inline constexpr char kModelName[] = "ZEPHA";
inline constexpr char kSoftwareVersion[] = "V300";
inline constexpr char kProductName[] = "VELTRAMO";

inline constexpr char kBand136[] = "136 - 174 MHz";
inline constexpr char kBand200[] = "200 - 260 MHz";
inline constexpr char kBand400[] = "400 - 480 MHz";
inline constexpr char kBand446[] = "446 - 447 MHz";
inline constexpr double kExtendedUpperEdge = 520.0;

// The four band texts in code order.
QStringList bandTexts();
QString BandTextOfCode(int code);
int BandCodeOfText(const QString &text);

struct BandLimits {
    double low = 0;
    double high = 0;
};
// Low limit from the first three characters, high from the three starting at the seventh.
BandLimits bandLimitsOf(const QString &bandText);

} // namespace veltramo
