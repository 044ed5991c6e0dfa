/*
 * Pins the 8535-byte radio image layout by serialising images with one field poked and checking
 * exactly which bytes change, then reading them back. The FixedText cases fix how texts are padded
 * on write and trimmed on read. The JSON view relies on those rules to decide when it must also
 * show a field's stored bytes. A seeded random image goes through openDocument and saveDocumentAs
 * twice to show that bytes behind the counts survive. The slot finders are checked for searching
 * only counted slots and for their differing not-found results.
 */
#include "data/ImageJson.h"
#include "data/RadioImage.h"
#include "data/StateFixture.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

using Poke = void (*)(RadioImage &);
// Registering the function-pointer type lets QFETCH carry one poke per data row; only captureless
// lambdas convert to Poke, so the rows must not capture anything.
Q_DECLARE_METATYPE(Poke)

namespace {

// Builds the little-endian bytes the serialiser is expected to write for a 16-bit field; le32 and
// le64 do the same for 32-bit and double fields.
QByteArray le16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The double's bit pattern is copied into an integer first, so the eight bytes are its raw bits in
// little-endian order, which is how presets are compared.
QByteArray le64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// Every byte of the image set from a fixed seed, then counts and model made valid and presets finite,
// so that slots behind the counts, NULs inside texts and odd padding are all present.
QByteArray noisyImageBytes()
{
    // A fixed seed makes the image, and so any failure, the same on every run.
    QRandomGenerator gen(20261213);
    QByteArray b(kImageSize, '\0');
    for (char &c : b)
        c = char(gen.bounded(256));
    // The fixed values go to offsets that the fieldOffsets rows establish: channel count at 0,
    // model name at 7484, band code at 7489, autodial count at 7705, test-frequency count at 7869
    // and fleet count at 8287.
    auto put16 = [&](int at, qint16 v) { qToLittleEndian(v, b.data() + at); };
    put16(0, 5);
    b.replace(7484, 5, "ZEPHA");
    put16(7489, 1);
    put16(7705, 3);
    put16(7869, 16);
    put16(8287, 0);
    // Presets sit 8 bytes apart from 8353; slot i gets 87.5 + 0.05 i, so slot 19 holds 88.45,
    // inside the broadcast range the feature rules use.
    for (int i = 0; i < kBroadcastPresets; ++i)
        b.replace(8353 + 8 * i, 8, le64(87.5 + 0.05 * i));
    return b;
}

} // namespace

class TestRadioImage : public QObject {
    Q_OBJECT

private slots:
    // One byte short or one byte long is refused, while an all-zero buffer of exactly the right
    // size is accepted.
    void serialisedSizeIsExact()
    {
        QCOMPARE(serialize(RadioImage{}).size(), 8535);
        QVERIFY(!deserialize(QByteArray(8534, '\0')));
        QVERIFY(!deserialize(QByteArray(8536, '\0')));
        QVERIFY(deserialize(QByteArray(8535, '\0')));
    }

    // A distinctive value written into one field appears at its offset and nowhere else.
    void fieldOffsets_data()
    {
        // clang-format off
        QTest::addColumn<Poke>("poke");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Offsets are written as block start plus field offset. Channel slots are 58 bytes from
        // offset 2, so slot 128's talk-around at 2 + 58*128 + 56 ends at 7484, where the model
        // name begins.
        QTest::newRow("ChannelCount") << Poke([](RadioImage &i) { i.channelCount = 0x1234; }) << 0 << le16(0x1234);
        QTest::newRow("slot 0 number") << Poke([](RadioImage &i) { i.channels[0].channelNo = 77; }) << 2 << le16(77);
        QTest::newRow("slot 3 TX text") << Poke([](RadioImage &i) { i.channels[3].txFreq.writeNoNul(QByteArray("123456789")); })
                                        << 2 + 58 * 3 + 13 << QByteArray("123456789");
        QTest::newRow("slot 0 encode tone") << Poke([](RadioImage &i) { i.channels[0].encodeTone.write(QByteArray("0373")); })
                                            << 2 + 30 << QByteArray("0373");
        QTest::newRow("slot 5 busy lock-out") << Poke([](RadioImage &i) { i.channels[5].busyLock = -2; }) << 2 + 58 * 5 + 38
                                              << le16(-2);
        QTest::newRow("slot 128 talk around") << Poke([](RadioImage &i) { i.channels[128].talkAround = 0x0102; })
                                              << 2 + 58 * 128 + 56 << le16(0x0102);
        QTest::newRow("model name") << Poke([](RadioImage &i) { i.model.name.write(QByteArray("ABCDE")); }) << 7484
                                    << QByteArray("ABCDE");
        QTest::newRow("band code") << Poke([](RadioImage &i) { i.model.bandCode = 3; }) << 7489 << le16(3);
        // The option block runs from 7491 up to the keys at 7587; BandExt at +94 is its last
        // 16-bit field.
        QTest::newRow("option +0") << Poke([](RadioImage &i) { i.option.SqlLevel = 9; }) << 7491 << le16(9);
        QTest::newRow("option +46") << Poke([](RadioImage &i) { i.option.PttIdMode = 0x4321; }) << 7491 + 46 << le16(0x4321);
        // write pads a shorter text with one NUL and then blanks, so the whole 16-byte field is
        // expected, not just the five digits.
        QTest::newRow("option text +48") << Poke([](RadioImage &i) { i.option.BotCode.write(QByteArray("12345")); }) << 7491 + 48
                                         << QByteArray("12345\0          ", 16);
        QTest::newRow("option text +64") << Poke([](RadioImage &i) { i.option.EotCode.write(QByteArray("9")); }) << 7491 + 64
                                         << QByteArray("9\0              ", 16);
        QTest::newRow("option +94") << Poke([](RadioImage &i) { i.option.BandExt = 1; }) << 7491 + 94 << le16(1);
        // Keys are 16-bit, so key[3], shown as key 4, lies 6 bytes into the key block.
        QTest::newRow("key 4") << Poke([](RadioImage &i) { i.keys.key[3] = 6; }) << 7587 + 6 << le16(6);
        QTest::newRow("scan +12") << Poke([](RadioImage &i) { i.scan.txDwell = 50; }) << 7595 + 12 << le16(50);
        // writeNoNul pads with blanks only; three digits and seven blanks fill the 10-byte ID
        // code.
        QTest::newRow("dtmf text +12") << Poke([](RadioImage &i) { i.dtmf.IdCode.writeNoNul(QByteArray("000")); }) << 7609 + 12
                                       << QByteArray("000       ");
        QTest::newRow("dtmf +30") << Poke([](RadioImage &i) { i.dtmf.ClearTranspond = 7; }) << 7609 + 30 << le16(7);
        QTest::newRow("dtmf +44") << Poke([](RadioImage &i) { i.dtmf.DtmfPttId = 3; }) << 7609 + 44 << le16(3);
        QTest::newRow("dtmf text +62") << Poke([](RadioImage &i) { i.dtmf.DtmfEotCode.write(QByteArray("0123456789ABCDEF")); })
                                       << 7609 + 62 << QByteArray("0123456789ABCDEF");
        // OwnId and MsgModeTimer are 32-bit fields; the negative timer is expected as its
        // two's-complement bytes.
        QTest::newRow("fleet own ID i32") << Poke([](RadioImage &i) { i.fleetSync.OwnId = 0x01020304; }) << 7687 + 2
                                          << le32(0x01020304);
        QTest::newRow("fleet +12 i32") << Poke([](RadioImage &i) { i.fleetSync.MsgModeTimer = -5; }) << 7687 + 12 << le32(-5);
        QTest::newRow("fleet +16") << Poke([](RadioImage &i) { i.fleetSync.PttIdSideTone = 1; }) << 7687 + 16 << le16(1);
        QTest::newRow("AutodialCount") << Poke([](RadioImage &i) { i.autodialCount = 9; }) << 7705 << le16(9);
        // Autodial slots are 18 bytes from 7707, with the code 2 bytes in; nine slots fill the
        // space up to the test-frequency count at 7869.
        QTest::newRow("autodial slot 9 code") << Poke([](RadioImage &i) { i.autodial[8].code.write(QByteArray("E1F")); })
                                              << 7707 + 18 * 8 + 2 << QByteArray("E1F\0            ", 16);
        QTest::newRow("TestFreqCount") << Poke([](RadioImage &i) { i.testFreqCount = 16; }) << 7869 << le16(16);
        // Test-frequency slots are 22 bytes from 7871; value2 is the last word of slot 16, which
        // ends where the message block starts at 8223.
        QTest::newRow("test slot 16 last word") << Poke([](RadioImage &i) { i.testFreq[15].value2 = 0x7FFF; })
                                                << 7871 + 22 * 15 + 20 << le16(0x7FFF);
        // line2 is the second 32-byte message line: five letters, a NUL and 26 blanks.
        QTest::newRow("message line 2") << Poke([](RadioImage &i) { i.message.line2.write(QByteArray("HELLO")); }) << 8223 + 32
                                        << QByteArray("HELLO\0", 6) + QByteArray(26, ' ');
        QTest::newRow("FleetCount") << Poke([](RadioImage &i) { i.fleetCount = 8; }) << 8287 << le16(8);
        // Fleet slots are 8 bytes from 8289, with the 32-bit id 4 bytes into each.
        QTest::newRow("fleet slot 8 id") << Poke([](RadioImage &i) { i.fleet[7].id = 123456; }) << 8289 + 56 + 4 << le32(123456);
        // Preset 20 is index 19, so it starts 19 * 8 = 152 bytes in.
        QTest::newRow("preset 20") << Poke([](RadioImage &i) { i.broadcastPresets[19] = 107.9; }) << 8353 + 152 << le64(107.9);
        QTest::newRow("BroadcastMode") << Poke([](RadioImage &i) { i.broadcastMode = 2; }) << 8513 << le16(2);
        QTest::newRow("BroadcastEnable") << Poke([](RadioImage &i) { i.broadcastEnable = 1; }) << 8515 << le16(1);
        QTest::newRow("PowerSelect") << Poke([](RadioImage &i) { i.powerSelect = 1; }) << 8517 << le16(1);
        // The call code's 16 bytes at 8519 end at 8535, the image size.
        QTest::newRow("CallCode") << Poke([](RadioImage &i) { i.callCode.write(QByteArray("12E")); }) << 8519
                                  << QByteArray("12E\0            ", 16);
        // clang-format on
    }
    void fieldOffsets()
    {
        QFETCH(Poke, poke);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        // The baseline is a default image serialised, so any byte outside the poked range must
        // equal it.
        const QByteArray blank = serialize(RadioImage{});
        RadioImage img;
        poke(img);
        const QByteArray out = serialize(img);
        QCOMPARE(out.size(), kImageSize);
        QCOMPARE(out.mid(offset, bytes.size()), bytes);
        // Every other byte is compared, so a field written too wide or at a second place is
        // caught, not only a wrong value at the offset.
        for (int i = 0; i < kImageSize; ++i)
            if (i < offset || i >= offset + bytes.size())
                QVERIFY2(out[i] == blank[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        // And back: the field is read from the same place.
        QVERIFY(*deserialize(out) == img);
    }

    void textWrite_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        // nul chooses write when true and writeNoNul when false.
        QTest::addColumn<bool>("nul");
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("exactly N: no NUL") << QByteArray("ABCDE") << true << QByteArray("ABCDE");
        QTest::newRow("shorter: NUL then blanks") << QByteArray("AB") << true << QByteArray("AB\0  ", 5);
        QTest::newRow("empty: NUL then N-1 blanks") << QByteArray() << true << QByteArray("\0    ", 5);
        QTest::newRow("longer: cut") << QByteArray("ABCDEFG") << true << QByteArray("ABCDE");
        QTest::newRow("N-1 keeps its NUL") << QByteArray("ABCD") << true << QByteArray("ABCD\0", 5);
        QTest::newRow("without NUL: blanks") << QByteArray("000") << false << QByteArray("000  ");
        // clang-format on
    }
    void textWrite()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, nul);
        QFETCH(QByteArray, raw);
        // Width 5 keeps every case small; the same rules apply to the 16- and 32-byte fields in
        // fieldOffsets.
        FixedText<5> t;
        if (nul)
            t.write(text);
        else
            t.writeNoNul(text);
        QCOMPARE(t.raw(), raw);
    }

    void textReadBack_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("raw");
        // read stops at the first NUL and keeps everything before it, blanks included; without a
        // NUL only trailing blanks are dropped, and leading ones stay.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("full") << QByteArray("ABCDE") << QByteArray("ABCDE");
        QTest::newRow("trailing blanks") << QByteArray("AB   ") << QByteArray("AB");
        QTest::newRow("leading blank kept") << QByteArray(" AB  ") << QByteArray(" AB");
        QTest::newRow("cut at NUL") << QByteArray("AB\0CD", 5) << QByteArray("AB");
        QTest::newRow("blanks before NUL kept") << QByteArray("A \0  ", 5) << QByteArray("A ");
        QTest::newRow("empty form") << QByteArray("\0    ", 5) << QByteArray();
        QTest::newRow("all NUL") << QByteArray(5, '\0') << QByteArray();
        QTest::newRow("high bytes") << QByteArray("\xC4\xFF   ") << QByteArray("\xC4\xFF");
        // clang-format on
    }
    void textReadBack()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, text);
        FixedText<5> t;
        t.setRaw(raw);
        QCOMPARE(t.read(), text);
        // text() must give back the same bytes through toLatin1, including bytes above 0x7F.
        QCOMPARE(t.text().toLatin1(), text);
    }

    // Slots behind the counts, stale bytes and odd padding survive open and save byte for byte.
    void saveOpenSaveIsByteExact()
    {
        QTemporaryDir dir;
        const QByteArray original = noisyImageBytes();
        const QString a = dir.filePath(QStringLiteral("a.dat"));
        const QString b = dir.filePath(QStringLiteral("b.dat"));
        QVERIFY(writeBytes(a, original));

        ProgramState s;
        QVERIFY(openDocument(s, a));
        // Opening alone must not mark the document modified.
        QVERIFY(IsUnchanged(s));
        // Band code 1, set in noisyImageBytes, is expected to produce this band text.
        QCOMPARE(s.bandText, QStringLiteral("200 - 260 MHz"));
        QVERIFY(saveDocumentAs(s, b));
        QCOMPARE(fileBytes(b), original);

        // A second round from the saved copy changes nothing either.
        ProgramState t;
        // The second round saves over the existing a.dat, so writing onto a file that is already
        // present is covered as well.
        QVERIFY(openDocument(t, b));
        QVERIFY(saveDocumentAs(t, a));
        QCOMPARE(fileBytes(a), original);
    }

    // Texts as they read back; the stored bytes beside them only where writing the value back by the
    // field's rule would give other bytes. Every slot is there, the ones behind the count too.
    void jsonShowsValuesAndStoredBytes()
    {
        RadioImage img;
        // The six raw bytes hold a backslash and '0' as ordinary characters, then a real NUL
        // before C. read stops at that NUL, and writing the text back by the rule would not
        // reproduce the C, so line1Raw must appear.
        img.message.line1.setRaw(QByteArray("A\\0B\0C", 6));
        img.message.line2.write(QByteArrayLiteral("Hi"));
        img.channelCount = 1;
        img.channels[0].channelNo = 42;
        img.channels[1].channelNo = 43;
        const QJsonObject json = imageToJson(img);
        const QJsonObject message = json[QStringLiteral("message")].toObject();
        // The backslash and zero come through as two characters, not as a NUL escape.
        QCOMPARE(message[QStringLiteral("line1")].toString(), QStringLiteral("A\\0B"));
        QCOMPARE(message[QStringLiteral("line1Raw")].toString(),
                 QStringLiteral("415c304200430000000000000000000000000000000000000000000000000000"));
        QCOMPARE(message[QStringLiteral("line2")].toString(), QStringLiteral("Hi"));
        // line2 was stored by write, so its bytes follow from its text and no raw copy is emitted.
        QVERIFY(!message.contains(QStringLiteral("line2Raw")));
        const QJsonArray channels = json[QStringLiteral("channels")].toArray();
        // Slot 1 lies behind the count of 1, yet it still appears with its number.
        QCOMPARE(channels.size(), kChannelSlots);
        QCOMPARE(channels[1][QStringLiteral("channelNo")].toInt(), 43);
        // Spot-checks that option and DTMF fields are exported under their member names.
        for (const char *name : {"SqlLevel", "BotCode", "CallOn", "BandExt"})
            QVERIFY2(json[QStringLiteral("option")].toObject().contains(QLatin1String(name)), name);
        for (const char *name : {"DtmfPttId", "IdCode", "DtmfEotCode"})
            QVERIFY2(json[QStringLiteral("dtmf")].toObject().contains(QLatin1String(name)), name);
    }

    // findAutodialSlot and findFleetSlot return a 1-based slot or 0, while findChannelSlot returns
    // a 0-based index or -1. Only counted slots are searched, so memory 9 in the third autodial
    // slot is not found with a count of 2.
    void slotFinders()
    {
        RadioImage img;
        img.autodialCount = 2;
        img.autodial[0].memoryNo = 4;
        img.autodial[1].memoryNo = 7;
        img.autodial[2].memoryNo = 9; // behind the count
        QCOMPARE(findAutodialSlot(img, 7), 2);
        QCOMPARE(findAutodialSlot(img, 9), 0);
        img.fleetCount = 1;
        img.fleet[0].row = 3;
        QCOMPARE(findFleetSlot(img, 3), 1);
        QCOMPARE(findFleetSlot(img, 4), 0);
        img.channelCount = 0;
        QCOMPARE(findChannelSlot(img, 0), -1);
        img.channelCount = 2;
        img.channels[1].channelNo = 5;
        QCOMPARE(findChannelSlot(img, 5), 1);
        QCOMPARE(findChannelSlot(img, 6), -1);
        // Counts beyond a region never make a finder leave it.
        img.fleetCount = 32000;
        QCOMPARE(findFleetSlot(img, 12345), 0);
        // A negative count is treated as no slots at all.
        img.channelCount = -3;
        QCOMPARE(findChannelSlot(img, 0), -1);
    }
};

QTEST_MAIN(TestRadioImage)
#include "tst_radioimage.moc"
