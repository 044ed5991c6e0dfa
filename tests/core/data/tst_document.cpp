/*
 * Checks how a ProgramState builds, compares and stores a document. It covers the per-band
 * defaults and their match with the installed templates, the fallback when a template is damaged,
 * and what IsUnchanged counts as a change. It also covers which files Open refuses and how Save,
 * the band code, the test-data companion and the caption behave. Most cases start from
 * fillWithLists or resetForBand, change one thing, then compare the working and saved images, the
 * band text and the path. Several cases write raw little-endian words at fixed offsets of a
 * template file to build bad or unusual files.
 */
#include "data/StateFixture.h"
#include "features/DtmfCode.h"
#include "testdata/TestData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

using Change = void (*)(ProgramState &);
// Registers the plain function pointer so it can serve as a data column; the capture-free lambdas
// in the rows convert to it.
Q_DECLARE_METATYPE(Change)

namespace {

// Templates are named by model text and band code, e.g. code 2 gives Init/ZEPHA_2.dat in the test
// data folder.
QString templateFile(int code) { return QStringLiteral(VELTRAMO_TEST_DATA_DIR "/Init/ZEPHA_%1.dat").arg(code); }

// A new document with a few entries in every keyed list, taken as saved.
void fillWithLists(ProgramState &s)
{
    // The band 2 defaults hold channels 0 and 1, and the two adds bring the total to four, so
    // channels 2 and 3 exist for the change rows.
    resetForBand(s, 2);
    addChannel(s, 2, QStringLiteral("441"));
    addChannel(s, 3, QStringLiteral("442"));
    RadioImage &w = s.working;
    w.autodialCount = 2;
    w.autodial[0].memoryNo = 1;
    w.autodial[0].code.write(QByteArray("123"));
    w.autodial[1].memoryNo = 2;
    w.autodial[1].code.write(QByteArray("456"));
    w.autodial[2].memoryNo = 3; // behind the count
    w.fleetCount = 2;
    w.fleet[0] = FleetEntry{1, 100, 1000};
    w.fleet[1] = FleetEntry{2, 101, 1001};
    w.testFreqCount = 2;
    w.testFreq[0].channelNo = 1;
    w.testFreq[1].channelNo = 2;
    w.dtmf.DtmfBotCode.write(QByteArray("12E"));
    w.callCode.write(QByteArray("99"));
    // Saved must equal working here, or every row of modifiedTest would start out already
    // modified.
    CopyWorkingToSaved(s);
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void defaultsTable_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QByteArray>("txDigits");
        QTest::addColumn<int>("power");
        // The middle of each band, e.g. (136 + 174) / 2 = 155. The transmit field holds the same
        // frequency as eight digits in 10 Hz steps, so 155 MHz gives 15500000, followed by a
        // blank. Only the 446 - 447 band defaults to power 0.
        QTest::newRow("136 - 174") << 0 << "155.000000" << QByteArray("15500000 ") << 1;
        QTest::newRow("200 - 260") << 1 << "230.000000" << QByteArray("23000000 ") << 1;
        QTest::newRow("400 - 480") << 2 << "440.000000" << QByteArray("44000000 ") << 1;
        QTest::newRow("446 - 447") << 3 << "446.500000" << QByteArray("44650000 ") << 0;
        // clang-format on
    }
    void defaultsTable()
    {
        QFETCH(int, band);
        QFETCH(QString, middle);
        QFETCH(QByteArray, txDigits);
        QFETCH(int, power);
        ProgramState s;
        // Start from a document full of other values: the reset must write every listed field.
        QByteArray junk(kImageSize, char(0x55));
        // 0x5555 is too large for any count, so the four counts are set to their largest accepted
        // values (offsets as in badFiles) and deserialize accepts the junk image.
        qToLittleEndian<qint16>(129, junk.data());
        qToLittleEndian<qint16>(9, junk.data() + 7705);
        qToLittleEndian<qint16>(5, junk.data() + 7869);
        qToLittleEndian<qint16>(8, junk.data() + 8287);
        // The optional is dereferenced unchecked because the counts written above are within
        // range.
        s.working = *deserialize(junk);
        s.documentPath = QStringLiteral("/somewhere/else.dat");
        s.untitled = false;
        resetForBand(s, band); // no templates at all

        const RadioImage &w = s.working;
        QVERIFY(s.untitled);
        QCOMPARE(s.documentPath, QStringLiteral("new.dat"));
        // The defaults hold two channels, numbered 0 and 1, in slots 0 and 1.
        QCOMPARE(w.channelCount, qint16(2));
        for (int i = 0; i < 2; ++i) {
            const ChannelRecord &r = w.channels[i];
            QCOMPARE(r.channelNo, qint16(i));
            QCOMPARE(r.marker, qint16(1));
            QCOMPARE(FrequencyTextFromDigits(s, r.rxFreq.text()), middle);
            QCOMPARE(r.txFreq.raw(), txDigits);
            QCOMPARE(r.spare, qint16(0));
            QCOMPARE(r.txUnset, qint16(1));
            QCOMPARE(r.decodeTone.raw(), QByteArray("FFFF"));
            QCOMPARE(r.encodeTone.raw(), QByteArray("FFFF"));
            QCOMPARE(r.txPower, qint16(power));
            QCOMPARE(r.spacing, qint16(1));
            QCOMPARE(r.scanAdd, qint16(1));
            for (qint16 v : {r.busyLock, r.optSignal, r.sqlUnmute, r.pttId, r.autodial, r.reservedA, r.reservedB,
                             r.reverse, r.talkAround})
                QCOMPARE(v, qint16(0));
        }
        const OptionBlock &o = w.option;
        const QList<qint16> words{o.SqlLevel, o.BatterySave, o.VoxLevel,  o.TotTime, o.TotWarnTime,
                                  o.Beep,     o.WorkMode,    o.StepIndex, o.SimKey,  o.VoicePrompt};
        QCOMPARE(words, (QList<qint16>{4, 0, 3, 4, 0, 0, 0, 2, 3, 1}));
        for (qint16 v : {o.Sq0, o.Sq1, o.CrystalIndex, o.TailSelect, o.TotReKeyTime, o.TotResetTime, o.TbstFreq,
                         o.MicSens, o.ScramblerAct, o.ScramblerBackup, o.PttIdType, o.PttIdMode, o.CancelOp,
                         o.VoxProceedTone, o.VoxInhibitRx, o.CloneMode, o.BandExt})
            QCOMPARE(v, qint16(0));
        // Fields the table does not list keep what they held (offsets 12, 36 and 92).
        QCOMPARE(o.CallResponse, qint16(0x5555));
        QCOMPARE(o.SqlTailElim, qint16(0x5555));
        QCOMPARE(o.CallOn, qint16(0x5555));
        // Text fields are stored as the text, a NUL, then blanks to the field's width: BotCode is
        // "12345", NUL and ten blanks in 16 bytes.
        QCOMPARE(o.BotCode.raw(), QByteArray("12345\0          ", 16));
        QCOMPARE(o.EotCode.raw(), QByteArray("\0               ", 16));
        QCOMPARE(o.VoxOn, qint16(1));
        QCOMPARE(o.VoxDelay, qint16(17));
        QCOMPARE(w.keys.key, (std::array<qint16, 4>{0, 0, 0, 0}));
        QCOMPARE(w.scan, (ScanBlock{0, 0, 20, 20, 1, 30, 30}));
        const DtmfBlock &d = w.dtmf;
        QCOMPARE((QList<qint16>{d.DtmfSpeed, d.FirstDigitTime, d.FirstDigitDelay, d.StarHashTone, d.DCodeAssign,
                                d.SideTone}),
                 (QList<qint16>{0, 0, 20, 0, 0, 1}));
        QCOMPARE(d.IdCode.raw(), QByteArray("000       "));
        QCOMPARE((QList<qint16>{d.GroupCode, d.AutoResetTime, d.CallAlert, d.Transpond, d.ClearTranspond, d.StunType,
                                d.DtmfPttId}),
                 (QList<qint16>{0, 10, 0, 0, 0, 0, 0}));
        QCOMPARE(d.StunCode.raw(), QByteArray("\0         ", 10));
        // Checked by read-back rather than raw bytes, so only the stored digits matter here.
        QCOMPARE(d.DtmfBotCode.read(), QByteArray());
        QCOMPARE(d.DtmfEotCode.raw(), QByteArray("\0               ", 16));
        QCOMPARE(w.fleetSync, (FleetSyncBlock{255, 0, 0, 400, 10, 1}));
        QCOMPARE(w.autodialCount, qint16(0));
        QCOMPARE(w.fleetCount, qint16(0));
        QCOMPARE(w.message.line1.raw(), QByteArray(1, '\0') + QByteArray(31, ' '));
        QCOMPARE(w.message.line2.raw(), QByteArray(1, '\0') + QByteArray(31, ' '));
        for (double p : w.broadcastPresets)
            QCOMPARE(p, 88.8);
        QCOMPARE(w.broadcastMode, qint16(0));
        QCOMPARE(w.broadcastEnable, qint16(1));
        QCOMPARE(w.powerSelect, qint16(0));
        QCOMPARE(w.callCode.raw(), QByteArray(1, '\0') + QByteArray(15, ' '));
        QCOMPARE(w.testFreqCount, qint16(5)); // no default of its own
        // Without any template the defaults are the new document's reference as well.
        QVERIFY(IsUnchanged(s));
        // The model record carries the band code given to the reset.
        QCOMPARE(w.model.bandCode, qint16(band));
    }

    // The installed templates are exactly the defaults of their band, so a new document shows them.
    void templatesEqualDefaults_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        for (int b = 0; b < 4; ++b)
            QTest::newRow(qPrintable(BandTextOfCode(b))) << b;
        // clang-format on
    }
    void templatesEqualDefaults()
    {
        QFETCH(int, band);
        const QByteArray file = fileBytes(templateFile(band));
        QCOMPARE(file.size(), kImageSize);
        // The model record starts at offset 7484 with the five letters of the name. The band code
        // follows as a little-endian word at 7489, whose low byte is the code and high byte 0 for
        // codes 0 to 3.
        QCOMPARE(file.mid(7484, 7), QByteArray("ZEPHA") + QByteArray(1, char(band)) + QByteArray(1, '\0'));

        ProgramState fromDefaults;
        resetForBand(fromDefaults, band);
        // The reset fills the saved copy as well as the working one, so both serialize to the
        // template bytes.
        QCOMPARE(serialize(fromDefaults.saved), file);

        ProgramState fromTemplate;
        setBand(fromTemplate, band);
        // With the test data folder as app folder, ResetToDefaults loads Init/ZEPHA_<band>.dat
        // instead of the built-in values.
        fromTemplate.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        ResetToDefaults(fromTemplate);
        QCOMPARE(serialize(fromTemplate.working), file);
        QVERIFY(IsUnchanged(fromTemplate));
        // Loading a template leaves the band chosen before the reset.
        QCOMPARE(fromTemplate.bandText, BandTextOfCode(band));
    }

    void fallbackTemplate()
    {
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkpath(QStringLiteral("Init")));
        // A band-2 image with two values changed acts as a marker showing which file the reset
        // took.
        RadioImage fallback = *deserialize(fileBytes(templateFile(2)));
        fallback.option.SqlLevel = 9;
        fallback.testFreqCount = 1;
        QVERIFY(writeBytes(app.filePath(QStringLiteral("Init/ZEPHA_2.dat")), serialize(fallback)));
        // A damaged template of the band counts as missing.
        QVERIFY(writeBytes(app.filePath(QStringLiteral("Init/ZEPHA_0.dat")), QByteArray(100, '\0')));

        ProgramState s;
        setBand(s, 0);
        s.appDir = app.path();
        ResetToDefaults(s);
        // The band-0 template is damaged, so the band-2 file is used and its markers show through.
        // The test still expects no channels, a model record rewritten to band 0, and band 0's
        // limits.
        QCOMPARE(s.working.option.SqlLevel, qint16(9));
        QCOMPARE(s.working.testFreqCount, qint16(1));
        QCOMPARE(s.working.channelCount, qint16(0));
        QCOMPARE(s.working.model.bandCode, qint16(0));
        QCOMPARE(s.bandText, QStringLiteral("136 - 174 MHz"));
        QCOMPARE(s.lowLimit, 136.0);
        QCOMPARE(s.highLimit, 174.0);
        // The loaded values also become the saved copy, so the new document starts unchanged.
        QVERIFY(IsUnchanged(s));
        QVERIFY(s.untitled);
    }

    void modifiedTest_data()
    {
        // clang-format off
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("nothing") << Change([](ProgramState &) {}) << true;
        QTest::newRow("channel field") << Change([](ProgramState &s) { channel(s, 2)->scanAdd = 0; }) << false;
        QTest::newRow("channel text") << Change([](ProgramState &s) { channel(s, 3)->decodeTone.write(QByteArray("0100")); })
                                      << false;
        // Channels are matched by number, not slot: swapping slots 0 with 3 and 1 with 2 of the
        // four channels changes nothing.
        QTest::newRow("channel found at another slot") << Change([](ProgramState &s) {
            std::swap(s.working.channels[0], s.working.channels[3]);
            std::swap(s.working.channels[1], s.working.channels[2]);
        }) << true;
        QTest::newRow("channel renumbered") << Change([](ProgramState &s) { channel(s, 3)->channelNo = 4; }) << false;
        QTest::newRow("ChannelCount") << Change([](ProgramState &s) { s.working.channelCount = 3; }) << false;
        // Slot 10 lies past the channel count of 4, so its contents are not compared.
        QTest::newRow("slot behind the count") << Change([](ProgramState &s) { s.working.channels[10].channelNo = 9; })
                                               << true;
        // The order of autodial entries does not count, and entries past the count of 2 are
        // ignored (row below).
        QTest::newRow("autodial at another slot") << Change([](ProgramState &s) {
            std::swap(s.working.autodial[0], s.working.autodial[1]);
        }) << true;
        QTest::newRow("autodial code") << Change([](ProgramState &s) { s.working.autodial[1].code.write(QByteArray("457")); })
                                       << false;
        QTest::newRow("autodial behind the count") << Change([](ProgramState &s) { s.working.autodial[2].memoryNo = 8; })
                                                   << true;
        QTest::newRow("fleet at another slot") << Change([](ProgramState &s) { std::swap(s.working.fleet[0], s.working.fleet[1]); })
                                               << true;
        QTest::newRow("fleet id") << Change([](ProgramState &s) { s.working.fleet[0].id = 1002; }) << false;
        QTest::newRow("FleetCount") << Change([](ProgramState &s) { s.working.fleetCount = 1; }) << false;
        QTest::newRow("test frequency text") << Change([](ProgramState &s) { s.working.testFreq[1].text1.write(QByteArray("x")); })
                                             << false;
        QTest::newRow("test frequency behind the count") << Change([](ProgramState &s) { s.working.testFreq[5].value1 = 3; })
                                                         << true;
        QTest::newRow("TestFreqCount") << Change([](ProgramState &s) { s.working.testFreqCount = 3; }) << false;
        QTest::newRow("AutodialCount") << Change([](ProgramState &s) { s.working.autodialCount = 3; }) << false;
        // DTMF and call codes compare by what reads back. The same digits without a terminator
        // count as equal, and so does a field that begins with NUL, whatever follows it.
        QTest::newRow("DTMF code, same read-back") << Change([](ProgramState &s) {
            s.working.dtmf.DtmfBotCode.writeNoNul(QByteArray("12E"));
            s.working.dtmf.DtmfEotCode.setRaw(QByteArray("\0garbage", 8));
        }) << true;
        QTest::newRow("DTMF code, other digits") << Change([](ProgramState &s) { s.working.dtmf.DtmfBotCode.write(QByteArray("12F")); })
                                                 << false;
        QTest::newRow("call code, same read-back") << Change([](ProgramState &s) { s.working.callCode.writeNoNul(QByteArray("99")); })
                                                   << true;
        QTest::newRow("call code, other digits") << Change([](ProgramState &s) { s.working.callCode.write(QByteArray("98")); })
                                                 << false;
        // The ID code compares its stored bytes, so writing the same digits through write() still
        // counts as a change.
        QTest::newRow("ID code compared as stored") << Change([](ProgramState &s) { s.working.dtmf.IdCode.write(QByteArray("000")); })
                                                    << false;
        QTest::newRow("DTMF word") << Change([](ProgramState &s) { s.working.dtmf.SideTone = 0; }) << false;
        QTest::newRow("message") << Change([](ProgramState &s) { s.working.message.line1.write(QByteArray("HI")); }) << false;
        QTest::newRow("option") << Change([](ProgramState &s) { s.working.option.CallOn = 1; }) << false;
        QTest::newRow("key") << Change([](ProgramState &s) { s.working.keys.key[2] = 1; }) << false;
        QTest::newRow("scan") << Change([](ProgramState &s) { s.working.scan.txDwell = 31; }) << false;
        QTest::newRow("fleet settings") << Change([](ProgramState &s) { s.working.fleetSync.OwnId = 5; }) << false;
        QTest::newRow("PowerSelect") << Change([](ProgramState &s) { s.working.powerSelect = 1; }) << false;
        QTest::newRow("model record") << Change([](ProgramState &s) { s.working.model.bandCode = 1; }) << false;
        // Presets compare at 0.01 MHz: 88.801 × 100 = 8880.1 rounds to 8880 like 88.8, while 88.81
        // gives 8881.
        QTest::newRow("preset by 0.001 MHz") << Change([](ProgramState &s) { s.working.broadcastPresets[4] = 88.801; }) << true;
        QTest::newRow("preset by 0.01 MHz") << Change([](ProgramState &s) { s.working.broadcastPresets[4] = 88.81; }) << false;
        QTest::newRow("preset half rounds to even") << Change([](ProgramState &s) {
            s.saved.broadcastPresets[0] = 88.12;
            s.working.broadcastPresets[0] = 88.125; // x100 = 8812.5 exactly: even 8812
        }) << true;
        QTest::newRow("BroadcastMode") << Change([](ProgramState &s) { s.working.broadcastMode = 1; }) << false;
        QTest::newRow("BroadcastEnable") << Change([](ProgramState &s) { s.working.broadcastEnable = 0; }) << false;
        // Test data counts only in test mode, as the next row shows.
        QTest::newRow("test data outside test mode") << Change([](ProgramState &s) { s.testDataWorking[3] = 7; }) << true;
        QTest::newRow("test data in test mode") << Change([](ProgramState &s) {
            s.testMode = true;
            s.testDataWorking[3] = 7;
        }) << false;
        // clang-format on
    }
    void modifiedTest()
    {
        QFETCH(Change, change);
        QFETCH(bool, unchanged);
        ProgramState s;
        fillWithLists(s);
        // The filled state must start unchanged, so each row's result comes from its own change
        // alone.
        QVERIFY(IsUnchanged(s));
        change(s);
        QCOMPARE(IsUnchanged(s), unchanged);
    }

    void badFiles_data()
    {
        // clang-format off
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        // Each row pairs a count's offset with a value just outside its range. ChannelCount at 0
        // takes up to 129, AutodialCount at 7705 up to 9, TestFreqCount at 7869 up to 16 and
        // FleetCount at 8287 up to 8. Negative counts are refused too.
        QTest::newRow("negative ChannelCount") << 0 << -1;
        QTest::newRow("ChannelCount 130") << 0 << 130;
        QTest::newRow("negative AutodialCount") << 7705 << -32768;
        QTest::newRow("AutodialCount 10") << 7705 << 10;
        QTest::newRow("TestFreqCount 17") << 7869 << 17;
        QTest::newRow("negative FleetCount") << 8287 << -2;
        QTest::newRow("FleetCount 9") << 8287 << 9;
        // clang-format on
    }
    void badFiles()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QTemporaryDir dir;
        // The band-0 template, so a file that does load switches the band to 136 - 174 MHz.
        QByteArray bytes = fileBytes(templateFile(0));
        qToLittleEndian<qint16>(qint16(value), bytes.data() + offset);
        const QString path = dir.filePath(QStringLiteral("bad.dat"));
        QVERIFY(writeBytes(path, bytes));

        ProgramState s;
        fillWithLists(s);
        const RadioImage working = s.working;
        const RadioImage saved = s.saved;
        // A refused file changes nothing: both images, the band of the filled state (400 - 480)
        // and the untitled path all stay.
        QVERIFY(!openDocument(s, path));
        QVERIFY(s.working == working);
        QVERIFY(s.saved == saved);
        QCOMPARE(s.bandText, QStringLiteral("400 - 480 MHz"));
        QCOMPARE(s.documentPath, QStringLiteral("new.dat"));

        // The same file with the count at its region's limit is a data file.
        const int limit = offset == 0 ? 129 : offset == 7705 ? 9 : offset == 7869 ? 16 : 8;
        qToLittleEndian<qint16>(qint16(limit), bytes.data() + offset);
        QVERIFY(writeBytes(path, bytes));
        // Once the count is in range, Open accepts the file and takes its band from it.
        QVERIFY(openDocument(s, path));
        QCOMPARE(s.bandText, QStringLiteral("136 - 174 MHz"));
    }

    void shortAndLongFiles()
    {
        QTemporaryDir dir;
        const QByteArray bytes = fileBytes(templateFile(1));
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        ProgramState s;
        fillWithLists(s);
        // An empty file, a single byte and 8534 bytes are each refused, with the band left as it
        // was.
        for (int size : {0, 1, 8534}) {
            QVERIFY(writeBytes(path, bytes.left(size)));
            QVERIFY2(!ReadDataFile(s, path), qPrintable(QString::number(size)));
            QCOMPARE(s.bandText, QStringLiteral("400 - 480 MHz"));
        }
        // A path that does not exist is refused the same way.
        QVERIFY(!ReadDataFile(s, dir.filePath(QStringLiteral("missing.dat"))));
        // Bytes behind the image are not read.
        QVERIFY(writeBytes(path, bytes + QByteArray("trailing")));
        QVERIFY(ReadDataFile(s, path));
        // Only the image is taken: its serialized form equals the template bytes without the
        // trailing text.
        QCOMPARE(serialize(s.working), bytes);
    }

    // A save that fails leaves the document modified, so a later Open still asks.
    void failedSaveKeepsSavedImage()
    {
        QTemporaryDir dir;
        ProgramState s;
        fillWithLists(s);
        // This differs from saved, so the document is modified before the failing save.
        channel(s, 2)->txPower = 0;
        const RadioImage saved = s.saved;
        // The folder is missing, so the save fails, and saved, path and untitled flag must not
        // move.
        QVERIFY(!saveDocumentAs(s, dir.filePath(QStringLiteral("no/such/folder/x.dat"))));
        QVERIFY(s.saved == saved);
        QVERIFY(!IsUnchanged(s));
        QCOMPARE(s.documentPath, QStringLiteral("new.dat"));
        QVERIFY(s.untitled);

        const QString path = dir.filePath(QStringLiteral("x.dat"));
        // A save that succeeds copies working to saved, takes the new path and clears untitled.
        QVERIFY(saveDocumentAs(s, path));
        QVERIFY(IsUnchanged(s));
        QVERIFY(!s.untitled);
        QCOMPARE(s.documentPath, path);
        QCOMPARE(fileBytes(path), serialize(s.working));
    }

    void openTakesBandFromFile_data()
    {
        // clang-format off
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("savedCode");
        QTest::newRow("0") << 0 << "136 - 174 MHz" << 0;
        QTest::newRow("3") << 3 << "446 - 447 MHz" << 3;
        // Band codes outside 0 to 3 load as 400 - 480 MHz, and the next save writes code 2.
        QTest::newRow("7 loads as 400 - 480") << 7 << "400 - 480 MHz" << 2;
        QTest::newRow("-1 loads as 400 - 480") << -1 << "400 - 480 MHz" << 2;
        // clang-format on
    }
    void openTakesBandFromFile()
    {
        QFETCH(int, code);
        QFETCH(QString, band);
        QFETCH(int, savedCode);
        QTemporaryDir dir;
        QByteArray bytes = fileBytes(templateFile(1));
        qToLittleEndian<qint16>(qint16(code), bytes.data() + 7489);
        // The five name bytes become blank, tab, B, NUL, blank, so the expected model name shows
        // that only the outer blanks are dropped.
        bytes.replace(7484, 5, QByteArray(" \tB\0 ", 5));
        const QString path = dir.filePath(QStringLiteral("in.dat"));
        QVERIFY(writeBytes(path, bytes));
        ProgramState s;
        QVERIFY(openDocument(s, path));
        QCOMPARE(s.bandText, band);
        QCOMPARE(s.modelName, QString::fromLatin1("\tB\0", 3)); // blanks trimmed, a tab or NUL stays
        // The caption shows the band from the file and only the file-name part of the path.
        QCOMPARE(mainCaption(s), QStringLiteral("VELTRAMO[KORVIN:%1][File Name:in.dat]").arg(band));
        const BandLimits limits = bandLimitsOf(band);
        QCOMPARE(s.lowLimit, limits.low);
        QVERIFY(saveDocumentAs(s, path));
        // The save writes the band code back at the same offset 7489.
        QCOMPARE(qFromLittleEndian<qint16>(fileBytes(path).constData() + 7489), qint16(savedCode));
    }

    void testDataCompanions()
    {
        QTemporaryDir dir;
        ProgramState s;
        resetForBand(s, 2);
        s.testMode = true;
        // Value i is i × 10, so value 13 is 130.
        for (int i = 0; i < kTestDataValues; ++i)
            s.testDataWorking[i] = qint16(i * 10);
        const QString path = dir.filePath(QStringLiteral("radio1.dat"));
        QVERIFY(saveDocumentAs(s, path));
        const QByteArray ted = fileBytes(dir.filePath(QStringLiteral("radio1.ted")));
        // The companion beside the .dat file holds two-byte little-endian words: 32 bytes in all,
        // with value 13 at byte 26.
        QCOMPARE(ted.size(), 32);
        QCOMPARE(qFromLittleEndian<qint16>(ted.constData() + 2 * 13), qint16(130));
        // The save also copies the test data into the saved set.
        QCOMPARE(s.testDataSaved, s.testDataWorking);

        // Open reads the companion into both copies; a missing one leaves the values.
        ProgramState t;
        t.testMode = true;
        QVERIFY(openDocument(t, path));
        QCOMPARE(t.testDataWorking, s.testDataWorking);
        // With the companion removed, Open keeps the values already in place, here 5.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("radio1.ted"))));
        t.testDataWorking[0] = 5;
        t.testDataSaved[0] = 5;
        QVERIFY(openDocument(t, path));
        QCOMPARE(t.testDataWorking[0], qint16(5));

        // Outside test mode no companion is written or read.
        ProgramState u;
        resetForBand(u, 2);
        u.testDataWorking[1] = 1;
        QVERIFY(saveDocumentAs(u, dir.filePath(QStringLiteral("plain.dat"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plain.ted"))));
    }

    void caption()
    {
        ProgramState s;
        resetForBand(s, 2);
        QCOMPARE(mainCaption(s), QStringLiteral("VELTRAMO[KORVIN:400 - 480 MHz][File Name:new.dat]"));
        // The Chinese language switches the label in front of the file name.
        s.languageIndex = kChinese;
        // The file name is also taken after the last backslash, so this Windows path shows site
        // 4.dat.
        s.documentPath = QStringLiteral("C:\\radios\\site 4.dat");
        QCOMPARE(mainCaption(s), QStringLiteral("VELTRAMO[KORVIN:400 - 480 MHz][文件名:site 4.dat]"));
        s.documentPath = QStringLiteral("/home/tech/a.dat");
        QCOMPARE(documentFileName(s.documentPath), QStringLiteral("a.dat"));
    }

    void bands()
    {
        const QStringList texts{"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz", "446 - 447 MHz"};
        for (int code = 0; code < 4; ++code) {
            QCOMPARE(BandTextOfCode(code), texts[code]);
            QCOMPARE(BandCodeOfText(texts[code]), code);
        }
        // An out-of-range code gives the 400 - 480 MHz text, as Open does.
        QCOMPARE(BandTextOfCode(4), texts[2]);
        // Matching is case-sensitive, and an unknown or empty text gives code 0.
        QCOMPARE(BandCodeOfText(QStringLiteral("400 - 480 mhz")), 0);
        QCOMPARE(BandCodeOfText(QString()), 0);
        ProgramState s;
        s.bandText = texts[0];
        // The limits follow the band text: 136 and 174 for band 0, 446 and 447 for band 3.
        s.UpdateBandLimits();
        QCOMPARE(s.lowLimit, 136.0);
        QCOMPARE(s.highLimit, 174.0);
        s.bandText = texts[3];
        s.UpdateBandLimits();
        QCOMPARE(s.lowLimit, 446.0);
        QCOMPARE(s.highLimit, 447.0);
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
