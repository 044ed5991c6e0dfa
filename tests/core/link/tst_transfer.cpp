// The protocol state machine end to end against the virtual radio over the in-memory line.
#include "link/LinkTestKit.h"

#include "data/Bands.h"
#include "data/Document.h"
#include "link/MemoryMap.h"
#include "radio/DemoRadio.h"
#include "shell/Settings.h"
#include "shell/Texts.h"

#include <QSettings>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// The first request of every exchange, sent as plain ASCII before the 02 byte.
const QByteArray kProgram("PROGRAM");

// Builds a byte string from ints, each cut down to one char, so values such as 0xB0 can be written
// as they appear on the wire.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// The test data a read should produce: the demo memory's test-data slice decoded on its own,
// independent of Transfer.
TestData demoTestData()
{
    return decodeTestDataBlock(demoMemory(2).mid(radioaddr::kTestData, radioaddr::kTestDataSize));
}

} // namespace

// Each test drives Transfer against the virtual radio through LinkBench and checks the requests
// the radio recorded, the prompts it raised and the program state left behind.
class TestTransfer : public QObject {
    Q_OBJECT
private slots:
    void readEndToEnd();
    void failedReadLeavesImage();
    void writeEndToEnd();
    void writeInTestModeSendsTestDataFirst();
    void writeRefusedWithVfoOnly();
    void faults_data();
    void faults();
    void embInfoRead();
    void identificationMergesWrittenFlags();
    void password_data();
    void password();
    void identification_data();
    void identification();
    void portCannotOpen();
    void searchFindsRadio();
    void searchSettlesOnCandidate();
    void searchWithNoPorts();
};

void TestTransfer::readEndToEnd()
{
    LinkBench b;
    b.radio.memory = demoMemory(2);
    b.state.documentPath = QStringLiteral("/tmp/old.dat");
    b.state.untitled = false;
    QVERIFY(b.transfer.runRead());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);

    // The exchange, request by request.
    const QList<QByteArray> &r = b.radio.requests;
    // PROGRAM, 02, ACK, then a read of 40h bytes at 0AB0h (the block holding the password), ACK,
    // then the first memory read at 0.
    QCOMPARE(r.mid(0, 6), (QList<QByteArray>{kProgram, bytes({2}), bytes({6}), bytes({0x52, 0x0A, 0xB0, 0x40}),
                                             bytes({6}), bytes({0x52, 0, 0, 0x40})}));
    // The first R request is the 0AB0h block, so it is dropped; the 64 that follow cover 0000h to
    // 0FC0h in 40h steps, 1000h bytes in all.
    const QList<QByteArray> reads = b.requestsStartingWith('R').mid(1);
    QCOMPARE(reads.size(), 64);
    for (int i = 0; i < reads.size(); ++i)
        QCOMPARE(addressOfRequest(reads[i]), i * 0x40);
    QCOMPARE(r.last(), QByteArray("E"));
    // Two ACKs for identification and password, plus one for each of the 64 blocks.
    QCOMPARE(b.requestsStartingWith(6).size(), 2 + 64); // after identification, password, each block

    // The working image holds the radio's data.
    ProgramState expected;
    fillDemoImage(expected);
    const RadioImage &w = b.state.working;
    QCOMPARE(w.channelCount, expected.working.channelCount);
    for (int i = 0; i < w.usedChannels(); ++i) {
        QCOMPARE(w.channels[i].channelNo, expected.working.channels[i].channelNo);
        // Digits come back in Hz (9 digits) whatever form they were stored in.
        QCOMPARE(frequencyToWire(w.channels[i].rxFreq.read()),
                 frequencyToWire(expected.working.channels[i].rxFreq.read()));
        QCOMPARE(frequencyToWire(w.channels[i].txFreq.read()),
                 frequencyToWire(expected.working.channels[i].txFreq.read()));
        QCOMPARE(w.channels[i].rxFreq.read().size(), 9);
        QCOMPARE(w.channels[i].decodeTone, expected.working.channels[i].decodeTone);
        QCOMPARE(w.channels[i].pttId, expected.working.channels[i].pttId);
    }
    QCOMPARE(w.message.line1.text(), QStringLiteral("VELTRAMO DEMO"));
    QCOMPARE(w.broadcastPresets, expected.working.broadcastPresets);
    QCOMPARE(b.state.modelName, QStringLiteral("ZEPHA"));
    QCOMPARE(b.state.bandText, QString::fromLatin1(kBand400));

    // The test data comes along in every read, test mode or not.
    QVERIFY(!b.state.testMode);
    // testDataWorking is filled even though testMode is false.
    QCOMPARE(b.state.testDataWorking, demoTestData());
    // ...and its block is not stored as memory.
    QCOMPARE(b.transfer.memory().mid(0x0C00, 0x40), QByteArray(0x40, char(0xFF)));

    // A read replaces the open document, so the path becomes the untitled default and the old /tmp
    // path is lost.
    QCOMPARE(b.state.documentPath, QStringLiteral("new.dat"));
    QVERIFY(b.state.untitled);
    QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Read Data Completed.")});
    QCOMPARE(b.prompts.finishedMode, TransferMode::Read);
    QVERIFY(!b.pair.program().isOpen());
    QCOMPARE(b.transfer.mode(), TransferMode::None);

    // Progress only forward, ending at the last block's share.
    QVERIFY(!b.prompts.progressValues.isEmpty());
    // Each value must rise over the one before, except for a drop back to 0 when a transfer starts
    // again.
    for (int i = 1; i < b.prompts.progressValues.size(); ++i)
        QVERIFY(b.prompts.progressValues[i] > b.prompts.progressValues[i - 1] || b.prompts.progressValues[i] == 0);
    // The last block starts at 0FC0h: 4032 / 4096 = 98.4%, shown as 98.
    QCOMPARE(b.prompts.progressValues.last(), 98); // 0FC0h of 1000h
    // The block at 0200h is 12.5%: shown 12 (half to even), then 14 for 0240h (14.06%).
    const int at12 = b.prompts.progressValues.indexOf(12);
    QVERIFY(at12 > 0);
    // The block before 0200h is 01C0h: 448 / 4096 = 10.9%, shown as 11.
    QCOMPARE(b.prompts.progressValues.at(at12 - 1), 11);
    QCOMPARE(b.prompts.progressValues.at(at12 + 1), 14);
}

// A read that fails partway must not touch the image, the test data, the document path or its
// untitled flag.
void TestTransfer::failedReadLeavesImage()
{
    LinkBench b;
    b.radio.memory = demoMemory(2);
    // 110 lets the radio answer well past the test-data block, so data has already come in when
    // the silence starts.
    b.radio.faults.silenceAfter = 110; // after the block holding the test data (the 102nd reply)
    ResetToDefaults(b.state);
    const RadioImage before = b.state.working;
    b.state.testDataWorking.fill(3);
    const TestData testDataBefore = b.state.testDataWorking;
    b.state.documentPath = QStringLiteral("/tmp/customer.dat");
    b.state.untitled = false;
    // Zero Retry answers: the first retry question is answered Cancel.
    b.prompts.retryAnswers = 0;
    QVERIFY(b.transfer.runRead());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(!b.prompts.success);
    QCOMPARE(b.prompts.retryQuestions, 1);
    QCOMPARE(b.state.working, before);
    QCOMPARE(b.state.testDataWorking, testDataBefore);
    QCOMPARE(b.state.documentPath, QStringLiteral("/tmp/customer.dat"));
    QVERIFY(!b.state.untitled);
    QVERIFY(b.prompts.messages.isEmpty()); // Cancel ends without a message
    QVERIFY(!b.pair.program().isOpen());
}

// A write sends 165 blocks of 10h bytes, 0000h to 0A4Fh: 165 × 16 = 2640 = 0A50h, the end of the
// written range.
void TestTransfer::writeEndToEnd()
{
    LinkBench b;
    fillDemoImage(b.state);
    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);

    const QList<QByteArray> &r = b.radio.requests;
    // Unlike the read, the 0AB0h block is asked for with a length of 10h.
    QCOMPARE(r.mid(0, 5),
             (QList<QByteArray>{kProgram, bytes({2}), bytes({6}), bytes({0x52, 0x0A, 0xB0, 0x10}), bytes({6})}));
    const QList<QByteArray> writes = b.requestsStartingWith('W');
    QCOMPARE(writes.size(), 165);
    for (int i = 0; i < writes.size(); ++i) {
        // Each request is 4 header bytes and 16 data bytes; byte 3 is the length, 10h.
        QCOMPARE(writes[i].size(), 20);
        QCOMPARE(addressOfRequest(writes[i]), i * 0x10);
        QCOMPARE(quint8(writes[i].at(3)), quint8(0x10));
    }
    QCOMPARE(r.last(), QByteArray("E"));
    // What the radio holds below 0A50h is the converted image; nothing at or above it was touched.
    QByteArray expected(kRadioMemorySize, char(0xFF));
    // Converting into an all-FFh buffer gives what the write should have left below 0A50h.
    WriteConversion(b.state, expected); // its text cleaning has already been done by the write

    QCOMPARE(b.radio.memory.left(radioaddr::kWrittenRangeEnd), expected.left(radioaddr::kWrittenRangeEnd));
    QByteArray untouched(kRadioMemorySize, char(0xFF));
    // The radio keeps its own identification bytes and a written-flags byte at kEmbInfo, so those
    // are laid into the expected untouched region.
    untouched.replace(radioaddr::kIdentification, kIdentificationSize, b.radio.identification()); // the radio's own
    untouched[radioaddr::kEmbInfo] = char(b.radio.writtenFlags);
    QCOMPARE(b.radio.memory.mid(radioaddr::kWrittenRangeEnd), untouched.mid(radioaddr::kWrittenRangeEnd));
    QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Write Data Completed.")});
    QCOMPARE(b.state.documentPath, QStringLiteral("new.dat")); // untouched by a write
}

// In test mode one extra block goes first: 166 writes in all, the first to 0C10h, then memory from
// 0 up to 0A40h (164 × 16).
void TestTransfer::writeInTestModeSendsTestDataFirst()
{
    LinkBench b;
    fillDemoImage(b.state);
    b.state.testMode = true;
    // The 16 values are laid in a 16-byte block, so 1000 and 1024 take two bytes each: 03 E8 and
    // 04 00, high byte first, as the expected first write shows.
    b.state.testDataWorking = TestData{1, 2, 3, 4, 5, 1000, 7, 8, 1024, 10, 11, 12, 13, 14, 0, 0};
    QVERIFY(b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);
    const QList<QByteArray> writes = b.requestsStartingWith('W');
    QCOMPARE(writes.size(), 166);
    QCOMPARE(writes.first(),
             bytes({0x57, 0x0C, 0x10, 0x10, 1, 2, 3, 4, 5, 0x03, 0xE8, 7, 8, 0x04, 0x00, 10, 11, 12, 13, 14}));
    QCOMPARE(addressOfRequest(writes.at(1)), 0);
    QCOMPARE(addressOfRequest(writes.last()), 0x0A40);
}

// With only the VFO left the write is refused before the line is opened, so the radio sees no
// request at all.
void TestTransfer::writeRefusedWithVfoOnly()
{
    LinkBench b;
    fillDemoImage(b.state);
    b.state.working.channelCount = 1; // the VFO alone, with valid frequencies
    QVERIFY(!b.transfer.runWrite());
    QCOMPARE(b.prompts.messageTexts(), QStringList{b.state.text(txt::NoVfoChannel)});
    QCOMPARE(b.pair.program().openCount, 0);
    QVERIFY(b.radio.requests.isEmpty());
}

// handshakes counts PROGRAM requests; retryQuestions counts how often the person was asked to
// retry.
void TestTransfer::faults_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("retryAnswers");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("retryQuestions");
    QTest::addColumn<int>("handshakes");

    const int read = int(TransferMode::Read), write = int(TransferMode::Write);
    // A reply whose length byte is wrong is not accepted: the time-out asks, Retry starts over.
    QTest::newRow("wrong length byte") << read << "wrongLength" << 1 << true << 1 << 2;
    QTest::newRow("wrong length byte, cancel") << read << "wrongLength" << 0 << false << 1 << 1;
    // Bytes after a reply in the same delivery are dropped.
    QTest::newRow("extra bytes, read") << read << "extra" << 0 << true << 0 << 1;
    QTest::newRow("extra bytes, write") << write << "extra" << 0 << true << 0 << 1;
    // A stray byte before the handshake's answer is ignored; the handshake is sent again.
    QTest::newRow("junk before reply") << read << "junk" << 0 << true << 0 << 2;
    QTest::newRow("PROGRAM answered on the 2nd attempt") << read << "ignore1" << 0 << true << 0 << 2;
    QTest::newRow("no acknowledgement of E, read") << read << "noEndAck" << 0 << true << 0 << 1;
    QTest::newRow("no acknowledgement of E, write") << write << "noEndAck" << 0 << true << 0 << 1;
    // Silence after the handshake's acknowledgement (identification state) with the search off.
    QTest::newRow("silent after handshake") << read << "silence1" << 0 << false << 1 << 1;
    // Ignoring nine handshakes outlasts the three tries made before each question, and the single
    // question is answered Cancel.
    QTest::newRow("never answers") << write << "ignore9" << 0 << false << 1 << 3;
    // clang-format on
}

void TestTransfer::faults()
{
    QFETCH(int, mode);
    QFETCH(QString, fault);
    QFETCH(int, retryAnswers);
    QFETCH(bool, success);
    QFETCH(int, retryQuestions);
    QFETCH(int, handshakes);

    LinkBench b;
    b.radio.memory = demoMemory(2);
    fillDemoImage(b.state);
    b.transfer.setSearchEnabled(false);
    RadioFaults &f = b.radio.faults;
    // Each row names one of these faults; any other name would run against a radio with no fault.
    if (fault == QLatin1String("wrongLength"))
        f.wrongLengthOnce = true;
    else if (fault == QLatin1String("extra"))
        f.extraBytes = 3;
    else if (fault == QLatin1String("junk"))
        f.junkOnce = true;
    else if (fault == QLatin1String("ignore1"))
        f.ignoreHandshakes = 1;
    else if (fault == QLatin1String("ignore9"))
        f.ignoreHandshakes = 9;
    else if (fault == QLatin1String("noEndAck"))
        f.noEndAck = true;
    else if (fault == QLatin1String("silence1"))
        f.silenceAfter = 1;
    b.prompts.retryAnswers = retryAnswers;

    QVERIFY(mode == int(TransferMode::Read) ? b.transfer.runRead() : b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QCOMPARE(b.prompts.success, success);
    QCOMPARE(b.prompts.retryQuestions, retryQuestions);
    QCOMPARE(b.handshakes(), handshakes);
    // On success only the completion message may appear, so none of these faults may raise a
    // warning of its own.
    if (success)
        QCOMPARE(b.prompts.messages.size(), 1); // the completion message alone
}

// Reads only 0A80h to 0B70h in 10h steps: (0B70h − 0A80h) / 10h + 1 = 16 blocks.
void TestTransfer::embInfoRead()
{
    LinkBench b;
    b.radio.memory = demoMemory(2);
    b.radio.writtenFlags = 0x05;
    b.state.capabilityFlags = {0, 1, 0, 0, 0};
    QVERIFY(b.transfer.runEmbInfo(true));
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(b.prompts.success);
    QCOMPARE(b.prompts.finishedMode, TransferMode::EmbInfo);
    const QList<QByteArray> reads = b.requestsStartingWith('R');
    QCOMPARE(reads.size(), 16);
    QCOMPARE(addressOfRequest(reads.first()), 0x0A80);
    QCOMPARE(addressOfRequest(reads.last()), 0x0B70);
    QCOMPARE(b.radio.requests.mid(0, 3), (QList<QByteArray>{kProgram, bytes({2}), bytes({6})}));
    const EmbInfoRec &e = b.state.embInfo;
    QCOMPARE(e.EmgSerial.text(), QStringLiteral("2026031200000017"));
    QCOMPARE(e.EmgSeller.text(), QStringLiteral("M. Ortega"));
    QCOMPARE(e.EmgAreaCode, QStringLiteral("0595"));
    QCOMPARE(e.EmgBandCode, qint16(2));
    // Written flags 05h has bits 0 and 2 set, which become flags 0 and 2; flag 1 was already 1,
    // giving {1, 1, 1, 0, 0}.
    QCOMPARE(b.state.capabilityFlags, (CapabilityFlags{1, 1, 1, 0, 0}));
    QVERIFY(b.prompts.messages.isEmpty()); // no completion message for this read

    // Silence in this mode tells the person and ends, without a retry question.
    LinkBench s;
    // Silence after the second reply, early in the exchange.
    s.radio.faults.silenceAfter = 2;
    QVERIFY(s.transfer.runEmbInfo(false));
    QVERIFY(waitFinished(s.prompts));
    QVERIFY(!s.prompts.success);
    QCOMPARE(s.prompts.retryQuestions, 0);
    QCOMPARE(s.prompts.messageTexts(), QStringList{s.state.text(txt::Connection)});
}

void TestTransfer::identificationMergesWrittenFlags()
{
    for (TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        LinkBench b;
        b.radio.memory = demoMemory(2);
        b.radio.writtenFlags = 0x0A;
        fillDemoImage(b.state);
        b.state.capabilityFlags = {0, 0, 0, 0, 3}; // a set flag stays as it is
        QVERIFY(mode == TransferMode::Read ? b.transfer.runRead() : b.transfer.runWrite());
        QVERIFY(waitFinished(b.prompts));
        QVERIFY(b.prompts.success);
        // 0Ah has bits 1 and 3 set, which become 1s; the 3 in the fifth place is kept, not
        // replaced by 0.
        QCOMPARE(b.state.capabilityFlags, (CapabilityFlags{0, 1, 0, 1, 3}));
    }
}

// The four password bytes are compared with the program's password: FFh bytes pad an unused tail
// and a leading 00h means no password; a failed check opens the dialog once.
void TestTransfer::password_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("radioBytes"); // 0ABCh..0ABFh
    QTest::addColumn<QString>("programPassword");
    QTest::addColumn<QVariant>("dialogEntry"); // invalid: the dialog is cancelled
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("handshakes");

    const QVariant cancel;
    QTest::newRow("no password") << QByteArray("\xFF\xFF\xFF\xFF", 4) << "" << cancel << true << 0 << 1;
    QTest::newRow("first byte 00 is empty") << QByteArray("\x00" "ABC", 4) << "xyz" << cancel << true << 0 << 1;
    QTest::newRow("two characters match") << QByteArray("AB\xFF\xFF", 4) << "AB" << cancel << true << 0 << 1;
    QTest::newRow("third character added") << QByteArray("AB\xFF\xFF", 4) << "ABC" << cancel << false << 1 << 1;
    QTest::newRow("case-sensitive") << QByteArray("AB\xFF\xFF", 4) << "ab" << cancel << false << 1 << 1;
    // A correct dialog entry starts the transfer again, so PROGRAM is sent twice.
    QTest::newRow("dialog gives the right one") << QByteArray("1234") << "" << QVariant("1234") << true << 1 << 2;
    QTest::newRow("dialog gives a wrong one") << QByteArray("1234") << "" << QVariant("4321") << false << 1 << 1;
    // Five characters cannot match a four-byte password, even when the first four agree.
    QTest::newRow("longer than the radio holds") << QByteArray("1234") << "12345" << cancel << false << 1 << 1;
    // clang-format on
}

void TestTransfer::password()
{
    QFETCH(QByteArray, radioBytes);
    QFETCH(QString, programPassword);
    QFETCH(QVariant, dialogEntry);
    QFETCH(bool, success);
    QFETCH(int, dialogs);
    QFETCH(int, handshakes);

    for (TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        LinkBench b;
        b.radio.memory = demoMemory(2);
        b.radio.memory.replace(radioaddr::kPassword, 4, radioBytes);
        fillDemoImage(b.state);
        b.state.programPassword = programPassword;
        if (dialogEntry.isValid())
            b.prompts.passwordEntry = dialogEntry.toString();
        QVERIFY(mode == TransferMode::Read ? b.transfer.runRead() : b.transfer.runWrite());
        QVERIFY(waitFinished(b.prompts));
        QCOMPARE(b.prompts.success, success);
        QCOMPARE(b.prompts.passwordDialogs, dialogs);
        QCOMPARE(b.handshakes(), handshakes);
        if (!success) {
            QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("PassWord Failure!")});
            // Without any password given, the technician learns where to give one.
            const QString detail = b.prompts.messages.first().detail;
            // The hints to --password and VELTRAMO_PASSWORD appear only when no password was given
            // beforehand.
            QCOMPARE(detail.contains(QStringLiteral("--password")), b.state.programPassword.isEmpty());
            QCOMPARE(detail.contains(QStringLiteral("VELTRAMO_PASSWORD")), b.state.programPassword.isEmpty());
            // Nothing beyond the password block was read or written.
            QCOMPARE(b.requestsStartingWith('W').size(), 0);
            // The password block is the single read, and nothing is written.
            QCOMPARE(b.requestsStartingWith('R').size(), 1);
        } else if (handshakes == 2) {
            // After the dialog the transfer starts again from 0%.
            QVERIFY(b.prompts.progressValues.count(0) >= 2);
        }
    }
}

// Checks come in order model, firmware, band; the first mismatch sets the one warning, and a read
// never checks the band.
void TestTransfer::identification_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("message"); // empty: the transfer succeeds
    QTest::addColumn<QString>("detail");

    const int read = int(TransferMode::Read), write = int(TransferMode::Write);
    // The firmware warning joins its lines with CR LF and has no detail.
    const QString version = QStringLiteral("Version is wrong.\r\nFirmware version is V2.10\r\nprogramming software is V3.00");
    const QString models = QStringLiteral("Document: ZEPHA\nRadio: ZEPHB");
    QTest::newRow("model, read") << read << "ZEPHB" << "V300" << 2 << "Model type is wrong!" << models;
    QTest::newRow("model before firmware") << write << "ZEPHB" << "V210" << 3 << "Model type is wrong!" << models;
    QTest::newRow("firmware, read") << read << "ZEPHA" << "V210" << 2 << version << "";
    QTest::newRow("firmware before band") << write << "ZEPHA" << "V210" << 3 << version << "";
    QTest::newRow("band, write") << write << "ZEPHA" << "V300" << 3 << "Frequency band type is wrong."
                                 << "Document: 400 - 480 MHz\nRadio: 446 - 447 MHz";
    // Band 3 differs from the document's band, yet a read still succeeds.
    QTest::newRow("band is not checked in a read") << read << "ZEPHA" << "V300" << 3 << "" << "";
    // clang-format on
}

void TestTransfer::identification()
{
    QFETCH(int, mode);
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, band);
    QFETCH(QString, message);
    QFETCH(QString, detail);

    LinkBench b;
    b.radio.memory = demoMemory(2);
    b.radio.model = model;
    b.radio.firmware = firmware;
    b.radio.band = band;
    fillDemoImage(b.state);
    QVERIFY(mode == int(TransferMode::Read) ? b.transfer.runRead() : b.transfer.runWrite());
    QVERIFY(waitFinished(b.prompts));
    QCOMPARE(b.prompts.success, message.isEmpty());
    if (message.isEmpty())
        return;
    QCOMPARE(b.prompts.messages.size(), 1);
    QCOMPARE(b.prompts.messages.first().text, message);
    QCOMPARE(b.prompts.messages.first().kind, Notice::Kind::Warning);
    QCOMPARE(b.prompts.messages.first().detail, detail);
    QCOMPARE(b.requestsStartingWith('W').size(), 0);
    QCOMPARE(b.requestsStartingWith('R').size(), 1); // the password block only
}

// A refused open makes runRead return false straight away, with an error notice and no finished
// signal.
void TestTransfer::portCannotOpen()
{
    LinkBench b;
    b.pair.program().openFilter = [](const LineSettings &) { return false; };
    QVERIFY(!b.transfer.runRead());
    QCOMPARE(b.prompts.messages.size(), 1);
    QCOMPARE(b.prompts.messages.first().text, QStringLiteral("Cannot Open Communication Port."));
    QCOMPARE(b.prompts.messages.first().kind, Notice::Kind::Error);
    QCOMPARE(b.transfer.mode(), TransferMode::None);
    QVERIFY(!b.prompts.done);
}

// Only /fake/5 with handshaking 2 and two stop bits gets answers, so the search has to reach that
// combination.
void TestTransfer::searchFindsRadio()
{
    LinkBench b(15);
    b.radio.memory = demoMemory(2);
    const QStringList ports{"/fake/1", "/fake/2", "/fake/3", "/fake/4", "/fake/5", "/fake/6"};
    b.state.port = ports.first();
    b.transfer.setPortLister([ports] { return ports; });
    QList<LineSettings> opened;
    b.pair.program().openFilter = [&](const LineSettings &s) {
        opened << s;
        return true;
    };
    b.link.answers = [&] {
        const LineSettings s = b.pair.program().settings();
        return s.port == QLatin1String("/fake/5") && s.handshaking == 2 && s.stopBits == 2;
    };
    QVERIFY(b.transfer.runRead());
    QVERIFY(waitFinished(b.prompts, 60000));
    QVERIFY(b.prompts.success);

    // The stored settings first, then every combination of the earlier ports, then port 5 up to (2, 2).
    QList<LineSettings> expected{{"/fake/1", 0, 1}};
    // For each port, stop bits 1 then 2, handshaking 0 to 3 within each; on /fake/5 the search
    // stops at (2, 2). That is 1 + 4 × 8 + 7 = 40 opens, and /fake/6 is never tried.
    for (const QString &port : ports.mid(0, 5))
        for (int stop = 1; stop <= 2; ++stop)
            for (int hs = 0; hs <= 3; ++hs)
                if (!(port == QLatin1String("/fake/5") && (stop == 2 && hs > 2)))
                    expected << LineSettings{port, hs, stop};
    QCOMPARE(opened.size(), expected.size());
    for (int i = 0; i < opened.size(); ++i) {
        QCOMPARE(opened[i].port, expected[i].port);
        QCOMPARE(opened[i].handshaking, expected[i].handshaking);
        QCOMPARE(opened[i].stopBits, expected[i].stopBits);
    }
    QCOMPARE(b.state.port, QStringLiteral("/fake/5"));
    QCOMPARE(b.state.handshaking, 2);
    QCOMPARE(b.state.stopBits, 2);
    // Saved as soon as found.
    ProgramState reloaded;
    reloaded.configDir = b.state.configDir;
    reloaded.appDir = b.state.appDir;
    loadSetup(reloaded);
    QCOMPARE(reloaded.port, QStringLiteral("/fake/5"));
    QCOMPARE(reloaded.handshaking, 2);
    QCOMPARE(reloaded.stopBits, 2);
    QCOMPARE(b.prompts.portsSaved, 1);
    QCOMPARE(b.prompts.captions, QStringList{b.state.text(txt::SearchCaption)});
    QCOMPARE(b.prompts.restoredCaptions, 1);
    QCOMPARE(b.prompts.retryQuestions, 0);
}

// /fake/1 answers with every setting, but as the wrong model, so the search tries every
// combination and then opens the first one that reached the radio once more.
void TestTransfer::searchSettlesOnCandidate()
{
    LinkBench b(15);
    b.radio.memory = demoMemory(2);
    b.radio.model = QStringLiteral("ZEPHB");
    b.state.port = QStringLiteral("/fake/0"); // opens, but nothing answers there
    const QStringList ports{"/fake/1", "/fake/2"};
    b.transfer.setPortLister([ports] { return ports; });
    QList<LineSettings> opened;
    b.pair.program().openFilter = [&](const LineSettings &s) {
        opened << s;
        return true;
    };
    b.link.answers = [&] { return b.pair.program().settings().port == QLatin1String("/fake/1"); };
    QVERIFY(b.transfer.runRead());
    QVERIFY(waitFinished(b.prompts, 60000));
    QVERIFY(!b.prompts.success);
    QCOMPARE(b.prompts.messageTexts(), QStringList{QStringLiteral("Model type is wrong!")});
    // Every combination was tried, then the first port with the settings that reached the radio.
    QCOMPARE(opened.size(), 1 + 16 + 1);
    QCOMPARE(opened.last().port, QStringLiteral("/fake/1"));
    QCOMPARE(opened.last().handshaking, 0);
    QCOMPARE(opened.last().stopBits, 1);
    QCOMPARE(b.state.port, QStringLiteral("/fake/1"));
}

void TestTransfer::searchWithNoPorts()
{
    // Without any port to try, the transfer ends as failed through the retry question.
    LinkBench b;
    b.transfer.setPortLister([] { return QStringList(); });
    b.radio.faults.ignoreHandshakes = 100;
    // One Retry, then Cancel: two questions, each after three unanswered handshakes, and a search
    // caption shown and restored each time although the port list is empty.
    b.prompts.retryAnswers = 1;
    QVERIFY(b.transfer.runRead());
    QVERIFY(waitFinished(b.prompts));
    QVERIFY(!b.prompts.success);
    QCOMPARE(b.prompts.retryQuestions, 2);
    QCOMPARE(b.handshakes(), 6); // three before each question
    QCOMPARE(b.prompts.captions.size(), 2);
    QCOMPARE(b.prompts.restoredCaptions, 2);
}

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
