// veltramo-cli verifying and writing several veltramo-radio processes through real pseudo-terminals,
// and the programming log those commands leave.
#include "support/CliProcess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Folder of the built programs, fixed at compile time; startRadio appends /veltramo-radio to it.
const QString kBin = QStringLiteral(VELTRAMO_BIN_DIR);

} // namespace

// Each test function gets its own temporary folder from init, and every radio it starts stays
// alive in m_radios until cleanup stops them, so ports stay open across several CLI calls within
// one test.
class TestCliGroup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void verifyFindsDroppedBlock();
    void groupWrite();
    void usage_data();
    void usage();

private:
    // Starts a radio behind a link named `name` in the test's folder; returns the link's path.
    QString startRadio(const QString &name, const QStringList &args);
    // Runs veltramo-cli with the test data as its application folder and cfg inside the test
    // folder as its configuration folder, which is where the programming log lands.
    CliRun cli(const QStringList &args);
    // Reads the programming log back as one JSON object per line; an empty list if the log does
    // not exist.
    QList<QJsonObject> logLines() const;

    // Held by pointer so init can put a new folder in place for each test; the assignment destroys
    // the previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns every radio process started in the current test; cleanup stops each one and then
    // empties the list.
    std::vector<std::unique_ptr<QProcess>> m_radios;
    // Path of fleet.dat, the data file init reads from a demo radio; each test writes or verifies
    // with it.
    QString m_dat;
    QString m_blank; // a radio memory of nothing but FFh
};

void TestCliGroup::init()
{
    // A fresh folder per test, so links, ports files and the log never carry over from an earlier
    // test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dat = m_dir->filePath(QStringLiteral("fleet.dat"));
    m_blank = m_dir->filePath(QStringLiteral("blank.bin"));
    QFile blank(m_blank);
    QVERIFY(blank.open(QIODevice::WriteOnly));
    // 4096 bytes of FFh; radios started with --memory on this file begin blank, so anything the
    // tests later find in them came from a write.
    blank.write(QByteArray(4096, char(0xFF)));
    blank.close();
    // The fleet's file: what a demo radio holds, read as a dealer would.
    const QString source = startRadio(QStringLiteral("source"), {});
    QVERIFY(!source.isEmpty());
    QCOMPARE(cli({"read", "--port", source, m_dat}).exitCode, 0);
    // Removing the log that the read just created keeps the init read out of every test's log
    // checks; QVERIFY also fails the test if the read left no log.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("cfg/programming-log.jsonl"))));
}

void TestCliGroup::cleanup()
{
    // Each radio is asked to terminate, killed if it has not ended within 5 s, and then given up
    // to 2 s more to be reaped.
    for (auto &radio : m_radios) {
        radio->terminate();
        if (!radio->waitForFinished(5000))
            radio->kill();
        radio->waitForFinished(2000);
    }
    m_radios.clear();
}

QString TestCliGroup::startRadio(const QString &name, const QStringList &args)
{
    // The radio is told to create its link at this path inside the test folder, so each name gives
    // a distinct port.
    const QString link = m_dir->filePath(name);
    auto radio = std::make_unique<QProcess>();
    radio->start(kBin + QStringLiteral("/veltramo-radio"), QStringList{"--link", link} + args);
    if (!radio->waitForStarted(5000))
        return {};
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps, for at most 5 s, until the radio has printed a complete first line.
    while (!radio->canReadLine() && clock.elapsed() < 5000)
        radio->waitForReadyRead(100);
    const QString path = QString::fromUtf8(radio->readLine()).trimmed();
    // Kept even when the checks below fail, so cleanup still stops this process.
    m_radios.push_back(std::move(radio));
    // The link is returned only if the first line names a path under /dev/ and the link exists;
    // otherwise an empty string, which callers test with isEmpty.
    return path.startsWith(QLatin1String("/dev/")) && QFile::exists(link) ? link : QString();
}

CliRun TestCliGroup::cli(const QStringList &args)
{
    return runCli(QStringList{"--app-dir", VELTRAMO_TEST_DATA_DIR, "--config-dir", m_dir->filePath("cfg")} + args);
}

QList<QJsonObject> TestCliGroup::logLines() const
{
    QList<QJsonObject> out;
    QFile f(m_dir->filePath(QStringLiteral("cfg/programming-log.jsonl")));
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd())
            out << QJsonDocument::fromJson(f.readLine()).object();
    return out;
}

// A radio that loses its third write block: only the read-back notices, and names the field.
void TestCliGroup::verifyFindsDroppedBlock()
{
    // Started with --drop-write 3 on blank memory; the return value is the link path, used as the
    // port.
    const QString port = startRadio(QStringLiteral("lossy"), {"--drop-write", "3", "--memory", m_blank});
    QVERIFY(!port.isEmpty());

    const CliRun plain = cli({"write", "--port", port, m_dat});
    QCOMPARE(plain.exitCode, 0); // the write alone cannot tell
    QCOMPARE(plain.out, QStringLiteral("Write Data Completed.\n"));

    const CliRun differs = cli({"verify", "--port", port, m_dat});
    QCOMPARE(differs.exitCode, 1);
    QVERIFY2(differs.err.startsWith(QStringLiteral("Verify failed: ")), qPrintable(differs.err));
    QVERIFY2(differs.err.contains(QStringLiteral("the first at 0020h.")), qPrintable(differs.err));
    QCOMPARE(differs.out, QStringLiteral("channel 2\n")); // 0020h..002Fh is channel 2's entry

    // With --verify the write reads its blocks back; here it completes with exit 0 and leaves
    // memory that the following plain verify also accepts.
    const CliRun repaired = cli({"write", "--verify", "--port", port, m_dat});
    QCOMPARE(repaired.exitCode, 0);
    QCOMPARE(repaired.out, QStringLiteral("Write Data Completed. Verified.\n"));
    const CliRun equal = cli({"verify", "--port", port, m_dat});
    QCOMPARE(equal.exitCode, 0);
    QCOMPARE(equal.out, QStringLiteral("Verify Data Completed. Verified.\n"));

    // write, verify, write + its verify, verify: five lines, in order.
    QStringList ops;
    for (const QJsonObject &o : logLines())
        ops << o.value("operation").toString() + ' ' + o.value("result").toString();
    // Five entries for four commands: the write with --verify logs both a write and a verify.
    QCOMPARE(ops, (QStringList{"write ok", "verify failed", "write ok", "verify ok", "verify ok"}));

    const CliRun log = cli({"log", "--csv"});
    QCOMPARE(log.exitCode, 0);
    // Six CRLF line ends: one header row, which starts with time,operation,port, plus one row for
    // each of the five entries.
    QCOMPARE(log.out.count(QStringLiteral("\r\n")), 6);
    QVERIFY(log.out.startsWith(QStringLiteral("time,operation,port,")));
    // A --since date far beyond every entry gives no output at all, not even a header.
    QCOMPARE(cli({"log", "--since", "2999-01-01"}).out, QString());
    // Without --csv: five newline-ended lines for five entries, so no header line.
    QCOMPARE(cli({"log"}).out.count(QLatin1Char('\n')), 5);
}

// Three radios at once: one absent, one whose password the command does not give, one that works.
void TestCliGroup::groupWrite()
{
    // The locked radio needs password 2468; the good one is paced at 9600 baud. Both start from
    // blank memory.
    const QString locked = startRadio(QStringLiteral("locked"), {"--password", "2468", "--memory", m_blank});
    const QString good = startRadio(QStringLiteral("good"), {"--baud", "9600", "--memory", m_blank});
    QVERIFY(!locked.isEmpty() && !good.isEmpty());
    // No radio is started behind this name, so opening it must fail.
    const QString absent = m_dir->filePath(QStringLiteral("absent"));
    const QString portsFile = m_dir->filePath(QStringLiteral("ports.txt"));
    QFile f(portsFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The ports file holds absent, an empty line, locked and good; the run prints exactly three
    // result lines, so the empty line yields no port.
    f.write((absent + "\n\n" + locked + "\n" + good + "\n").toUtf8());
    f.close();

    QElapsedTimer clock;
    clock.start();
    // One command handles the whole group without a password; --retries 0 asks for no retries.
    const CliRun run = cli({"write", "--verify", "--ports-file", portsFile, "--retries", "0", m_dat});
    // Exit 1 because some ports failed, although the good radio was written and verified.
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Each result line reads: port, two spaces, outcome, two spaces, elapsed time with one decimal
    // and " s".
    QVERIFY2(QRegularExpression(QStringLiteral("^%1  failed: Cannot Open Communication Port\\.  \\d+\\.\\d s$")
                                    .arg(QRegularExpression::escape(absent)))
                 .match(lines.at(0))
                 .hasMatch(),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(locked + QStringLiteral("  failed: PassWord Failure!  ")), qPrintable(lines.at(1)));
    // A successful line puts the radio's model name, ZEPHA V300, between the port and ok.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^%1  ZEPHA V300  ok  \\d+\\.\\d s$").arg(QRegularExpression::escape(good)))
            .match(lines.at(2))
            .hasMatch(),
        qPrintable(lines.at(2)));

    QFile dat(m_dat);
    QVERIFY(dat.open(QIODevice::ReadOnly));
    // Every log entry from the group must name fleet.dat and carry the SHA-256 of its bytes as
    // lowercase hex.
    const QByteArray datHash = QCryptographicHash::hash(dat.readAll(), QCryptographicHash::Sha256).toHex();
    QStringList ops;
    for (const QJsonObject &o : logLines()) {
        // section('/', -1) keeps only the last part of the port path, e.g. a port ending in /good
        // becomes "good".
        ops << o.value("port").toString().section('/', -1) + ' ' + o.value("operation").toString() + ' ' +
                   o.value("result").toString();
        QCOMPARE(o.value("file").toString(), m_dat);
        QCOMPARE(o.value("sha256").toString(), QString::fromLatin1(datHash));
    }
    // Sorted so the comparison does not depend on the order in which the group's ports were
    // handled.
    ops.sort();
    // Four entries: a write for each of the three ports, plus the verify that only the good
    // radio's successful write leads to.
    QCOMPARE(ops, (QStringList{"absent write failed", "good verify ok", "good write ok", "locked write failed"}));

    // With the password the locked radio works too, and a group verify confirms both.
    const CliRun both = cli({"verify", "--port", locked, "--port", good, "--password", "2468", m_dat});
    QCOMPARE(both.exitCode, 1); // the locked radio was never written
    QVERIFY(both.out.contains(locked + QStringLiteral("  failed: Verify failed: ")));
    QVERIFY(both.out.contains(good + QStringLiteral("  ZEPHA V300  ok  ")));
    // The verify failure for the locked radio is followed on standard output by the field that
    // differs.
    QVERIFY(both.out.contains(locked + QStringLiteral("  differs: channel 1\n")));
}

// Each row gives arguments that usage() expects to be refused with exit code 2, together with the
// exact first line on standard error.
void TestCliGroup::usage_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("a port twice") << QStringList{"write", "--port", "/dev/a", "--port", "/dev/a", "X.dat"}
                                  << "a port is given twice";
    QTest::newRow("trace with a group") << QStringList{"verify", "--port", "/dev/a", "--port", "/dev/b", "--trace", "t", "X.dat"}
                                        << "--search and --trace work with one port only";
    QTest::newRow("bad date") << QStringList{"log", "--since", "yesterday"} << "--since needs a date YYYY-MM-DD";
    QTest::newRow("one port only for read") << QStringList{"read", "--port", "/dev/a", "--port", "/dev/b", "X.dat"}
                                            << "--port may be given only once";
    // clang-format on
}

void TestCliGroup::usage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    // No test here starts a radio, so every row must be refused at argument checking; a command
    // that tried to run would not give exit 2.
    const CliRun run = cli(args);
    QCOMPARE(run.exitCode, 2);
    // value(0) gives an empty string when nothing was written to standard error, so the comparison
    // fails instead of reading past the end.
    QCOMPARE(run.errLines().value(0), error);
}

QTEST_MAIN(TestCliGroup)
#include "tst_cli_group.moc"
