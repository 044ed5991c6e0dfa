/*
 * Keeps, reads back, restores and removes a recovery copy of the working document in the settings
 * folder. The file starts with a fixed magic line and then key=value header lines with
 * percent-encoded values, so no value can contain a line break. An optional test= line holds the
 * test data in hex, then a blank line ends the header and the serialized image follows. Reading
 * accepts the copy only when the image, the time and the band all check out, and restoring turns
 * the copy into an untitled document with band limits recomputed from its band.
 */
#include "shell/Recovery.h"

#include "data/AtomicFile.h"
#include "data/Document.h"
#include "testdata/TestData.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace veltramo {

namespace {

// The first line of every copy; a file that does not start with it is not taken as a copy.
constexpr char kMagic[] = "VELTRAMO RECOVERY 1";

// Percent-encoding turns '=' and line breaks in the value into escapes, so every header entry
// stays on one line and the first blank line can only be the end of the header.
QByteArray line(const char *key, const QString &value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value) + '\n';
}

} // namespace

QString recoveryPath(const ProgramState &state)
{
    return QDir(state.configDir).filePath(QStringLiteral("recovery.vrc"));
}

Outcome writeRecoveryCopy(const ProgramState &state, const QDateTime &time)
{
    QByteArray bytes = QByteArray(kMagic) + '\n';
    // The time is written in UTC as an ISO date, so it reads back the same whatever the local time
    // zone.
    bytes += line("time", time.toUTC().toString(Qt::ISODate));
    bytes += line("name", state.documentPath);
    bytes += line("model", state.modelName);
    bytes += line("band", state.bandText);
    if (state.testMode)
        bytes += "test=" + encodeTedFile(state.testDataWorking).toHex() + '\n';
    // This empty line ends the header: the reader looks for the first "\n\n" and starts the image
    // two bytes after it.
    bytes += '\n';
    bytes += serialize(state.working);
    // The settings folder may not exist yet, so it is created before the write.
    QDir().mkpath(state.configDir);
    QString error;
    if (!writeFileAtomically(recoveryPath(state), bytes, &error))
        return Notice::error(error);
    return {};
}

std::optional<RecoveryCopy> readRecoveryCopy(const ProgramState &state)
{
    QByteArray bytes;
    if (!readWholeFile(recoveryPath(state), &bytes, 64 * 1024))
        return std::nullopt;
    const qsizetype end = bytes.indexOf("\n\n");
    if (end < 0 || !bytes.startsWith(QByteArray(kMagic) + '\n'))
        return std::nullopt;
    RecoveryCopy copy;
    // mid(1) skips the magic line, which was checked above, and unknown keys are passed over.
    for (const QByteArray &entry : bytes.left(end).split('\n').mid(1)) {
        const qsizetype eq = entry.indexOf('=');
        const QByteArray key = entry.left(eq);
        const QString value = QUrl::fromPercentEncoding(entry.mid(eq + 1));
        if (key == "time")
            copy.time = QDateTime::fromString(value, Qt::ISODate);
        else if (key == "name")
            copy.documentPath = value;
        else if (key == "model")
            copy.modelName = value;
        else if (key == "band")
            copy.bandText = value;
        else if (key == "test")
            copy.testData = decodeTedFile(QByteArray::fromHex(entry.mid(eq + 1)));
    }
    const std::optional<RadioImage> image = deserialize(bytes.mid(end + 2));
    // A missing name or model is allowed, but a copy without a valid image, a readable time or a
    // known band text is treated as having no copy at all.
    if (!image || !image->countsValid() || !copy.time.isValid() || !bandTexts().contains(copy.bandText))
        return std::nullopt;
    copy.image = *image;
    return copy;
}

void removeRecoveryCopy(const ProgramState &state) { QFile::remove(recoveryPath(state)); }

void restoreRecoveryCopy(ProgramState &state, const RecoveryCopy &copy)
{
    state.working = copy.image;
    // An empty name falls back to the same "new.dat" a new document gets.
    state.documentPath = copy.documentPath.isEmpty() ? QStringLiteral("new.dat") : copy.documentPath;
    state.untitled = true;
    // An empty model keeps the current model name.
    if (!copy.modelName.isEmpty())
        state.modelName = copy.modelName;
    state.bandText = copy.bandText;
    // Must come after the band text is set, or the limits would still be those of the old band.
    state.UpdateBandLimits();
    // Test data is only taken over when the program is in test mode now and the copy carries some.
    if (state.testMode && copy.testData)
        state.testDataWorking = *copy.testData;
}

} // namespace veltramo
