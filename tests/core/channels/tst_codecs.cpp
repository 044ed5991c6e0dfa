/*
 * Tests the channel text codecs. The frequency part covers parsing, range clamping with an
 * optional notice, snapping to the raster, nine-byte digit storage and reading it back. The tone
 * part covers the mapping between tone codes and captions in English and Chinese. The tests also
 * cover channel naming and lookup, per-field text setters and their side effects on other fields,
 * drop-down choices, typed setters, the Frequency value type, and loading the DCS table from
 * dec.tbl in appDir. Each test builds its own ProgramState, and notices go to a RecordingSink
 * hooked into s.notices.
 */
#include "channels/ChannelTexts.h"
#include "data/StateFixture.h"
#include "shell/Texts.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

class TestCodecs : public QObject {
    Q_OBJECT

private slots:
    // Field 1 is RX and field 2 is TX, as the row names show. message says whether one "Frequency
    // is out of range." notice is expected.
    void checkedFrequency_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("bandExt");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("message");
        QTest::newRow("446.00625 kept") << 3 << 0 << 1 << "446.00625" << "446.006250" << false;
        QTest::newRow("446.00630 snapped") << 3 << 0 << 1 << "446.00630" << "446.006250" << false;
        // Input is rounded to whole Hz before snapping. 440.000124 becomes 440000124 Hz and snaps
        // down to 440.000000, while 440.0001249 becomes 440000125 Hz and stays.
        QTest::newRow("just under a raster point") << 2 << 0 << 1 << "440.000124" << "440.000000" << false;
        QTest::newRow("sub-Hz rounds to the Hz first") << 2 << 0 << 1 << "440.0001249" << "440.000125" << false;
        QTest::newRow("lower edge") << 0 << 0 << 1 << "136" << "136.000000" << false;
        QTest::newRow("below: lower edge") << 0 << 0 << 1 << "135.5" << "136.000000" << true;
        QTest::newRow("480 as RX") << 2 << 0 << 1 << "480" << "480.000000" << false;
        QTest::newRow("480 as TX") << 2 << 0 << 2 << "480" << "480.000000" << false;
        // Up to 520 RX is accepted on band 2 whatever BandExt is. TX stops at 480 unless BandExt
        // is 1, and then it stops at 520.
        QTest::newRow("500 as RX: extended edge") << 2 << 0 << 1 << "500" << "500.000000" << false;
        QTest::newRow("500 as TX without extension") << 2 << 0 << 2 << "500" << "480.000000" << true;
        QTest::newRow("500 as TX with extension") << 2 << 1 << 2 << "500" << "500.000000" << false;
        QTest::newRow("530 as RX: 520") << 2 << 0 << 1 << "530" << "520.000000" << true;
        QTest::newRow("520.0001 as RX") << 2 << 0 << 1 << "520.0001" << "520.000000" << true;
        // BandExt has no effect on band 0: 175 still clamps to 174.
        QTest::newRow("extension only on 400 - 480") << 0 << 1 << 1 << "175" << "174.000000" << true;
        // Input that is not numeric, or is empty, gives the band's lower edge (200.000000 on band
        // 1) together with a notice.
        QTest::newRow("not numeric") << 1 << 0 << 1 << "12a" << "200.000000" << true;
        QTest::newRow("empty") << 1 << 0 << 2 << "" << "200.000000" << true;
        // clang-format on
    }
    void checkedFrequency()
    {
        QFETCH(int, band);
        QFETCH(int, bandExt);
        QFETCH(int, field);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(bool, message);
        ProgramState s;
        setBand(s, band);
        s.working.option.BandExt = qint16(bandExt);
        RecordingSink sink;
        s.notices = &sink;
        // With the last argument true a bad value posts a notice. With false the same result comes
        // back silently.
        QCOMPARE(CheckedFrequencyText(s, input, field, true), expected);
        QCOMPARE(sink.texts, message ? QStringList{"Frequency is out of range."} : QStringList{});
        sink.texts.clear();
        QCOMPARE(CheckedFrequencyText(s, input, field, false), expected);
        QVERIFY(sink.texts.isEmpty());
    }

    // Each row gives the typed text, the digit string it turns into, the nine-byte stored form,
    // and the text read back from storage.
    void frequencyDigits_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("6 decimals") << "446.006250" << "446006250" << QByteArray("446006250") << "446.006250";
        // Five decimals give eight digits, padded with a space to fill nine bytes. When read back
        // they count as 10 Hz units, so 44600625 shows as 446.006250.
        QTest::newRow("5 decimals") << "446.00625" << "44600625" << QByteArray("44600625 ") << "446.006250";
        QTest::newRow("no dot") << "446" << "446" << QByteArray("446      ") << "446.000000";
        // Empty text stores nine spaces and shows as empty.
        QTest::newRow("empty") << "" << "" << QByteArray("         ") << "";
        // clang-format on
    }
    void frequencyDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        ProgramState s;
        setBand(s, 3);
        QCOMPARE(FrequencyDigitsFromText(s, text), digits);
        FixedText<9> field;
        storeFrequencyDigits(field, digits);
        QCOMPARE(field.raw(), stored);
        QCOMPARE(FrequencyTextFromDigits(s, field.text()), shown);
    }

    void storedFrequencyForms()
    {
        ProgramState s;
        setBand(s, 0);
        RecordingSink sink;
        s.notices = &sink;
        // Nine 'F' characters mean no frequency: the text is empty and no notice is posted.
        QCOMPARE(FrequencyTextFromDigits(s, QStringLiteral("FFFFFFFFF")), QString());
        QVERIFY(sink.texts.isEmpty());
        // Stored digits that are not numeric show the band's lower edge (136 on band 0) and post
        // "Not IsNumeric".
        QCOMPARE(FrequencyTextFromDigits(s, QStringLiteral("1x5000000")), QStringLiteral("136.000000"));
        QCOMPARE(sink.texts, QStringList{"Not IsNumeric"});
        // Text that does not parse turns into the lower edge's digits.
        QCOMPARE(FrequencyDigitsFromText(s, QStringLiteral("abc")), QStringLiteral("136000000"));
        QCOMPARE(FrequencyText5(s, 155.0000625, kFieldTx), QStringLiteral("155.00000"));
        FixedText<9> f;
        storeFrequencyDigits(f, QStringLiteral("FFFFFFFFF"));
        // hasFrequency is false for the all-'F' form and for an empty field, and true once real
        // digits are stored.
        QVERIFY(!hasFrequency(f));
        f.write(QByteArray());
        QVERIFY(!hasFrequency(f));
        storeFrequencyDigits(f, QStringLiteral("136000000"));
        QVERIFY(hasFrequency(f));
    }

    // The codes follow the rows: CTCSS is 01xx from 0100 for 67.0 to 0131 for 254.1, normal DCS is
    // 02xx, inverted DCS is 03xx with the same low byte, and None is FFFF.
    void tones_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("first CTCSS") << "67.0" << "0100";
        QTest::newRow("100.0") << "100.0" << "010C";
        QTest::newRow("last CTCSS") << "254.1" << "0131";
        QTest::newRow("first DCS N") << "D017N" << "0200";
        QTest::newRow("D023N") << "D023N" << "0201";
        QTest::newRow("last DCS N") << "D765N" << "0273";
        QTest::newRow("D023I") << "D023I" << "0301";
        QTest::newRow("D765I") << "D765I" << "0373";
        QTest::newRow("None") << "None" << "FFFF";
        // clang-format on
    }
    void tones()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        ProgramState s;
        QCOMPARE(ToneCodeFromText(s, text), code);
        // Each pair must convert both ways.
        QCOMPARE(ToneTextFromCode(s, code), text);
    }

    void toneEdges()
    {
        ProgramState s;
        // The list holds 283 entries: None, then 50 CTCSS tones (1 - 50), then 116 normal DCS
        // codes (51 - 166), then 116 inverted ones (167 - 282).
        const QStringList list = toneList(kEnglish);
        QCOMPARE(list.size(), 283);
        QCOMPARE(list[0], QStringLiteral("None"));
        QCOMPARE(list[50], QStringLiteral("254.1"));
        QCOMPARE(list[51], QStringLiteral("D017N"));
        QCOMPARE(list[167], QStringLiteral("D017I"));
        QCOMPARE(list[282], QStringLiteral("D765I"));
        QCOMPARE(toneList(kChinese)[0], QStringLiteral("无"));
        // Empty text gives an empty code.
        QCOMPARE(ToneCodeFromText(s, QString()), QString());
        // Texts outside the list give no code: the field keeps what it held.
        for (const char *t : {"67.1", "D018N", "D999I", "none", "D017"})
            QVERIFY2(ToneCodeFromText(s, QLatin1String(t)).isEmpty(), t);
        // In Chinese the no-tone caption is 无, and the English "None" no longer matches.
        s.languageIndex = kChinese;
        QCOMPARE(ToneCodeFromText(s, QStringLiteral("无")), QStringLiteral("FFFF"));
        QCOMPARE(ToneTextFromCode(s, QStringLiteral("FFFF")), QStringLiteral("无"));
        QVERIFY(ToneCodeFromText(s, QStringLiteral("None")).isEmpty());
    }

    void channelText()
    {
        // Channel 0 is named VFO and other channels their decimal number.
        QCOMPARE(ChannelText(0), QStringLiteral("VFO"));
        QCOMPARE(ChannelText(100), QStringLiteral("100"));
        ProgramState s;
        // FindChannel returns the slot, or -1 when there is none; a default ProgramState has no
        // channels.
        QCOMPARE(FindChannel(s, 0), -1); // empty table
        resetForBand(s, 2);
        QCOMPARE(FindChannel(s, 1), 1);
        QCOMPARE(FindChannel(s, 0), 0);
        QCOMPARE(FindChannel(s, 2), -1);
    }

    // Field conversions with their side effects, on channel 1 of a new 400 - 480 MHz document.
    void fieldSideEffects()
    {
        ProgramState s;
        resetForBand(s, 2);
        ChannelRecord &r = *channel(s, 1);

        // Clearing TX (field 2) also clears the encode tone and reverse. Setting a TX again clears
        // txUnset.
        r.encodeTone.write(QByteArray("0100"));
        r.reverse = 1;
        SetFieldFromText(s, r, 2, QString());
        QCOMPARE(r.txFreq.raw(), QByteArray("FFFFFFFFF"));
        QCOMPARE(r.txUnset, qint16(1));
        QCOMPARE(r.encodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(r.reverse, qint16(0));
        QCOMPARE(FieldText(s, r, 2), QString());
        SetFieldFromText(s, r, 2, QStringLiteral("445.000000"));
        QCOMPARE(r.txUnset, qint16(0));
        QCOMPARE(FieldText(s, r, 2), QStringLiteral("445.000000"));

        // Setting the decode tone (field 3) to None moves busyLock from 2 to 1 here.
        r.decodeTone.write(QByteArray("0201"));
        r.busyLock = 2;
        SetFieldFromText(s, r, 3, QStringLiteral("None"));
        QCOMPARE(r.decodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(r.busyLock, qint16(1));

        // Signalling (field 7) set to None clears optSignal, busyLock and sqlUnmute. FleetSync
        // stores 2.
        r.optSignal = 1;
        r.busyLock = 3;
        r.sqlUnmute = 2;
        SetFieldFromText(s, r, 7, QStringLiteral("None"));
        QCOMPARE(r.optSignal, qint16(0));
        QCOMPARE(r.busyLock, qint16(0));
        QCOMPARE(r.sqlUnmute, qint16(0));
        SetFieldFromText(s, r, 7, QStringLiteral("FleetSync"));
        QCOMPARE(r.optSignal, qint16(2));

        // Squelch unmute texts follow the decode tone.
        QCOMPARE(FieldText(s, r, 10), QStringLiteral("Carrier"));
        // With no decode tone, "QT/DQT or Opt.Sig" stores 0 and "Carrier or Opt.Sig" stores 2.
        // Once a decode tone is written, the stored 2 shows as "QT/DQT or Opt.Sig".
        SetFieldFromText(s, r, 10, QStringLiteral("QT/DQT or Opt.Sig"));
        QCOMPARE(r.sqlUnmute, qint16(0));
        SetFieldFromText(s, r, 10, QStringLiteral("Carrier or Opt.Sig"));
        QCOMPARE(r.sqlUnmute, qint16(2));
        r.decodeTone.write(QByteArray("0100"));
        QCOMPARE(FieldText(s, r, 10), QStringLiteral("QT/DQT or Opt.Sig"));

        // PTT ID (field 8) "EOT" stores 2. An unknown text returns false and keeps the old value.
        SetFieldFromText(s, r, 8, QStringLiteral("EOT"));
        QCOMPARE(r.pttId, qint16(2));
        QVERIFY(!SetFieldFromText(s, r, 8, QStringLiteral("sometimes")));
        QCOMPARE(r.pttId, qint16(2));
        // Autodial is shown one above what is stored: "4" stores 3.
        SetFieldFromText(s, r, 12, QStringLiteral("4"));
        QCOMPARE(r.autodial, qint16(3));
        QCOMPARE(FieldText(s, r, 12), QStringLiteral("4"));
        // Spacing (field 9) "12.5K(Narrow)" stores 0.
        SetFieldFromText(s, r, 9, QStringLiteral("12.5K(Narrow)"));
        QCOMPARE(r.spacing, qint16(0));
        QVERIFY(!SetFieldFromText(s, r, 9, QStringLiteral("anything")));
        QCOMPARE(r.spacing, qint16(0));
        // Scan add (field 6) "Del" stores 0.
        SetFieldFromText(s, r, 6, QStringLiteral("Del"));
        QCOMPARE(r.scanAdd, qint16(0));
        QCOMPARE(FieldText(s, r, 6), QStringLiteral("Del"));
        // Busy lock (field 11) "Repeater" stores 2.
        SetFieldFromText(s, r, 11, QStringLiteral("Repeater"));
        QCOMPARE(r.busyLock, qint16(2));
    }

    void txPower_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("powerSelect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("Low") << 2 << 0 << "Low" << 0;
        QTest::newRow("High") << 2 << 0 << "High" << 1;
        // On band 3 without power select, "High" is still stored as Low (0).
        QTest::newRow("446 without power select") << 3 << 0 << "High" << 0;
        QTest::newRow("446 with power select") << 3 << 1 << "High" << 1;
        // clang-format on
    }
    void txPower()
    {
        QFETCH(int, band);
        QFETCH(int, powerSelect);
        QFETCH(QString, text);
        QFETCH(int, stored);
        ProgramState s;
        resetForBand(s, band);
        s.working.powerSelect = qint16(powerSelect);
        ChannelRecord &r = *channel(s, 1);
        SetFieldFromText(s, r, 5, text);
        QCOMPARE(r.txPower, qint16(stored));
        // A stored 2 shows as High, the same as 1.
        r.txPower = 2;
        QCOMPARE(FieldText(s, r, 5), QStringLiteral("High"));
    }

    // The value a drop-down over a cell selects is the entry the cell shows, in the form the
    // drop-down's items carry; a stored value no entry shows selects nothing.
    void dropDownChoice_data()
    {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QVariant>("stored"); // a tone code, or the field's number
        QTest::addColumn<QVariant>("choice");
        QTest::newRow("decode CTCSS") << kFieldDecode << QVariant("010C") << QVariant("010C");
        // A lower-case code selects the upper-case entry it shows as.
        QTest::newRow("decode in small letters: the entry it shows as") << kFieldDecode << QVariant("010c") << QVariant("010C");
        QTest::newRow("encode DCS inverted") << kFieldEncode << QVariant("0373") << QVariant("0373");
        QTest::newRow("no tone") << kFieldDecode << QVariant("FFFF") << QVariant("FFFF");
        // "01" matches no entry, so no choice is made (an invalid QVariant).
        QTest::newRow("not a tone") << kFieldDecode << QVariant("01") << QVariant();
        QTest::newRow("power 2 shows as High") << kFieldPower << QVariant(2) << QVariant(1);
        QTest::newRow("power Low") << kFieldPower << QVariant(0) << QVariant(0);
        QTest::newRow("scan Del") << kFieldScan << QVariant(0) << QVariant(0);
        QTest::newRow("autodial 3") << kFieldAutodial << QVariant(2) << QVariant(2);
        // Spacing returns the stored number 7 as its choice.
        QTest::newRow("spacing outside its list") << kFieldSpacing << QVariant(7) << QVariant(7);
        // RX has no drop-down list, so no choice is made.
        QTest::newRow("frequency: no list") << kFieldRx << QVariant(0) << QVariant();
        // clang-format on
    }
    void dropDownChoice()
    {
        QFETCH(int, field);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, choice);
        ProgramState s;
        resetForBand(s, 2);
        ChannelRecord &r = *channel(s, 1);
        switch (field) {
        case kFieldDecode: r.decodeTone.write(stored.toString()); break;
        case kFieldEncode: r.encodeTone.write(stored.toString()); break;
        case kFieldPower: r.txPower = qint16(stored.toInt()); break;
        case kFieldScan: r.scanAdd = qint16(stored.toInt()); break;
        case kFieldAutodial: r.autodial = qint16(stored.toInt()); break;
        case kFieldSpacing: r.spacing = qint16(stored.toInt()); break;
        default: break;
        }
        QCOMPARE(channelChoice(r, field), choice);
        if (field == kFieldDecode || field == kFieldEncode) // the chosen entry is the one the cell shows
            QCOMPARE(choice.isValid() ? ToneTextFromCode(s, choice.toString()) : QString(), FieldText(s, r, field));
    }

    // A text that is not one of the field's, in the current language, changes nothing.
    void unknownTextsAreRefused_data()
    {
        // clang-format off
        QTest::addColumn<int>("language");
        // Each row gives the language, the field number and a text that field should refuse.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("power") << kEnglish << 5 << "Medium";
        QTest::newRow("power caption of the other language") << kChinese << 5 << "High";
        QTest::newRow("scan") << kEnglish << 6 << "Maybe";
        QTest::newRow("signalling") << kEnglish << 7 << "Morse";
        QTest::newRow("PTT ID") << kEnglish << 8 << "sometimes";
        QTest::newRow("spacing") << kEnglish << 9 << "anything";
        // A caption from the other language is refused too.
        QTest::newRow("spacing caption of the other language") << kEnglish << 9 << QString::fromUtf8("12.5K(窄带)");
        QTest::newRow("unmute") << kEnglish << 10 << "Carrier or Opt.Sig + more";
        QTest::newRow("busy lock") << kEnglish << 11 << "Always";
        QTest::newRow("decode tone") << kEnglish << 3 << "67.1";
        QTest::newRow("autodial") << kEnglish << 12 << "four";
        // A number beyond the autodial memories is refused like a word.
        QTest::newRow("autodial beyond the memories") << kEnglish << 12 << "10";
        QTest::newRow("reverse") << kEnglish << 16 << "on";
        // clang-format on
    }
    void unknownTextsAreRefused()
    {
        QFETCH(int, language);
        QFETCH(int, field);
        QFETCH(QString, text);
        ProgramState s;
        resetForBand(s, 2);
        s.languageIndex = language;
        ChannelRecord &r = *channel(s, 1);
        r.txPower = 0;
        r.spacing = 0;
        const ChannelRecord before = r;
        // A refused edit returns false and leaves every field of the record equal.
        QVERIFY(!ApplyChannelEdit(s, 2, field, text));
        QVERIFY(r == before);
    }

    // Typed values store without captions, with the same consequences as the texts.
    void typedSetters()
    {
        ProgramState s;
        resetForBand(s, 3); // 446 - 447 MHz, power select off: every channel transmits low
        s.languageIndex = kChinese;
        ChannelRecord &r = *channel(s, 1);
        // SetChannelNumber accepts power 1 but stores 0 on this band. Power 2 is refused.
        QVERIFY(SetChannelNumber(s, r, kFieldPower, 1));
        QCOMPARE(r.txPower, qint16(0));
        QVERIFY(!SetChannelNumber(s, r, kFieldPower, 2));
        QVERIFY(SetChannelNumber(s, r, 9, 0));
        QCOMPARE(r.spacing, qint16(0));
        QVERIFY(!SetChannelTone(r, kFieldDecode, QStringLiteral("0150"))); // CTCSS has 50 entries
        // The inverted DCS code 0373 is accepted and shows as D765I even with Chinese selected.
        QVERIFY(SetChannelTone(r, kFieldDecode, QStringLiteral("0373")));
        QCOMPARE(FieldText(s, r, kFieldDecode), QStringLiteral("D765I"));
        // A Frequency is stored as its nine digits and clears txUnset.
        QVERIFY(SetChannelFrequency(r, kFieldTx, Frequency{446006250}));
        QCOMPARE(r.txFreq.raw(), QByteArray("446006250"));
        QCOMPARE(r.txUnset, qint16(0));
        r.reverse = 1;
        // nullopt on TX clears it to nine 'F' characters and turns reverse off. On RX it is
        // refused.
        QVERIFY(SetChannelFrequency(r, kFieldTx, std::nullopt));
        QCOMPARE(r.txFreq.raw(), QByteArray("FFFFFFFFF"));
        QCOMPARE(r.reverse, qint16(0));
        QVERIFY(!SetChannelFrequency(r, kFieldRx, std::nullopt));
    }

    // Stored digits as the grid reads them: three digits of MHz, then the fraction.
    void frequencyFromDigits_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<qint64>("hz"); // -1: none
        QTest::newRow("9 digits") << QByteArray("435125000") << qint64(435125000);
        // Eight digits count as 10 Hz units, so 43512500 gives 435125000 Hz. digits() writes all
        // nine digits back.
        QTest::newRow("8 digits, 10 Hz units") << QByteArray("43512500") << qint64(435125000);
        QTest::newRow("no frequency") << QByteArray("FFFFFFFFF") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        QTest::newRow("not digits") << QByteArray("4351x5000") << qint64(-1);
        // A leading sign is refused.
        QTest::newRow("sign") << QByteArray("-43512500") << qint64(-1);
        // clang-format on
    }
    void frequencyFromDigits()
    {
        QFETCH(QByteArray, digits);
        QFETCH(qint64, hz);
        const auto f = Frequency::fromDigits(digits);
        QCOMPARE(f ? f->hz : -1, hz);
        if (f)
            QCOMPARE(f->digits(), QByteArray("435125000"));
    }

    void frequencyText()
    {
        // fromMhzText trims spaces and refuses a comma as the decimal point. mhzText writes six
        // decimals.
        QCOMPARE(Frequency::fromMhzText(QStringLiteral(" 145.00625 "))->hz, qint64(145006250));
        QVERIFY(!Frequency::fromMhzText(QStringLiteral("145,5")));
        QCOMPARE(Frequency{136000125}.mhzText(), QStringLiteral("136.000125"));
        // onRaster measures from the given base: an offset of 125 Hz is on the raster, while 100
        // Hz is not.
        QVERIFY(Frequency{400000125}.onRaster(Frequency{400000000}));
        QVERIFY(!Frequency{400000100}.onRaster(Frequency{400000000}));
    }

    void dcsTable()
    {
        // The empty temporary directory holds no dec.tbl, so loading fails, posts the error text
        // and leaves the table empty.
        QTemporaryDir dir;
        ProgramState s;
        RecordingSink sink;
        s.notices = &sink;
        s.appDir = dir.path();
        QVERIFY(!LoadDcsTable(s));
        QCOMPARE(sink.texts, QStringList{"Read dec.TBL File Error!"});
        QVERIFY(s.dcsTable.isEmpty());

        // A 107-byte file gives 83 entries. The test expects entries 0 - 49 to hold the raw byte,
        // and entries 50 - 82 to hold the byte plus 0x100, so byte 0x09 at 50 reads as 0x109.
        QByteArray bytes(107, '\0');
        bytes[0] = char(0x0F);
        bytes[49] = char(0xAD);
        bytes[50] = char(0x09);
        bytes[82] = char(0xC3);
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("dec.tbl")), bytes));
        sink.texts.clear();
        QVERIFY(LoadDcsTable(s));
        QVERIFY(sink.texts.isEmpty());
        QCOMPARE(s.dcsTable.size(), 83);
        QCOMPARE(s.dcsTable[0], 0x0F);
        QCOMPARE(s.dcsTable[49], 0xAD);
        QCOMPARE(s.dcsTable[50], 0x109);
        QCOMPARE(s.dcsTable[82], 0x1C3);

        // The installed table loads.
        s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        QVERIFY(LoadDcsTable(s));
        QCOMPARE(s.dcsTable.size(), 83);
    }
};

QTEST_MAIN(TestCodecs)
#include "tst_codecs.moc"
