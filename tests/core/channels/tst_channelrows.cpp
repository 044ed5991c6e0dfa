/*
 * Tests the channel grid's row operations: inserting a blank row, deleting rows and moving rows up
 * or down. Each renumbers channels and carries the scan priority channel along with the record it
 * points at. plan builds a document whose RX frequencies encode each channel's starting number,
 * and layout reads them back, so one string shows where every record went. Refused operations
 * return a false Outcome and leave the image unchanged.
 */
#include "channels/ChannelRows.h"
#include "data/StateFixture.h"

#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

// A 400 - 480 MHz document whose channel n sits at 400 + n/2 MHz, so a record shows where it came from.
void plan(ProgramState &s, const QList<int> &channels)
{
    // n / 2.0 gives half-MHz steps, e.g. channel 5 at "402.5".
    resetForBand(s, 2);
    for (int n : channels)
        if (n != 1)
            addChannel(s, n, QString::number(400 + n / 2.0, 'f', 1));
    if (!channels.contains(1))
        ApplyChannelEdit(s, 2, kFieldRx,
                         QString()); // the template's channel 1 goes once another exists
    else
        ApplyChannelEdit(s, 2, kFieldRx, QStringLiteral("400.5"));
}

// "new:old" for every memory channel in number order, read from the records themselves.
QString layout(const ProgramState &s)
{
    QStringList out;
    for (int n = 1; n <= kLastChannel; ++n)
        if (channel(s, n))
            out << QStringLiteral("%1:%2").arg(n).arg(qRound((rxText(s, n).toDouble() - 400) * 2));
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestChannelRows : public QObject {
    Q_OBJECT

private slots:
    void insertRow_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("priorityAfter");
        // Inserting at 3 shifts every channel from 3 up by one, so 3 becomes 4 and 5 becomes 6,
        // and priority 3 follows to 4; on an empty row the channels above still shift, and 255
        // stays 255.
        QTest::newRow("rows below move down") << QList<int>{1, 2, 3, 5} << 3 << 3 << "1:1 2:2 4:3 6:5" << 4;
        QTest::newRow("priority above stays") << QList<int>{1, 2, 3} << 3 << 2 << "1:1 2:2 4:3" << 2;
        QTest::newRow("on an empty row") << QList<int>{1, 5} << 3 << 255 << "1:1 6:5" << 255;
        QTest::newRow("at row 1") << QList<int>{1, 2} << 1 << 1 << "2:1 3:2" << 2;
        // Only channels at or after the row move, so inserting at 50 moves 99 into 100 and leaves
        // 1 alone.
        QTest::newRow("channel 99 reaches 100") << QList<int>{1, 99} << 50 << 99 << "1:1 100:99" << 100;
        // clang-format on
    }
    void insertRow()
    {
        QFETCH(QList<int>, channels);
        QFETCH(int, at);
        QFETCH(int, priority);
        ProgramState s;
        plan(s, channels);
        s.working.scan.priorityChannel = qint16(priority);
        const ChannelRecord vfo = *channel(s, 0);
        QVERIFY(insertChannelRow(s, at));
        QTEST(layout(s), "after");
        QTEST(int(s.working.scan.priorityChannel), "priorityAfter");
        // The VFO record must come through unchanged.
        QVERIFY(*channel(s, 0) == vfo);
    }

    void insertRefused_data()
    {
        // clang-format off
        QTest::addColumn<int>("at");
        // With channel 100 in use no row can be inserted, since 100 would have to move past the
        // end; row 0 is the VFO, and 101 is past the last channel.
        QTest::newRow("channel 100 in use") << 10;
        QTest::newRow("before the VFO") << 0;
        QTest::newRow("beyond 100") << 101;
        // clang-format on
    }
    void insertRefused()
    {
        QFETCH(int, at);
        ProgramState s;
        plan(s, {1, 20, 100});
        const RadioImage before = s.working;
        const Outcome done = insertChannelRow(s, at);
        QVERIFY(!done);
        // A refusal carries a notice text for the user.
        QVERIFY(!done.notice().text.isEmpty());
        QVERIFY(s.working == before);
    }

    void deleteRows_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("priorityAfter");
        // Deleting shifts every higher channel down one: deleting 2 from {1, 2, 3, 5} turns 3 into
        // 2 and 5 into 4, and priority 5 into 4. An empty row closes up the same way; deleting the
        // priority channel sets it to 255.
        QTest::newRow("one row") << QList<int>{1, 2, 3, 5} << QList<int>{2} << 5 << "1:1 2:3 4:5" << 4;
        QTest::newRow("the priority channel goes") << QList<int>{1, 2, 3} << QList<int>{2} << 2 << "1:1 2:3" << 255;
        QTest::newRow("an empty row closes up") << QList<int>{1, 5} << QList<int>{3} << 5 << "1:1 4:5" << 4;
        QTest::newRow("scattered rows") << QList<int>{1, 2, 3, 4, 6} << QList<int>{2, 4} << 6 << "1:1 2:3 4:6" << 4;
        // Row 0 in the list is ignored: only channel 1 goes, channel 2 moves to 1, and the
        // priority follows it.
        QTest::newRow("the VFO row is left alone") << QList<int>{1, 2} << QList<int>{0, 1} << 2 << "1:2" << 1;
        QTest::newRow("channel 100") << QList<int>{1, 100} << QList<int>{100} << 100 << "1:1" << 255;
        // clang-format on
    }
    void deleteRows()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, rows);
        QFETCH(int, priority);
        ProgramState s;
        plan(s, channels);
        s.working.scan.priorityChannel = qint16(priority);
        QVERIFY(deleteChannelRows(s, rows));
        QTEST(layout(s), "after");
        QTEST(int(s.working.scan.priorityChannel), "priorityAfter");
        QVERIFY(channel(s, 0));
    }

    void lastChannelIsKept_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("the only channel") << QList<int>{7} << QList<int>{7};
        // Row 4 is empty, yet a request that would delete every stored memory channel is refused
        // as a whole, even with the VFO row named as well.
        QTest::newRow("every channel") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3, 4};
        QTest::newRow("every channel and the VFO") << QList<int>{4, 9} << QList<int>{0, 4, 9};
        // clang-format on
    }
    void lastChannelIsKept()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, rows);
        ProgramState s;
        plan(s, channels);
        const RadioImage before = s.working;
        QVERIFY(!deleteChannelRows(s, rows));
        QVERIFY(s.working == before);
    }

    void moveRows_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("priorityAfter");
        // A move swaps each selected record with its neighbour, the neighbour taking the freed
        // row, and returns the selection's new rows; the priority follows whichever record it
        // pointed at.
        QTest::newRow("up") << QList<int>{1, 2, 3} << QList<int>{3} << -1 << 3 << "1:1 2:3 3:2" << QList<int>{2} << 2;
        QTest::newRow("down into an empty row")
            << QList<int>{1, 2} << QList<int>{2} << 1 << 2 << "1:1 3:2" << QList<int>{3} << 3;
        QTest::newRow("the neighbour is the priority")
            << QList<int>{1, 2, 3} << QList<int>{3} << -1 << 2 << "1:1 2:3 3:2" << QList<int>{2} << 3;
        // Row 1 cannot move into the VFO and row 100 cannot move past the end, so both stay and
        // remain selected.
        QTest::newRow("row 1 never goes into the VFO")
            << QList<int>{1, 2} << QList<int>{1} << -1 << 1 << "1:1 2:2" << QList<int>{1} << 1;
        QTest::newRow("row 100 stays") << QList<int>{1, 100} << QList<int>{100} << 1 << 100 << "1:1 100:100"
                                       << QList<int>{100} << 100;
        // Moving {2, 3} up puts them at 1 and 2 and channel 1 at 3, so priority 1 becomes 3.
        QTest::newRow("a block moves together")
            << QList<int>{1, 2, 3, 4} << QList<int>{2, 3} << -1 << 1 << "1:2 2:3 3:1 4:4" << QList<int>{1, 2} << 3;
        // Rows 1 and 2 are blocked at the top, but row 4 still moves into the empty row 3 and
        // takes priority 4 to 3.
        QTest::newRow("a block against the top stays")
            << QList<int>{1, 2, 4} << QList<int>{1, 2, 4} << -1 << 4 << "1:1 2:2 3:4" << QList<int>{1, 2, 3} << 3;
        QTest::newRow("a block down") << QList<int>{1, 2, 3, 4} << QList<int>{2, 3} << 1 << 4 << "1:1 2:4 3:2 4:3"
                                      << QList<int>{3, 4} << 2;
        // clang-format on
    }
    void moveRows()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, rows);
        QFETCH(int, step);
        QFETCH(int, priority);
        ProgramState s;
        plan(s, channels);
        s.working.scan.priorityChannel = qint16(priority);
        QTEST(moveChannelRows(s, rows, step), "selected");
        QTEST(layout(s), "after");
        QTEST(int(s.working.scan.priorityChannel), "priorityAfter");
    }

    void fieldsTravelWithTheRecord()
    {
        ProgramState s;
        plan(s, {1, 2, 3});
        ChannelRecord *r = channel(s, 3);
        r->decodeTone.write(QByteArrayLiteral("0105"));
        r->autodial = 4;
        // Fields the grid does not show, such as reservedA, are set as well, to prove that the
        // whole record moves.
        r->reservedA = 7;
        r->talkAround = 1;
        const ChannelRecord original = *r;
        const int used = s.working.usedChannels();
        // Moving 3 up puts its record at 2, and inserting at 1 shifts it back to 3, so it must
        // equal the original except for channelNo.
        moveChannelRows(s, {3}, -1);
        insertChannelRow(s, 1);
        ChannelRecord *moved = channel(s, 3);
        QVERIFY(moved);
        QCOMPARE(moved->channelNo, qint16(3));
        ChannelRecord expected = original;
        expected.channelNo = 3;
        QVERIFY(*moved == expected);
        // Neither operation may add or drop a record.
        QCOMPARE(s.working.usedChannels(), used);
    }
};

QTEST_MAIN(TestChannelRows)
#include "tst_channelrows.moc"
