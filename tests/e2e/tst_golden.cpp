// Outputs recorded from a known-good build: the band templates as `new` writes them, `show` (text and
// JSON) of each and of a document that sets every area, the radio memory after writing that
// document and the image after reading the demo radio. Any difference is a change users would see.
// VELTRAMO_UPDATE_GOLDEN=1 writes the current outputs over the recorded ones instead of comparing.
#include "core/data/StateFixture.h"
#include "core/link/LinkTestKit.h"
#include "radio/DemoRadio.h"
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// The recorded outputs live in the source tree, not the build tree, so an update run replaces the
// files that are checked in. The path is built by joining string literals at compile time.
const QString kGoldenDir = QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/e2e/golden");

// Only the exact value 1 turns updating on. The variable being unset, or set to text that is not a
// number such as "yes", yields 0 and so still compares.
bool updating() { return qEnvironmentVariableIntValue("VELTRAMO_UPDATE_GOLDEN") == 1; }

// A document in the 400 - 480 MHz band that uses every area of the image, with the stored forms a
// real file may hold: 8-digit frequencies, NUL-terminated and blank-padded texts, stale bytes behind
// a NUL, a channel without TX.
RadioImage richImage()
{
    ProgramState s;
    // The band is chosen and its limits derived before the demo data is filled in. radioAfterWrite
    // sets up its bench in the same order.
    s.bandText = BandTextOfCode(2);
    s.UpdateBandLimits();
    fillDemoImage(s);
    RadioImage img = s.working;
    // The modulo cycles give the channels different option mixes. Channel 2 gets talk-around.
    // Channel 3 gets optSignal 0, sqlUnmute 0 and reverse 1. Channel 4 gets optSignal 1, sqlUnmute
    // 1, autodial 4 and no reverse.
    for (int i = 0; i < img.usedChannels(); ++i) {
        ChannelRecord &c = img.channels[i];
        c.optSignal = qint16(i % 3);
        // sqlUnmute is only nonzero on channels whose optSignal is nonzero.
        c.sqlUnmute = qint16(c.optSignal ? i % 3 : 0);
        c.autodial = qint16(i % 9);
        c.reverse = qint16(i % 7 == 3);
        c.talkAround = qint16(i % 5 == 2);
        // Only channel 5 is marked as having no TX. Below, its TX frequency and encode tone are
        // also filled with F characters, the first without a NUL.
        c.txUnset = qint16(i == 5);
    }
    // The same frequency is stored in both text forms, without a NUL in RX and with one in TX.
    img.channels[3].rxFreq.writeNoNul(QByteArrayLiteral("43512500")); // 10 Hz units
    img.channels[3].txFreq.write(QByteArrayLiteral("43512500"));
    img.channels[5].txFreq.writeNoNul(QByteArrayLiteral("FFFFFFFFF"));
    img.channels[5].encodeTone.write(QByteArrayLiteral("FFFF"));
    img.channels[7].decodeTone.write(QByteArrayLiteral("0231")); // a normal DCS code
    img.channels[8].encodeTone.write(QByteArrayLiteral("0345"));

    OptionBlock &o = img.option;
    o.BatterySave = 1;
    o.VoxLevel = 7;
    o.TotWarnTime = 3;
    o.Beep = 1;
    o.CallResponse = 4;
    o.WorkMode = 2;
    o.StepIndex = 1;
    o.SimKey = 2;
    o.VoicePrompt = 0;
    o.Sq0 = 3;
    o.Sq1 = 6;
    o.CrystalIndex = 1;
    o.TailSelect = 2;
    o.TotReKeyTime = 15;
    o.TotResetTime = 9;
    o.TbstFreq = 2;
    o.SqlTailElim = 1;
    o.MicSens = 1;
    o.ScramblerAct = 1;
    o.ScramblerBackup = 1;
    o.PttIdType = 1;
    o.PttIdMode = 2;
    o.BotCode.writeNoNul(QByteArrayLiteral("A1B2*#"));
    // QByteArrayLiteral keeps the bytes after the embedded \0, so the field holds text, a NUL and
    // then leftover bytes.
    o.EotCode.setRaw(QByteArrayLiteral("77\0stale bytes"));
    o.VoxOn = 0;
    o.VoxDelay = 9;
    o.CancelOp = 1;
    o.VoxProceedTone = 1;
    o.VoxInhibitRx = 1;
    o.CloneMode = 1;
    o.CallOn = 1;
    o.BandExt = 1;
    img.powerSelect = 1;
    img.keys.key = {2, 5, 7, 3};
    img.scan = ScanBlock{1, 4, 12, 33, 2, 17, 45};

    DtmfBlock &d = img.dtmf;
    d.DtmfSpeed = 2;
    d.FirstDigitTime = 1;
    d.StarHashTone = 3;
    d.DCodeAssign = 11;
    d.SideTone = 0;
    d.IdCode.writeNoNul(QByteArrayLiteral("317"));
    d.GroupCode = 'B';
    d.AutoResetTime = 12;
    d.CallAlert = 1;
    d.Transpond = 2;
    d.ClearTranspond = 1;
    d.StunCode.write(QByteArrayLiteral("99A"));
    d.StunType = 1;
    d.DtmfPttId = 3;

    img.fleetSync = FleetSyncBlock{1, 1234, 1, 600, 30, 0};
    // The count matches the three entries filled below.
    img.fleetCount = 3;
    img.fleet[0] = FleetEntry{1, 101, 1001};
    img.fleet[1] = FleetEntry{2, 250, 4000};
    img.fleet[2] = FleetEntry{5, 255, 0};
    img.testFreqCount = 2;
    img.testFreq[0].channelNo = 1;
    img.testFreq[0].text1.write(QByteArrayLiteral("400.1"));
    img.testFreq[0].text2.writeNoNul(QByteArrayLiteral("470.9"));
    img.testFreq[0].value1 = 12;
    img.testFreq[0].value2 = -3;
    // The second test entry sets only its channel, first text and first value, leaving the rest at
    // their defaults.
    img.testFreq[1].channelNo = 16;
    img.testFreq[1].text1.write(QByteArrayLiteral("UHF"));
    img.testFreq[1].value1 = 700;
    img.message.line1.write(QByteArrayLiteral("FLEET 7 - NORTH"));
    img.message.line2.writeNoNul(QByteArrayLiteral("Call 0595 for help"));
    img.broadcastPresets[3] = 108.0;
    img.broadcastPresets[4] = 99.95;
    img.broadcastMode = 2;
    img.model.name.write(QByteArrayLiteral("ZEPHA"));
    img.model.bandCode = 2;
    return img;
}

} // namespace

class TestGolden : public QObject {
    Q_OBJECT

    QTemporaryDir tempDir;
    // Differences are gathered during one test function rather than stopping at the first, and
    // cleanup reports them all together.
    QStringList failures;

    CliRun cli(const QStringList &args)
    {
        // Every run is pointed at a config folder inside the temporary folder, so each run has its
        // own config folder there.
        return runCli(QStringList{QStringLiteral("--config-dir"), tempDir.filePath(QStringLiteral("config"))} + args,
                      cliEnvironment(), tempDir.path());
    }

    // Compares `actual` with the recorded file `name` (or records it).
    void check(const QString &name, const QByteArray &actual)
    {
        const QString path = QDir(kGoldenDir).filePath(name);
        // An update run writes the output and returns without comparing, so it records rather than
        // checks. mkpath creates the folder on the first recording.
        if (updating()) {
            QDir().mkpath(kGoldenDir);
            QFile f(path);
            // A QVERIFY inside this helper only leaves the helper. The test function carries on
            // and the failure is still recorded.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(actual);
            return;
        }
        // A missing recording fails at once, with the expected path as the message.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QByteArray expected = fileBytes(path);
        if (actual != expected) {
            // The differing output is written under the same name in the temporary folder so it
            // can be compared with the recorded file. The failure message names that path even if
            // the write fails.
            QFile out(tempDir.filePath(name));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
            failures << QStringLiteral("%1 differs (now in %2)").arg(name, out.fileName());
        }
    }

    void showBoth(const QString &file, const QString &stem)
    {
        const CliRun text = cli({QStringLiteral("show"), file});
        QCOMPARE(text.exitCode, 0);
        check(stem + QStringLiteral(".show.txt"), text.out.toUtf8());
        const CliRun json = cli({QStringLiteral("show"), QStringLiteral("--json"), file});
        QCOMPARE(json.exitCode, 0);
        check(stem + QStringLiteral(".show.json"), json.out.toUtf8());
    }

private slots:
    void initTestCase() { QVERIFY(tempDir.isValid()); }

    void init() { failures.clear(); }
    void cleanup() { QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n')))); }

    void newDocuments_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        // Band codes 0 to 3 each give one row, named "band 0" to "band 3".
        for (int band = 0; band < 4; ++band)
            QTest::addRow("band %d", band) << band;
        // clang-format on
    }
    void newDocuments()
    {
        QFETCH(int, band);
        // For band 2 the stem is "new-2", giving new-2.dat, new-2.show.txt and new-2.show.json.
        const QString stem = QStringLiteral("new-%1").arg(band);
        const QString file = tempDir.filePath(stem + QStringLiteral(".dat"));
        const CliRun made = cli({QStringLiteral("new"), QStringLiteral("--band"), QString::number(band), file});
        QCOMPARE(made.exitCode, 0);
        // The template bytes are checked first, then the same file is passed to show.
        check(stem + QStringLiteral(".dat"), fileBytes(file));
        showBoth(file, stem);
    }

    void richDocument()
    {
        // The serialized bytes are compared directly, then written to disk so that show reads
        // exactly what was compared.
        const QByteArray bytes = serialize(richImage());
        check(QStringLiteral("rich.dat"), bytes);
        const QString file = tempDir.filePath(QStringLiteral("rich.dat"));
        QVERIFY(writeBytes(file, bytes));
        showBoth(file, QStringLiteral("rich"));
    }

    void radioAfterWrite()
    {
        LinkBench b;
        b.state.bandText = BandTextOfCode(2);
        b.state.UpdateBandLimits();
        b.state.working = richImage();
        // The write is started and then awaited through the prompts. Only a successful transfer's
        // radio memory is recorded.
        QVERIFY(b.transfer.runWrite());
        QVERIFY(waitFinished(b.prompts));
        QVERIFY(b.prompts.success);
        check(QStringLiteral("rich.radio.bin"), b.radio.memory);
    }

    void imageAfterRead()
    {
        LinkBench b;
        // The bench radio starts with the demo memory for band code 2. The image the read leaves
        // in the working state is serialized and compared.
        b.radio.memory = demoMemory(2);
        QVERIFY(b.transfer.runRead());
        QVERIFY(waitFinished(b.prompts));
        QVERIFY(b.prompts.success);
        check(QStringLiteral("demo.read.dat"), serialize(b.state.working));
    }
};

QTEST_MAIN(TestGolden)
#include "tst_golden.moc"
