/*
 * Checks the fixed choice lists offered by the channel editors and scan settings, and the
 * priority-channel candidates taken from a radio image. Each slot calls a free function from the
 * channels code with chosen inputs and compares the whole returned list.
 */
#include "channels/ChannelChoices.h"
#include "shell/LangText.h"

#include <QtTest>

using namespace veltramo;

class TestChannelChoices : public QObject {
    Q_OBJECT

private slots:
    void editorLists_data()
    {
        // clang-format off
        QTest::addColumn<int>("language");
        // The two flags change both lists: decode puts QT/DQT in place of Carrier for unmute and
        // adds Repeater to busy lock; signalling adds the two combined unmute entries and Option
        // Signalling to busy lock.
        QTest::addColumn<bool>("decode");
        QTest::addColumn<bool>("signalling");
        QTest::addColumn<QStringList>("unmute");
        QTest::addColumn<QStringList>("busy");
        QTest::newRow("plain") << int(kEnglish) << false << false << QStringList{"Carrier"}
                               << QStringList{"Off", "Carrier"};
        QTest::newRow("decode") << int(kEnglish) << true << false << QStringList{"QT/DQT"}
                                << QStringList{"Off", "Carrier", "Repeater"};
        QTest::newRow("signalling") << int(kEnglish) << false << true
                                    << QStringList{"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig"}
                                    << QStringList{"Off", "Carrier", "Option Signalling"};
        QTest::newRow("both, Chinese") << int(kChinese) << true << true
                                       << QStringList{"QT/DQT", "QT/DQT + 可选信令", "QT/DQT或可选信令"}
                                       << QStringList{"关", "载波", "中继", "可选信令"};
        // clang-format on
    }
    void editorLists()
    {
        QFETCH(int, language);
        QFETCH(bool, decode);
        QFETCH(bool, signalling);
        QFETCH(QStringList, unmute);
        QFETCH(QStringList, busy);
        QCOMPARE(unmuteChoices(language, decode, signalling), unmute);
        QCOMPARE(busyLockChoices(language, decode, signalling), busy);
    }

    void scanLists()
    {
        // Mode 0 allows only the first two values, mode 2 only the last two, and mode 1 all four.
        QCOMPARE(revertValuesForMode(0), (QList<int>{0, 1}));
        QCOMPARE(revertValuesForMode(1), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(revertValuesForMode(2), (QList<int>{2, 3}));
        const QStringList lookBack = lookBackItems();
        QCOMPARE(lookBack.size(), 46);
        QCOMPARE(lookBack.first(), QStringLiteral("0.5"));
        // The index goes through kLookBackOffset, so the stored value 50 must read "5.0" whatever
        // that offset is.
        QCOMPARE(lookBack.at(50 - kLookBackOffset), QStringLiteral("5.0"));
        const QStringList delays = delayItems();
        QCOMPARE(delays.size(), 51);
        QCOMPARE(delays.at(25), QStringLiteral("2.5"));
    }

    void priorityCandidates()
    {
        // Unsorted slots, the VFO channel, a damaged number and a slot behind the count.
        RadioImage img;
        // Expected {2, 3, 10, 100}: 0 is the VFO, 101 and -4 lie outside 1 - 100, and the 50 in
        // slot 7 lies past channelCount, so all four are dropped; the rest come back in ascending
        // order.
        const int numbers[] = {0, 10, 3, 101, 2, -4, 100};
        for (int i = 0; i < 7; ++i)
            img.channels[i].channelNo = qint16(numbers[i]);
        img.channels[7].channelNo = 50;
        img.channelCount = 7;
        QCOMPARE(priorityChannelCandidates(img), (QList<int>{2, 3, 10, 100}));
    }
};

QTEST_MAIN(TestChannelChoices)
#include "tst_channelchoices.moc"
