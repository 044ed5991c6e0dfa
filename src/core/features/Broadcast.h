#pragma once

#include <QString>

namespace veltramo {

struct ProgramState;

// The broadcast receiver's captions are keys of the language file's "Radio" section.
namespace radiotext {
inline constexpr int WindowCaption = 26000, MenuItem = 26001, PresetLabel = 26002, ModeLabel = 26003;
inline constexpr int ChannelLabel = 26004, PresetMode = 26005, ManualMode = 26006, EnableCheck = 26007;
} // namespace radiotext

// The text of `key` in the current language's "Radio" section.
QString BroadcastText(const ProgramState &state, int key);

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
