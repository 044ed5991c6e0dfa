/*
 * Tests the recovery copy. One ProgramState writes it into its config folder, and a second state
 * of another band reads it back and restores it. Damaged copies must not be offered. fresh()
 * resets a state for a band, points its config folder into the temporary folder that m_dir keeps
 * for the whole test object, and removes any copy left by an earlier test, so that tests do not
 * see each other's files.
 */
#include "data/StateFixture.h"
#include "shell/Recovery.h"
#include "testdata/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void fresh(ProgramState &s, int band)
    {
        resetForBand(s, band);
        s.configDir = m_dir.path() + QStringLiteral("/cfg");
        // Needed because m_dir outlives each test function, so a copy written by one test would
        // otherwise still be there for the next.
        removeRecoveryCopy(s);
    }

private slots:
    void roundTripIntoAFreshDocument()
    {
        ProgramState s;
        // Band 3 is 446 - 447 MHz, which differs from the band 2 used for the reading state below.
        fresh(s, 3);
        s.testMode = true;
        s.documentPath = QStringLiteral("/plans/site A.dat");
        s.untitled = false;
        addChannel(s, 7, QStringLiteral("446.1"));
        s.working.message.line1.write(QByteArrayLiteral("kept"));
        s.testDataWorking[4] = 99;
        const QDateTime when(QDate(2026, 12, 13), QTime(6, 40, 5), Qt::UTC);
        QVERIFY(writeRecoveryCopy(s, when));
        // A snapshot of the image as it was written, for comparison after the restore.
        const RadioImage edited = s.working;

        ProgramState next;
        // The reading state starts in band 2, so the band text and high limit checked below can
        // only have come from the copy.
        resetForBand(next, 2);
        next.configDir = s.configDir;
        next.testMode = true;
        const std::optional<RecoveryCopy> copy = readRecoveryCopy(next);
        QVERIFY(copy);
        QCOMPARE(copy->time, when);
        restoreRecoveryCopy(next, *copy);
        QVERIFY(next.working == edited);
        QCOMPARE(next.documentPath, QStringLiteral("/plans/site A.dat"));
        // The document path is kept, but the restored document counts as untitled and as changed,
        // because the restored edits are not yet saved to it.
        QVERIFY(next.untitled);
        QCOMPARE(next.bandText, QStringLiteral("446 - 447 MHz"));
        QCOMPARE(next.highLimit, 447.0);
        QCOMPARE(next.testDataWorking[4], qint16(99));
        QVERIFY(!IsUnchanged(next));
    }

    // A negative cut chops that many bytes from the end of the file. "other file" puts a foreign
    // header in front of the last kImageSize bytes. The "band=" row rewrites the band line.
    void damagedCopyIsNotOffered_data()
    {
        // clang-format off
        QTest::addColumn<int>("cut");
        QTest::addColumn<QByteArray>("replace");
        QTest::newRow("image cut short") << -100 << QByteArray();
        QTest::newRow("other file") << 0 << QByteArray("not a recovery copy\n\n");
        QTest::newRow("unknown band") << 0 << QByteArray("band=");
        // clang-format on
    }
    void damagedCopyIsNotOffered()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, replace);
        ProgramState s;
        fresh(s, 2);
        QVERIFY(writeRecoveryCopy(s));
        QByteArray bytes = fileBytes(recoveryPath(s));
        if (cut < 0)
            bytes.chop(-cut);
        else if (replace.startsWith("band="))
            bytes.replace("band=400%20-%20480%20MHz", "band=401");
        else
            bytes = replace + bytes.right(kImageSize);
        QVERIFY(writeBytes(recoveryPath(s), bytes));
        // In each case readRecoveryCopy gives an empty optional, so no restore is offered.
        QVERIFY(!readRecoveryCopy(s));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
