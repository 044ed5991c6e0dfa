#pragma once

#include <QString>

namespace veltramo {

// Broadcast presets: 87.50..108.00 MHz on a 50 kHz raster, kept in hundredths for the checks.
inline constexpr int kBroadcastLow = 8750, kBroadcastHigh = 10800;
inline constexpr double kBroadcastFallback = 87.5; // what a non-numeric entry stores

// A numeric text brought into the range and down onto the raster, formatted "#.00".
QString CheckRadioFre(const QString &text);
// The value a preset box stores: empty -> 0, numeric -> the checked value, anything else -> 87.5.
double BroadcastPresetFromText(const QString &text);
// The text a preset shows: "#.00" inside the range, empty outside it (0 = no preset).
QString BroadcastPresetText(double preset);

} // namespace veltramo
