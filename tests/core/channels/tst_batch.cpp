/*
 * Qt Test cases for the batch edit of channels. Most cases set up a ProgramState for one band with
 * resetForBand, fill a BatchRequest, run applyBatch, and check the resulting channels through the
 * helpers channel, rxText and txText. Other cases call the box normalisers directly, build the
 * first request from the saved flags, or check the window's texts in both languages. A fresh state
 * already holds channels 0 and 1, and several counts below rely on that.
 */
#include "channels/Batch.h"
#include "channels/BatchTexts.h"
#include "channels/ChannelTexts.h"
#include "data/StateFixture.h"
#include "shell/Settings.h"
#include "shell/Texts.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// Builds a request over the range from..to rather than all channels, with only the listed function
// flags on; every other field keeps its default.
BatchRequest rangeRequest(int from, int to, std::initializer_list<int> functions)
{
    BatchRequest q;
    q.allChannels = false;
    q.fromText = QString::number(from);
    q.toText = QString::number(to);
    for (int f : functions)
        q.functions[f] = true;
    return q;
}

// The numbers are sorted so that the comparison does not depend on the order in which records are
// stored.
QList<int> channelNumbers(const ProgramState &s)
{
    QList<int> out;
    for (int i = 0; i < s.working.usedChannels(); ++i)
        out << s.working.channels[i].channelNo;
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TestBatch : public QObject {
    Q_OBJECT

private slots:
    void rxFillStepsFromStart_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("expected");
        // Each row fills channels 1 to 4 from start by step kHz. Here 446.00625 plus 0.0125 MHz
        // gives 446.01875, then 446.03125 and 446.04375, each written with six decimals.
        QTest::newRow("446 up by 12.5 kHz") << 3 << "446.00625" << "12.5" << true
                                            << QStringList{"446.006250", "446.018750", "446.031250", "446.043750"};
        QTest::newRow("down by 25 kHz") << 2 << "440" << "25" << false
                                        << QStringList{"440.000000", "439.975000", "439.950000", "439.925000"};
        // On band 0 the fourth value, 135.995, lies below the band, so it is held at 136.000000,
        // the same as the third.
        QTest::newRow("down past the lower edge") << 0 << "136.01" << "5" << false
                                                  << QStringList{"136.010000", "136.005000", "136.000000", "136.000000"};
        // A 0.1 kHz step is off the raster. Channels 2 to 4 compute 440.0001, 440.0002 and
        // 440.0003, which snap down to 440.000000, 440.000125 and 440.000250.
        QTest::newRow("off-raster step snaps down") << 2 << "440" << "0.1" << true
                                                    << QStringList{"440.000000", "440.000000", "440.000125", "440.000250"};
        // clang-format on
    }
    void rxFillStepsFromStart()
    {
        QFETCH(int, band);
        QFETCH(QString, start);
        QFETCH(QString, step);
        QFETCH(bool, up);
        QFETCH(QStringList, expected);
        ProgramState s;
        resetForBand(s, band);
        // Channel 1 already exists; channels 2 to 4 are created by the RX fill.
        BatchRequest q = rangeRequest(1, 4, {kBatchRx});
        q.rxStartText = start;
        q.rxStepText = step;
        q.rxUp = up;
        applyBatch(s, q);
        QStringList got;
        for (int c = 1; c <= 4; ++c)
            got << rxText(s, c);
        QCOMPARE(got, expected);
    }

    void newChannelsAreHighEvenOn446()
    {
        ProgramState s;
        resetForBand(s, 3);
        QCOMPARE(channel(s, 1)->txPower, qint16(0)); // made by the new document: Low on this band
        // Channel 1 exists and channels 2 and 3 are new, so with channel 0 the count ends at 4.
        BatchRequest q = rangeRequest(1, 3, {kBatchRx});
        q.rxStartText = QStringLiteral("446.00625");
        q.rxStepText = QStringLiteral("12.5");
        applyBatch(s, q);
        QCOMPARE(channel(s, 1)->txPower, qint16(0)); // existing channel: only its RX changed
        for (int c : {2, 3}) {
            const ChannelRecord *r = channel(s, c);
            QVERIFY(r);
            QCOMPARE(r->txPower, qint16(1));
            QCOMPARE(r->txUnset, qint16(1));
            QCOMPARE(r->decodeTone.text(), QStringLiteral("FFFF"));
            QCOMPARE(r->scanAdd, qint16(1));
        }
        // TX of a new channel is the RX written with five decimals.
        QCOMPARE(channel(s, 2)->txFreq.raw(), QByteArray("44601875 "));
        QCOMPARE(s.working.channelCount, qint16(4));
    }

    void deleteOutsideRangeKeepsVfo()
    {
        ProgramState s;
        resetForBand(s, 2);
        // Filling RX over all channels from 440 creates channels 1 to 100, which makes 101 records
        // together with channel 0.
        applyBatch(s, [] {
            BatchRequest all;
            all.functions[kBatchRx] = true;
            all.rxStartText = QStringLiteral("440");
            return all;
        }());
        QCOMPARE(s.working.channelCount, qint16(101));
        // This priority channel lies outside 10 to 20 and is deleted with that part, so the
        // priority becomes 255.
        s.working.scan.priorityChannel = 25;
        // Counts view reloads; deleting channels must reload the views exactly once.
        RecordingViews views(s.document);

        BatchRequest q = rangeRequest(10, 20, {kBatchScanAdd});
        q.deleteOutside = true;
        q.scanAdd = false;
        // Only channels inside the range lose scanAdd. Channel 0 is never deleted and keeps its
        // value.
        applyBatch(s, q);

        QList<int> expected{0};
        for (int c = 10; c <= 20; ++c)
            expected << c;
        QCOMPARE(channelNumbers(s), expected);
        QCOMPARE(s.working.scan.priorityChannel, qint16(255));
        QCOMPARE(views.reloads, 1);
        for (int c = 10; c <= 20; ++c)
            QCOMPARE(channel(s, c)->scanAdd, qint16(0));
        QCOMPARE(channel(s, 0)->scanAdd, qint16(1));
    }

    void deleteNeedsRangeAndKeepsPriorityInside()
    {
        ProgramState s;
        resetForBand(s, 2);
        // Together with channels 0 and 1 from the reset, this makes seven channels, 0 to 6.
        for (int c = 2; c <= 6; ++c)
            addChannel(s, c, QStringLiteral("440"));
        s.working.scan.priorityChannel = 4;

        BatchRequest all = rangeRequest(3, 4, {});
        all.allChannels = true;
        all.deleteOutside = true; // ignored when all channels are chosen
        applyBatch(s, all);
        QCOMPARE(s.working.channelCount, qint16(7));

        BatchRequest reversed = rangeRequest(5, 3, {}); // from above to: exchanged
        reversed.deleteOutside = true;
        // The range 5 to 3 acts as 3 to 5, so channels 1, 2 and 6 go. Priority 4 lies inside the
        // range and stays.
        applyBatch(s, reversed);
        QCOMPARE(channelNumbers(s), (QList<int>{0, 3, 4, 5}));
        QCOMPARE(s.working.scan.priorityChannel, qint16(4));
    }

    void boxesAreNormalisedFirst()
    {
        ProgramState s;
        resetForBand(s, 2);
        BatchRequest q = rangeRequest(1, 3, {kBatchRx, kBatchTx});
        q.fromText = QStringLiteral("abc");
        q.toText = QStringLiteral("3.9");
        q.rxStartText = QStringLiteral("530");
        q.rxStepText = QStringLiteral("fast");
        q.txMode = BatchTxMode::OwnStart;
        q.txStartText = QStringLiteral("500");
        q.txStepText = QStringLiteral("-12.50");
        // The returned request holds the normalised texts. "abc" becomes 1, "3.9" becomes 3 and
        // "fast" becomes step 0, so channels 1 to 3 all get 520. TX 500 is held at 480 without
        // band extension, "-12.50" becomes "-12.5", and channel 4 is never created.
        const BatchRequest shown = applyBatch(s, q);
        QCOMPARE(shown.rxStartText, QStringLiteral("520.000000"));
        QCOMPARE(shown.rxStepText, QStringLiteral("0"));
        QCOMPARE(shown.txStartText, QStringLiteral("480.000000"));
        QCOMPARE(shown.txStepText, QStringLiteral("-12.5"));
        QCOMPARE(shown.fromText, QStringLiteral("1"));
        QCOMPARE(shown.toText, QStringLiteral("3"));
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(rxText(s, c), QStringLiteral("520.000000")); // RX may use the extended edge
        // A negative step going up moves down: 480, 479.9875, 479.975.
        QCOMPARE(txText(s, 1), QStringLiteral("480.000000"));
        QCOMPARE(txText(s, 3), QStringLiteral("479.975000"));
        QCOMPARE(channel(s, 4), nullptr);
    }

    void valueFunctions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Step texts lose leading and trailing zeros and blanks; anything that is not a
        // dot-decimal number, including "12,5", becomes "0". DefaultData keeps a numeric text as
        // typed and returns the default for anything else. NormalizeRangeText clamps to 1..100 and
        // drops the fraction: 12.7 gives 12, 100.5 gives 100 and 0.9 gives 1.
        QTest::newRow("step number") << "step" << "12.5" << "12.5";
        QTest::newRow("step trailing zeros") << "step" << "025.500" << "25.5";
        QTest::newRow("step blanks") << "step" << " 5 " << "5";
        QTest::newRow("step text") << "step" << "abc" << "0";
        QTest::newRow("step empty") << "step" << "" << "0";
        QTest::newRow("step comma decimal") << "step" << "12,5" << "0";
        QTest::newRow("default numeric kept as typed") << "default" << "7.50" << "7.50";
        QTest::newRow("default text") << "default" << "x1" << "0";
        QTest::newRow("range text") << "range" << "abc" << "1";
        QTest::newRow("range empty") << "range" << "" << "1";
        QTest::newRow("range above") << "range" << "150" << "100";
        QTest::newRow("range 100.5") << "range" << "100.5" << "100";
        QTest::newRow("range zero") << "range" << "0" << "1";
        QTest::newRow("range below one") << "range" << "0.9" << "1";
        QTest::newRow("range negative") << "range" << "-5" << "1";
        QTest::newRow("range fraction") << "range" << "12.7" << "12";
        // clang-format on
    }
    void valueFunctions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        if (kind == QLatin1String("step"))
            QCOMPARE(StepData(input), expected);
        else if (kind == QLatin1String("default"))
            QCOMPARE(DefaultData(input, QStringLiteral("0")), expected);
        else
            QCOMPARE(NormalizeRangeText(input), expected);
    }

    void startBoxes_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("bandExt");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // On band 2, RX may reach 520, but TX stops at 480 unless BandExt is 1, when 500 passes.
        // Band 0 tops out at 174. A text gives the band's lower edge, 200 on band 1, and 446.00630
        // snaps down to 446.006250.
        QTest::newRow("RX 530 on 400-480") << 2 << 0 << kFieldRx << "530" << "520.000000";
        QTest::newRow("TX 500 without extension") << 2 << 0 << kFieldTx << "500" << "480.000000";
        QTest::newRow("TX 500 with extension") << 2 << 1 << kFieldTx << "500" << "500.000000";
        QTest::newRow("RX 500 on 136-174") << 0 << 0 << kFieldRx << "500" << "174.000000";
        QTest::newRow("text gives the lower edge") << 1 << 0 << kFieldRx << "abc" << "200.000000";
        QTest::newRow("snapped to the raster") << 3 << 0 << kFieldRx << "446.00630" << "446.006250";
        // clang-format on
    }
    void startBoxes()
    {
        QFETCH(int, band);
        QFETCH(int, bandExt);
        QFETCH(int, field);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        ProgramState s;
        resetForBand(s, band);
        s.working.option.BandExt = qint16(bandExt);
        RecordingSink sink;
        // The sink records every notice, so the check below proves that the normaliser shows no
        // message.
        s.notices = &sink;
        QCOMPARE(NormalizeStartText(s, input, field), expected);
        QVERIFY(sink.texts.isEmpty()); // the batch window never shows the range message
    }

    void txModes_data()
    {
        // clang-format off
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QStringList>("expected"); // TX of channels 1..3
        // RX runs 440, 440.0125, 440.025. An offset of 5 MHz up adds 5 to each; 0.6 down gives
        // 439.4 first. 40.006 up gives 480.006 and above, each held at the band top of 480. A text
        // offset counts as 0.
        QTest::newRow("same as RX") << int(BatchTxMode::SameAsRx) << "0" << true
                                    << QStringList{"440.000000", "440.012500", "440.025000"};
        QTest::newRow("offset plus") << int(BatchTxMode::Offset) << "5" << true
                                     << QStringList{"445.000000", "445.012500", "445.025000"};
        QTest::newRow("offset minus") << int(BatchTxMode::Offset) << "0.6" << false
                                      << QStringList{"439.400000", "439.412500", "439.425000"};
        QTest::newRow("offset beyond the band") << int(BatchTxMode::Offset) << "40.006" << true
                                                << QStringList{"480.000000", "480.000000", "480.000000"};
        QTest::newRow("offset text is zero") << int(BatchTxMode::Offset) << "x" << true
                                             << QStringList{"440.000000", "440.012500", "440.025000"};
        // clang-format on
    }
    void txModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, offset);
        QFETCH(bool, plus);
        QFETCH(QStringList, expected);
        ProgramState s;
        resetForBand(s, 2);
        BatchRequest q = rangeRequest(1, 3, {kBatchRx, kBatchTx});
        q.rxStartText = QStringLiteral("440");
        q.rxStepText = QStringLiteral("12.5");
        q.txMode = BatchTxMode(mode);
        q.txOffsetText = offset;
        q.txOffsetPlus = plus;
        applyBatch(s, q);
        QStringList got;
        for (int c = 1; c <= 3; ++c)
            got << txText(s, c);
        QCOMPARE(got, expected);
    }

    void otherFieldsOnlyForExistingChannels()
    {
        ProgramState s;
        resetForBand(s, 2);
        addChannel(s, 3, QStringLiteral("450"));
        channel(s, 3)->busyLock = 2;
        channel(s, 3)->encodeTone.write(QByteArrayLiteral("0105"));

        // Channels 1 and 3 exist. Channels 2, 4 and 5 are not made because the RX function is off,
        // so every field change lands only on 1 and 3.
        BatchRequest q = rangeRequest(1, 5,
                                      {kBatchTx, kBatchDecode, kBatchEncode, kBatchTxPower, kBatchPttId, kBatchSpacing,
                                       kBatchBusyLock, kBatchScanAdd, kBatchTalkAround, kBatchReverse});
        q.txMode = BatchTxMode::Offset;
        q.txOffsetText = QStringLiteral("10");
        q.decodeTone = QStringLiteral("0201"); // D023N
        q.encodeTone = QStringLiteral("not a tone");
        q.txPower = 0;
        q.pttId = 3;
        q.spacing = 0;
        q.busyLock = 2;
        q.scanAdd = false;
        q.talkAround = true;
        q.reverse = false;
        applyBatch(s, q);

        QCOMPARE(s.working.channelCount, qint16(3)); // 2, 4 and 5 were not created
        for (int c : {1, 3}) {
            const ChannelRecord *r = channel(s, c);
            QVERIFY(r);
            QCOMPARE(r->decodeTone.text(), QStringLiteral("0201"));
            QCOMPARE(r->txPower, qint16(0));
            QCOMPARE(r->pttId, qint16(3));
            QCOMPARE(r->spacing, qint16(0));
            QCOMPARE(r->busyLock, qint16(2)); // a decode tone is there: Repeater stays
            QCOMPARE(r->scanAdd, qint16(0));
            QCOMPARE(r->talkAround, qint16(1));
            QCOMPARE(r->reverse, qint16(0));
        }
        QCOMPARE(channel(s, 3)->encodeTone.text(), QStringLiteral("0105")); // unknown tone text: unchanged
        // Offset mode adds 10 to channel 3's RX of 450, with the offset direction left at its
        // default.
        QCOMPARE(txText(s, 3), QStringLiteral("460.000000"));
        QCOMPARE(channel(s, 0)->pttId, qint16(0)); // the VFO lies outside every range
    }

    void repeaterNeedsDecodeTone()
    {
        ProgramState s;
        resetForBand(s, 2);
        BatchRequest q = rangeRequest(1, 1, {kBatchBusyLock});
        q.busyLock = 2;
        applyBatch(s, q);
        // Repeater (2) without a decode tone is stored as 1 instead.
        QCOMPARE(channel(s, 1)->busyLock, qint16(1));

        // Decode tone cleared by the batch on a Repeater channel: Carrier, as in the grid.
        channel(s, 1)->decodeTone.write(QByteArrayLiteral("0100"));
        channel(s, 1)->busyLock = 2;
        BatchRequest none = rangeRequest(1, 1, {kBatchDecode});
        none.decodeTone = QStringLiteral("FFFF");
        applyBatch(s, none);
        QCOMPARE(channel(s, 1)->decodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(channel(s, 1)->busyLock, qint16(1));
    }

    void functionsOffChangeNothing()
    {
        ProgramState s;
        resetForBand(s, 2);
        addChannel(s, 2, QStringLiteral("450"));
        const RadioImage before = s.working;
        // These flag indices are switched on, yet the test expects no change. Comparing whole
        // RadioImage copies catches a write to any field.
        BatchRequest q = rangeRequest(1, 100, {5, 9, 10, 11, 12, 14, 15, 18, 19});
        q.rxStartText = QStringLiteral("470");
        q.txPower = 0;
        q.busyLock = 3;
        applyBatch(s, q);
        QVERIFY(s.working == before);
    }

    void requestTakesFlags()
    {
        ProgramState s;
        setBand(s, 0);
        s.batchFlags = defaultBatchFlags();
        // The request is built from the default flags on band 0. The start texts show the band's
        // lower edge with five decimals, the steps and the offset start at zero, and the range is
        // all channels, 1 to 100. Each function is on exactly where its flag is 1.
        const BatchRequest q = initialBatchRequest(s);
        QCOMPARE(q.rxStartText, QStringLiteral("136.00000"));
        QCOMPARE(q.txStartText, QStringLiteral("136.00000"));
        QCOMPARE(q.rxStepText, QStringLiteral("0"));
        QCOMPARE(q.encodeStepText, QStringLiteral("0"));
        QCOMPARE(q.txOffsetText, QStringLiteral("0.00000"));
        QVERIFY(q.allChannels);
        QCOMPARE(q.fromText, QStringLiteral("1"));
        QCOMPARE(q.toText, QStringLiteral("100"));
        for (int i = 0; i < kBatchFlags; ++i)
            QCOMPARE(q.isOn(i), s.batchFlags[i] == 1);
        QVERIFY(q.isOn(kBatchReverse));
        QVERIFY(!q.isOn(kBatchPttId)); // flag 6 is off by default
    }

    void captionsInBothLanguages()
    {
        ProgramState s;
        // The texts come from the data folder of the source tree.
        s.appDir = QStringLiteral(VELTRAMO_SOURCE_DIR "/data");
        for (int lang : {kEnglish, kChinese}) {
            s.languageIndex = lang;
            QVERIFY(!batchtext::text(s, batchtext::WindowCaption).isEmpty());
            for (int f = 0; f < kBatchFlags; ++f)
                QVERIFY2(!batchtext::text(s, batchtext::functionCaption(f)).isEmpty(), qPrintable(QString::number(f)));
            // Every item text from TxPowerItems through LastItem must exist in both languages.
            for (int n = batchtext::TxPowerItems; n <= batchtext::LastItem; ++n)
                QVERIFY2(!batchtext::text(s, n).isEmpty(), qPrintable(QString::number(n)));
            QVERIFY(!batchtext::text(s, batchtext::FunctionButtonToFunctions).isEmpty());
            QVERIFY(batchtext::text(s, batchtext::FunctionButtonToFunctions) !=
                    batchtext::text(s, batchtext::FunctionButtonToValues));
        }
        // Items that Apply stores by position follow the value order of the channel fields.
        for (int lang : {kEnglish, kChinese}) {
            s.languageIndex = lang;
            QCOMPARE(batchtext::items(s, batchtext::BusyLockItems, batchtext::BusyLockCount), txt::BusyLockItems(lang));
            QCOMPARE(batchtext::items(s, batchtext::PttIdItems, batchtext::PttIdCount), txt::PttIdItems(lang));
            QCOMPARE(batchtext::items(s, batchtext::SpacingItems, batchtext::SpacingCount), txt::SpacingItems(lang));
            QCOMPARE(batchtext::items(s, batchtext::TxPowerItems, batchtext::TxPowerCount), txt::TxPowerItems(lang));
        }
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
