/*
 * Tests the settings kept in the config folder and the language text read from the app folder.
 * BatchFun.ini holds one byte per batch flag, language/mysetup.ini is a profile file with a
 * "language" section, and Setting.ini holds five 16-bit capability values. placeIn points appDir
 * at the test data, where the installed copies live, and configDir at a fresh temporary folder.
 * writeSetup puts a prepared setup file in place before a test loads it.
 */
#include "data/StateFixture.h"
#include "shell/ProfileFile.h"
#include "shell/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

void placeIn(ProgramState &s, const QTemporaryDir &config)
{
    // The test data folder stands in for the installation, so the installed mysetup.ini and the
    // language files are found there.
    s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    s.configDir = config.path();
}

void writeSetup(const QTemporaryDir &config, const QByteArray &content)
{
    // Creates the language subfolder first, so that the setup file can be written inside it.
    QDir(config.path()).mkpath(QStringLiteral("language"));
    QVERIFY(writeBytes(config.filePath(QStringLiteral("language/mysetup.ini")), content));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void batchFlagsMissingFileIsCreated()
    {
        QTemporaryDir config;
        ProgramState s;
        placeIn(s, config);
        // Every flag starts at 7, so a load that left any flag untouched would fail the
        // comparison.
        s.batchFlags.fill(7);
        loadBatchFlags(s);
        // The default flags. Because the file is missing, they are also written out as 20 raw
        // bytes.
        const std::array<quint8, 20> expected{1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
        QCOMPARE(s.batchFlags, expected);
        const QByteArray file = fileBytes(config.filePath(QStringLiteral("BatchFun.ini")));
        // The file holds exactly the array's bytes, one byte per flag, with nothing around them.
        QCOMPARE(file, QByteArray(reinterpret_cast<const char *>(expected.data()), 20));
    }

    void batchFlagsReadAndSaved()
    {
        QTemporaryDir config;
        ProgramState s;
        placeIn(s, config);
        QByteArray flags(20, '\0');
        flags[5] = 1;
        flags[19] = 1;
        QVERIFY(writeBytes(config.filePath(QStringLiteral("BatchFun.ini")), flags));
        loadBatchFlags(s);
        QCOMPARE(s.batchFlags[5], quint8(1));
        QCOMPARE(s.batchFlags[0], quint8(0));
        // One flag is changed before saving, so the reload shows that saveBatchFlags writes the
        // state's current values.
        s.batchFlags[0] = 1;
        QVERIFY(saveBatchFlags(s));
        ProgramState t;
        placeIn(t, config);
        loadBatchFlags(t);
        QCOMPARE(t.batchFlags, s.batchFlags);

        // A damaged file gives the defaults and is left alone.
        QVERIFY(writeBytes(config.filePath(QStringLiteral("BatchFun.ini")), QByteArray(3, '\1')));
        // A 3-byte file is the wrong length: loading gives the defaults, and the file is not
        // rewritten.
        loadBatchFlags(t);
        QCOMPARE(t.batchFlags, defaultBatchFlags());
        QCOMPARE(fileBytes(config.filePath(QStringLiteral("BatchFun.ini"))).size(), 3);
    }

    void batchFlagsUnwritableFolderIgnored()
    {
        QTemporaryDir config;
        ProgramState s;
        placeIn(s, config);
        QVERIFY(writeBytes(config.filePath(QStringLiteral("file")), "x"));
        // A folder below a regular file can never be created, so loading must fall back to the
        // defaults without a usable config folder.
        s.configDir = config.filePath(QStringLiteral("file/sub")); // a folder that cannot exist
        loadBatchFlags(s);
        QCOMPARE(s.batchFlags, defaultBatchFlags());
    }

    // True and false match regardless of case, and blanks around the value are ignored. Other text
    // is read as a number: nonzero gives true, and 0, 0.0, an empty value or a word such as yes
    // gives false.
    void firstRunBoolean_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("TRUE") << QByteArray("TRUE") << true;
        QTest::newRow("TrUe padded") << QByteArray("  TrUe ") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("FALSE") << QByteArray("FALSE") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("-1") << QByteArray("-1") << true;
        QTest::newRow("0.0") << QByteArray("0.0") << false;
        QTest::newRow("2.5") << QByteArray("2.5") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("yes is no boolean") << QByteArray("yes") << false;
        // clang-format on
    }
    void firstRunBoolean()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, firstRun);
        QTemporaryDir config;
        writeSetup(config,
                   "[language]\r\nIsFirstRun=" + value + "\r\ncomPort=/dev/ttyUSB1\r\nHandshaking=2\r\nStopBit=2\r\n");
        ProgramState s;
        placeIn(s, config);
        // The state starts with the opposite value, so a load that leaves isFirstRun untouched
        // fails.
        s.isFirstRun = !firstRun;
        loadSetup(s);
        QCOMPARE(s.isFirstRun, firstRun);
        QCOMPARE(s.port, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(s.handshaking, 2);
        QCOMPARE(s.stopBits, 2);
    }

    void setupCopiedFromInstallation()
    {
        QTemporaryDir config;
        ProgramState s;
        placeIn(s, config);
        // There is no setup file in the config folder yet, so the installed one is copied there
        // and read: first run on, handshaking 0, stop bits 1.
        loadSetup(s);
        QVERIFY(QFile::exists(config.filePath(QStringLiteral("language/mysetup.ini"))));
        QVERIFY(s.isFirstRun);
        QCOMPARE(s.handshaking, 0);
        QCOMPARE(s.stopBits, 1);

        // Writing one key keeps the others.
        QVERIFY(writeSetupKey(s, QStringLiteral("IsFirstRun"), QStringLiteral("0")));
        QVERIFY(writeSetupKey(s, QStringLiteral("comPort"), QStringLiteral("COM3")));
        loadSetup(s);
        QVERIFY(!s.isFirstRun);
        QCOMPARE(s.port, QStringLiteral("COM3"));
        QCOMPARE(ProfileFile::read(setupFilePath(s), QStringLiteral("language"), QStringLiteral("StopBit")),
                 QStringLiteral("1"));
    }

    void valueWithLineBreaksStaysOneLine()
    {
        QTemporaryDir config;
        writeSetup(config, "[language]\r\nIsFirstRun=0\r\ncomPort=1\r\n");
        const QString path = config.filePath(QStringLiteral("language/mysetup.ini"));
        QVERIFY(ProfileFile::write(path, QStringLiteral("language"), QStringLiteral("comPort"),
                                   QStringLiteral("COM2\r\nIsFirstRun=1\n[other]")));
        QCOMPARE(ProfileFile::read(path, QStringLiteral("language"), QStringLiteral("IsFirstRun")),
                 QStringLiteral("0"));
        QCOMPARE(ProfileFile::read(path, QStringLiteral("language"), QStringLiteral("comPort")),
                 QStringLiteral("COM2  IsFirstRun=1 [other]"));
        QVERIFY(!fileBytes(path).contains("\n[other]"));
    }

    void oddSetupValues()
    {
        QTemporaryDir config;
        // IsFirstRun=1 sits under [other] and is ignored. The "language" section is written as
        // [LANGUAGE], and its key as lower-case handshaking. The value 9 is expected back as 3,
        // and the non-numeric StopBit as 1.
        writeSetup(config, "[other]\nIsFirstRun=1\n[LANGUAGE]\nhandshaking=9\nStopBit=x\n");
        ProgramState s;
        placeIn(s, config);
        loadSetup(s);
        QVERIFY(!s.isFirstRun); // only the "language" section counts
        QCOMPARE(s.handshaking, 3);
        QCOMPARE(s.stopBits, 1);
    }

    void capabilityFlags()
    {
        QTemporaryDir config;
        ProgramState s;
        placeIn(s, config);
        s.capabilityFlags = {1, 2, 3, 4, 5};
        // A missing file gives all zeros, replacing the values set just before.
        loadCapabilityFlags(s); // missing file
        QCOMPARE(s.capabilityFlags, (std::array<qint16, 5>{0, 0, 0, 0, 0}));

        s.capabilityFlags = {1, -1, 256, 0, 7};
        QVERIFY(saveCapabilityFlags(s));
        const QByteArray file = fileBytes(config.filePath(QStringLiteral("Setting.ini")));
        // Each value is written as two little-endian bytes: 1 becomes 01 00, -1 becomes FF FF, 256
        // becomes 00 01, 0 becomes 00 00 and 7 becomes 07 00, for 10 bytes in all.
        QCOMPARE(file, QByteArray("\x01\x00\xFF\xFF\x00\x01\x00\x00\x07\x00", 10));
        ProgramState t;
        placeIn(t, config);
        loadCapabilityFlags(t);
        QCOMPARE(t.capabilityFlags, s.capabilityFlags);

        // A 3-byte file is too short for five values, so loading resets every value to zero.
        QVERIFY(writeBytes(config.filePath(QStringLiteral("Setting.ini")), QByteArray("\x01\x00\x02", 3)));
        loadCapabilityFlags(t);
        QCOMPARE(t.capabilityFlags, (std::array<qint16, 5>{0, 0, 0, 0, 0}));
    }

    void languageFiles()
    {
        ProgramState s;
        s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        // Index 7 names no language, so the setting falls back to English.
        setLanguage(s, 7);
        QCOMPARE(s.languageIndex, kEnglish);
        QCOMPARE(languageFileName(kChinese), QStringLiteral("chinese.ini"));
        QCOMPARE(languageFileText(s, QStringLiteral("MSG"), QStringLiteral("9011")),
                 QStringLiteral("2. Switch the radio on."));
        setLanguage(s, kChinese);
        QCOMPARE(languageFileText(s, QStringLiteral("Radio"), QStringLiteral("26000")), QStringLiteral("收音机"));
        // A key missing from the language file gives an empty string.
        QCOMPARE(languageFileText(s, QStringLiteral("Radio"), QStringLiteral("99999")), QString());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
