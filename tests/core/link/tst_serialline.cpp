// The line on a real pseudo-terminal, the port rules and the trace.
#include "link/LinkTestKit.h"

#include "link/Ports.h"
#include "link/QtSerialLine.h"
#include "link/TraceLine.h"
#include "radio/DemoRadio.h"
#include "radio/PtyRadio.h"
#include "shell/Settings.h"

#include <QBuffer>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

class SerialLineTest : public QObject {
    Q_OBJECT
private slots:
    void pacedRadioOverPty_data();
    void pacedRadioOverPty();
    void lockedPort();
    void missingPort();
    void startupPortRule_data();
    void startupPortRule();
    void traceMasksPassword();
};

void SerialLineTest::pacedRadioOverPty_data()
{
    QTest::addColumn<int>("handshaking");
    QTest::addColumn<int>("stopBits");
    QTest::newRow("none, 1") << 0 << 1;
    QTest::newRow("RTS/CTS, 2") << 2 << 2;
    QTest::newRow("both, 1") << 3 << 1;
}

void SerialLineTest::pacedRadioOverPty()
{
    // At 9600 baud a reply arrives in many small pieces; the line must gather them, and the
    // refusal of DTR/RTS on a pseudo-terminal must not count as a failure.
    QFETCH(int, handshaking);
    QFETCH(int, stopBits);
    VirtualRadio radio;
    radio.memory = demoMemory(2);
    PtyRadio pty(radio, 9600);
    QString reason;
    QVERIFY2(pty.open(&reason), qPrintable(reason));
    pty.start();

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

void SerialLineTest::lockedPort()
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

void SerialLineTest::missingPort()
{
    QtSerialLine line;
    QVERIFY(!line.open({QStringLiteral("/dev/veltramo-no-such-port"), 0, 1}));
    QCOMPARE(line.failure(), SerialLine::Failure::NotFound);
    QVERIFY(!line.open({QString(), 0, 1}));
    QVERIFY(!line.isOpen());
}

void SerialLineTest::startupPortRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("listed") << "/dev/ttyUSB1" << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "/dev/ttyUSB1" << false;
    QTest::newRow("gone") << "/dev/ttyUSB7" << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "/dev/ttyUSB0" << true;
    QTest::newRow("gone, no ports") << "/dev/ttyUSB7" << QStringList{} << "" << true;
    QTest::newRow("an existing path") << "/dev/null" << QStringList{"/dev/ttyUSB0"} << "/dev/null" << false;
    QTest::newRow("never set") << "" << QStringList{"/dev/ttyS0"} << "/dev/ttyS0" << true;
}

void SerialLineTest::startupPortRule()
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

void SerialLineTest::traceMasksPassword()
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
    QVERIFY(QRegularExpression(QStringLiteral("^ +\\d+ ms >> 02$"), QRegularExpression::MultilineOption).match(text).hasMatch());
}

QTEST_MAIN(SerialLineTest)
#include "tst_serialline.moc"
