#include "data/Document.h"

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/AtomicFile.h"
#include "data/FieldTable.h"
#include "data/Numeric.h"
#include "shell/Texts.h"
#include "testdata/TestData.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace veltramo {

namespace {

bool readImageFile(const QString &path, RadioImage *image, QString *error)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, kImageSize + 1, error))
        return false;
    // A file shorter than one image, or with counts beyond their regions, is refused rather than
    // guessed at: the technician learns the file is damaged instead of getting a changed document.
    std::optional<RadioImage> img = deserialize(bytes.left(kImageSize));
    if (!img || !img->countsValid()) {
        if (error)
            *error = img ? QStringLiteral("counts outside their regions") : QStringLiteral("file too short");
        return false;
    }
    *image = *img;
    return true;
}

void readCompanion(ProgramState &state, const QString &dataPath)
{
    if (!state.testMode)
        return;
    const QString ted = companionPath(dataPath);
    if (ted.isEmpty())
        return;
    if (const auto data = readTedFile(ted))
        state.testDataSaved = *data;
}

void writeModelRecord(const ProgramState &state, RadioImage &img)
{
    img.model.name.write(state.modelName);
    img.model.bandCode = qint16(BandCodeOfText(state.bandText));
}

// Only blanks go: tabs and other control bytes are part of the stored name.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// A document read from or written to `path` is named after it from then on.
Outcome namedAfter(ProgramState &state, const QString &path, Outcome done)
{
    if (done) {
        state.documentPath = path;
        state.untitled = false;
    }
    return done;
}

} // namespace

Notice fileError(const ProgramState &state, const QString &reason)
{
    return Notice::error(state.text(txt::FileError), reason);
}

void applyImageDefaults(ProgramState &state)
{
    RadioImage &img = state.working;
    img.channelCount = 0;
    const QString middle =
        CheckedFrequencyText(state, formatFixed((state.lowLimit + state.highLimit) / 2, 3, 6), kFieldRx, false);
    NewChannel(state, 0, middle);
    NewChannel(state, 1, middle);

    applyFieldDefaults(img);
}

void ResetToDefaults(ProgramState &state)
{
    state.untitled = true;
    state.documentPath = QStringLiteral("new.dat");
    applyImageDefaults(state);
    ResetEmbInfo(state.embInfo, QDate::currentDate());
    state.embInfoRead = false;

    if (QFileInfo::exists(templatePath(state)) && ReadDataFile(state, templatePath(state)))
        return;

    RadioImage fallback;
    if (readImageFile(fallbackTemplatePath(state), &fallback, nullptr)) {
        state.saved = fallback;
        readCompanion(state, fallbackTemplatePath(state));
        writeModelRecord(state, state.saved);
        state.saved.channelCount = 0;
        CopySavedToWorking(state);
    } else {
        // Without any template the defaults stand; they are the new document's reference too.
        CopyWorkingToSaved(state);
        state.document.replaced();
    }
}

void CopyWorkingToSaved(ProgramState &state)
{
    writeModelRecord(state, state.working);
    state.saved = state.working;
    if (state.testMode)
        state.testDataSaved = state.testDataWorking;
}

void CopySavedToWorking(ProgramState &state)
{
    if (state.testMode)
        state.testDataWorking = state.testDataSaved;
    state.working = state.saved;
    state.modelName = trimBlanks(QString::fromLatin1(state.saved.model.name.raw()));
    state.bandText = BandTextOfCode(state.saved.model.bandCode);
    state.UpdateBandLimits();
    state.document.replaced();
}

bool IsUnchanged(const ProgramState &state)
{
    if (!imageFieldsUnchanged(state.saved, state.working))
        return false;
    return !state.testMode || state.testDataWorking == state.testDataSaved;
}

Outcome ReadDataFile(ProgramState &state, const QString &path)
{
    RadioImage image;
    QString error;
    if (!readImageFile(path, &image, &error))
        return fileError(state, error);
    state.saved = image;
    readCompanion(state, path);
    CopySavedToWorking(state);
    return {};
}

QByteArray dataFileBytes(const ProgramState &state)
{
    RadioImage image = state.working;
    writeModelRecord(state, image);
    return serialize(image);
}

Outcome WriteDataFile(ProgramState &state, const QString &path)
{
    writeModelRecord(state, state.working);
    // In test mode the companion is part of the document: both are written before either replaces
    // its file, so that a companion that cannot be written fails the whole save.
    PendingFile data, companion;
    const QString ted = state.testMode ? companionPath(path) : QString();
    QString error;
    if (!data.prepare(path, serialize(state.working), &error) ||
        (!ted.isEmpty() && !companion.prepare(ted, encodeTedFile(state.testDataWorking), &error)) ||
        !data.commit(&error) || (!ted.isEmpty() && !companion.commit(&error)))
        return fileError(state, error);
    // Only a file that was really written becomes the reference of the modified test.
    CopyWorkingToSaved(state);
    return {};
}

Outcome openDocument(ProgramState &state, const QString &path)
{
    return namedAfter(state, path, ReadDataFile(state, path));
}

Outcome saveDocumentAs(ProgramState &state, const QString &path)
{
    return namedAfter(state, path, WriteDataFile(state, path));
}

QString documentFileName(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString mainCaption(const ProgramState &state)
{
    return QStringLiteral("%1[%2:%3][%4:%5]")
        .arg(QLatin1String(kProductName), state.modelIdentifier, state.bandText, state.text(txt::FileNameLabel),
             documentFileName(state.documentPath));
}

QString templatePath(const ProgramState &state)
{
    return QDir(state.appDir)
        .filePath(QStringLiteral("Init/%1_%2.dat").arg(state.modelName).arg(BandCodeOfText(state.bandText)));
}

QString fallbackTemplatePath(const ProgramState &state)
{
    return QDir(state.appDir).filePath(QStringLiteral("Init/ZEPHA_2.dat"));
}

} // namespace veltramo
