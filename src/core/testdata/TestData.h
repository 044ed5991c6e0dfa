#pragma once

#include "shell/ProgramState.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace veltramo {

inline constexpr char kTestMarkerText[] = "MR7604K_2381_Benches_ProbeCfgSets";
inline constexpr int kTedFileSize = 32;

// True when "TestData.ini" in the application folder holds exactly the marker text
// (followed by nothing but NULs or blanks).
bool checkTestMarker(const QString &appDir);
// The start-up check: clears both copies of the test data and sets the mode from the marker.
void loadTestMode(ProgramState &state);

// The ".ted" companion of a data file, or an empty text when the name is too short to have one.
QString companionPath(const QString &dataPath);

QByteArray encodeTedFile(const TestData &data);
std::optional<TestData> decodeTedFile(const QByteArray &bytes);
std::optional<TestData> readTedFile(const QString &path);
bool writeTedFile(const QString &path, const TestData &data);

// Value range of test-data index `i` (0..1024 for 5 and 8, 0..255 otherwise).
int testDataMaximum(int index);
// What a test-data box shows after a change: non-numeric or negative text "0", numbers without
// leading zeros, above the range the maximum.
QString normalisedTestDataText(int index, const QString &text);

} // namespace veltramo
