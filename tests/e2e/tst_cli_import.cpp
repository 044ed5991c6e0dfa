// veltramo-cli show --json and import: documents survive the round trip byte for byte, and a
// broken JSON file is refused field by field with nothing written.
#include "core/data/StateFixture.h"
#include "core/link/LinkTestKit.h"
#include "data/Document.h"
#include "radio/DemoRadio.h"
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

// One temporary folder serves every test function of the class. Files such as round.json and
// round.dat are reused, so each test overwrites or removes them before it checks them.
class TestCliImport : public QObject {
    Q_OBJECT

    QTemporaryDir tempDir;

    QString path(const QString &name) const { return tempDir.filePath(name); }

    // Runs veltramo-cli with its configuration folder inside the temporary folder, the environment
    // from cliEnvironment, and the temporary folder as working directory.
    CliRun cli(const QStringList &args)
    {
        return runCli(QStringList{QStringLiteral("--config-dir"), path(QStringLiteral("config"))} + args,
                      cliEnvironment(), tempDir.path());
    }

    static QByteArray bytesOf(const QString &file) { return fileBytes(file); }
    // Callers wrap this in QVERIFY, so a file that cannot be written fails the test before any
    // import runs.
    static bool writeFile(const QString &file, const QByteArray &bytes) { return writeBytes(file, bytes); }

    // show --json FILE, then import (with `extra` options) into a new file; returns the import's run.
    CliRun roundTrip(const QString &file, const QStringList &extra = {})
    {
        // A failed show is returned as it stands, so the caller's check reports show's own error
        // output.
        const CliRun shown = cli({QStringLiteral("show"), QStringLiteral("--json"), file});
        if (shown.exitCode != 0)
            return shown;
        const QString json = path(QStringLiteral("round.json"));
        // round.dat is removed first, so a refused import leaves no file at all and an older
        // round.dat cannot pass the byte comparison.
        QFile::remove(path(QStringLiteral("round.dat")));
        if (!writeFile(json, shown.out.toUtf8()))
            return {};
        // Any extra options go before the two paths: the JSON input first, then the data file to
        // create.
        return cli(QStringList{QStringLiteral("import")} + extra +
                   QStringList{json, path(QStringLiteral("round.dat"))});
    }

private slots:
    // Checked once, because all test functions share this folder.
    void initTestCase() { QVERIFY(tempDir.isValid()); }

    void newDocumentsRoundTrip_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        // One row for each of bands 0 to 3, so every band's new document is round-tripped.
        for (int band = 0; band < 4; ++band)
            QTest::addRow("band %d", band) << band;
        // clang-format on
    }
    void newDocumentsRoundTrip()
    {
        QFETCH(int, band);
        const QString file = path(QStringLiteral("new.dat"));
        // new writes the band's template document, which is then shown as JSON and imported again.
        QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("--band"), QString::number(band), file}).exitCode, 0);
        const CliRun r = roundTrip(file);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(bytesOf(path(QStringLiteral("round.dat"))), bytesOf(file));
    }

    // The fixture that sets every area holds one key function beyond its list: refused by that
    // field alone, and stored as it stands with --force.
    void richDocumentRoundTrip()
    {
        // A golden file from the source tree, not from the build.
        const QString file = QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/e2e/golden/rich.dat");
        const CliRun checked = roundTrip(file);
        QCOMPARE(checked.exitCode, 1);
        // Exactly one error line: the checked import objects only to keys[2], whose value lies
        // outside list positions 0 to 6.
        QCOMPARE(checked.errLines(), QStringList{QStringLiteral("keys[2]: not a position of its list (0 to 6)")});
        QVERIFY(!QFile::exists(path(QStringLiteral("round.dat"))));

        // The same JSON with --force must store the out-of-list key as it stands and reproduce the
        // golden file exactly.
        const CliRun forced = roundTrip(file, {QStringLiteral("--force")});
        QVERIFY2(forced.exitCode == 0, qPrintable(forced.err));
        QCOMPARE(bytesOf(path(QStringLiteral("round.dat"))), bytesOf(file));
    }

    void documentReadFromTheRadioRoundTrips()
    {
        // A read through the link test kit, from a radio holding the band-2 demo memory, fills the
        // document state that is then saved and round-tripped.
        LinkBench b;
        resetForBand(b.state, 2);
        b.radio.memory = demoMemory(2);
        // runRead only starts the transfer; waitFinished waits for it to finish, and success tells
        // whether it succeeded.
        QVERIFY(b.transfer.runRead());
        QVERIFY(waitFinished(b.prompts));
        QVERIFY(b.prompts.success);
        const QString file = path(QStringLiteral("read.dat"));
        QVERIFY(saveDocumentAs(b.state, file));

        const CliRun r = roundTrip(file);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(bytesOf(path(QStringLiteral("round.dat"))), bytesOf(file));
    }

    // Every data file of the fuzz corpus that the program opens comes back byte for byte.
    void fuzzCorpusRoundTripsWithForce()
    {
        // Corpus files are arbitrary bytes, so only those that show accepts are round-tripped.
        const QDir corpus(QStringLiteral(VELTRAMO_SOURCE_DIR "/bench/fuzz/corpus/datafile"));
        int opened = 0;
        for (const QString &name : corpus.entryList(QDir::Files)) {
            const QString file = corpus.filePath(name);
            if (cli({QStringLiteral("show"), file}).exitCode != 0)
                continue; // not a data file the program opens
            ++opened;
            // --force because a fuzzed file can hold values that break the rules, while the field
            // can still store them; the round trip must not refuse them.
            const CliRun r = roundTrip(file, {QStringLiteral("--force")});
            QVERIFY2(r.exitCode == 0, qPrintable(name + QLatin1Char('\n') + r.err));
            // The program reads one image and ignores bytes beyond it (fuzzed inputs often carry some).
            QVERIFY2(bytesOf(path(QStringLiteral("round.dat"))) == bytesOf(file).left(kImageSize), qPrintable(name));
        }
        // At least one corpus file must open, or the loop above would have checked nothing.
        QVERIFY(opened > 0);
    }

    // A hand-written file gives only what it changes; the rest is the band template's.
    void handWrittenFileKeepsTheTemplate()
    {
        const QString json = path(QStringLiteral("hand.json"));
        // The JSON gives band 2, two option fields, an untouched channel 0, channel 1 with an RX
        // frequency and a null TX frequency, and one message line; everything else comes from
        // ZEPHA_2.dat.
        QVERIFY(writeFile(json, R"({"model": {"bandCode": 2}, "option": {"TotTime": 6, "BotCode": "12*#"},
                                    "channels": [{"channelNo": 0}, {"channelNo": 1, "rxFreq": 433000000, "txFreq": null}],
                                    "message": {"line1": "HELLO"}})"));
        const QString out = path(QStringLiteral("hand.dat"));
        const CliRun r = cli({QStringLiteral("import"), json, out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QByteArray file = bytesOf(out);
        const QByteArray tpl = bytesOf(QStringLiteral(VELTRAMO_BIN_DIR "/data/Init/ZEPHA_2.dat"));
        // A document always saves as 8535 bytes.
        QCOMPARE(file.size(), 8535);
        // Offsets of the data file: option block at 7491, channel slot k at 2 + 58k, message at 8223.
        QCOMPARE(file.mid(7491 + 6, 2), QByteArray("\x06\x00", 2));
        // BotCode sits at option offset 48 in 16 bytes, its four characters padded with twelve
        // spaces.
        QCOMPARE(file.mid(7491 + 48, 16), QByteArray("12*#            "));
        // Channel 1's slot starts at 2 + 58 = 60; its RX frequency sits at offset 4 as nine ASCII
        // digits in Hz.
        QCOMPARE(file.mid(2 + 58 + 4, 9), QByteArray("433000000"));
        // A null TX frequency is stored as nine F characters in the nine bytes after the RX field.
        QCOMPARE(file.mid(2 + 58 + 13, 9), QByteArray("FFFFFFFFF"));
        // The message line keeps its five characters, then a NUL, and the space after it is
        // checked as the first padding byte.
        QCOMPARE(file.mid(8223, 7), QByteArray("HELLO\0 ", 7));
        // Untouched: the VFO's frequencies, the scan block, the broadcast presets.
        QCOMPARE(file.mid(2, 58), tpl.mid(2, 58));
        QCOMPARE(file.mid(7595, 14), tpl.mid(7595, 14));
        QCOMPARE(file.mid(8353, 160), tpl.mid(8353, 160));
    }

    // Every row expects exit 1, these exact lines on standard error and no output file; the
    // expected lines are in alphabetical order of field path, not in the order the JSON gives
    // them.
    void brokenFilesAreRefused_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("options");
        const QStringList none;
        // 399 MHz lies below the band's RX range of 400 to 520 MHz.
        QTest::newRow("below the band") << QByteArray(R"({"channels": [{}, {"rxFreq": 399000000}]})")
                                        << QStringList{"channels[1].rxFreq: outside 400.000000 - 520.000000 MHz"} << none;
        // 500 MHz is inside the RX range but beyond the 400 to 480 MHz that TX allows without the
        // extension.
        QTest::newRow("TX beyond the band without the extension")
            << QByteArray(R"({"channels": [{}, {"txFreq": 500000000}]})")
            << QStringList{"channels[1].txFreq: outside 400.000000 - 480.000000 MHz"} << none;
        // 440000100 / 125 = 3520000.8, so the frequency is not a whole multiple of 125 Hz.
        QTest::newRow("off the raster") << QByteArray(R"({"channels": [{"rxFreq": 440000100}]})")
                                        << QStringList{"channels[0].rxFreq: not on the 125 Hz raster"} << none;
        QTest::newRow("tone") << QByteArray(R"({"channels": [{"decodeTone": "0150"}]})")
                              << QStringList{"channels[0].decodeTone: not a tone code of the list"} << none;
        QTest::newRow("list position") << QByteArray(R"({"option": {"WorkMode": 3}})")
                                       << QStringList{"option.WorkMode: not a position of its list (0 to 2)"} << none;
        // 4 is one below the lowest allowed value, 5.
        QTest::newRow("range") << QByteArray(R"({"scan": {"lookBackA": 4}})")
                               << QStringList{"scan.lookBackA: outside 5 to 50"} << none;
        QTest::newRow("characters") << QByteArray(R"({"dtmf": {"IdCode": "12a"}})")
                                    << QStringList{"dtmf.IdCode: the character a is not allowed"} << none;
        QTest::newRow("too short") << QByteArray(R"({"dtmf": {"IdCode": "12"}})")
                                   << QStringList{"dtmf.IdCode: shorter than 3 characters"} << none;
        // The string has 33 characters, one more than the 32 allowed.
        QTest::newRow("too long") << QByteArray(R"({"message": {"line1": "123456789012345678901234567890123"}})")
                                  << QStringList{"message.line1: longer than 32 characters"} << none;
        // 88.8 is accepted; 109 lies above 108.00 MHz, and the error names position 1.
        QTest::newRow("preset") << QByteArray(R"({"broadcastPresets": [88.8, 109]})")
                                << QStringList{"broadcastPresets[1]: not 0 or 87.50 to 108.00 MHz in steps of 0.05"} << none;
        // All three broken fields are reported in one run, not just the first one found.
        QTest::newRow("every broken field")
            << QByteArray(R"({"option": {"TotTime": 11, "Beep": 2}, "keys": [9]})")
            << QStringList{"keys[0]: not a position of its list (0 to 6)", "option.Beep: outside 0 to 1",
                           "option.TotTime: outside 0 to 10"}
            << none;
        // Unknown fields, wrong types and values the field cannot hold stand even with --force.
        const QStringList force{QStringLiteral("--force")};
        // The rows from here on are run with --force and are still refused, because the field
        // cannot hold such a value at all.
        QTest::newRow("unknown field") << QByteArray(R"({"option": {"TotTimer": 1}, "colour": 1})")
                                       << QStringList{"colour: unknown field", "option.TotTimer: unknown field"} << force;
        QTest::newRow("wrong type") << QByteArray(R"({"option": {"TotTime": "6"}, "scan": [], "channels": [1]})")
                                    << QStringList{"channels[0]: expected an object", "option.TotTime: expected a whole number",
                                                   "scan: expected an object"}
                                    << force;
        // 40000 exceeds the 16-bit signed range; 1.5 is not a whole number.
        QTest::newRow("does not fit") << QByteArray(R"({"option": {"Sq0": 40000}, "fleetSync": {"OwnId": 1.5}})")
                                      << QStringList{"fleetSync.OwnId: expected a whole number",
                                                     "option.Sq0: does not fit in the field (-32768 to 32767)"}
                                      << force;
        QTest::newRow("count beyond its list") << QByteArray(R"({"autodialCount": 10})")
                                               << QStringList{"autodialCount: outside 0 to 9"} << force;
        // "41" is one byte, while the raw form of a message line must give 32 bytes, i.e. 64 hex
        // digits.
        QTest::newRow("raw bytes of the wrong length")
            << QByteArray(R"({"message": {"line1": "A", "line1Raw": "41"}})")
            << QStringList{"message.line1Raw: expected 32 bytes in hex"} << force;
        // clang-format on
    }
    void brokenFilesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, options);
        const QString in = path(QStringLiteral("broken.json"));
        const QString out = path(QStringLiteral("broken.dat"));
        // Removed first, because the temporary folder is shared and an earlier row's file would
        // otherwise defeat the check that nothing was written.
        QFile::remove(out);
        QVERIFY(writeFile(in, json));
        const CliRun r = cli(QStringList{QStringLiteral("import")} + options + QStringList{in, out});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errLines(), errors);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    // Raw bytes count while the value beside them is still their read-back; an edited value is
    // written by the field's own rule.
    void rawBytesOnlyForUneditedValues()
    {
        const QString raw = QStringLiteral("41420043") + QStringLiteral("00").repeated(28); // "AB", NUL, "C", NULs
        const QString in = path(QStringLiteral("raw.json"));
        const QString out = path(QStringLiteral("raw.dat"));
        // line1 "AB" equals what its raw bytes read back as, so the raw bytes are stored; line2
        // "XY" differs from that read-back, so line2Raw is ignored.
        QVERIFY(writeFile(
            in, QStringLiteral(R"({"message": {"line1": "AB", "line1Raw": "%1", "line2": "XY", "line2Raw": "%1"}})")
                    .arg(raw)
                    .toUtf8()));
        const CliRun r = cli({QStringLiteral("import"), in, out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QByteArray file = bytesOf(out);
        // Byte for byte the 32 raw bytes, including the C after the NUL, which the text value
        // alone would not give.
        QCOMPARE(file.mid(8223, 32), QByteArray::fromHex(raw.toLatin1()));
        QCOMPARE(file.mid(8223 + 32, 32), QByteArray("XY\0", 3) + QByteArray(29, ' '));
    }

    // --force stores what breaks a rule when the field can hold it, so a damaged file can be inspected.
    void forceStoresRuleBreakingValues()
    {
        const QString in = path(QStringLiteral("forced.json"));
        const QString out = path(QStringLiteral("forced.dat"));
        // TotTime 11 exceeds its range of 0 to 10, and 399 MHz lies below the band.
        QVERIFY(writeFile(in, R"({"option": {"TotTime": 11}, "channels": [{"rxFreq": 399000000}]})"));
        const CliRun r = cli({QStringLiteral("import"), QStringLiteral("--force"), in, out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QByteArray file = bytesOf(out);
        // The value 11 is stored as 0Bh 00h, low byte first.
        QCOMPARE(file.mid(7491 + 6, 2), QByteArray("\x0B\x00", 2));
        // Channel 0's slot starts at offset 2, so its RX field is at 2 + 4.
        QCOMPARE(file.mid(2 + 4, 9), QByteArray("399000000"));
    }

    void notJson()
    {
        const QString in = path(QStringLiteral("text.json"));
        // Plain text that does not parse as JSON at all.
        QVERIFY(writeFile(in, "channels: 3"));
        const CliRun r = cli({QStringLiteral("import"), in, path(QStringLiteral("text.dat"))});
        QCOMPARE(r.exitCode, 1);
        // A file that is not JSON is refused as a file error, not with field-by-field errors.
        QVERIFY2(r.err.startsWith(QStringLiteral("file error.\n")), qPrintable(r.err));
        QVERIFY(!QFile::exists(path(QStringLiteral("text.dat"))));
    }
};

QTEST_MAIN(TestCliImport)
#include "tst_cli_import.moc"
