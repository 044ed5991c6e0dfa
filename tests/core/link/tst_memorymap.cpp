// The conversions between the working image and the radio's memory, both ways.
#include "link/MemoryMap.h"

#include "channels/Codecs.h"
#include "data/Bands.h"
#include "data/Document.h"

#include <QtTest>

using namespace veltramo;

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QByteArray blank() { return QByteArray(kRadioMemorySize, char(0xFF)); }

ChannelRecord &addChannel(RadioImage &img, int n, const char *rx, const char *tx)
{
    ChannelRecord &c = img.channels[img.channelCount++];
    c = ChannelRecord{};
    c.channelNo = qint16(n);
    c.marker = 1;
    c.rxFreq.write(QByteArray(rx));
    c.txFreq.write(QByteArray(tx));
    c.decodeTone.write(QByteArray(kNoTone));
    c.encodeTone.write(QByteArray(kNoTone));
    return c;
}

// An image that exercises every rule of the map at least once.
void richImage(ProgramState &s)
{
    s.bandText = QString::fromLatin1(kBand446);
    s.UpdateBandLimits();
    applyImageDefaults(s);
    RadioImage &img = s.working;
    img.channelCount = 0;
    ChannelRecord &vfo = addChannel(img, 0, "446006250", "445006250");
    vfo.scanAdd = 0;
    ChannelRecord &c1 = addChannel(img, 1, "44600625", "44650000"); // 8 digits in 10 Hz units
    c1.decodeTone.write(QByteArrayLiteral("0108"));
    c1.encodeTone.write(QByteArrayLiteral("0310"));
    c1.spacing = 1;
    c1.txPower = 1;
    c1.busyLock = 2;
    c1.pttId = 3;
    c1.scanAdd = 1;
    ChannelRecord &c31 = addChannel(img, 31, "446100000", kNoFrequency); // no TX, second page
    c31.scanAdd = 0;
    c31.decodeTone.write(QByteArrayLiteral("0205"));
    addChannel(img, 100, "446993750", "446993750").scanAdd = 1;
    addChannel(img, 101, "446500000", "446500000"); // the radio has no slot for it

    img.model.name.write(QByteArrayLiteral("ZEPHA"));
    img.model.bandCode = 3;
    img.autodialCount = 2;
    img.autodial[0] = AutodialEntry{9, {}};
    img.autodial[0].code.write(QByteArrayLiteral("0123456789ABCDEF"));
    img.autodial[1] = AutodialEntry{2, {}};
    img.autodial[1].code.write(QByteArrayLiteral("12E"));
    img.message.line1.write(QByteArrayLiteral("HELLO"));
    img.message.line2.setRaw(QByteArrayLiteral("FLEET 7   ")); // blank-padded, no NUL
    img.callCode.write(QByteArrayLiteral("5550100"));
    img.dtmf.DtmfBotCode.write(QByteArrayLiteral("1F"));
    img.dtmf.DtmfEotCode.write(QByteArray());
    img.dtmf.FirstDigitDelay = 60;
    img.dtmf.DtmfSpeed = 2;
    img.option.TotTime = 7;
    img.option.SqlLevel = 6;
    img.option.BandExt = 1;
    img.keys.key = {3, 5, 7, 2};
    img.powerSelect = 0;
    img.broadcastPresets.fill(88.8);
    img.broadcastPresets[1] = 87.45; // below the band: FF FF
    img.broadcastPresets[2] = 108.0;
    img.broadcastPresets[3] = 87.525; // c = 8752 (half to even), v = round(0.4) = 0
    img.broadcastPresets[4] = 0;      // an emptied box
    img.broadcastMode = 1;
    img.broadcastEnable = 1;
}

} // namespace

class TestMemoryMap : public QObject {
    Q_OBJECT
private slots:
    void channelAddresses_data();
    void channelAddresses();
    void wireFrequency_data();
    void wireFrequency();
    void writeConversion();
    void writeCleansTexts();
    void powerSelectOnlyIn446();
    void roundTrip();
    void readEdges();
    void readRangeChecks_data();
    void readRangeChecks();
    void embInfoConversion();
    void testDataBlock();
    void passwordOfReply_data();
    void passwordOfReply();
};

void TestMemoryMap::channelAddresses_data()
{
    // clang-format off
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("address");
    QTest::newRow("VFO") << 0 << 0x08B0;
    QTest::newRow("1") << 1 << 0x0010;
    QTest::newRow("30, last of page 0") << 30 << 0x01E0;
    QTest::newRow("31, first of page 1") << 31 << 0x0210;
    QTest::newRow("100") << 100 << 0x06A0;
    QTest::newRow("101") << 101 << -1;
    QTest::newRow("negative") << -1 << -1;
    // clang-format on
}

void TestMemoryMap::channelAddresses()
{
    QFETCH(int, channel);
    QFETCH(int, address);
    QCOMPARE(channelAddress(channel), address);
}

void TestMemoryMap::wireFrequency_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<quint32>("wire");
    QTest::newRow("9 digits in Hz") << QByteArray("446006250") << quint32(446006250);
    QTest::newRow("8 digits get a 0") << QByteArray("44600625") << quint32(446006250);
    QTest::newRow("empty") << QByteArray() << 0xFFFFFFFFu;
    QTest::newRow("nine F") << QByteArray("FFFFFFFFF") << 0xFFFFFFFFu;
    QTest::newRow("not digits") << QByteArray("4460x6250") << 0xFFFFFFFFu;
    // clang-format on
}

void TestMemoryMap::wireFrequency()
{
    QFETCH(QByteArray, digits);
    QFETCH(quint32, wire);
    QCOMPARE(frequencyToWire(digits), wire);
    if (wire != 0xFFFFFFFFu)
        QCOMPARE(frequencyFromWire(wire), QStringLiteral("446006250"));
    else
        QCOMPARE(frequencyFromWire(wire), QStringLiteral("FFFFFFFFF"));
}

void TestMemoryMap::writeConversion()
{
    ProgramState s;
    richImage(s);
    QByteArray m = blank();
    WriteConversion(s, m);

    // VFO: entry, offset with its sign bit, scan-add byte.
    QCOMPARE(m.mid(0x08B0, 4), bytes({0x1A, 0x95, 0x83, 0xEA}));
    QCOMPARE(m.mid(0x08C0, 4), bytes({0x80, 0x0F, 0x42, 0x40}));
    QCOMPARE(m.at(0x08C4), char(0));
    // Channel 1: frequencies, tones, bits of A+12, PTT ID, the two FF bytes.
    QCOMPARE(m.mid(0x0010, 16),
             bytes({0x1A, 0x95, 0x83, 0xEA, 0x1A, 0x9D, 0x0C, 0xA0, 0x01, 0x08, 0x03, 0x10, 0x46, 0x03, 0xFF, 0xFF}));
    // Channel 31 on the second page: no TX, a decode tone, no encode tone (00 00).
    QCOMPARE(m.mid(0x0210 + 4, 8), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x05, 0x00, 0x00}));
    // Bitmaps: present 1, 31, 100; scan-add only 1 and 100 (101 is never written).
    QByteArray present(16, '\0'), scan(16, '\0');
    present[0] = 0x01;
    present[3] = 0x40;
    present[12] = 0x08;
    scan[0] = 0x01;
    scan[12] = 0x08;
    QCOMPARE(m.mid(0x0880, 16), present);
    QCOMPARE(m.mid(0x0890, 16), scan);
    // Model record beyond the written range.
    QCOMPARE(m.mid(0x0A51, 6), QByteArray("ZEPHA\x03", 6));
    // Autodial by its own memory number; digit values and FFh after the end.
    QCOMPARE(m.mid(0x0900 + 8 * 16, 16), bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(m.mid(0x0910, 4), bytes({1, 2, 14, 0xFF}));
    QCOMPARE(m.mid(0x0920, 16), QByteArray(16, char(0xFF)));
    // DTMF codes.
    QCOMPARE(m.mid(0x08F0, 8), bytes({5, 5, 5, 0, 1, 0, 0, 0xFF}));
    QCOMPARE(m.mid(0x0990, 3), bytes({1, 15, 0xFF}));
    QCOMPARE(m.mid(0x09A0, 16), QByteArray(16, char(0xFF)));
    // Messages: text then FFh.
    QCOMPARE(m.mid(0x0A10, 6), QByteArray("HELLO\xFF"));
    QCOMPARE(m.mid(0x0A30, 8), QByteArray("FLEET 7\xFF"));
    QCOMPARE(m.mid(0x0A30 + 7, 25), QByteArray(25, char(0xFF)));
    // Single bytes.
    QCOMPARE(quint8(m.at(0x08A0)), quint8(7));
    QCOMPARE(quint8(m.at(0x08A4)), quint8(6));
    QCOMPARE(quint8(m.at(0x08CC)), quint8(1));
    QCOMPARE(m.mid(0x08D0, 4), bytes({3, 5, 7, 0xFF})); // key 4 is not exchanged
    QCOMPARE(quint8(m.at(0x08E0)), quint8(2));
    QCOMPARE(quint8(m.at(0x08E1)), quint8(60));
    QCOMPARE(m.at(0x08A8), char(0xFF)); // not in the map
    // Broadcast presets: 88.8 -> 00 1A, 87.45 -> FF FF, 108 -> 01 9A, 87.525 -> 00 00, 0 -> FF FF.
    QCOMPARE(m.mid(0x09B0, 10), bytes({0x00, 0x1A, 0xFF, 0xFF, 0x01, 0x9A, 0x00, 0x00, 0xFF, 0xFF}));
    QCOMPARE(m.mid(0x09D8, 2), bytes({1, 1}));
    // Regions the map does not cover stay FFh.
    QCOMPARE(m.mid(0x0000, 16), QByteArray(16, char(0xFF)));
    QCOMPARE(m.mid(0x0A5E, 0x1000 - 0x0A5E), blank().mid(0x0A5E));
}

void TestMemoryMap::writeCleansTexts()
{
    ProgramState s;
    richImage(s);
    const RadioImage before = s.working;
    QByteArray m = blank();
    WriteConversion(s, m);
    const RadioImage &w = s.working;
    // Cut at the NUL, padded with blanks: no NUL left in the fields the write reads.
    QCOMPARE(w.message.line1.raw(), QByteArray("HELLO").leftJustified(32, ' '));
    QCOMPARE(w.callCode.raw(), QByteArray("5550100").leftJustified(16, ' '));
    QCOMPARE(w.autodial[1].code.raw(), QByteArray("12E").leftJustified(16, ' '));
    QCOMPARE(w.model.name.raw(), QByteArray("ZEPHA"));
    // Nothing else changes.
    RadioImage rest = w;
    rest.message = before.message;
    rest.callCode = before.callCode;
    rest.autodial = before.autodial;
    rest.dtmf.DtmfBotCode = before.dtmf.DtmfBotCode;
    rest.dtmf.DtmfEotCode = before.dtmf.DtmfEotCode;
    QCOMPARE(rest, before);
}

void TestMemoryMap::powerSelectOnlyIn446()
{
    ProgramState s;
    richImage(s);
    QByteArray m = blank();
    WriteConversion(s, m);
    QCOMPARE(quint8(m.at(0x08AC)), quint8(0)); // its own value in "446 - 447 MHz"
    s.bandText = QString::fromLatin1(kBand400);
    WriteConversion(s, m);
    QCOMPARE(quint8(m.at(0x08AC)), quint8(1)); // 1 in every other band
}

void TestMemoryMap::roundTrip()
{
    ProgramState s;
    richImage(s);
    QByteArray m = blank();
    WriteConversion(s, m);

    ProgramState r;
    ReadConversion(m, r);
    const RadioImage &a = s.working, &b = r.working;
    QCOMPARE(b.channelCount, qint16(4)); // 101 is not there
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(b.channels[i].channelNo, a.channels[i].channelNo);
        QCOMPARE(frequencyToWire(b.channels[i].rxFreq.read()), frequencyToWire(a.channels[i].rxFreq.read()));
        QCOMPARE(frequencyToWire(b.channels[i].txFreq.read()), frequencyToWire(a.channels[i].txFreq.read()));
        QCOMPARE(b.channels[i].decodeTone.read(), a.channels[i].decodeTone.read());
        QCOMPARE(b.channels[i].encodeTone.read(), a.channels[i].encodeTone.read());
        QCOMPARE(b.channels[i].spacing, a.channels[i].spacing);
        QCOMPARE(b.channels[i].txPower, a.channels[i].txPower);
        QCOMPARE(b.channels[i].busyLock, a.channels[i].busyLock);
        QCOMPARE(b.channels[i].pttId, a.channels[i].pttId);
        QCOMPARE(b.channels[i].scanAdd, a.channels[i].scanAdd);
        QCOMPARE(b.channels[i].marker, qint16(1));
    }
    QCOMPARE(b.channels[0].txFreq.read(), QByteArray("445006250"));
    QCOMPARE(b.channels[2].txFreq.read(), QByteArray("FFFFFFFFF"));
    QCOMPARE(b.model.name.raw(), QByteArray("ZEPHA"));
    QCOMPARE(b.model.bandCode, qint16(3));
    QCOMPARE(r.bandText, QString::fromLatin1(kBand446));
    QCOMPARE(r.lowLimit, 446.0);
    // Autodial comes back in memory order.
    QCOMPARE(b.autodialCount, qint16(2));
    QCOMPARE(b.autodial[0].memoryNo, qint16(2));
    QCOMPARE(b.autodial[0].code.text(), QStringLiteral("12E"));
    QCOMPARE(b.autodial[1].memoryNo, qint16(9));
    QCOMPARE(b.autodial[1].code.text(), QStringLiteral("0123456789ABCDEF"));
    QCOMPARE(b.message.line1.raw(), QByteArray("HELLO\0", 6).leftJustified(32, ' '));
    QCOMPARE(b.message.line2.text(), QStringLiteral("FLEET 7"));
    QCOMPARE(b.callCode.text(), QStringLiteral("5550100"));
    QCOMPARE(b.dtmf.DtmfBotCode.text(), QStringLiteral("1F"));
    QCOMPARE(b.dtmf.DtmfEotCode.text(), QString());
    QCOMPARE(b.option.TotTime, qint16(7));
    QCOMPARE(b.option.SqlLevel, qint16(6));
    QCOMPARE(b.option.BandExt, qint16(1));
    QCOMPARE(b.option.VoxLevel, a.option.VoxLevel);
    QCOMPARE(b.option.StepIndex, a.option.StepIndex);
    QCOMPARE(b.option.SimKey, a.option.SimKey);
    QCOMPARE(b.option.VoicePrompt, a.option.VoicePrompt);
    QCOMPARE(b.option.BotCode, ProgramState().working.option.BotCode); // not in the radio
    QCOMPARE(b.keys.key[0], qint16(3));
    QCOMPARE(b.keys.key[2], qint16(7));
    QCOMPARE(b.dtmf.FirstDigitDelay, qint16(60));
    QCOMPARE(b.powerSelect, qint16(0));
    QCOMPARE(b.broadcastPresets[0], 88.8);
    QCOMPARE(b.broadcastPresets[2], 108.0);
    QCOMPARE(b.broadcastPresets[3], 87.5);
    QCOMPARE(b.broadcastPresets[1], 3364.25); // FF FF
    QCOMPARE(b.broadcastMode, qint16(1));
    QCOMPARE(b.broadcastEnable, qint16(1));
}

void TestMemoryMap::readEdges()
{
    QByteArray m = blank();
    m.replace(0x0880, 32, QByteArray(32, '\0'));
    // Channel 5 is marked, but its receive frequency is FFFFFFFFh: it is not created.
    m[0x0880] = char(0x10 | 0x04);
    m.replace(channelAddress(3), 8, bytes({0x1A, 0x95, 0x83, 0xEA, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Receive frequency 0: not created either.
    m[0x0881] = char(0x01); // channel 9
    m.replace(channelAddress(9), 4, bytes({0, 0, 0, 0}));
    // VFO: receive 446006250, offset 80 0F 42 40.
    m.replace(0x08B0, 4, bytes({0x1A, 0x95, 0x83, 0xEA}));
    m.replace(0x08C0, 4, bytes({0x80, 0x0F, 0x42, 0x40}));
    m[0x08C4] = char(7);                    // not 0 or 1: taken as 1
    m[channelAddress(3) + 8] = char(0x04);  // tone type above 3: none
    m[channelAddress(3) + 12] = char(0x47); // busy lockout 3 becomes 2
    m[channelAddress(3) + 13] = char(9);    // PTT ID above 3 becomes 0
    m[0x08E1] = char(30);                   // first-digit delay 150 ms reads back as 100 ms

    ProgramState s;
    s.working.channels[1].optSignal = 2; // a field the radio does not keep
    ReadConversion(m, s);
    const RadioImage &img = s.working;
    QCOMPARE(img.channelCount, qint16(2));
    QCOMPARE(img.channels[0].channelNo, qint16(0));
    QCOMPARE(img.channels[0].txFreq.read(), QByteArray("445006250"));
    QCOMPARE(img.channels[0].scanAdd, qint16(1));
    QCOMPARE(img.channels[1].channelNo, qint16(3));
    QCOMPARE(img.channels[1].txFreq.read(), QByteArray("FFFFFFFFF"));
    QCOMPARE(img.channels[1].decodeTone.read(), QByteArray("FFFF"));
    QCOMPARE(img.channels[1].encodeTone.read(), QByteArray("FFFF"));
    QCOMPARE(img.channels[1].busyLock, qint16(2));
    QCOMPARE(img.channels[1].txPower, qint16(1));
    QCOMPARE(img.channels[1].spacing, qint16(1));
    QCOMPARE(img.channels[1].pttId, qint16(0));
    QCOMPARE(img.channels[1].optSignal, qint16(2));
    QCOMPARE(img.dtmf.FirstDigitDelay, qint16(20));
    QCOMPARE(img.broadcastPresets[0], 3364.25);
    QCOMPARE(img.broadcastEnable, qint16(1)); // FFh becomes 1
    QCOMPARE(img.autodialCount, qint16(0));
    QCOMPARE(img.message.line1.text(), QString());
    // An FFh model byte reads as NUL.
    QCOMPARE(img.model.name.raw(), QByteArray(5, '\0'));
    QCOMPARE(s.bandText, QString::fromLatin1(kBand400)); // band byte FFh
}

void TestMemoryMap::readRangeChecks_data()
{
    // clang-format off
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("fieldOffset"); // offset into OptionBlock, or 1000+k for key k, 2000+k for DtmfBlock+k

    QTest::newRow("08A0 TOT at max") << 0x08A0 << 10 << 10 << 6;
    QTest::newRow("08A0 TOT above") << 0x08A0 << 11 << 2 << 6;
    QTest::newRow("08A2 voice above") << 0x08A2 << 2 << 1 << 20;
    QTest::newRow("08A3 rekey above") << 0x08A3 << 61 << 0 << 30;
    QTest::newRow("08A4 squelch above") << 0x08A4 << 10 << 4 << 0;
    QTest::newRow("08CC band extension") << 0x08CC << 2 << 0 << 94;
    QTest::newRow("08CF sim key above") << 0x08CF << 4 << 3 << 18;
    QTest::newRow("08D1 key 2 above") << 0x08D1 << 8 << 0 << 1001;
    QTest::newRow("08E1 201") << 0x08E1 << 201 << 0 << 2004;
    QTest::newRow("08E1 200") << 0x08E1 << 200 << 200 << 2004;
    QTest::newRow("08E1 59") << 0x08E1 << 59 << 40 << 2004;
    QTest::newRow("08E2 D code above") << 0x08E2 << 17 << 0 << 2008;
    QTest::newRow("08E4 side tone above") << 0x08E4 << 5 << 1 << 2010;
    // clang-format on
}

void TestMemoryMap::readRangeChecks()
{
    QFETCH(int, address);
    QFETCH(int, byte);
    QFETCH(int, expected);
    QFETCH(int, fieldOffset);
    QByteArray m = blank();
    m[address] = char(byte);
    ProgramState s;
    ReadConversion(m, s);
    const RadioImage &img = s.working;
    qint16 value = 0;
    if (fieldOffset >= 2000)
        value = *reinterpret_cast<const qint16 *>(reinterpret_cast<const char *>(&img.dtmf) + fieldOffset - 2000);
    else if (fieldOffset >= 1000)
        value = img.keys.key[fieldOffset - 1000];
    else
        value = *reinterpret_cast<const qint16 *>(reinterpret_cast<const char *>(&img.option) + fieldOffset);
    QCOMPARE(int(value), expected);
}

void TestMemoryMap::embInfoConversion()
{
    QByteArray m = blank();
    m[0x0A80] = char(0x12); // flags 1 and 4
    m.replace(0x0A81, 5, "ZEPHA");
    m[0x0A86] = char(2);
    m.replace(0x0A88, 4, "0595");
    m.replace(0x0A90, 16, QByteArray("SN-1  \0junk", 11).leftJustified(16, char(0xFF)));
    m.replace(0x0AB0, 8, "03-1-E-1");
    m.replace(0x0AB8, 8, "001A1234"); // the password behind it is not part of the record
    m.replace(0x0B10, 3, "ok ");
    EmbInfoRec rec;
    CapabilityFlags flags{1, 0, 0, 0, 0};
    rec.EmgVersion = QStringLiteral("V2.01");
    EmbInfoConversion(m, rec, flags);
    QCOMPARE(flags, (CapabilityFlags{1, 1, 0, 0, 1}));
    QCOMPARE(rec.EmgModel, QStringLiteral("ZEPHA"));
    QCOMPARE(rec.EmgBandCode, qint16(2));
    QCOMPARE(rec.EmgAreaCode, QStringLiteral("0595"));
    QCOMPARE(rec.EmgSerial.text(), QStringLiteral("SN-1"));
    QCOMPARE(rec.EmgBatch.raw(), QByteArray("03-1-E-1"));
    QCOMPARE(rec.EmgCustomerCode.raw(), QByteArray("001A"));
    QCOMPARE(rec.EmgMaintainNote.text(), QStringLiteral("ok"));
    QCOMPARE(rec.EmgSeller.text(), QString());         // all FFh
    QCOMPARE(rec.EmgVersion, QStringLiteral("V2.01")); // not in the radio

    // A set flag stays set whatever the radio says, also one that a settings file holds as 2;
    // bits 5 to 7 of the byte name no flag.
    flags = {0, 2, 0, 0, 1};
    mergeWrittenFlags(flags, 0xE8);
    QCOMPARE(flags, (CapabilityFlags{0, 2, 0, 1, 1}));
    mergeWrittenFlags(flags, 0x00);
    QCOMPARE(flags, (CapabilityFlags{0, 2, 0, 1, 1}));

    // Back into memory and out again: the same record, the password bytes untouched.
    QByteArray again = blank();
    EmbInfoToMemory(rec, 0x13, again);
    QCOMPARE(again.mid(0x0ABC, 4), QByteArray(4, char(0xFF)));
    QCOMPARE(quint8(again.at(0x0A80)), quint8(0x13));
    EmbInfoRec back;
    CapabilityFlags backFlags{};
    back.EmgVersion = rec.EmgVersion;
    EmbInfoConversion(again, back, backFlags);
    QCOMPARE(back, rec);
    QCOMPARE(backFlags, (CapabilityFlags{1, 1, 0, 0, 1}));
}

void TestMemoryMap::testDataBlock()
{
    const TestData d{1, 2, 3, 4, 5, 1000, 7, 8, 1024, 10, 11, 12, 13, 255, 0, 0};
    const QByteArray b = encodeTestDataBlock(d);
    QCOMPARE(b, bytes({1, 2, 3, 4, 5, 0x03, 0xE8, 7, 8, 0x04, 0x00, 10, 11, 12, 13, 255}));
    QCOMPARE(decodeTestDataBlock(b), d);
    // A reply that ends early gives 0 for the missing bytes.
    const TestData shortened = decodeTestDataBlock(b.left(6));
    QCOMPARE(shortened[5], qint16(0x0300));
    QCOMPARE(shortened[13], qint16(0));
}

void TestMemoryMap::passwordOfReply_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("text");
    QTest::newRow("four") << QByteArray("1234") << "1234";
    QTest::newRow("two then FF") << QByteArray("AB\xFF\xFF", 4) << "AB";
    QTest::newRow("first 00") << QByteArray("\0AB", 4) << "";
    QTest::newRow("trailing blank") << QByteArray("AB \xFF", 4) << "AB";
    // clang-format on
}

void TestMemoryMap::passwordOfReply()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, text);
    QByteArray reply = bytes({0x57, 0x0A, 0xB0, 0x10}) + QByteArray(12, 'x') + password;
    QCOMPARE(veltramo::passwordOfReply(reply), text);
}

QTEST_MAIN(TestMemoryMap)
#include "tst_memorymap.moc"
