/*
 * Tests test mode and its data files. A TestData.ini file in the app folder turns test mode on
 * only when it holds the exact marker text, followed by nothing or by blanks and NULs. Loading
 * clears both test data arrays whether or not the mode is turned on. The remaining tests cover the
 * .ted companion name derived from a data file path, the 32-byte .ted encoding of the test data,
 * and the largest value allowed at each index.
 */
#include "data/StateFixture.h"
#include "testdata/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

class TestTestData : public QObject {
    Q_OBJECT

private slots:
    void marker_data()
    {
        // clang-format off
        const QByteArray m(kTestMarkerText);
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        QTest::newRow("exact text") << m << true;
        // Any mix of blanks and NULs after the text is accepted, but line breaks, other text, a
        // leading blank or a change of case is not.
        QTest::newRow("NUL padding") << m + QByteArray(31, '\0') << true;
        QTest::newRow("blank padding") << m + QByteArray(20, ' ') << true;
        QTest::newRow("blanks then NULs") << m + QByteArray("  \0\0 ", 5) << true;
        QTest::newRow("line break") << m + "\n" << false;
        QTest::newRow("CR LF") << m + "\r\n" << false;
        QTest::newRow("lower case") << m.toLower() << false;
        QTest::newRow("upper case") << m.toUpper() << false;
        QTest::newRow("text after") << m + "X" << false;
        QTest::newRow("leading blank") << " " + m << false;
        QTest::newRow("one character short") << m.left(m.size() - 1) << false;
        QTest::newRow("empty") << QByteArray() << false;
        // clang-format on
    }
    void marker()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QTemporaryDir app;
        QVERIFY(writeBytes(app.filePath(QStringLiteral("TestData.ini")), content));
        ProgramState s;
        s.appDir = app.path();
        // Both arrays start filled with nonzero values, so the comparisons below show that
        // loadTestMode clears them in every row.
        s.testDataWorking.fill(3);
        s.testDataSaved.fill(4);
        loadTestMode(s);
        QCOMPARE(s.testMode, on);
        QCOMPARE(s.testDataWorking, TestData{});
        QCOMPARE(s.testDataSaved, TestData{});
    }

    void noMarkerFile()
    {
        QTemporaryDir app;
        // An empty folder and a folder that does not exist both report no marker.
        QVERIFY(!checkTestMarker(app.path()));
        QVERIFY(!checkTestMarker(app.filePath(QStringLiteral("missing"))));
        // The marker text is 33 bytes long.
        QCOMPARE(QByteArray(kTestMarkerText).size(), 33);
    }

    void companionName_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("ted");
        // Paths of four characters or more lose their last four characters and gain ".ted", so
        // "radio1.dat" gives "radio1.ted". Shorter paths give an empty name.
        QTest::newRow("radio1.dat") << "radio1.dat" << "radio1.ted";
        QTest::newRow("with folder") << "/bench/a.dat" << "/bench/a.ted";
        // The old extension is dropped without regard to its case, and the new one is always lower
        // case.
        QTest::newRow("upper case extension") << "C:\\R\\X.DAT" << "C:\\R\\X.ted";
        QTest::newRow("4 characters") << "a.da" << ".ted";
        QTest::newRow("3 characters: none") << "a.d" << "";
        QTest::newRow("empty: none") << "" << "";
        // clang-format on
    }
    void companionName()
    {
        QFETCH(QString, data);
        QFETCH(QString, ted);
        QCOMPARE(companionPath(data), ted);
    }

    void tedFiles()
    {
        TestData d{};
        d[0] = 255;
        d[5] = 1000;
        d[13] = -2;
        // Each value takes two little-endian bytes. d[5] = 1000 = 0x03E8 lands at offset 10 as E8
        // 03, and d[13] = -2 lands at offset 26 as FE FF.
        const QByteArray bytes = encodeTedFile(d);
        QCOMPARE(bytes.size(), 32);
        QCOMPARE(bytes.mid(10, 2), QByteArray("\xE8\x03"));
        QCOMPARE(bytes.mid(26, 2), QByteArray("\xFE\xFF"));
        QCOMPARE(*decodeTedFile(bytes), d);
        // 31 bytes is one too few, so decoding gives an empty optional.
        QVERIFY(!decodeTedFile(bytes.left(31)));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.ted"));
        QVERIFY(writeTedFile(path, d));
        QCOMPARE(fileBytes(path), bytes);
        // Bytes after the first 32 are ignored when reading, so the appended "extra" does not
        // change the result.
        QVERIFY(writeBytes(path, bytes + "extra"));
        QCOMPARE(*readTedFile(path), d);
        QVERIFY(!readTedFile(dir.filePath(QStringLiteral("none.ted"))));
    }

    void ranges()
    {
        // Only indices 5 and 8 go up to 1024; every other index goes up to 255.
        for (int i = 0; i < kTestDataValues; ++i)
            QCOMPARE(testDataMaximum(i), i == 5 || i == 8 ? 1024 : 255);
    }
};

QTEST_MAIN(TestTestData)
#include "tst_testdata.moc"
