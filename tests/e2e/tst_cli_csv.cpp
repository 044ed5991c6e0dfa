// veltramo-cli export-csv and import-csv as a script uses them.
#include "core/data/StateFixture.h"
#include "support/CliProcess.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {
// The same golden document serves both as a CSV source and as the --into base.
const QString kRich = QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/e2e/golden/rich.dat");

// The CSV without its TStep column, which is the document's setting and not a channel's.
QString withoutStep(const QString &csv)
{
    // Lines are split on CR LF. Cell 13 is removed from every line with more than 13 cells, header
    // included, so that documents with different step settings can be compared.
    QStringList lines = csv.split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        QStringList cells = line.split(QLatin1Char(','));
        if (cells.size() > 13)
            cells.removeAt(13);
        line = cells.join(QLatin1Char(','));
    }
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

class TestCliCsv : public QObject {
    Q_OBJECT

    QTemporaryDir tempDir;

    QString path(const char *name) const { return tempDir.filePath(QLatin1String(name)); }

    CliRun cli(const QStringList &args)
    {
        // Every run gets the config folder under the temporary folder and runs from that folder,
        // so relative names such as "x.dat" land there.
        return runCli(QStringList{QStringLiteral("--config-dir"), path("config")} + args, cliEnvironment(),
                      tempDir.path());
    }

    ProgramState opened(const QString &file)
    {
        ProgramState s;
        openDocument(s, file);
        return s;
    }

private slots:
    void initTestCase() { QVERIFY(tempDir.isValid()); }

    // Out to CSV and back into a new document of the band gives the same channels.
    void exportsAndImportsBack()
    {
        // Without an output path, the CSV goes to standard output; the next run writes a file,
        // which must match that output byte for byte.
        const CliRun shown = cli({"export-csv", kRich});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(shown.out.startsWith(QStringLiteral("Location,Name,Frequency,")));
        QCOMPARE(cli({"export-csv", kRich, path("rich.csv")}).exitCode, 0);
        QCOMPARE(fileBytes(path("rich.csv")), shown.out.toUtf8());

        // With --band 2, a new document of that band takes the rows, and no warning may appear on
        // standard error.
        const CliRun imported = cli({"import-csv", "--band", "2", path("rich.csv"), path("fromcsv.dat")});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.err.isEmpty(), qPrintable(imported.err));
        QCOMPARE(withoutStep(cli({"export-csv", path("fromcsv.dat")}).out), withoutStep(shown.out));
    }

    // --into keeps the base's settings and the channels the file does not name.
    void importsIntoABase()
    {
        // The single row names only location 1, with Duplex set to off, which leaves an empty TX
        // frequency.
        QVERIFY(writeBytes(path("one.csv"), "Location,Frequency,Duplex\r\n1,401.250000,off\r\n"));
        const CliRun r = cli({"import-csv", path("one.csv"), "--into", kRich, path("into.dat")});
        QCOMPARE(r.exitCode, 0);
        const ProgramState base = opened(kRich), out = opened(path("into.dat"));
        QCOMPARE(out.working.channelCount, base.working.channelCount);
        QCOMPARE(rxText(out, 1), QStringLiteral("401.250000"));
        QCOMPARE(txText(out, 1), QString());
        // The CSV has no busy lock column, so channel 1 keeps the base's value; channel 2, not
        // named in the file, stays exactly as in the base.
        QCOMPARE(channel(out, 1)->busyLock, channel(base, 1)->busyLock);
        QVERIFY(*channel(out, 2) == *channel(base, 2));
        QVERIFY(out.working.option == base.working.option);
        QVERIFY(out.working.dtmf == base.working.dtmf);
    }

    void refusedRowsWriteNothingUnlessSkipped()
    {
        QVERIFY(writeBytes(path("bad.csv"), "Location,Frequency\n1,530\n2,440\n2,441\n"));
        const CliRun refused = cli({"import-csv", "--band", "2", path("bad.csv"), path("bad.dat")});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.errLines(), QStringList({"2 of 3 rows refused; nothing written (--skip-bad takes the others)",
                                                  "line 2, Frequency: 530.000000 is outside 400 - 480 MHz",
                                                  "line 4, Location: 2 is given twice (line 3)"}));
        // Without --skip-bad, one refused row is enough for exit code 1 and no output file.
        QVERIFY(!QFile::exists(path("bad.dat")));

        const CliRun skipped = cli({"import-csv", "--band", "2", "--skip-bad", path("bad.csv"), path("bad.dat")});
        QCOMPARE(skipped.exitCode, 0);
        QCOMPARE(skipped.errLines().value(0), QStringLiteral("2 of 3 rows refused and left out"));
        // With --skip-bad, standard error holds the summary plus one line per refused row, which
        // makes 3 lines.
        QCOMPARE(skipped.errLines().size(), 3);
        QCOMPARE(skipped.out, QStringLiteral("1 channels imported\n"));
        const ProgramState out = opened(path("bad.dat"));
        QCOMPARE(out.working.channelCount, qint16(2)); // the VFO and channel 2
        QCOMPARE(rxText(out, 2), QStringLiteral("440.000000"));
    }

    void usageAndFileErrors_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstError");
        // Exit code 2 is expected for usage mistakes and 1 for file problems. Passing the .dat
        // document as the CSV counts as a file problem, because it has no Frequency column.
        const QString csv = QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/core/channels/csv/plan.csv");
        QTest::newRow("neither --into nor --band")
            << QStringList{"import-csv", csv, "x.dat"} << 2 << "give either --into BASE.dat or --band CODE";
        QTest::newRow("both") << QStringList{"import-csv", "--band", "1", "--into", kRich, csv, "x.dat"} << 2
                              << "give either --into BASE.dat or --band CODE";
        QTest::newRow("band out of range") << QStringList{"import-csv", "--band", "4", csv, "x.dat"} << 2
                                           << "--band must be 0-3";
        QTest::newRow("no CSV") << QStringList{"import-csv", "--band", "1", "missing.csv", "x.dat"} << 1
                                << "file error.";
        QTest::newRow("CSV without Frequency") << QStringList{"import-csv", "--band", "1", kRich, "x.dat"} << 1
                                               << "file error.";
        QTest::newRow("no data file") << QStringList{"export-csv", "missing.dat"} << 1 << "file error.";
        QTest::newRow("one argument too many") << QStringList{"export-csv", kRich, "a.csv", "b.csv"} << 2
                                               << "export-csv takes OUT.csv; b.csv is one too many";
        // clang-format on
    }
    void usageAndFileErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, firstError);
        const CliRun r = cli(args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.errLines().value(0), firstError);
        // No failing run may leave x.dat behind in the working folder.
        QVERIFY(!QFile::exists(path("x.dat")));
    }
};

QTEST_MAIN(TestCliCsv)
#include "tst_cli_csv.moc"
