/*
 * Exercises the channel CSV path. readChannelCsv parses bytes against a ProgramState into a
 * CsvImport of accepted channels, per-row refusals and a file-level error, and it does not touch
 * the document; applyChannelCsv then stores the accepted channels, and writeChannelCsv exports the
 * document. importInto chains the first two the way a caller must, applying only when the read
 * reports ok. carried reduces a record to the fields the file format holds, so imports, exports
 * and round trips are compared on those alone; gridValid decides which stored images count as fair
 * round-trip inputs.
 */
#include "channels/ChannelCsv.h"
#include "data/StateFixture.h"
#include "features/OptionRules.h"

#include <QDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// Built from the compile-time source directory, so fixtures are read from the source tree whatever
// the build directory is.
const QString kFixtures = QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/core/channels/csv/");
const QByteArray kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                           "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// What the file carries of a channel, in plain numbers: "RX-Hz TX-Hz|off decode encode FM|NFM Add|Del High|Low".
QString carried(const ChannelRecord &r)
{
    // fromDigits yields no value for an empty or unreadable frequency; a missing RX prints "none"
    // and a missing TX "off", so a cleared TX shows in the expected strings.
    const auto rx = Frequency::fromDigits(r.rxFreq.read());
    const auto tx = Frequency::fromDigits(r.txFreq.read());
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(rx ? QString::number(rx->hz) : QStringLiteral("none"),
             tx ? QString::number(tx->hz) : QStringLiteral("off"), r.decodeTone.text(), r.encodeTone.text(),
             r.spacing == 1 ? QStringLiteral("FM") : QStringLiteral("NFM"),
             r.scanAdd == 1 ? QStringLiteral("Add") : QStringLiteral("Del"),
             r.txPower > 0 ? QStringLiteral("High") : QStringLiteral("Low"));
}

// Refused rows do not make ok() false, so the accepted rows of a partly bad file are still
// applied; only a file-level error stops the apply.
CsvImport importInto(ProgramState &s, const QByteArray &csv)
{
    CsvImport in = readChannelCsv(s, csv);
    if (in.ok())
        applyChannelCsv(s, in.channels);
    return in;
}

// Turning refusals into their texts lets QCOMPARE print the exact messages when a test fails.
QStringList texts(const QList<CsvRefusal> &refused)
{
    QStringList l;
    for (const CsvRefusal &r : refused)
        l << r.text();
    return l;
}

// A channel that the grid could have produced: the rules an import checks, applied to what is stored.
bool gridValid(const ProgramState &s, const ChannelRecord &r)
{
    // Each frequency must be present, lie between the band's low limit and the upper edge for its
    // own field, and sit on the raster counted from the low limit.
    const Frequency low = Frequency::fromMhz(s.lowLimit);
    auto ok = [&](std::optional<Frequency> f, int field) {
        return f && *f >= low && *f <= Frequency::fromMhz(upperEdge(s, field)) && f->onRaster(low);
    };
    const bool hasTx = hasFrequency(r.txFreq);
    // A channel without TX must also have no encode tone. (x | 1) == 1 holds only for 0 and 1, so
    // spacing, scan add and power must each be one of those two; band 446 with power select off
    // forbids high power, matching the forced Low on import.
    return r.channelNo >= 0 && r.channelNo <= 100 && ok(Frequency::fromDigits(r.rxFreq.read()), kFieldRx) &&
           (!hasTx || ok(Frequency::fromDigits(r.txFreq.read()), kFieldTx)) && isToneCode(r.decodeTone.text()) &&
           isToneCode(r.encodeTone.text()) && (hasTx || r.encodeTone.read() == kNoTone) && (r.spacing | 1) == 1 &&
           (r.scanAdd | 1) == 1 && (r.txPower | 1) == 1 &&
           !(s.isBand(kBand446) && s.working.powerSelect == 0 && r.txPower > 0);
}

} // namespace

class TestChannelCsv : public QObject {
    Q_OBJECT

private slots:
    void importsFixtures_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *file, int location, const char *expected) {
            // Rows are named "file location", e.g. "plan.csv 3", so a failure points at the
            // fixture row.
            QTest::addRow("%s %d", file, location) << QString::fromLatin1(file) << location << QString::fromLatin1(expected);
        };
        // Expected strings follow carried: RX Hz, TX Hz or off, decode and encode tone codes as
        // stored, then the mode, scan and power words.
        row("plan.csv", 0, "435000000 435000000 FFFF FFFF FM Add High");
        row("plan.csv", 1, "439000000 431400000 FFFF 0108 FM Add High");       // repeater, shift down, Tone
        row("plan.csv", 2, "431400000 439000000 010C 010C NFM Del Low");        // repeater, shift up, TSQL
        row("plan.csv", 3, "405000000 479000000 0372 0272 FM Add High");        // split, DTCS N out R in
        row("plan.csv", 4, "446006250 off 0301 FFFF FM Add Low");               // off, ->DTCS
        row("plan.csv", 5, "446100000 446100000 FFFF FFFF NFM Del High");
        row("plan.csv", 6, "446200000 446200000 0112 010C FM Add Low");         // Tone->Tone
        row("plan.csv", 7, "446300000 446300000 0301 0100 FM Add High");        // Tone->DTCS
        row("plan.csv", 8, "446400000 446400000 0131 0372 FM Add Low");         // DTCS->Tone
        row("plan.csv", 9, "446500000 446500000 0373 0300 FM Add High");        // DTCS->DTCS
        row("plan.csv", 10, "446600000 446600000 0201 0201 FM Add High");       // DTCS N both ways
        row("plan.csv", 11, "446700000 446700000 FFFF 0301 FM Add High");       // DTCS->
        row("plan.csv", 12, "446800000 446800000 0102 FFFF FM Add High");       // ->Tone
        row("plan.csv", 13, "446900000 446900000 0261 FFFF FM Add High");       // ->DTCS
        // RX 479.999875 MHz with TX 410 MHz is a shift of 69.999875 MHz.
        row("plan.csv", 100, "479999875 410000000 FFFF FFFF FM Add High");      // the largest shift
        // BOM, LF, comments, blank line, columns in another order, quotes, no RxDtcsCode/CrossMode/Power.
        row("older.csv", 1, "446006250 446006250 FFFF 0100 NFM Add High");
        row("older.csv", 2, "446012500 446512500 0112 010C FM Del High");       // Cross without CrossMode
        row("older.csv", 3, "446018750 446012500 0108 0118 FM Add High");
        row("older.csv", 4, "446025000 446031250 0201 0301 NFM Del High");      // "23", lower-case mode
        row("older.csv", 5, "446031250 off 0100 FFFF FM Add High");             // TSQL-R
        row("older.csv", 6, "446037500 446037500 0372 FFFF FM Add High");       // DTCS-R
        // Forms the program reads but does not write.
        row("variants.csv", 1, "446600000 446600000 FFFF 0108 FM Add High");    // Tone->
        row("variants.csv", 2, "446700000 446700000 010C 010C FM Add Low");     // a cross that is TSQL
        row("variants.csv", 3, "446800000 446800000 0301 0301 FM Add High");    // empty RxDtcsCode: DtcsCode's
        // Location and Frequency only: a new channel as the grid makes it; the VFO keeps its TX.
        row("minimal.csv", 7, "445500000 445500000 FFFF FFFF FM Add High");
        // Location 0 is the VFO: its RX becomes the file's 400 MHz while the TX keeps the 440 MHz
        // it had before the import.
        row("minimal.csv", 0, "400000000 440000000 FFFF FFFF FM Add High");
        // clang-format on
    }
    void importsFixtures()
    {
        QFETCH(QString, file);
        QFETCH(int, location);
        QFETCH(QString, expected);
        ProgramState s;
        // Band code 2 is the 400 - 480 MHz document that every test here starts from unless a row
        // names another band.
        resetForBand(s, 2);
        const CsvImport in = importInto(s, fileBytes(kFixtures + file));
        QVERIFY2(in.ok(), qPrintable(in.error));
        QCOMPARE(texts(in.refused), QStringList());
        // channel returns null for a location that is not stored, so presence is checked before
        // the record is read.
        QVERIFY(channel(s, location));
        QCOMPARE(carried(*channel(s, location)), expected);
    }

    // Quoted fields spanning lines and comments still give each row the line it starts on.
    void lineNumbersCountEveryLine()
    {
        ProgramState s;
        resetForBand(s, 2);
        const QByteArray csv = "\xEF\xBB\xBF# plan\r\nLocation,Name,Frequency\r\n1,\"a\r\nb\",440\r\n\r\n"
                               "# note\n2,,530\n3,\"x,\"\"y\"\"\",440\n";
        const CsvImport in = readChannelCsv(s, csv);
        QCOMPARE(texts(in.refused), QStringList{"line 7, Frequency: 530.000000 is outside 400 - 480 MHz"});
        QCOMPARE(in.channels.size(), 2);
        QCOMPARE(in.channels[1].line, 8);
    }

    void exportsWhatItImported()
    {
        ProgramState s;
        resetForBand(s, 2);
        const QByteArray plan = fileBytes(kFixtures + QStringLiteral("plan.csv"));
        // Byte-for-byte equality holds only because plan.csv is in the exporter's own format: its
        // header, column order, number formats and CRLF endings.
        QVERIFY(importInto(s, plan).refused.isEmpty());
        QCOMPARE(writeChannelCsv(s), plan);
    }

    void exportsStepAndPower_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("columns"); // TStep,Skip,Power of channel 1
        // Step index 0, 1 and 3 map to 5, 6.25 and 25 kHz; index 2 gives 12.50, and indexes
        // outside the list, 4 or -1, fall back to the same 12.50. Power 1 exports 5.0W on both
        // bands; power 0 exports 1.0W on band 2 and 0.5W on band 3.
        QTest::newRow("5 kHz") << 2 << 0 << 1 << "5.00,,5.0W";
        QTest::newRow("6.25 kHz") << 2 << 1 << 0 << "6.25,,1.0W";
        QTest::newRow("25 kHz") << 2 << 3 << 1 << "25.00,,5.0W";
        QTest::newRow("index beyond the list") << 2 << 4 << 1 << "12.50,,5.0W";
        QTest::newRow("negative index") << 2 << -1 << 1 << "12.50,,5.0W";
        QTest::newRow("Low on 446 - 447") << 3 << 2 << 0 << "12.50,,0.5W";
        QTest::newRow("High on 446 - 447") << 3 << 2 << 1 << "12.50,,5.0W";
        // clang-format on
    }
    void exportsStepAndPower()
    {
        QFETCH(int, band);
        QFETCH(int, step);
        QFETCH(int, power);
        QFETCH(QString, columns);
        ProgramState s;
        resetForBand(s, band);
        // StepIndex is set once for the whole document, yet it appears in the channel's TStep
        // column.
        s.working.option.StepIndex = qint16(step);
        channel(s, 1)->txPower = qint16(power);
        const QStringList lines = QString::fromUtf8(writeChannelCsv(s)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4); // header, VFO, channel 1, and the empty rest after the last CRLF
        // Fields 13 to 15, counted from 0, are TStep, Skip and Power in kHeader.
        QCOMPARE(lines[2].section(QLatin1Char(','), 13, 15), columns);
    }

    void writesTheHeaderAndCrlfOnly()
    {
        ProgramState s;
        resetForBand(s, 2);
        const QByteArray out = writeChannelCsv(s);
        QVERIFY(out.startsWith(kHeader));
        // No field is ever quoted, and equal counts of CRLF and LF mean no line ends in a bare LF.
        QVERIFY(!out.contains('"'));
        QCOMPARE(out.count("\r\n"), out.count('\n'));
    }

    void readsPower_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("powerSelect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        // Numbers are read in watts, with or without a W in either case: 2.5 and above is High,
        // below is Low; the words High and Low are read in any case. On band 3 with power select 0
        // everything is stored Low, even 5.0W.
        QTest::newRow("5.0W") << 2 << 0 << "5.0W" << 1;
        QTest::newRow("2.5 W is High") << 2 << 0 << "2.5W" << 1;
        QTest::newRow("2.4 is Low") << 2 << 0 << "2.4" << 0;
        QTest::newRow("0.5w") << 2 << 0 << "0.5w" << 0;
        QTest::newRow("HIGH") << 2 << 0 << "HIGH" << 1;
        QTest::newRow("low") << 2 << 0 << "low" << 0;
        QTest::newRow("446 without power select: Low") << 3 << 0 << "5.0W" << 0;
        QTest::newRow("446 with power select") << 3 << 1 << "High" << 1;
        // clang-format on
    }
    void readsPower()
    {
        QFETCH(int, band);
        QFETCH(int, powerSelect);
        QFETCH(QString, text);
        QFETCH(int, stored);
        ProgramState s;
        resetForBand(s, band);
        s.working.powerSelect = qint16(powerSelect);
        // Starting from the opposite value proves the import wrote txPower rather than leaving it
        // as it was.
        channel(s, 1)->txPower = qint16(1 - stored);
        // The file carries only Location, Frequency and Power, so channel 1 keeps everything else
        // it had.
        const CsvImport in = importInto(s, "Location,Frequency,Power\n1,446.5," + text.toUtf8() + "\n");
        QCOMPARE(texts(in.refused), QStringList());
        QCOMPARE(int(channel(s, 1)->txPower), stored);
    }

    void refusesBadRows_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("refused");
        auto row = [](const char *name, const char *rows, QStringList refused) {
            QTest::newRow(name) << QByteArray(rows) << refused;
        };
        // Band 400 - 480 MHz without the band extension: RX up to 520, TX up to 480.
        row("location too high", "101,,440,,,,,,,,,,,,,", {"line 2, Location: 101 is not a channel number 0 - 100"});
        row("location negative", "-1,,440,,,,,,,,,,,,,", {"line 2, Location: -1 is not a channel number 0 - 100"});
        row("location not a number", "VFO,,440,,,,,,,,,,,,,", {"line 2, Location: VFO is not a channel number 0 - 100"});
        row("location twice", "5,,440,,,,,,,,,,,,,\r\n5,,441,,,,,,,,,,,,,", {"line 3, Location: 5 is given twice (line 2)"});
        row("RX above even the extended edge", "1,,530,off,,,,,,,,,,,,",
            {"line 2, Frequency: 530.000000 is outside 400 - 480 MHz"});
        row("RX below the band", "1,,399.999875,off,,,,,,,,,,,,",
            {"line 2, Frequency: 399.999875 is outside 400 - 480 MHz"});
        // 446.0063 MHz lies 46 006 300 Hz above 400 MHz, and 46 006 300 / 125 = 368 050.4, so it
        // falls between raster points.
        row("RX off the raster", "1,,446.0063,off,,,,,,,,,,,,",
            {"line 2, Frequency: 446.006300 is not on the 125 Hz raster"});
        row("RX not a number", "1,,4x0,off,,,,,,,,,,,,", {"line 2, Frequency: 4x0 is not a number of MHz"});
        row("RX missing", "1,,,off,,,,,,,,,,,,", {"line 2, Frequency: missing"});
        // RX 500 itself is accepted, but simplex puts TX at 500, above the 480 MHz TX edge, and
        // the refusal is filed under Duplex.
        row("simplex above the TX edge", "1,,500,,,,,,,,,,,,,", {"line 2, Duplex: TX 500.000000 is outside 400 - 480 MHz"});
        // 470 + 20 gives TX 490 MHz; a shift that leaves the band is reported under Offset.
        row("shift beyond the band", "1,,470,+,20,,,,,,,,,,,", {"line 2, Offset: TX 490.000000 is outside 400 - 480 MHz"});
        // With split the Offset column holds the TX frequency itself rather than a difference.
        row("split off the raster", "1,,470,split,440.00001,,,,,,,,,,,",
            {"line 2, Offset: TX 440.000010 is not on the 125 Hz raster"});
        row("offset not a number", "1,,470,-,five,,,,,,,,,,,", {"line 2, Offset: five is not a number of MHz"});
        row("unknown duplex", "1,,470,x,5,,,,,,,,,,,", {"line 2, Duplex: x is not \"\", +, -, split or off"});
        row("tone not CTCSS", "1,,440,,,Tone,88.4,,,,,,,,,", {"line 2, rToneFreq: 88.4 is not a CTCSS tone"});
        row("TSQL tone not CTCSS", "1,,440,,,TSQL,,xx,,,,,,,,", {"line 2, cToneFreq: xx is not a CTCSS tone"});
        row("code not DCS", "1,,440,,,DTCS,,,024,NN,,,,,,", {"line 2, DtcsCode: 024 is not a DCS code"});
        row("RX code not DCS", "1,,440,,,Cross,,,023,NN,800,Tone->DTCS,,,,",
            {"line 2, RxDtcsCode: 800 is not a DCS code"});
        row("polarity", "1,,440,,,DTCS,,,023,NI,,,,,,", {"line 2, DtcsPolarity: NI is not NN, NR, RN or RR"});
        row("cross mode", "1,,440,,,Cross,,,,,,Tone->Foo,,,,",
            {"line 2, CrossMode: Tone->Foo is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->DTCS, Tone->, "
             "DTCS->, ->Tone, ->DTCS"});
        row("tone mode", "1,,440,,,Bogus,,,,,,,,,,", {"line 2, Tone: Bogus is not a tone mode"});
        row("mode", "1,,440,,,,,,,,,,AM,,,", {"line 2, Mode: AM is not FM or NFM"});
        row("skip", "1,,440,,,,,,,,,,,,P,", {"line 2, Skip: P is not \"\" or S"});
        row("power", "1,,440,,,,,,,,,,,,,lots", {"line 2, Power: lots is not a power in W, High or Low"});
        // Every problem of a row is reported, in column order, not just the first.
        row("every problem of a row", "1,,440,,,Tone,1,,,,,,AM,,,",
            {"line 2, rToneFreq: 1 is not a CTCSS tone", "line 2, Mode: AM is not FM or NFM"});
        // A filler that a row does not use is not checked.
        row("unused columns", "1,,440,,,Tone,88.5,junk,junk,junk,junk,junk,FM,,,", {});
        // clang-format on
    }
    void refusesBadRows()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, refused);
        ProgramState s;
        resetForBand(s, 2);
        const RadioImage before = s.working;
        const CsvImport in = readChannelCsv(s, kHeader + rows + "\r\n");
        // A file with bad rows still reports ok(); only a file-level error clears it.
        QVERIFY(in.ok());
        QCOMPARE(texts(in.refused), refused);
        // Each data row ends up either accepted or refused; rows.count('\n') + 1 is the number of
        // rows given.
        QCOMPARE(in.channels.size() + in.refusedLines().size(), qsizetype(rows.count('\n') + 1));
        QVERIFY(s.working == before); // reading stores nothing
    }

    void refusesFilesWithoutTheirKeyColumns_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("error");
        // A BOM, blank lines and comment lines do not count as a header.
        QTest::newRow("empty") << QByteArray("\xEF\xBB\xBF\r\n# nothing\r\n") << "no header line";
        QTest::newRow("no Location") << QByteArray("Name,Frequency\nx,440\n") << "the header has no Location column";
        // "location" in lower case is taken as the Location column, so only the missing Frequency
        // is reported.
        QTest::newRow("no Frequency") << QByteArray("location\n1\n") << "the header has no Frequency column";
        // clang-format on
    }
    void refusesFilesWithoutTheirKeyColumns()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, error);
        ProgramState s;
        resetForBand(s, 2);
        QCOMPARE(readChannelCsv(s, csv).error, error);
    }

    // A row replaces what the file carries and nothing else; clearing TX clears its encode tone.
    void keepsWhatTheFileDoesNotCarry()
    {
        ProgramState s;
        resetForBand(s, 2);
        // RecordingViews counts reloads of the document's views; one import must cause exactly
        // one.
        RecordingViews views(s.document);
        ChannelRecord &r = *channel(s, 1);
        // Channel 1 gets a TX, tones and settings the file does not carry, so each can be checked
        // after the import.
        SetChannelFrequency(r, kFieldTx, Frequency{445000000});
        r.busyLock = 2;
        r.pttId = 3;
        r.autodial = 4;
        r.optSignal = 1;
        r.talkAround = 1;
        r.reverse = 1;
        SetChannelTone(r, kFieldDecode, QStringLiteral("0105"));
        SetChannelTone(r, kFieldEncode, QStringLiteral("0105"));
        const ChannelRecord before = r;
        // Duplex off with an empty Offset clears TX; the Tone column is absent, so the decode tone
        // stays 0105 while the encode tone goes with TX.
        QVERIFY(importInto(s, "Location,Frequency,Duplex,Offset\n1,445.5,off,\n").refused.isEmpty());
        const ChannelRecord &after = *channel(s, 1);
        QCOMPARE(carried(after), QStringLiteral("445500000 off 0105 FFFF FM Add High"));
        QCOMPARE(after.txUnset, qint16(1));
        QCOMPARE(after.reverse, qint16(0)); // cleared with TX, as in the grid
        QCOMPARE(after.busyLock, before.busyLock);
        QCOMPARE(after.pttId, before.pttId);
        QCOMPARE(after.autodial, before.autodial);
        QCOMPARE(after.optSignal, before.optSignal);
        QCOMPARE(after.talkAround, before.talkAround);
        // Still the VFO and channel 1 only: importing an existing location adds no record.
        QCOMPARE(s.working.channelCount, qint16(2));
        QCOMPARE(views.reloads, 1);
    }

    // Without its decode tone a repeater lock-out becomes carrier, as when the grid clears the tone.
    void appliesTheGridsToneRule()
    {
        ProgramState s;
        resetForBand(s, 2);
        ChannelRecord &r = *channel(s, 1);
        SetChannelTone(r, kFieldDecode, QStringLiteral("0105"));
        r.busyLock = 2;
        // Unlike an absent Tone column, an empty Tone field clears the decode tone, and busyLock
        // then drops from 2 to 1.
        QVERIFY(importInto(s, "Location,Frequency,Tone\n1,440,\n").refused.isEmpty());
        QCOMPARE(channel(s, 1)->decodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(channel(s, 1)->busyLock, qint16(1));
    }

    // Channels the file does not name go only where the caller asks; the priority channel follows.
    void keepsOnlyNamedChannels()
    {
        ProgramState s;
        resetForBand(s, 2);
        // Channels 2, 3 and 4 get RX 442, 443 and 444.
        for (int c : {2, 3, 4})
            addChannel(s, c, QStringLiteral("44%1").arg(c));
        s.working.scan.priorityChannel = 3;
        // The VFO is kept although it is not listed, so {1, 4} leaves three records; priority 3
        // was removed and is reset to 255.
        removeChannelsExcept(s, {1, 4});
        QCOMPARE(s.working.channelCount, qint16(3));
        QVERIFY(channel(s, 0) && channel(s, 1) && channel(s, 4));
        QCOMPARE(s.working.scan.priorityChannel, qint16(255));
        s.working.scan.priorityChannel = 4;
        removeChannelsExcept(s, {4});
        // A priority that points at a kept channel stays as it is.
        QCOMPARE(s.working.scan.priorityChannel, qint16(4));
    }

    void roundTrip_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        // Only files exactly kImageSize bytes long become rows, each named by its file name; other
        // files in these folders are ignored.
        for (const char *folder : {"/tests/e2e/golden", "/tests/core/fuzz", "/bench/fuzz/corpus/datafile"}) {
            const QDir dir(QStringLiteral(VELTRAMO_SOURCE_DIR) + QLatin1String(folder));
            for (const QFileInfo &f : dir.entryInfoList(QDir::Files))
                if (f.size() == kImageSize)
                    QTest::newRow(qPrintable(f.fileName())) << f.filePath();
        }
        // clang-format on
    }
    // Every data file whose channels the grid could have made exports and imports back to the same
    // channels: into the document itself nothing changes, into an empty document of its band every
    // carried field comes back.
    void roundTrip()
    {
        QFETCH(QString, path);
        ProgramState s;
        // appDir must point at the test data directory before openDocument runs.
        s.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        // Files that do not open, and images with any channel the grid could not have made, are
        // skipped rather than failed.
        if (const Outcome opened = openDocument(s, path); !opened)
            QSKIP(qPrintable(QStringLiteral("not a data file: ") + opened.notice().detail));
        for (int i = 0; i < s.working.usedChannels(); ++i)
            if (!gridValid(s, s.working.channels[i]))
                QSKIP(qPrintable(QStringLiteral("channel %1 breaks a grid rule").arg(s.working.channels[i].channelNo)));

        const QByteArray csv = writeChannelCsv(s);
        const RadioImage original = s.working;
        const CsvImport in = importInto(s, csv);
        QVERIFY(in.ok());
        QCOMPARE(texts(in.refused), QStringList());
        // Whole serialized images are compared, so a change to any field, carried or not, would
        // show.
        QCOMPARE(serialize(s.working), serialize(original));

        ProgramState fresh;
        resetForBand(fresh, BandCodeOfText(s.bandText));
        // Option and powerSelect are copied because they decide the exported step and power and
        // whether band 446 forces Low on import.
        fresh.working.option = original.option;
        fresh.working.powerSelect = original.powerSelect;
        // An empty list removes every memory channel and leaves the fresh document with only its
        // VFO.
        removeChannelsExcept(fresh, {});
        QVERIFY(importInto(fresh, csv).refused.isEmpty());
        int compared = 0;
        for (int ch = 0; ch <= 100; ++ch) {
            // findChannelSlot gives a negative slot when the original has no such channel.
            const int slot = findChannelSlot(original, ch);
            if (slot < 0)
                continue;
            QVERIFY2(channel(fresh, ch), qPrintable(QString::number(ch)));
            QCOMPARE(carried(*channel(fresh, ch)), carried(original.channels[slot]));
            ++compared;
        }
        // Nothing else but the fresh document's own VFO where the file has none.
        QCOMPARE(int(fresh.working.channelCount), compared + (findChannelSlot(original, 0) < 0 ? 1 : 0));
    }
};

QTEST_MAIN(TestChannelCsv)
#include "tst_channelcsv.moc"
