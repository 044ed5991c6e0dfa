/*
 * Runs veltramo-cli's report command end to end and checks four things: the HTML headings, the PDF
 * page size, the usage errors, and the failures on an unwritable or missing file. Every run goes
 * through cli(), which adds a --config-dir inside one temporary folder and sets LC_ALL.
 * initTestCase must run first, because it creates the r.dat that every other test reports on. All
 * tests share that folder. Each data-driven test pairs a _data table with a function that fetches
 * the table's columns by name.
 */
#include "support/CliProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Run = CliRun;

class TestCliReport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Every file the tests write or read lives under the temporary folder, which QTemporaryDir
    // removes when the test object is destroyed.
    QString path(const QString &name) const { return dir.filePath(name); }

    // The locale defaults to C; only the headings test passes another, because the report's
    // language follows it.
    Run cli(const QStringList &args, const QString &locale = QStringLiteral("C"))
    {
        QProcessEnvironment env = cliEnvironment();
        // LC_ALL overrides every other locale variable, so this value decides the language
        // whatever the surrounding environment holds.
        env.insert(QStringLiteral("LC_ALL"), locale);
        // --config-dir comes before the command's own arguments and points at config inside the
        // temporary folder, which is also the working directory.
        return runCli(QStringList{QStringLiteral("--config-dir"), path(QStringLiteral("config"))} + args, env,
                      dir.path());
    }

    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        // A missing or unopenable file yields an empty array, so the caller's comparison fails on
        // content instead of the test aborting here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QStringList headings(const QString &html)
    {
        // The lazy .*? ends each match at the first </h2>, so two headings on one line stay
        // separate; a heading whose text spans a line break is not matched, since . excludes
        // newlines by default.
        static const QRegularExpression h2(QStringLiteral("<h2[^>]*>(.*?)</h2>"));
        QStringList out;
        // globalMatch walks the matches left to right, so the list keeps the report's order;
        // captured(1) is the raw inner HTML, tags and entities included.
        for (auto m = h2.globalMatch(html); m.hasNext();)
            out << m.next().captured(1);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // VELTRAMO_BIN_DIR is a string literal joined to the file name at compile time; without
        // the binary every later test would fail at process start, so this stops early with a
        // hint.
        QVERIFY2(QFile::exists(QStringLiteral(VELTRAMO_BIN_DIR "/veltramo-cli")), "build veltramo-cli first");
        // Creates r.dat with band code 2; every later test reports on this same file.
        QCOMPARE(
            cli({QStringLiteral("new"), QStringLiteral("--band"), QStringLiteral("2"), path(QStringLiteral("r.dat"))})
                .exitCode,
            0);
    }

    void htmlSectionsAndLanguage_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("expected");
        // Without --sections every section appears: eight headings, in this order.
        QTest::newRow("all, English")
            << "C" << QStringList{}
            << QStringList{"Channel Information", "Scan Information", "Function Setup",    "Key Setting", "DTMF",
                           "FleetSync",           "Embedded Message", "Broadcast Receiver"};
        // The sections are asked for as dtmf,keys yet come out as Key Setting, then DTMF: the
        // report's own order wins over the order given.
        QTest::newRow("chosen, in report order")
            << "en_US.UTF-8" << QStringList{"--sections", "dtmf,keys"} << QStringList{"Key Setting", "DTMF"};
        // --sections=VALUE is the joined spelling; under this locale the headings come out
        // translated.
        QTest::newRow("Chinese locale") << "zh_CN.UTF-8" << QStringList{"--sections=channels,broadcast"}
                                        << QStringList{"信道信息", "收音机"};
        // clang-format on
    }

    void htmlSectionsAndLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, options);
        QFETCH(QStringList, expected);
        const QString out = path(QStringLiteral("r.html"));
        // Removing the output first keeps a file left by an earlier row from passing as this row's
        // result.
        QFile::remove(out);
        const Run r =
            cli(QStringList{QStringLiteral("report"), path(QStringLiteral("r.dat")), QStringLiteral("--html"), out} +
                    options,
                locale);
        QCOMPARE(r.exitCode, 0);
        // On success the report prints nothing on standard output; the output is printed on
        // failure to show what came instead.
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        const QString html = QString::fromUtf8(bytesOf(out));
        QCOMPARE(headings(html), expected);
        // The page names the data file it was made from.
        QVERIFY(html.contains(QLatin1String("r.dat")));
    }

    void pdfOnEitherPaper_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("mediaBox");
        // 595 by 842 points is A4, and 612 by 792 is US letter, in PDF points of 1/72 inch.
        QTest::newRow("A4 by default") << QStringList{} << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
        QTest::newRow("letter") << QStringList{"--paper", "letter"}
                                << QByteArray("/MediaBox [0 0 612.000000 792.000000]");
        // The paper name is matched without regard to case, so A4 gives the same page as a4.
        QTest::newRow("A4 in capitals") << QStringList{"--paper", "A4"}
                                        << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
        // clang-format on
    }

    void pdfOnEitherPaper()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, mediaBox);
        const QString out = path(QStringLiteral("r.pdf"));
        QFile::remove(out);
        const Run r =
            cli(QStringList{QStringLiteral("report"), QStringLiteral("--pdf"), out, path(QStringLiteral("r.dat"))} +
                options);
        QCOMPARE(r.exitCode, 0);
        const QByteArray pdf = bytesOf(out);
        // Every PDF file begins with the %PDF- header.
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains(mediaBox));
    }

    void usageErrors_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("no output") << QStringList{} << "give one of --pdf OUT.pdf and --html OUT.html";
        QTest::newRow("both outputs") << QStringList{"--pdf", "a.pdf", "--html", "a.html"}
                                      << "give one of --pdf OUT.pdf and --html OUT.html";
        // The message names the unknown key, radio, and lists every known section key.
        QTest::newRow("unknown section")
            << QStringList{"--html", "a.html", "--sections", "keys,radio"}
            << "unknown section radio (known: channels,scan,options,keys,dtmf,fleetsync,messages,broadcast)";
        QTest::newRow("radio information is not in a data file")
            << QStringList{"--html", "a.html", "--sections", "radioinfo"}
            << "unknown section radioinfo (known: channels,scan,options,keys,dtmf,fleetsync,messages,broadcast)";
        QTest::newRow("paper") << QStringList{"--html", "a.html", "--paper", "a5"} << "--paper must be a4 or letter";
        // clang-format on
    }

    void usageErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, firstLine);
        const Run r = cli(QStringList{QStringLiteral("report"), path(QStringLiteral("r.dat"))} + options);
        // Exit code 2 marks a usage error, apart from 1 for a failure while working, as
        // failuresNameTheFile checks.
        QCOMPARE(r.exitCode, 2);
        const QStringList lines = r.errLines().filter(QRegularExpression(QStringLiteral("^(?!QStandardPaths)")));
        // value() returns an empty string past the end, so a missing line fails the comparison
        // instead of crashing.
        QCOMPARE(lines.value(0), firstLine);
        QVERIFY(lines.value(1).startsWith(QLatin1String("usage: veltramo-cli report ")));
        // A rejected command line creates neither output file.
        QVERIFY(!QFile::exists(path(QStringLiteral("a.html"))) && !QFile::exists(path(QStringLiteral("a.pdf"))));
    }

    void failuresNameTheFile()
    {
        // The folder does not exist, so the PDF cannot be written, and the message must name this
        // full path.
        const QString missing = path(QStringLiteral("no/such/folder/r.pdf"));
        const Run r = cli({QStringLiteral("report"), path(QStringLiteral("r.dat")), QStringLiteral("--pdf"), missing});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QLatin1String("The PDF file could not be written.")), qPrintable(r.err));
        QVERIFY2(r.err.contains(missing), qPrintable(r.err));

        // Reporting on a data file that does not exist fails with exit code 1 and leaves no HTML
        // file behind.
        const Run noFile = cli({QStringLiteral("report"), path(QStringLiteral("absent.dat")), QStringLiteral("--html"),
                                path(QStringLiteral("x.html"))});
        QCOMPARE(noFile.exitCode, 1);
        QVERIFY(noFile.err.contains(QLatin1String("file error.")));
        QVERIFY(!QFile::exists(path(QStringLiteral("x.html"))));
    }
};

// QTEST_GUILESS_MAIN uses a QCoreApplication, which is enough since this test only starts
// processes.
QTEST_GUILESS_MAIN(TestCliReport)
#include "tst_cli_report.moc"
