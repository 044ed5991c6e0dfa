// veltramo-cli against veltramo-radio through a real pseudo-terminal.
#include "link/MemoryMap.h"
#include "radio/DemoRadio.h"
#include "support/CliProcess.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace veltramo;

namespace {

// Folder of the built programs; used to start veltramo-radio and, in one test, veltramo-cli
// directly.
const QString kBin = QStringLiteral(VELTRAMO_BIN_DIR);

using Run = CliRun;

} // namespace

// One radio process per test, behind the same link name. The temporary folder is a member, so all
// test functions share it and files from earlier tests stay until the object is destroyed.
class TestCliRadio : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readThenWrite();
    void wrongPassword();
    void portMissing();
    void testModeCarriesTestData();
    void readChecksTheFileFirst_data();
    void readChecksTheFileFirst();
    void completedOnlyWhenSaved();
    void passwordFromStandardInput_data();
    void passwordFromStandardInput();
    void traceOnFullDisk();

private:
    bool startRadio(const QStringList &args);
    // password, if not empty, goes into VELTRAMO_PASSWORD in the CLI's environment; appDir
    // replaces the test data as application folder; input is passed to runCli as standard input
    // for the CLI.
    Run cli(const QStringList &args, const QString &password = QString(), const QString &appDir = QString(),
            const QByteArray &input = QByteArray());

    QTemporaryDir m_dir;
    QProcess m_radio;
    QString m_link;
};

void TestCliRadio::init()
{
    QVERIFY(m_dir.isValid());
    // The same link name in every test; cleanup has stopped the previous radio before the next one
    // starts.
    m_link = m_dir.filePath(QStringLiteral("radio"));
}

void TestCliRadio::cleanup()
{
    // Stops only a radio that is running: terminate, kill after 5 s, then up to 2 s more to be
    // reaped.
    if (m_radio.state() != QProcess::NotRunning) {
        m_radio.terminate();
        if (!m_radio.waitForFinished(5000))
            m_radio.kill();
        m_radio.waitForFinished(2000);
    }
}

bool TestCliRadio::startRadio(const QStringList &args)
{
    m_radio.start(kBin + QStringLiteral("/veltramo-radio"), QStringList{"--link", m_link} + args);
    if (!m_radio.waitForStarted(5000))
        return false;
    // It prints the pseudo-terminal's path once it serves.
    QElapsedTimer clock;
    clock.start();
    // Waits in 100 ms steps, for up to 5 s, for a complete first line.
    while (!m_radio.canReadLine() && clock.elapsed() < 5000)
        m_radio.waitForReadyRead(100);
    const QString path = QString::fromUtf8(m_radio.readLine()).trimmed();
    // The printed path is only checked; callers always reach the radio through m_link.
    return path.startsWith(QLatin1String("/dev/")) && QFile::exists(m_link);
}

Run TestCliRadio::cli(const QStringList &args, const QString &password, const QString &appDir, const QByteArray &input)
{
    QProcessEnvironment env = cliEnvironment();
    // An empty password leaves the variable unset, so the CLI sees no password from the
    // environment.
    if (!password.isEmpty())
        env.insert(QStringLiteral("VELTRAMO_PASSWORD"), password);
    return runCli(QStringList{"--app-dir", appDir.isEmpty() ? QStringLiteral(VELTRAMO_TEST_DATA_DIR) : appDir,
                              "--config-dir", m_dir.filePath("cfg")} +
                      args,
                  env, QString(), input);
}

void TestCliRadio::readThenWrite()
{
    const QString dump = m_dir.filePath(QStringLiteral("dump.bin"));
    // The radio needs password 2468, and --dump names the file checked below after the write.
    QVERIFY(startRadio({"--password", "2468", "--dump", dump}));

    const QString dat = m_dir.filePath(QStringLiteral("out.dat"));
    const QString trace = m_dir.filePath(QStringLiteral("trace.txt"));
    // The password comes only from the environment, never from the arguments, so it can be looked
    // for in the output and the trace.
    Run read = cli({"read", "--port", m_link, "--trace", trace, dat}, QStringLiteral("2468"));
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.out.contains(QStringLiteral("Read Data Completed.")), qPrintable(read.out + read.err));
    // A complete data file is 8535 bytes.
    QCOMPARE(QFileInfo(dat).size(), qint64(8535));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.ted")))); // not in test mode
    // The password never shows: not in the output, not in the trace.
    QVERIFY(!read.out.contains(QStringLiteral("2468")) && !read.err.contains(QStringLiteral("2468")));
    QFile t(trace);
    QVERIFY(t.open(QIODevice::ReadOnly));
    const QByteArray log = t.readAll();
    // The trace records outgoing frames after >>, and this frame must be among them.
    QVERIFY(log.contains(">> 52 0A B0 40"));
    QVERIFY(!log.contains("32 34 36 38"));
    // Four masked bytes must appear in the trace.
    QVERIFY(log.contains("** ** ** **"));

    // Writes back exactly the file just read, again with the password from the environment.
    Run write = cli({"write", "--port", m_link, dat}, QStringLiteral("2468"));
    QCOMPARE(write.exitCode, 0);
    QVERIFY2(write.out.contains(QStringLiteral("Write Data Completed.")), qPrintable(write.out + write.err));
    // What went back is byte for byte what the radio held in the written range.
    QFile d(dump);
    QVERIFY(d.open(QIODevice::ReadOnly));
    // The dump is compared with the band-2 demo memory up to the end of the written range, so the
    // read and write together changed nothing in that range; bytes beyond it are not compared.
    QCOMPARE(d.readAll().left(radioaddr::kWrittenRangeEnd), demoMemory(2).left(radioaddr::kWrittenRangeEnd));

    // info succeeds without the password, although this radio is protected by one.
    Run info = cli({"info", "--port", m_link, "--json"});
    QCOMPARE(info.exitCode, 0);
    const QJsonObject obj = QJsonDocument::fromJson(info.out.toUtf8()).object();
    QCOMPARE(obj.value(QStringLiteral("serial")).toString(), QStringLiteral("2026031200000017"));
    QCOMPARE(obj.value(QStringLiteral("band")).toString(), QStringLiteral("400 - 480 MHz"));
    QCOMPARE(obj.value(QStringLiteral("writtenFlags")).toString(), QStringLiteral("11100"));
}

void TestCliRadio::wrongPassword()
{
    QVERIFY(startRadio({"--password", "2468"}));
    const QString dat = m_dir.filePath(QStringLiteral("none.dat"));
    // The wrong password is given on the command line, while the radio expects 2468.
    Run read = cli({"read", "--port", m_link, "--password", "1357", dat});
    QCOMPARE(read.exitCode, 1);
    QVERIFY2(read.err.contains(QStringLiteral("PassWord Failure!")), qPrintable(read.err));
    QVERIFY(!QFile::exists(dat)); // only a successful read writes the file
}

void TestCliRadio::portMissing()
{
    const QString dat = m_dir.filePath(QStringLiteral("none.dat"));
    Run read = cli({"read", "--port", m_dir.filePath(QStringLiteral("nothing-here")), dat});
    QCOMPARE(read.exitCode, 1);
    // At least two non-empty lines: the fixed message first, then further text that is not
    // checked.
    const QStringList lines = read.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 2, qPrintable(read.err));
    QCOMPARE(lines.at(0), QStringLiteral("Cannot Open Communication Port."));
    QVERIFY(!QFile::exists(dat));

    // A non-numeric --retries is a usage error with exit 2, not a port error with exit 1.
    Run usage = cli({"read", "--retries", "x", dat});
    QCOMPARE(usage.exitCode, 2);
}

void TestCliRadio::testModeCarriesTestData()
{
    // An installation with the factory marker: the read saves the radio's test data beside the data
    // file, the write sends the companion's values first.
    const QString appDir = m_dir.filePath(QStringLiteral("app"));
    // Copies the whole test data tree into a private application folder, so the marker can be
    // added without touching the shared test data.
    QDirIterator it(QStringLiteral(VELTRAMO_TEST_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The part of the path after the data folder, such as /Init/name.dat, is appended to the
        // new folder.
        const QString to = appDir + from.mid(int(qstrlen(VELTRAMO_TEST_DATA_DIR)));
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(QFile::copy(from, to));
    }
    QFile marker(appDir + QStringLiteral("/TestData.ini"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("MR7604K_2381_Benches_ProbeCfgSets");
    marker.close();

    const QString dump = m_dir.filePath(QStringLiteral("dump.bin"));
    // No password this time; --dump records the radio's memory for the check after the write.
    QVERIFY(startRadio({"--dump", dump}));
    const QString dat = m_dir.filePath(QStringLiteral("bench.dat"));
    const QString ted = m_dir.filePath(QStringLiteral("bench.ted"));
    QCOMPARE(cli({"read", "--port", m_link, dat}, QString(), appDir).exitCode, 0);
    QFile t(ted);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QByteArray values = t.readAll();
    t.close();
    // The companion file beside bench.dat holds 32 bytes.
    QCOMPARE(values.size(), 32);
    const TestData demo = decodeTestDataBlock(demoMemory(2).mid(radioaddr::kTestData, radioaddr::kTestDataSize));
    for (int i = 0; i < 14; ++i)
        QCOMPARE(qint16(quint8(values[2 * i]) | quint8(values[2 * i + 1]) << 8), demo[i]);

    values[10] = char(0xE8); // value 5 := 1000
    // E8h + 03h × 256 = 232 + 768 = 1000.
    values[11] = char(0x03);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write(values);
    t.close();
    // The write must send the edited companion values; it uses the same application folder with
    // the marker.
    QCOMPARE(cli({"write", "--port", m_link, dat}, QString(), appDir).exitCode, 0);
    QFile d(dump);
    QVERIFY(d.open(QIODevice::ReadOnly));
    const QByteArray block = d.readAll().mid(radioaddr::kTestData, radioaddr::kTestDataSize);
    // In the radio's own block, 1000 appears at offset 5 as 03h E8h, high byte first.
    QCOMPARE(block.mid(5, 2), QByteArray("\x03\xE8"));
    // Value 6 was not edited and comes through unchanged.
    QCOMPARE(decodeTestDataBlock(block)[6], demo[6]);
}

void TestCliRadio::readChecksTheFileFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("out"); // relative to the test's folder
    QTest::addColumn<QString>("reason");
    // Each reason is matched against the end of the second line on standard error.
    QTest::newRow("a folder") << "folder" << "folder is a folder, not a regular file";
    QTest::newRow("a missing folder") << "missing/radio.dat" << "missing does not exist";
    QTest::newRow("a read-only folder") << "readonly/radio.dat" << "readonly is not writable";
    // An absolute path: QDir::filePath returns it unchanged, so the test writes to /dev/null
    // itself.
    QTest::newRow("a device") << "/dev/null" << "/dev/null is a device, not a regular file";
    // clang-format on
}

void TestCliRadio::readChecksTheFileFirst()
{
    QFETCH(QString, out);
    QFETCH(QString, reason);
    QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("folder")));
    QVERIFY(dir.mkpath(QStringLiteral("readonly")));
    // Owner may read and enter the folder but not create files in it.
    QVERIFY(QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner));
#ifdef Q_OS_UNIX
    // Root ignores the missing write permission, so that row cannot fail as expected.
    if (out.startsWith(QLatin1String("readonly")) && ::geteuid() == 0)
        QSKIP("root may write into any folder");
#endif
    QVERIFY(startRadio({}));
    const QString trace = m_dir.filePath(QStringLiteral("precheck-trace.txt"));
    // The trace shows whether the radio was contacted at all; a refused file must stop the read
    // before any exchange.
    const Run read = cli({"read", "--port", m_link, "--trace", trace, dir.filePath(out)});
    QCOMPARE(read.exitCode, 1);
    const QStringList lines = read.errLines();
    // Exactly two lines: the fixed message and the reason.
    QVERIFY2(lines.size() == 2, qPrintable(read.err));
    QCOMPARE(lines.at(0), QStringLiteral("file error."));
    QVERIFY2(lines.at(1).endsWith(reason), qPrintable(lines.at(1)));
    QVERIFY(read.out.isEmpty());
    QVERIFY2(!QFile::exists(trace), "the radio was called although the file could not be saved");
}

void TestCliRadio::completedOnlyWhenSaved()
{
    // Paced like a real line, the read takes seconds: long enough to take the folder away meanwhile.
    QVERIFY(startRadio({"--baud", "9600"}));
    const QString folder = m_dir.filePath(QStringLiteral("goes"));
    QVERIFY(QDir().mkpath(folder));
    const QString trace = m_dir.filePath(QStringLiteral("save-trace.txt"));

    // Started directly, not through runCli, because the test must act while the read is still
    // running.
    QProcess read;
    read.setProcessEnvironment(cliEnvironment());
    read.start(kBin + QStringLiteral("/veltramo-cli"),
               {"--app-dir", VELTRAMO_TEST_DATA_DIR, "--config-dir", m_dir.filePath("cfg"), "read", "--port", m_link,
                "--trace", trace, folder + QStringLiteral("/radio.dat")});
    // The first reply means the file check is behind it.
    QElapsedTimer clock;
    clock.start();
    auto traced = [&] {
        QFile t(trace);
        // << marks a reply in the trace; finding one means the file was already checked and the
        // exchange has begun.
        return t.open(QIODevice::ReadOnly) && t.readAll().contains("<<");
    };
    // Polls every 20 ms until a reply is traced, the CLI ends, or 10 s pass.
    while (!traced() && read.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        QTest::qWait(20);
    QVERIFY2(traced(), "the radio never answered");
    // The output folder vanishes mid-read, so saving must fail after all the data has arrived.
    QVERIFY(QDir(folder).removeRecursively());
    // Up to 30 s for the rest of the paced read.
    QVERIFY(read.waitForFinished(30000));

    QCOMPARE(read.exitCode(), 1);
    const QString out = QString::fromUtf8(read.readAllStandardOutput());
    const QString err = QString::fromUtf8(read.readAllStandardError());
    // The completion message must not appear when the save failed; standard error starts with the
    // file error instead.
    QVERIFY2(!out.contains(QStringLiteral("Read Data Completed.")), qPrintable(out));
    QVERIFY2(err.startsWith(QStringLiteral("file error.\n")), qPrintable(err));
}

void TestCliRadio::passwordFromStandardInput_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the right one") << QByteArray("2468\n") << 0;
    // A CR LF line end is accepted, and the lines after the first one are ignored.
    QTest::newRow("CR LF, more lines after it") << QByteArray("2468\r\nsomething else\n") << 0;
    // Standard input ending without a line end still gives the password.
    QTest::newRow("no line end") << QByteArray("2468") << 0;
    // A wrong password read from standard input fails with exit 1.
    QTest::newRow("a wrong one") << QByteArray("1357\n") << 1;
    // clang-format on
}

void TestCliRadio::passwordFromStandardInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QVERIFY(startRadio({"--password", "2468"}));
    const QString dat = m_dir.filePath(QStringLiteral("piped.dat"));
    // Removed because the folder is shared by all rows; a file left by an earlier row would break
    // the check that a failed read writes nothing.
    QFile::remove(dat);
    // A wrong password in the environment: - takes the one of standard input instead.
    const Run read =
        cli({"read", "--port=" + m_link, "--password", "-", dat}, QStringLiteral("1357"), QString(), input);
    QCOMPARE(read.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(read.out, QStringLiteral("Read Data Completed.\n"));
        QCOMPARE(QFileInfo(dat).size(), qint64(8535));
    } else {
        QVERIFY2(read.err.contains(QStringLiteral("PassWord Failure!")), qPrintable(read.err));
        QVERIFY(!QFile::exists(dat));
    }
    // No prompt without a terminal, and the password never shows.
    QVERIFY2(!read.err.contains(QStringLiteral("password:")), qPrintable(read.err));
    QVERIFY(!read.out.contains(QStringLiteral("2468")) && !read.err.contains(QStringLiteral("2468")));
}

// A trace that cannot be written is reported once; the read goes on and saves its file.
void TestCliRadio::traceOnFullDisk()
{
    // /dev/full accepts the open but refuses every write for lack of space.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    QVERIFY(startRadio({}));
    const QString dat = m_dir.filePath(QStringLiteral("traced.dat"));
    const Run read = cli({"read", "--port", m_link, "--trace", "/dev/full", dat});
    QCOMPARE(read.exitCode, 0);
    // The trace failure is reported exactly once, however many trace writes fail during the read.
    QCOMPARE(read.err.count(QStringLiteral("cannot write the trace /dev/full")), 1);
    // The data file is saved although the trace could not be written.
    QVERIFY(QFile::exists(dat));
}

QTEST_MAIN(TestCliRadio)
#include "tst_cli_radio.moc"
