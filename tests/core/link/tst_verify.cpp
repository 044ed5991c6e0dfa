// Reading the written range back after a write, and the verify on its own, against the virtual
// radio over the in-memory line.
#include "link/LinkTestKit.h"

#include "data/Document.h"
#include "link/MemoryMap.h"
#include "radio/DemoRadio.h"
#include "shell/Texts.h"

#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// The written range as the radio should hold it, built apart from the transfer.
QByteArray imageToSend(const ProgramState &state)
{
    ProgramState copy = state;
    QByteArray m(kRadioMemorySize, char(0xFF));
    WriteConversion(copy, m);
    return m.left(radioaddr::kWrittenRangeEnd);
}

struct Outcomes {
    explicit Outcomes(Transfer &t)
    {
        QObject::connect(&t, &Transfer::operationEnded, &t, [this](const TransferOutcome &o) { list << o; });
    }
    QList<TransferOutcome> list;
};

} // namespace

class TestVerify : public QObject {
    Q_OBJECT
private slots:
    void writeThenVerify_data();
    void writeThenVerify();
    void droppedBlockIsFoundOnce();
    void verifyAfterPasswordDialog();
    void verifyAlone_data();
    void verifyAlone();
    void fieldNames_data();
    void fieldNames();
};

void TestVerify::writeThenVerify_data()
{
    // clang-format off
    QTest::addColumn<int>("dropWrite"); // 0: the radio stores everything
    QTest::addColumn<QString>("password");
    QTest::newRow("equal") << 0 << QString();
    QTest::newRow("equal, password-protected radio") << 0 << QStringLiteral("2468");
    QTest::newRow("second block dropped") << 2 << QString();
    QTest::newRow("key settings block dropped") << 142 << QStringLiteral("2468"); // 08D0h
    // clang-format on
}

void TestVerify::writeThenVerify()
{
    QFETCH(int, dropWrite);
    QFETCH(QString, password);
    LinkBench b;
    fillDemoImage(b.state);
    b.state.verifyAfterWrite = true;
    b.radio.faults.dropWrite = dropWrite;
    b.radio.setPassword(password);
    b.state.programPassword = password;
    const QByteArray sent = imageToSend(b.state);
    Outcomes outcomes(b.transfer);
    QByteArray imageAfterWrite; // the write itself tidies the document's texts
    connect(&b.transfer, &Transfer::operationEnded, this, [&](const TransferOutcome &o) {
        if (o.mode == TransferMode::Write)
            imageAfterWrite = serialize(b.state.working);
    });

    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));

    // The read-back: a second handshake, then 64-byte blocks from 0000h up to the one holding 0A4Fh.
    QCOMPARE(b.handshakes(), 2);
    const QList<QByteArray> reads = b.requestsStartingWith('R');
    QCOMPARE(reads.first(), QByteArray("\x52\x0A\xB0\x10", 4)); // the write's password block
    QCOMPARE(reads.at(1), QByteArray("\x52\x0A\xB0\x40", 4));   // the verify's, as a read asks it
    const QList<QByteArray> blocks = reads.mid(2);
    QCOMPARE(blocks.size(), 42);
    for (int i = 0; i < blocks.size(); ++i) {
        QCOMPARE(addressOfRequest(blocks[i]), i * 0x40);
        QCOMPARE(quint8(blocks[i].at(3)), quint8(0x40));
    }
    QCOMPARE(b.requestsStartingWith('W').size(), 165);     // nothing written again
    QCOMPARE(serialize(b.state.working), imageAfterWrite); // the read-back never reaches the document

    QCOMPARE(outcomes.list.size(), 2);
    QCOMPARE(outcomes.list[0].mode, TransferMode::Write);
    QVERIFY(outcomes.list[0].success);
    QCOMPARE(outcomes.list[1].mode, TransferMode::Verify);
    QCOMPARE(outcomes.list[1].model, QStringLiteral("ZEPHA"));
    QCOMPARE(outcomes.list[1].version, QStringLiteral("V300"));
    QCOMPARE(outcomes.list[1].band, 2);

    if (dropWrite == 0) {
        QVERIFY(b.prompts.success);
        QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Write Data Completed. Verified.")});
        QVERIFY(outcomes.list[1].success);
        return;
    }
    // What the lost block should have changed, counted from the image sent.
    const int blockAt = (dropWrite - 1) * 0x10;
    QList<int> lost;
    for (int a = blockAt; a < blockAt + 0x10; ++a)
        if (sent.at(a) != char(0xFF))
            lost << a;
    QVERIFY(!lost.isEmpty());
    QVERIFY(!b.prompts.success);
    QCOMPARE(b.prompts.finishedMode, TransferMode::Verify);
    QCOMPARE(outcomes.list[1].differences, lost);
    const QString message =
        QStringLiteral("Verify failed: %1 bytes differ from the data sent, the first at %2.")
            .arg(lost.size())
            .arg(QString::number(lost.first(), 16).toUpper().rightJustified(4, QLatin1Char('0')) + 'h');
    QCOMPARE(b.prompts.messageTexts(), QStringList{message});
    QCOMPARE(outcomes.list[1].message, message);
}

// The fault counts blocks over the radio's whole run: writing again repairs the radio.
void TestVerify::droppedBlockIsFoundOnce()
{
    LinkBench b;
    fillDemoImage(b.state);
    b.state.verifyAfterWrite = true;
    b.radio.faults.dropWrite = 2;
    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(!b.prompts.success);
    b.prompts.done = false;
    b.prompts.messages.clear();
    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);
    QCOMPARE(b.radio.memory.left(radioaddr::kWrittenRangeEnd), imageToSend(b.state));
}

// The password typed into the dialog during the write also opens the radio for the read-back.
void TestVerify::verifyAfterPasswordDialog()
{
    LinkBench b;
    fillDemoImage(b.state);
    b.state.verifyAfterWrite = true;
    b.radio.setPassword(QStringLiteral("2468"));
    b.prompts.passwordEntry = QStringLiteral("2468");
    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);
    QCOMPARE(b.prompts.passwordDialogs, 1);
    QCOMPARE(b.handshakes(), 3); // the write, its restart after the dialog, the verify
    QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Write Data Completed. Verified.")});
}

void TestVerify::verifyAlone_data()
{
    // clang-format off
    QTest::addColumn<int>("changedAddress"); // -1: the radio holds the image
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("equal") << -1 << QStringList();
    QTest::newRow("squelch level differs") << 0x08A4 << QStringList{QStringLiteral("SqlLevel")};
    QTest::newRow("channel 31 differs") << 0x0213 << QStringList{QStringLiteral("channel 31")};
    // Beyond the written range the radio may hold anything: the last block read is not compared there.
    QTest::newRow("beyond the written range") << 0x0A60 << QStringList();
    // clang-format on
}

void TestVerify::verifyAlone()
{
    QFETCH(int, changedAddress);
    QFETCH(QStringList, fields);
    LinkBench b;
    fillDemoImage(b.state);
    b.radio.memory.replace(0, radioaddr::kWrittenRangeEnd, imageToSend(b.state));
    if (changedAddress >= 0)
        b.radio.memory[changedAddress] = char(b.radio.memory.at(changedAddress) ^ 0x01);
    Outcomes outcomes(b.transfer);

    QVERIFY(b.transfer.runVerify());
    QVERIFY(waitFinished(b.prompts));
    QCOMPARE(b.requestsStartingWith('W').size(), 0);
    QCOMPARE(outcomes.list.size(), 1);
    QCOMPARE(differingFields(outcomes.list[0].differences), fields);
    QCOMPARE(b.prompts.success, fields.isEmpty());
    if (fields.isEmpty())
        QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Verify Data Completed. Verified.")});
    else
        QCOMPARE(outcomes.list[0].differences, QList<int>{changedAddress});
}

void TestVerify::fieldNames_data()
{
    // clang-format off
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("channel 1") << 0x0010 << "channel 1";
    QTest::newRow("slot 31 of page 0") << 0x01F0 << "unused channel slot 01F0h";
    QTest::newRow("channel 100's last byte") << 0x06AF << "channel 100";
    QTest::newRow("past channel 100") << 0x06B0 << "unused channel slot 06B0h";
    QTest::newRow("present bitmap") << 0x0881 << "channel-present bitmap (channels 9-16)";
    QTest::newRow("VFO entry") << 0x08B5 << "VFO channel";
    QTest::newRow("VFO offset") << 0x08C2 << "VFO offset";
    QTest::newRow("key 3") << 0x08D2 << "P3";
    QTest::newRow("call code") << 0x08F3 << "CallCode";
    QTest::newRow("autodial 2") << 0x0910 << "autodial memory 2";
    QTest::newRow("broadcast preset 20") << 0x09D7 << "broadcast preset 20";
    QTest::newRow("message line 2") << 0x0A31 << "MessageLine2";
    QTest::newRow("unmapped") << 0x0A00 << "address 0A00h";
    // clang-format on
}

void TestVerify::fieldNames()
{
    QFETCH(int, address);
    QFETCH(QString, name);
    QCOMPARE(memoryFieldName(address), name);
}

QTEST_MAIN(TestVerify)
#include "tst_verify.moc"
