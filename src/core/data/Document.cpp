#include "data/Document.h"

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/AtomicFile.h"
#include "data/Numeric.h"
#include "features/DtmfCode.h"
#include "shell/Texts.h"
#include "testdata/TestData.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cmath>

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

Notice fileError(const ProgramState &state, const QString &reason)
{
    return Notice::error(state.text(txt::FileError), reason);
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

template <typename Slots, typename Key>
bool slotsUnchanged(const Slots &saved, const Slots &working, int used, Key key)
{
    for (int i = 0; i < used; ++i) {
        const auto *match = &working[i];
        if (key(*match) != key(saved[i])) {
            match = nullptr;
            for (int j = 0; j < used; ++j)
                if (key(working[j]) == key(saved[i])) {
                    match = &working[j];
                    break;
                }
        }
        if (!match || !(*match == saved[i]))
            return false;
    }
    return true;
}

} // namespace

void applyImageDefaults(ProgramState &state)
{
    RadioImage &img = state.working;
    img.channelCount = 0;
    const QString middle = CheckedFrequencyText(state, formatFixed((state.lowLimit + state.highLimit) / 2, 3, 6), kFieldRx, false);
    NewChannel(state, 0, middle);
    NewChannel(state, 1, middle);

    OptionBlock &o = img.option;
    o.SqlLevel = 4;
    o.BatterySave = 0;
    o.VoxLevel = 3;
    o.TotTime = 4;
    o.TotWarnTime = 0;
    o.Beep = 0;
    o.WorkMode = 0;
    o.StepIndex = 2;
    o.SimKey = 3;
    o.VoicePrompt = 1;
    o.Sq0 = o.Sq1 = o.CrystalIndex = o.TailSelect = o.TotReKeyTime = o.TotResetTime = o.TbstFreq = 0;
    o.MicSens = o.ScramblerAct = o.ScramblerBackup = o.PttIdType = o.PttIdMode = 0;
    o.BotCode.write(QByteArrayLiteral("12345"));
    o.EotCode.write(QByteArray());
    o.VoxOn = 1;
    o.VoxDelay = 17;
    o.CancelOp = o.VoxProceedTone = o.VoxInhibitRx = o.CloneMode = 0;
    o.BandExt = 0;

    img.keys.key.fill(0);
    img.scan = ScanBlock{0, 0, 20, 20, 1, 30, 30};

    DtmfBlock &d = img.dtmf;
    d.DtmfSpeed = 0;
    d.FirstDigitTime = 0;
    d.FirstDigitDelay = 20;
    d.StarHashTone = 0;
    d.DCodeAssign = 0;
    d.SideTone = 1;
    d.IdCode.writeNoNul(QByteArrayLiteral("000"));
    d.GroupCode = 0;
    d.AutoResetTime = 10;
    d.CallAlert = d.Transpond = d.ClearTranspond = 0;
    d.StunCode.write(QByteArray());
    d.StunType = d.DtmfPttId = 0;
    d.DtmfBotCode.write(QByteArray());
    d.DtmfEotCode.write(QByteArray());

    img.fleetSync = FleetSyncBlock{255, 0, 0, 400, 10, 1};
    img.autodialCount = 0;
    img.fleetCount = 0;
    img.message.line1.write(QByteArray());
    img.message.line2.write(QByteArray());
    img.broadcastPresets.fill(88.8);
    img.broadcastMode = 0;
    img.broadcastEnable = 1;
    img.powerSelect = 0;
    img.callCode.write(QByteArray());
}

void ResetToDefaults(ProgramState &state)
{
    state.untitled = true;
    state.documentPath = QStringLiteral("new.dat");
    applyImageDefaults(state);
    ResetEmbInfo(state.embInfo, QDate::currentDate());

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
}

bool IsUnchanged(const ProgramState &state)
{
    const RadioImage &w = state.working;
    const RadioImage &s = state.saved;
    if (w.channelCount != s.channelCount || w.autodialCount != s.autodialCount || w.fleetCount != s.fleetCount
        || w.testFreqCount != s.testFreqCount)
        return false;
    if (!slotsUnchanged(s.channels, w.channels, s.usedChannels(), [](auto &c) { return c.channelNo; })
        || !slotsUnchanged(s.autodial, w.autodial, s.usedAutodial(), [](auto &e) { return e.memoryNo; })
        || !slotsUnchanged(s.fleet, w.fleet, s.usedFleet(), [](auto &e) { return e.row; })
        || !slotsUnchanged(s.testFreq, w.testFreq, s.usedTestFreq(), [](auto &e) { return e.channelNo; }))
        return false;

    // DTMF code texts count by what they read back as, so NUL-terminated and blank-padded forms match.
    DtmfBlock wd = w.dtmf, sd = s.dtmf;
    const bool codesEqual = StoredToDtmf(wd.DtmfBotCode) == StoredToDtmf(sd.DtmfBotCode)
        && StoredToDtmf(wd.DtmfEotCode) == StoredToDtmf(sd.DtmfEotCode)
        && StoredToDtmf(w.callCode) == StoredToDtmf(s.callCode);
    wd.DtmfBotCode = sd.DtmfBotCode;
    wd.DtmfEotCode = sd.DtmfEotCode;
    if (!codesEqual || !(wd == sd))
        return false;

    if (!(w.model == s.model) || !(w.message == s.message) || !(w.option == s.option) || !(w.keys == s.keys)
        || !(w.scan == s.scan) || !(w.fleetSync == s.fleetSync) || w.powerSelect != s.powerSelect)
        return false;

    for (int i = 0; i < kBroadcastPresets; ++i) {
        const double a = roundHalfEven(w.broadcastPresets[i] * 100);
        const double b = roundHalfEven(s.broadcastPresets[i] * 100);
        // A damaged preset (not a number) equals itself, so an untouched file never counts as modified.
        if (a != b && !(std::isnan(a) && std::isnan(b)))
            return false;
    }
    if (w.broadcastMode != s.broadcastMode || w.broadcastEnable != s.broadcastEnable)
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

Outcome WriteDataFile(ProgramState &state, const QString &path)
{
    writeModelRecord(state, state.working);
    QString error;
    if (!writeFileAtomically(path, serialize(state.working), &error))
        return fileError(state, error);
    // Only a file that was really written becomes the reference of the modified test.
    CopyWorkingToSaved(state);
    if (state.testMode) {
        const QString ted = companionPath(path);
        if (!ted.isEmpty())
            writeTedFile(ted, state.testDataSaved);
    }
    return {};
}

Outcome openDocument(ProgramState &state, const QString &path)
{
    Outcome read = ReadDataFile(state, path);
    if (!read)
        return read;
    state.documentPath = path;
    state.untitled = false;
    return {};
}

Outcome saveDocumentAs(ProgramState &state, const QString &path)
{
    Outcome written = WriteDataFile(state, path);
    if (!written)
        return written;
    state.documentPath = path;
    state.untitled = false;
    return {};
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
    return QDir(state.appDir).filePath(
        QStringLiteral("Init/%1_%2.dat").arg(state.modelName).arg(BandCodeOfText(state.bandText)));
}

QString fallbackTemplatePath(const ProgramState &state)
{
    return QDir(state.appDir).filePath(QStringLiteral("Init/ZEPHA_2.dat"));
}

} // namespace veltramo
