// The line on a real pseudo-terminal, the port rules and the trace.
#include "link/LinkTestKit.h"

#include "link/PortFailure.h"
#include "link/Ports.h"
#include "link/QtSerialLine.h"
#include "link/TraceLine.h"
#include "radio/DemoRadio.h"
#include "radio/PtyRadio.h"
#include "shell/Settings.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <time.h>
#include <unistd.h>

using namespace veltramo;
using namespace veltramo::test;

namespace {

qint64 processCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Keeps the retry question open for a second, as a technician reading it would, and measures the
// processor time the program spends meanwhile; then answers Retry.
struct WaitingPrompts : RecordingPrompts {
    using RecordingPrompts::RecordingPrompts;
    qint64 cpuNs = -1;
    qint64 wallNs = 0;

    bool askRetry() override
    {
        ++retryQuestions;
        const qint64 cpuBefore = processCpuNs();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpuNs = processCpuNs() - cpuBefore;
        wallNs = wall.nsecsElapsed();
        return true;
    }
};

// The demo radio on a pseudo-terminal, paced like a real line at 9600 baud, and a link of its own
// in a private folder to open it by: a name that goes with the device, as an adapter's name does
// (a pseudo-terminal's number is soon reused by other programs).
struct PacedRadio {
    PacedRadio() : pty(radio, 9600) { radio.memory = demoMemory(2); }
    bool start()
    {
        QString reason;
        if (!pty.open(&reason)) {
            qWarning("no pseudo-terminal: %s", qPrintable(reason));
            return false;
        }
        pty.start();
        return QFile::link(pty.path(), cable);
    }
    VirtualRadio radio;
    PtyRadio pty;
    QTemporaryDir dir;
    const QString cable = dir.filePath(QStringLiteral("cable"));
};

// Spins the event loop until `done` holds or five seconds have passed.
template <typename Condition>
bool spinUntil(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QTest::qWait(2);
    return done();
}

} // namespace

class TestSerialLine : public QObject {
    Q_OBJECT
private slots:
    void pacedRadioOverPty_data();
    void pacedRadioOverPty();
    void lockedPort();
    void missingPort();
    void startupPortRule_data();
    void startupPortRule();
    void traceMasksPassword();
    void vanishedDevice_data();
    void vanishedDevice();
    void deviceHeldUnderAnyName();
    void traceOfStalledPasswordBlock();
    void unwritableTraceGivenUpOnce();
};

void TestSerialLine::pacedRadioOverPty_data()
{
    // clang-format off
    QTest::addColumn<int>("handshaking");
    QTest::addColumn<int>("stopBits");
    QTest::newRow("none, 1") << 0 << 1;
    QTest::newRow("RTS/CTS, 2") << 2 << 2;
    QTest::newRow("both, 1") << 3 << 1;
    // clang-format on
}

void TestSerialLine::pacedRadioOverPty()
{
    // At 9600 baud a reply arrives in many small pieces; the line must gather them, and the
    // refusal of DTR/RTS on a pseudo-terminal must not count as a failure.
    QFETCH(int, handshaking);
    QFETCH(int, stopBits);
    PacedRadio bench;
    QVERIFY(bench.start());
    PtyRadio &pty = bench.pty;

    ProgramState state;
    state.port = pty.path();
    state.handshaking = handshaking;
    state.stopBits = stopBits;
    RecordingPrompts prompts(state);
    QtSerialLine line;
    Transfer transfer(state, line, prompts);
    QVERIFY(transfer.runEmbInfo(true));
    QVERIFY(waitFinished(prompts));
    pty.stop();
    QVERIFY(prompts.success);
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(state.embInfo.EmgDealerCode.text(), QStringLiteral("DEALER-0042"));
    QVERIFY(!line.isOpen());
}

void TestSerialLine::lockedPort()
{
    VirtualRadio radio;
    PtyRadio pty(radio);
    QVERIFY(pty.open());
    QtSerialLine first, second;
    QVERIFY(first.open({pty.path(), 0, 1}));
    QVERIFY(!second.open({pty.path(), 0, 1}));
    QCOMPARE(second.failure(), SerialLine::Failure::Locked);
    QVERIFY(!second.errorText().isEmpty());
    first.close();
    QVERIFY(second.open({pty.path(), 0, 1}));
}

void TestSerialLine::missingPort()
{
    QtSerialLine line;
    QVERIFY(!line.open({QStringLiteral("/dev/veltramo-no-such-port"), 0, 1}));
    QCOMPARE(line.failure(), SerialLine::Failure::NotFound);
    QVERIFY(!line.open({QString(), 0, 1}));
    QVERIFY(!line.isOpen());
}

void TestSerialLine::startupPortRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("listed") << "/dev/ttyUSB1" << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "/dev/ttyUSB1" << false;
    QTest::newRow("gone") << "/dev/ttyUSB7" << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "/dev/ttyUSB0" << true;
    QTest::newRow("gone, no ports") << "/dev/ttyUSB7" << QStringList{} << "" << true;
    QTest::newRow("an existing path") << "/dev/null" << QStringList{"/dev/ttyUSB0"} << "/dev/null" << false;
    QTest::newRow("never set") << "" << QStringList{"/dev/ttyS0"} << "/dev/ttyS0" << true;
    // clang-format on
}

void TestSerialLine::startupPortRule()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, ports);
    QFETCH(QString, result);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    ProgramState state;
    state.configDir = state.appDir = dir.path();
    state.port = stored;
    QCOMPARE(applyStartupPortRule(state, ports), replaced);
    QCOMPARE(state.port, result);
    ProgramState reloaded;
    reloaded.configDir = reloaded.appDir = dir.path();
    loadSetup(reloaded);
    if (replaced)
        QCOMPARE(reloaded.port, result);
}

void TestSerialLine::traceMasksPassword()
{
    ProgramState state;
    RecordingPrompts prompts(state);
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link(radio, pair.radio());
    radio.memory = demoMemory(2);
    radio.setPassword(QStringLiteral("7319"));
    state.programPassword = QStringLiteral("7319");
    state.port = QStringLiteral("/fake/0");
    QBuffer log;
    log.open(QIODevice::WriteOnly);
    TraceLine trace(pair.program(), log);
    Transfer transfer(state, trace, prompts, 40);
    QVERIFY(transfer.runRead());
    QVERIFY(waitFinished(prompts));
    QVERIFY(prompts.success);
    const QString text = QString::fromUtf8(log.data());
    // The password block and the 0A80h block of the full read both carry it; neither shows it.
    QVERIFY(!text.contains(QStringLiteral("37 33 31 39")));
    QCOMPARE(text.count(QStringLiteral("** ** ** **")), 2);
    QVERIFY(text.contains(QStringLiteral(">> 50 52 4F 47 52 41 4D")));
    QVERIFY(text.contains(QStringLiteral("<< 06")));
    QVERIFY(QRegularExpression(QStringLiteral("^ +\\d+ ms >> 02$"), QRegularExpression::MultilineOption)
                .match(text)
                .hasMatch());
}

void TestSerialLine::vanishedDevice_data()
{
    // clang-format off
    QTest::addColumn<bool>("write");
    QTest::newRow("during a read") << false;
    QTest::newRow("during a write") << true;
    // clang-format on
}

// A cable pulled during a transfer: the question comes as for silence, the program idles while it
// is open, and Retry on the device that is still gone says why the port cannot be opened.
void TestSerialLine::vanishedDevice()
{
    QFETCH(bool, write);
    PacedRadio bench;
    QVERIFY(bench.start());
    PtyRadio &pty = bench.pty;

    ProgramState state;
    state.port = bench.cable;
    fillDemoImage(state);
    WaitingPrompts prompts(state);
    QtSerialLine line;
    Transfer transfer(state, line, prompts);
    transfer.setSearchEnabled(false);
    QVERIFY(write ? transfer.runWrite() : transfer.runRead());
    // Well into the data blocks, then the device goes.
    QVERIFY(spinUntil([&] { return (write ? pty.bytesIn() : pty.bytesOut()) > 300; }));
    pty.vanish();
    QVERIFY(QFile::remove(bench.cable));
    QVERIFY(waitFinished(prompts));

    QCOMPARE(prompts.retryQuestions, 1);
    QVERIFY(!prompts.success);
    qInfo("processor time while the question waited: %lld ms in %lld ms", prompts.cpuNs / 1000000,
          prompts.wallNs / 1000000);
    QVERIFY2(prompts.cpuNs * 20 < prompts.wallNs, qPrintable(QStringLiteral("%1 ms of processor time in %2 ms")
                                                                 .arg(prompts.cpuNs / 1000000)
                                                                 .arg(prompts.wallNs / 1000000)));
    QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot Open Communication Port.")});
    QVERIFY(prompts.messages.first().detail.contains(QString::fromLocal8Bit(std::strerror(ENOENT))));
    QVERIFY(!line.isOpen());
}

// Two programs opening one device under two names: the second is refused, the first goes on.
void TestSerialLine::deviceHeldUnderAnyName()
{
    PacedRadio bench;
    QVERIFY(bench.start());
    PtyRadio &pty = bench.pty;
    const QString &alias = bench.cable;

    ProgramState state;
    state.port = pty.path();
    RecordingPrompts prompts(state);
    QtSerialLine first;
    Transfer transfer(state, first, prompts);
    QVERIFY(transfer.runRead());
    QVERIFY(spinUntil([&] { return pty.bytesOut() > 100; }));

    QtSerialLine second;
    QVERIFY(!second.open({alias, 0, 1}));
    QCOMPARE(second.failure(), SerialLine::Failure::Locked);
    QVERIFY(portFailureDetail(alias, second).contains(QLatin1String("in use by another program")));

    QVERIFY(waitFinished(prompts));
    QVERIFY(prompts.success);
    QCOMPARE(prompts.retryQuestions, 0);
    QVERIFY(second.open({alias, 0, 1})); // free again once the first has closed it
}

// A password block that stalls after its header: its tail arrives on its own after the reply
// timed out, or is thrown away by the next request's flush. Neither may show the password.
void TestSerialLine::traceOfStalledPasswordBlock()
{
    MemoryLinePair pair;
    QBuffer log;
    log.open(QIODevice::WriteOnly);
    TraceLine trace(pair.program(), log);
    QVERIFY(trace.open({QStringLiteral("/fake/0"), 0, 1}));

    QByteArray block = QByteArray::fromHex("570AB010") + QByteArray(12, 'x') + "7319";
    const auto arrive = [&](const QByteArray &bytes) {
        pair.radio().write(bytes);
        QTest::qWait(5); // delivered on the next turn of the event loop
    };
    arrive(block.left(10));
    trace.readAll();
    arrive(block.mid(10));
    QCOMPARE(trace.readAll(), block.mid(10)); // the bytes themselves are untouched

    // The same block again, its tail this time discarded by a flush.
    arrive(block.left(14));
    trace.readAll();
    arrive(block.mid(14));
    trace.flush();
    QVERIFY(trace.readAll().isEmpty());

    const QString text = QString::fromUtf8(log.data());
    QVERIFY2(!text.contains(QStringLiteral("37 33 31 39")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<< 78 78 78 78 78 78 ** ** ** **\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<< 78 78 ** ** ** ** (discarded)\n")), qPrintable(text));
}

// A log device that takes nothing, as a full disk does.
class FullDevice : public QIODevice {
public:
    FullDevice()
    {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("No space left on device"));
    }
    int writes = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        ++writes;
        return -1;
    }
};

void TestSerialLine::unwritableTraceGivenUpOnce()
{
    ProgramState state;
    RecordingPrompts prompts(state);
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link(radio, pair.radio());
    radio.memory = demoMemory(2);
    state.port = QStringLiteral("/fake/0");
    FullDevice log;
    TraceLine trace(pair.program(), log);
    QStringList reports;
    connect(&trace, &TraceLine::logFailed, this, [&](const QString &why) { reports << why; });
    Transfer transfer(state, trace, prompts, 40);
    QVERIFY(transfer.runRead());
    QVERIFY(waitFinished(prompts));
    QVERIFY(prompts.success);
    QCOMPARE(reports, QStringList{QStringLiteral("No space left on device")});
    QCOMPARE(log.writes, 1); // given up after the first failure
}

QTEST_MAIN(TestSerialLine)
#include "tst_serialline.moc"
