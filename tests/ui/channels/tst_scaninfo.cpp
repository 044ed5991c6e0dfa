/*
 * Tests the scan settings window against the channel store it reads from. Each test builds a
 * ChannelFixture with a set of channel numbers and a ScanBlock, then opens FrmScanInfo. It drives
 * the window's lists by key presses and checks both what the lists show and what lands in
 * fx.image().scan. The lists are found by object name "Combo1_<n>", where n is a FrmScanInfo field
 * number. storedField reads the matching ScanBlock member by that same number. The later tests
 * also delete and add channels and replace the document under an open window, and check that the
 * priority-channel list follows.
 */
#include "channels/ChannelFixture.h"

#include "ui/channels/FrmCommChInfo.h"
#include "ui/channels/FrmScanInfo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;
using ui::FrmScanInfo;

namespace {

// n is a FrmScanInfo field number such as FrmScanInfo::Revert, so the window must name each list
// after its field number.
QComboBox *combo(QWidget *w, int i) { return w->findChild<QComboBox *>(QStringLiteral("Combo1_%1").arg(i)); }

// Indexes by FrmScanInfo field number, so this array order (mode, channel, look back A and B,
// revert, dropout, dwell) must match that numbering; e.g. FrmScanInfo::LookBackA picks lookBackA.
qint16 storedField(const ScanBlock &s, int field)
{
    const qint16 values[] = {s.priorityMode,  s.priorityChannel, s.lookBackA, s.lookBackB,
                             s.revertChannel, s.dropoutDelay,    s.txDwell};
    return values[field];
}

} // namespace

class TestScanInfo : public QObject {
    Q_OBJECT
private slots:
    void modeChanges_data();
    void modeChanges();
    void storedAsChosen_data();
    void storedAsChosen();
    void priorityChannelList_data();
    void priorityChannelList();
    void deletingThePriorityChannel();
    void followsAReplacedDocument();
    void chineseCaptions();
};

// As the rows show, mode 0 is "None" and 1 is "Fixd". Each row starts from one mode and types
// another, then expects the revert list, the revert item shown and which lists are enabled under
// the new mode.
void TestScanInfo::modeChanges_data()
{
    // clang-format off
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("revertItems");
    QTest::addColumn<QString>("revertShown");
    QTest::addColumn<bool>("lookBack");
    QTest::addColumn<bool>("priorityChannel");
    QTest::newRow("Fixd to None") << 1 << "None" << QStringList{"Selected", "Selected+Talk Back"}
                                  << "Selected+Talk Back" << false << false;
    QTest::newRow("None to Fixd") << 0 << "Fixd"
                                  << QStringList{"Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back"}
                                  << "Selected+Talk Back" << true << true;
    // The stored revert value 1 is not offered in this mode: no item is shown instead of another one.
    QTest::newRow("Fixd to Selected") << 1 << "Selected" << QStringList{"Priority", "Priority+Talk Back"} << ""
                                      << true << false;
    // clang-format on
}

void TestScanInfo::modeChanges()
{
    QFETCH(int, startMode);
    QFETCH(QString, mode);
    QFETCH(QStringList, revertItems);
    QFETCH(QString, revertShown);
    QFETCH(bool, lookBack);
    QFETCH(bool, priorityChannel);
    ChannelFixture fx;
    fx.setChannels({3});
    // The stored revert value 1 is shown as "Selected+Talk Back" in the modes that offer that
    // item; the other values give a plain starting document.
    fx.image().scan = ScanBlock{qint16(startMode), 3, 20, 20, 1, 30, 30};
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QVERIFY(scan);

    chooseByKeys(combo(scan, FrmScanInfo::Priority), mode);
    QCOMPARE(combo(scan, FrmScanInfo::Priority)->currentText(), mode);
    // The priority mode is stored as the list's index, not as its text.
    QCOMPARE(fx.image().scan.priorityMode, qint16(combo(scan, FrmScanInfo::Priority)->currentIndex()));
    QCOMPARE(itemsOf(combo(scan, FrmScanInfo::Revert)), revertItems);
    QCOMPARE(combo(scan, FrmScanInfo::Revert)->currentText(), revertShown);
    QCOMPARE(fx.image().scan.revertChannel, qint16(1)); // changes only when a revert item is picked
    QCOMPARE(combo(scan, FrmScanInfo::LookBackA)->isEnabled(), lookBack);
    QCOMPARE(combo(scan, FrmScanInfo::LookBackB)->isEnabled(), lookBack);
    QCOMPARE(combo(scan, FrmScanInfo::PriorityChannel)->isEnabled(), priorityChannel);
}

// Times are stored in tenths: "5.0" gives 50 and "1.2" gives 12. The revert list is matched by a
// typed prefix, so "Priority+" picks "Priority+Talk Back", which is stored as 3.
void TestScanInfo::storedAsChosen_data()
{
    // clang-format off
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("stored");
    QTest::newRow("look back A") << int(FrmScanInfo::LookBackA) << "0.5" << "5.0" << 50;
    QTest::newRow("look back B") << int(FrmScanInfo::LookBackB) << "2.0" << "1.2" << 12;
    QTest::newRow("dropout delay") << int(FrmScanInfo::DropoutDelay) << "3.0" << "2.5" << 25;
    QTest::newRow("TX dwell") << int(FrmScanInfo::TxDwell) << "3.0" << "0.0" << 0;
    QTest::newRow("revert by text") << int(FrmScanInfo::Revert) << "Selected+Talk Back" << "Priority+" << 3;
    QTest::newRow("priority channel") << int(FrmScanInfo::PriorityChannel) << "3" << "10" << 10;
    // clang-format on
}

void TestScanInfo::storedAsChosen()
{
    QFETCH(int, field);
    QFETCH(QString, shownBefore);
    QFETCH(QString, keys);
    QFETCH(int, stored);
    ChannelFixture fx;
    fx.setChannels({3, 10});
    // These values make the shownBefore column: look back A 5 shows "0.5", B 20 shows "2.0",
    // revert 1 shows "Selected+Talk Back", dropout and dwell 30 show "3.0", and priority channel 3
    // shows "3".
    fx.image().scan = ScanBlock{1, 3, 5, 20, 1, 30, 30};
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QCOMPARE(combo(scan, field)->currentText(), shownBefore);
    chooseByKeys(combo(scan, field), keys);
    QCOMPARE(storedField(fx.image().scan, field), qint16(stored));
}

// The list is sorted by number, not by text: {10, 3, 2, 100} gives 2, 3, 10, 100, where a text
// sort would put "10" and "100" before "2". With no channels and a stored 255, nothing is listed
// or selected. In mode 2 ("Selected") the list is filled and shows the stored channel, but it is
// disabled.
void TestScanInfo::priorityChannelList_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("priority");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("sorted by number") << QList<int>{10, 3, 2, 100} << 1 << 3 << QStringList{"2", "3", "10", "100"}
                                      << "3" << true;
    QTest::newRow("only the VFO channel") << QList<int>{} << 1 << 255 << QStringList{} << "" << false;
    QTest::newRow("mode Selected") << QList<int>{1, 2} << 2 << 2 << QStringList{"1", "2"} << "2" << false;
    // clang-format on
}

void TestScanInfo::priorityChannelList()
{
    QFETCH(QList<int>, channels);
    QFETCH(int, mode);
    QFETCH(int, priority);
    QFETCH(QStringList, items);
    QFETCH(QString, selected);
    QFETCH(bool, enabled);
    ChannelFixture fx;
    fx.setChannels(channels);
    fx.image().scan.priorityMode = qint16(mode);
    fx.image().scan.priorityChannel = qint16(priority);
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QComboBox *c = combo(scan, FrmScanInfo::PriorityChannel);
    QCOMPARE(itemsOf(c), items);
    QCOMPARE(c->currentText(), selected);
    QCOMPARE(c->isEnabled(), enabled);
}

// Deletes the channel that the priority list currently shows, through the channel list window,
// while the scan window stays open.
void TestScanInfo::deletingThePriorityChannel()
{
    ChannelFixture fx;
    fx.setChannels({2, 3, 10});
    fx.image().scan.priorityMode = 1;
    fx.image().scan.priorityChannel = 3;
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QComboBox *c = combo(scan, FrmScanInfo::PriorityChannel);
    QCOMPARE(c->currentText(), QStringLiteral("3"));

    // Clearing channel 3's RX cell in the channel list deletes it.
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    list->setCurrentCell(4, 1);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(!fx.record(3));

    // The open list drops channel 3 without being reopened, selects nothing and disables itself,
    // and the stored priority channel becomes 255.
    QCOMPARE(itemsOf(c), (QStringList{"2", "10"}));
    QCOMPARE(c->currentIndex(), -1);
    QVERIFY(!c->isEnabled());
    QCOMPARE(fx.image().scan.priorityChannel, qint16(255));

    // A new channel appears in the list at its place.
    ApplyChannelEdit(fx.state(), 6, kFieldRx, QStringLiteral("446.5"));
    // The added channel, 5, is inserted between 2 and 10 rather than appended after 10.
    QCOMPARE(itemsOf(c), (QStringList{"2", "5", "10"}));
}

// A new, opened or read document reaches an open window without anyone looking for it.
void TestScanInfo::followsAReplacedDocument()
{
    ChannelFixture fx;
    fx.setChannels({2, 7});
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QCOMPARE(itemsOf(combo(scan, FrmScanInfo::PriorityChannel)), (QStringList{"2", "7"}));

    fx.setChannels({4}); // slots rewritten behind the window's back, then announced
    ScanBlock &stored = fx.image().scan;
    stored.priorityMode = 1;
    stored.priorityChannel = 4;
    stored.dropoutDelay = 3;
    // replaced() is the only notice the window gets. After it, the list holds only the new channel
    // 4. Mode 1 enables the list, and dropout delay 3 appears as index 3.
    fx.state().document.replaced();
    QCOMPARE(itemsOf(combo(scan, FrmScanInfo::PriorityChannel)), QStringList{"4"});
    QCOMPARE(combo(scan, FrmScanInfo::PriorityChannel)->currentText(), QStringLiteral("4"));
    QVERIFY(combo(scan, FrmScanInfo::PriorityChannel)->isEnabled());
    QCOMPARE(combo(scan, FrmScanInfo::Priority)->currentIndex(), 1);
    QCOMPARE(combo(scan, FrmScanInfo::DropoutDelay)->currentIndex(), 3);
}

// The title and the priority-mode names are in Chinese; the look-back and dwell lists keep item
// counts of 46 and 51.
void TestScanInfo::chineseCaptions()
{
    ChannelFixture fx;
    fx.state().languageIndex = kChinese;
    auto *scan = fx.open<FrmScanInfo>("FrmScanInfo");
    QCOMPARE(scan->windowTitle(), QStringLiteral("扫描信息"));
    QCOMPARE(itemsOf(combo(scan, FrmScanInfo::Priority)), (QStringList{"无", "固定", "选定"}));
    QCOMPARE(combo(scan, FrmScanInfo::LookBackA)->count(), 46);
    QCOMPARE(combo(scan, FrmScanInfo::TxDwell)->count(), 51);
}

QTEST_MAIN(TestScanInfo)
#include "tst_scaninfo.moc"
