// One document to several virtual radios at once, and the programming log that the operations leave.
#include "link/LinkTestKit.h"

#include "data/Document.h"
#include "link/GroupTransfer.h"
#include "link/ProgrammingLog.h"
#include "radio/DemoRadio.h"
#include "shell/Texts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// A radio on an in-memory line of its own; `present` false: the port does not open.
struct FakeRadio {
    explicit FakeRadio(bool present = true) : link(radio, pair.radio())
    {
        // For an absent radio, the program end's openFilter refuses every LineSettings, so opening
        // the port fails and the result reads "Cannot Open Communication Port."
        if (!present)
            pair.program().openFilter = [](const LineSettings &) { return false; };
    }
    // link is initialised from pair and radio, which the declaration order constructs first;
    // moving link above them would hand RadioLink members not yet built.
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link;
};

struct GroupBench {
    // The config and app directories point into a temporary directory that is removed with the
    // bench, and fillDemoImage gives the state a document to send.
    GroupBench()
    {
        state.configDir = dir.path();
        state.appDir = dir.path();
        fillDemoImage(state);
    }
    // A second add on the same port replaces the earlier radio, because assigning into the map
    // destroys the old pointer. The reference returned stays valid while the map holds that radio.
    FakeRadio &add(const QString &port, bool present = true)
    {
        radios[port] = std::make_unique<FakeRadio>(present);
        return *radios[port];
    }
    // GroupTransfer gets the program end of the named port's line. The parent argument is ignored,
    // so the bench keeps ownership, and a port never added makes at throw std::out_of_range.
    GroupTransfer::LineFactory lines()
    {
        return [this](const QString &port, QObject *) -> SerialLine * { return &radios.at(port)->pair.program(); };
    }
    bool run(GroupTransfer &group, const QStringList &ports, TransferMode mode)
    {
        // The file as it was loaded: the write's tidying of texts does not change what the log names.
        const LoggedFile file{QStringLiteral("fleet.dat"), QString::fromLatin1(fileHash())};
        QObject::connect(&group, &GroupTransfer::operationEnded, &group,
                         [this, file](const TransferOutcome &o) { logOutcome(state, o, file); });
        group.start(ports, mode);
        QElapsedTimer clock;
        clock.start();
        while (group.running() && clock.elapsed() < 20000)
            QTest::qWait(5);
        return !group.running();
    }
    QByteArray fileHash() const
    {
        // Hex SHA-256 of the state's data file bytes; it is taken before a write, which tidies
        // texts in the state.
        return QCryptographicHash::hash(dataFileBytes(state), QCryptographicHash::Sha256).toHex();
    }
    QList<QJsonObject> logLines() const
    {
        // A missing log gives an empty list, and a line that is not JSON gives an empty object.
        QList<QJsonObject> out;
        QFile f(programmingLogPath(state));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        while (!f.atEnd())
            out << QJsonDocument::fromJson(f.readLine()).object();
        return out;
    }

    QTemporaryDir dir;
    ProgramState state;
    // Radios are held by pointer, so each FakeRadio is built in place and keeps one address for
    // the bench's lifetime.
    std::map<QString, std::unique_ptr<FakeRadio>> radios;
};

} // namespace

class TestGroup : public QObject {
    Q_OBJECT
private slots:
    void absentLockedAndGood();
    void retryFailedAfterFixing();
    void verifyGroup();
    void resultLine_data();
    void resultLine();
    void logFiltersAndCsv();
};

// Three radios at once: one absent, one with a password the program does not have, one that works.
void TestGroup::absentLockedAndGood()
{
    GroupBench b;
    b.add(QStringLiteral("/fake/absent"), false);
    // The locked radio's password differs from the program's 1357, so its handshake fails, and the
    // count at 284 finds no "W" request sent to it.
    b.add(QStringLiteral("/fake/locked")).radio.setPassword(QStringLiteral("2468"));
    FakeRadio &good = b.add(QStringLiteral("/fake/good"));
    good.radio.setPassword(QStringLiteral("1357"));
    b.state.programPassword = QStringLiteral("1357");
    b.state.verifyAfterWrite = true;
    GroupTransfer group(b.state, b.lines(), 0, 40);
    // The hash is taken before run, so it names the file as loaded even after the write tidies the
    // state's texts.
    const QByteArray hash = b.fileHash();
    const QStringList ports{"/fake/absent", "/fake/locked", "/fake/good"};
    QVERIFY(b.run(group, ports, TransferMode::Write));

    QVERIFY(!group.allSucceeded());
    // Results are indexed in the order the ports were passed to run.
    QCOMPARE(group.result(0).message, QStringLiteral("Cannot Open Communication Port."));
    QCOMPARE(group.result(1).message, QStringLiteral("PassWord Failure!"));
    QVERIFY(group.result(2).success);
    QCOMPARE(group.result(2).message, QStringLiteral("Write Data Completed. Verified."));
    // The working radio got the whole document although its neighbours failed.
    ProgramState copy = b.state;
    // The expected bytes are converted from a copy because WriteConversion tidies texts in the
    // state it is given. Only bytes below kWrittenRangeEnd are compared.
    QByteArray sent(kRadioMemorySize, char(0xFF));
    WriteConversion(copy, sent);
    QCOMPARE(good.radio.memory.left(radioaddr::kWrittenRangeEnd), sent.left(radioaddr::kWrittenRangeEnd));
    QCOMPARE(b.radios.at(QStringLiteral("/fake/locked"))->radio.requests.count(QByteArray(1, 'W')), 0);

    // The success line holds the port, then model and version, then "ok", then seconds with one
    // decimal, each separated by two spaces.
    static const QRegularExpression okLine(QStringLiteral("^/fake/good  ZEPHA V300  ok  \\d+\\.\\d s$"));
    QVERIFY2(okLine.match(groupResultLine(group.port(2), group.result(2))).hasMatch(),
             qPrintable(groupResultLine(group.port(2), group.result(2))));
    QVERIFY(groupResultLine(group.port(1), group.result(1))
                .startsWith(QStringLiteral("/fake/locked  failed: PassWord Failure!  ")));

    // One line per operation: two failed writes, then the good radio's write and its verify.
    const QList<QJsonObject> log = b.logLines();
    // There are four lines: the absent write, the locked write, and the good radio's write plus
    // the verify that verifyAfterWrite adds.
    QCOMPARE(log.size(), 4);
    QMultiMap<QString, QString> byPort; // port -> "operation result"
    for (const QJsonObject &o : log)
        byPort.insert(o.value("port").toString(), o.value("operation").toString() + ' ' + o.value("result").toString());
    QCOMPARE(byPort.values(QStringLiteral("/fake/absent")), QStringList{"write failed"});
    QCOMPARE(byPort.values(QStringLiteral("/fake/locked")), QStringList{"write failed"});
    // The good port has two entries in the multimap, so they are sorted to keep the check
    // independent of the order the log was written in.
    QStringList goodOps = byPort.values(QStringLiteral("/fake/good"));
    goodOps.sort();
    QCOMPARE(goodOps, (QStringList{"verify ok", "write ok"}));
    for (const QJsonObject &o : log) {
        QCOMPARE(o.value("file").toString(), QStringLiteral("fleet.dat"));
        QCOMPARE(o.value("sha256").toString(), QString::fromLatin1(hash));
        QVERIFY(QDateTime::fromString(o.value("time").toString(), Qt::ISODate).timeSpec() == Qt::UTC);
        QVERIFY(o.contains("seconds") && o.contains("message") && o.contains("band") && o.contains("version"));
        if (o.value("port").toString() == QLatin1String("/fake/good")) {
            QCOMPARE(o.value("model").toString(), QStringLiteral("ZEPHA"));
            QCOMPARE(o.value("band").toString(), QStringLiteral("400 - 480 MHz"));
        }
    }
    // Neither the program's password nor the radio's ever reaches the log.
    QFile f(programmingLogPath(b.state));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    // The whole file's bytes are searched, so either password in any field fails the check.
    QVERIFY(!all.contains("1357") && !all.contains("2468"));
}

void TestGroup::retryFailedAfterFixing()
{
    GroupBench b;
    FakeRadio &silent = b.add(QStringLiteral("/fake/a"));
    // With silenceAfter at 0 the radio on /fake/a ends in the connection failure, while /fake/b
    // succeeds.
    silent.radio.faults.silenceAfter = 0;
    b.add(QStringLiteral("/fake/b"));
    GroupTransfer group(b.state, b.lines(), 1, 20);
    QVERIFY(b.run(group, {"/fake/a", "/fake/b"}, TransferMode::Write));
    QVERIFY(!group.result(0).success);
    QCOMPARE(group.result(0).message, b.state.text(txt::Connection));
    QVERIFY(group.result(1).success);
    // The request count of /fake/b is recorded so the retry can be shown to send it nothing.
    const int writesToB = int(b.radios.at(QStringLiteral("/fake/b"))->radio.requests.size());

    // With silenceAfter at -1 the radio answers again. retryFailed runs only the failed port, and
    // the wait loop is written out because run would start every port.
    silent.radio.faults.silenceAfter = -1;
    group.retryFailed();
    QElapsedTimer clock;
    clock.start();
    while (group.running() && clock.elapsed() < 20000)
        QTest::qWait(5);
    QVERIFY(group.allSucceeded());
    // The radio that had succeeded was left alone.
    QCOMPARE(int(b.radios.at(QStringLiteral("/fake/b"))->radio.requests.size()), writesToB);
}

void TestGroup::verifyGroup()
{
    GroupBench b;
    ProgramState copy = b.state;
    QByteArray sent(kRadioMemorySize, char(0xFF));
    WriteConversion(copy, sent);
    FakeRadio &same = b.add(QStringLiteral("/fake/same"));
    // /fake/same holds exactly what a write of the document would produce over the written range.
    same.radio.memory.replace(0, radioaddr::kWrittenRangeEnd, sent.left(radioaddr::kWrittenRangeEnd));
    FakeRadio &other = b.add(QStringLiteral("/fake/other"));
    other.radio.memory.replace(0, radioaddr::kWrittenRangeEnd, sent.left(radioaddr::kWrittenRangeEnd));
    // Flipping the low bit at 0x08A4, the squelch byte in the memory map, makes the verify report
    // only SqlLevel as differing.
    other.radio.memory[0x08A4] = char(other.radio.memory.at(0x08A4) ^ 1);
    GroupTransfer group(b.state, b.lines(), 0, 40);
    QVERIFY(b.run(group, {"/fake/same", "/fake/other"}, TransferMode::Verify));
    QVERIFY(group.result(0).success);
    QVERIFY(!group.result(1).success);
    QCOMPARE(differingFields(group.result(1).differences), QStringList{"SqlLevel"});
    // A verify sends no write request to either radio, and logs one "verify" line per radio.
    QCOMPARE(same.radio.requests.count(QByteArray(1, 'W')) + other.radio.requests.count(QByteArray(1, 'W')), 0);
    const QList<QJsonObject> log = b.logLines();
    QCOMPARE(log.size(), 2);
    for (const QJsonObject &o : log)
        QCOMPARE(o.value("operation").toString(), QStringLiteral("verify"));
}

void TestGroup::resultLine_data()
{
    // clang-format off
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("line");
    // 12.34 s is shown as 12.3 s. A failed line carries no model or version, and a CR LF inside
    // the message becomes a single space.
    QTest::newRow("ok") << true << "Write Data Completed." << 12.34 << "COM3  ZEPHA V300  ok  12.3 s";
    QTest::newRow("failed") << false << "Model type is wrong!" << 3.5 << "COM3  failed: Model type is wrong!  3.5 s";
    // A message of two lines stays on the port's one line.
    QTest::newRow("two-line message") << false << "Version is wrong.\r\nFirmware version is V2.10" << 0.0
                                      << "COM3  failed: Version is wrong. Firmware version is V2.10  0.0 s";
    // clang-format on
}

void TestGroup::resultLine()
{
    QFETCH(bool, success);
    QFETCH(QString, message);
    QFETCH(double, seconds);
    QFETCH(QString, line);
    // groupResultLine reads only the port and this hand-built result, and done is set as a
    // finished operation would set it.
    GroupResult r;
    r.done = true;
    r.success = success;
    r.model = QStringLiteral("ZEPHA");
    r.version = QStringLiteral("V300");
    r.message = message;
    r.seconds = seconds;
    QCOMPARE(groupResultLine(QStringLiteral("COM3"), r), line);
}

void TestGroup::logFiltersAndCsv()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    LogEntry early;
    early.time = QStringLiteral("2026-03-01T23:59:59Z");
    early.operation = QStringLiteral("read");
    // In the CSV, the leading "=" gets an apostrophe in front, the field is quoted and its inner
    // quotes are doubled, as the expected row at 427 shows.
    early.model = QStringLiteral("=HYPERLINK(\"x\")"); // a radio's text must not become a formula
    early.result = QStringLiteral("ok");
    LogEntry late = early;
    late.time = QStringLiteral("2026-03-02T00:00:00Z");
    late.message = QStringLiteral("Verify failed: 3 bytes differ, the first at 0010h.");
    late.seconds = 2.25;
    QVERIFY(appendLogEntry(path, early));
    QVERIFY(appendLogEntry(path, late));
    // A line that is not JSON is appended after the two entries, and readLog skips it, so two
    // entries remain.
    QFile f(path);
    QVERIFY(f.open(QIODevice::Append));
    f.write("not json\n");
    f.close();

    QCOMPARE(readLog(path).size(), 2);
    // The day filter keeps the entry stamped at the first second of that day and drops the one a
    // second earlier, so the bound is inclusive.
    const QList<LogEntry> since = readLog(path, QDate(2026, 3, 2));
    QCOMPARE(since.size(), 1);
    QCOMPARE(since.first().time, late.time);

    // Rows end in CR LF, and SkipEmptyParts drops the empty piece after the last one.
    const QStringList csv = logCsv(since).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 2);
    QCOMPARE(csv.at(0), QStringLiteral("time,operation,port,model,version,band,file,sha256,result,message,seconds"));
    // Empty fields stay empty, the message is quoted because it holds commas, and 2.25 seconds is
    // written as 2.3.
    QCOMPARE(csv.at(1),
             QStringLiteral("2026-03-02T00:00:00Z,read,,\"'=HYPERLINK(\"\"x\"\")\",,,,,ok,\"Verify failed: 3 "
                            "bytes differ, the first at 0010h.\",2.3"));
}

QTEST_MAIN(TestGroup)
#include "tst_group.moc"
