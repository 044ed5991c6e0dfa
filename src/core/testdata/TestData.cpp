/*
 * Test-mode support: detects the marker file that turns test mode on, and reads and writes the 16
 * test values as little-endian 16-bit records. loadTestMode zeroes both the working and the saved
 * copy before checking the marker, so a run starts with nothing pending. The ".ted" file lives
 * beside the data file under the same base name. Typed entries are turned into in-range numbers by
 * normalisedTestDataText.
 */
#include "testdata/TestData.h"

#include "data/AtomicFile.h"
#include "data/ByteIo.h"
#include "data/Numeric.h"

#include <QDir>

namespace veltramo {

bool checkTestMarker(const QString &appDir)
{
    // A fixed-length record: the marker, then NUL or blank padding only, 4096 bytes at most.
    QByteArray all;
    // Asking for one byte more than 4096 makes an oversized file show up as longer than 4096, so
    // it is refused.
    if (!readWholeFile(QDir(appDir).filePath(QStringLiteral("TestData.ini")), &all, 4097) || all.size() > 4096)
        return false;
    const QByteArray marker(kTestMarkerText);
    if (!all.startsWith(marker))
        return false;
    for (qsizetype i = marker.size(); i < all.size(); ++i)
        if (all[i] != '\0' && all[i] != ' ')
            return false;
    return true;
}

void loadTestMode(ProgramState &state)
{
    state.testDataWorking.fill(0);
    // Both copies are made equal, so test data starts out unmodified.
    state.testDataSaved = state.testDataWorking;
    state.testMode = checkTestMarker(state.appDir);
}

QString companionPath(const QString &dataPath)
{
    // Replaces the last four characters, whatever they are: "radio.dat" becomes "radio.ted". A
    // path of fewer than four characters gets an empty result.
    if (dataPath.size() < 4)
        return QString();
    return dataPath.left(dataPath.size() - 4) + QStringLiteral(".ted");
}

QByteArray encodeTedFile(const TestData &data)
{
    QByteArray out;
    LeWriter w(out);
    for (qint16 v : data)
        w.i16(v);
    return out;
}

std::optional<TestData> decodeTedFile(const QByteArray &bytes)
{
    // Too few bytes gives nothing rather than a partial record; any extra bytes are ignored.
    if (bytes.size() < kTedFileSize)
        return std::nullopt;
    TestData data{};
    LeReader r(bytes);
    for (auto &v : data)
        v = r.i16();
    return data;
}

std::optional<TestData> readTedFile(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, kTedFileSize))
        return std::nullopt;
    return decodeTedFile(bytes);
}

bool writeTedFile(const QString &path, const TestData &data) { return writeFileAtomically(path, encodeTedFile(data)); }

// Values 5 and 8 can go up to 1024, all the others only to 255.
int testDataMaximum(int index) { return index == 5 || index == 8 ? 1024 : 255; }

QString normalisedTestDataText(int index, const QString &text)
{
    // Text that is not a number, or is negative, becomes "0". Otherwise the value is capped at its
    // maximum: "300" at index 2 gives "255", at index 5 it stays "300".
    if (!isNumeric(text) || numericValue(text) < 0)
        return QStringLiteral("0");
    return QString::number(qMin<qint64>(qint64(numericValue(text)), testDataMaximum(index)));
}

} // namespace veltramo
