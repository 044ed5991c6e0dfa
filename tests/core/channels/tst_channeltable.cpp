/*
 * Tests table editing through ApplyChannelEdit and its neighbours on a ProgramState that a fixture
 * helper first resets for one band. Each test makes its own state, edits by table row and field
 * number, then checks the stored ChannelRecord fields, channelCount and the scan priority channel.
 * It also checks the notices collected by a RecordingSink and the rows, regions and reloads a
 * RecordingViews reports. A row number is one above its channel number: row 1 is the VFO (channel
 * 0), row 2 is channel 1 and row 6 is channel 5. After resetForBand only channels 0 and 1 are in
 * use, so adding one channel brings the count to 3.
 */
#include "data/StateFixture.h"

#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

class TestChannelTable : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a band index, the RX text to type, the text rxText should show once stored,
    // and the txPower the new channel should get.
    void createByRx_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("power");
        QTest::newRow("400 - 480") << 2 << "446.025" << "446.025000" << 1;
        // Band 3 (446 - 447 MHz by the row name) gives a new channel Low power (0), while band 2
        // gives it 1.
        QTest::newRow("446 - 447 is Low") << 3 << "446.025" << "446.025000" << 0;
        // 500 is above 480 but under 520, so RX keeps it without clamping, as
        // rangeMessagesAndEdges also shows.
        QTest::newRow("RX above the band edge under 520") << 2 << "500" << "500.000000" << 1;
        // clang-format on
    }
    void createByRx()
    {
        QFETCH(int, band);
        QFETCH(QString, rx);
        QFETCH(QString, shown);
        QFETCH(int, power);
        ProgramState s;
        resetForBand(s, band);
        RecordingViews views(s.document);
        // No channel 5 exists yet, so this RX edit creates it.
        ApplyChannelEdit(s, 6, kFieldRx, rx); // row 6 = channel 5
        QCOMPARE(s.working.channelCount, qint16(3));
        const ChannelRecord &r = s.working.channels[2]; // appended at the end
        QCOMPARE(r.channelNo, qint16(5));
        QCOMPARE(r.marker, qint16(1));
        QCOMPARE(rxText(s, 5), shown);
        // The typed RX is stored with all nine digits, for example "446.025" becomes 446025000.
        QCOMPARE(r.rxFreq.raw().size(), 9);
        // A new channel starts with TX unset, no decode or encode tone ("FFFF"), spacing 1, scan
        // add 1 and marker 1.
        QCOMPARE(r.txUnset, qint16(1));
        QCOMPARE(r.decodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(r.encodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(r.txPower, qint16(power));
        QCOMPARE(r.spacing, qint16(1));
        QCOMPARE(r.scanAdd, qint16(1));
        // Only the edited row is redrawn.
        QCOMPARE(views.rows, QList<int>{6});
        // TX follows RX with five decimals, clamped as a transmit frequency (480 without the extension).
        const QString tx = txText(s, 5);
        QCOMPARE(tx, shown == QLatin1String("500.000000") ? QStringLiteral("480.000000") : shown);
        // TX is written from a five-decimal text, so only eight digits fill the nine-byte field
        // and the last byte stays a space, for example "44602500 ".
        QCOMPARE(r.txFreq.raw().right(1), QByteArray(" "));
    }

    void deleteMovesLaterSlotsDown()
    {
        ProgramState s;
        resetForBand(s, 2);
        // Adds channels 2 to 7 with RX "442" to "447", so slots 0 - 7 hold channels 0 - 7 and the
        // count becomes 8.
        for (int c = 2; c <= 7; ++c)
            addChannel(s, c, QStringLiteral("44%1").arg(c));
        s.working.scan.priorityChannel = 5;
        const ChannelRecord last = s.working.channels[7];
        // Remembers where channel 5 sits, so the test can check that channel 6 moves down into
        // that slot after the delete.
        const int slot5 = findChannelSlot(s.working, 5);
        // An empty RX on row 6 deletes channel 5.
        ApplyChannelEdit(s, 6, kFieldRx, QString());
        QCOMPARE(s.working.channelCount, qint16(7));
        QCOMPARE(findChannelSlot(s.working, 5), -1);
        QCOMPARE(s.working.channels[slot5].channelNo, qint16(6));
        QCOMPARE(s.working.channels[6].channelNo, qint16(7));
        QVERIFY(s.working.channels[7] == last); // the old last slot is left as it was
        // Deleting the priority channel resets it to 255, the value the next test compares against
        // kNoPriorityChannel.
        QCOMPARE(s.working.scan.priorityChannel, qint16(255));

        // Another channel going away keeps an existing priority channel.
        s.working.scan.priorityChannel = 4;
        // Row 8 is channel 7, which is not the priority channel.
        ApplyChannelEdit(s, 8, kFieldRx, QString());
        QCOMPARE(s.working.scan.priorityChannel, qint16(4));
    }

    void deletedPriorityChannelIsAnnounced()
    {
        ProgramState s;
        resetForBand(s, 2);
        addChannel(s, 2, QStringLiteral("441"));
        s.working.scan.priorityChannel = 2;
        RecordingViews views(s.document);
        ApplyChannelEdit(s, 3, kFieldRx, QString());
        QCOMPARE(s.working.scan.priorityChannel, kNoPriorityChannel);
        // Only the change of priority channel announces the Scan region, and the deleted row is
        // redrawn.
        QCOMPARE(views.regions, QList<Region>{Region::Scan});
        QCOMPARE(views.rows, QList<int>{3});
        ApplyChannelEdit(s, 2, kFieldTx, QStringLiteral("442")); // nothing more for the scan window
        QCOMPARE(views.regions, QList<Region>{Region::Scan});
    }

    void refusedDeletes()
    {
        ProgramState s;
        resetForBand(s, 2);
        const RadioImage before = s.working;
        ApplyChannelEdit(s, 1, kFieldRx, QString()); // the VFO channel
        QVERIFY(s.working == before);
        ApplyChannelEdit(s, 2, kFieldRx, QString()); // the last channel besides the VFO
        QVERIFY(s.working == before);
        // Row 9 maps to channel 8, which does not exist, so both edits leave the image equal to
        // before.
        ApplyChannelEdit(s, 9, kFieldTx, QStringLiteral("440")); // an absent channel: ignored
        ApplyChannelEdit(s, 9, 5, QStringLiteral("Low"));
        QVERIFY(s.working == before);
        DeleteChannel(s, 2); // beyond the used slots
        DeleteChannel(s, -1);
        QVERIFY(s.working == before);
    }

    void clearTx()
    {
        ProgramState s;
        resetForBand(s, 2);
        // Gives channel 1 an encode tone and reverse set, so the test can see that clearing TX
        // resets both.
        channel(s, 1)->encodeTone.write(QByteArray("0201"));
        channel(s, 1)->reverse = 1;
        ApplyChannelEdit(s, 2, kFieldTx, QString());
        const ChannelRecord &r = *channel(s, 1);
        // A cleared TX is stored as nine 'F' characters and shows as an empty text.
        QCOMPARE(r.txFreq.raw(), QByteArray("FFFFFFFFF"));
        QCOMPARE(r.txUnset, qint16(1));
        QCOMPARE(r.encodeTone.text(), QStringLiteral("FFFF"));
        QCOMPARE(r.reverse, qint16(0));
        QCOMPARE(txText(s, 1), QString());
    }

    // Each row gives a band, a BandExt value, a field (RX or TX), the typed value, the text shown
    // afterwards and how many notices to expect.
    void rangeMessagesAndEdges_data()
    {
        // clang-format off
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("bandExt");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("messages");
        QTest::newRow("135.5 on 136 - 174") << 0 << 0 << kFieldRx << "135.5" << "136.000000" << 1;
        QTest::newRow("RX 530: 520") << 2 << 0 << kFieldRx << "530" << "520.000000" << 1;
        QTest::newRow("RX 500 accepted") << 2 << 0 << kFieldRx << "500" << "500.000000" << 0;
        QTest::newRow("TX 500 without extension") << 2 << 0 << kFieldTx << "500" << "480.000000" << 1;
        QTest::newRow("TX 500 with extension") << 2 << 1 << kFieldTx << "500" << "500.000000" << 0;
        QTest::newRow("TX 520.5 with extension") << 2 << 1 << kFieldTx << "520.5" << "520.000000" << 1;
        QTest::newRow("TX 480") << 2 << 0 << kFieldTx << "480" << "480.000000" << 0;
        // 446.00630 snaps to the raster point 446.006250 without any notice.
        QTest::newRow("snapped") << 3 << 0 << kFieldRx << "446.00630" << "446.006250" << 0;
        // clang-format on
    }
    void rangeMessagesAndEdges()
    {
        QFETCH(int, band);
        QFETCH(int, bandExt);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(int, messages);
        ProgramState s;
        resetForBand(s, band);
        // BandExt is set after resetForBand, so the reset does not overwrite it.
        s.working.option.BandExt = qint16(bandExt);
        RecordingSink sink;
        s.notices = &sink;
        // Row 2 edits channel 1.
        ApplyChannelEdit(s, 2, field, value);
        QCOMPARE(field == kFieldRx ? rxText(s, 1) : txText(s, 1), stored);
        QCOMPARE(sink.texts.size(), messages);
        if (messages)
            QCOMPARE(sink.texts.first(), QStringLiteral("Frequency is out of range."));
    }

    void recheckAndPowerSelect()
    {
        ProgramState s;
        resetForBand(s, 2);
        s.working.option.BandExt = 1;
        ApplyChannelEdit(s, 2, kFieldTx, QStringLiteral("510"));
        QCOMPARE(txText(s, 1), QStringLiteral("510.000000"));
        s.working.option.BandExt = 0;
        RecordingViews views(s.document);
        // Once BandExt is turned off, the recheck clamps the stored 510 TX down to 480 and reports
        // one full reload.
        RecheckChannelFrequencies(s);
        QCOMPARE(txText(s, 1), QStringLiteral("480.000000"));
        QCOMPARE(views.reloads, 1);

        ProgramState p;
        resetForBand(p, 3);
        channel(p, 1)->txPower = 1;
        // On band 3 with powerSelect 0, ApplyPowerSelect turns a High channel Low. With
        // powerSelect 1 it leaves the value at 1.
        ApplyPowerSelect(p);
        QCOMPARE(channel(p, 1)->txPower, qint16(0));
        p.working.powerSelect = 1;
        channel(p, 1)->txPower = 1;
        ApplyPowerSelect(p);
        QCOMPARE(channel(p, 1)->txPower, qint16(1));
    }
};

QTEST_MAIN(TestChannelTable)
#include "tst_channeltable.moc"
