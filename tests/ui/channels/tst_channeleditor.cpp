/*
 * Tests the single-channel editor window, opened through a ChannelFixture and pointed at a channel
 * by typing into its channel selector. Each test plans its own channels, mostly only channel 3,
 * then works the editor's combos, check boxes and frequency boxes with the mouse or keys. It then
 * checks three things: the stored ChannelRecord fields, how dependent widgets are enabled, filled
 * or shown, and the channel list's redrawn row. The widgets are found by indexed object names, and
 * the two enums give those indexes names.
 */
#include "channels/ChannelFixture.h"

#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;
using ui::FrmCHInfoEdit;

namespace {

// Each helper returns null if no child has that name.
QComboBox *combo(QWidget *w, int i) { return w->findChild<QComboBox *>(QStringLiteral("Combo1_%1").arg(i)); }
QCheckBox *check(QWidget *w, int i) { return w->findChild<QCheckBox *>(QStringLiteral("Check1_%1").arg(i)); }
QLineEdit *box(QWidget *w, int i) { return w->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i)); }

// Opens the editor and picks a channel with the selector, from the keyboard.
FrmCHInfoEdit *openOn(ChannelFixture &fx, int channel)
{
    // Returns null if the fixture cannot open the window; the selector is then not touched.
    auto *editor = fx.open<FrmCHInfoEdit>("FrmCHInfoEdit");
    if (editor)
        chooseByKeys(editor->findChild<QComboBox *>(QStringLiteral("ComboChannel")), ChannelText(channel));
    return editor;
}

// Positions of the Combo1_N boxes: Decode is 0 and Autodial is 8.
enum { Decode, Encode, OptSignal, Unmute, TxPower, Spacing, BusyLock, PttId, Autodial };
// Positions of the Check1_N boxes.
enum { ScanAdd, Reverse, TalkAround };

} // namespace

class TestChannelEditor : public QObject {
    Q_OBJECT
private slots:
    void dependentLists_data();
    void dependentLists();
    void reverseAndTalkAround_data();
    void reverseAndTalkAround();
    void clearingTx();
    void frequencyBoxes_data();
    void frequencyBoxes();
    void emptyChannelCreatedByRx();
    void txPowerState_data();
    void txPowerState();
    void captionsAndBand_data();
    void captionsAndBand();
};

// The decode and signalling picks decide which items the Unmute and Busy Lock lists offer.
// busyPick is the prefix typed to choose a Busy Lock item, and busyStored is the expected busyLock
// value. The stored code is not the list position: in "signalling", Option Signalling is third in
// the list but stores 3.
void TestChannelEditor::dependentLists_data()
{
    // clang-format off
    QTest::addColumn<QString>("decode");
    QTest::addColumn<QString>("signalling");
    QTest::addColumn<QStringList>("unmute");
    QTest::addColumn<QStringList>("busy");
    QTest::addColumn<QString>("busyPick");
    QTest::addColumn<int>("busyStored");
    QTest::newRow("neither") << "None" << "None" << QStringList{"Carrier"} << QStringList{"Off", "Carrier"} << "Car" << 1;
    QTest::newRow("decode tone") << "67.0" << "None" << QStringList{"QT/DQT"}
                                 << QStringList{"Off", "Carrier", "Repeater"} << "Rep" << 2;
    QTest::newRow("signalling") << "None" << "DTMF"
                                << QStringList{"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig"}
                                << QStringList{"Off", "Carrier", "Option Signalling"} << "Opt" << 3;
    QTest::newRow("both") << "D023N" << "FleetSync"
                          << QStringList{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig"}
                          << QStringList{"Off", "Carrier", "Repeater", "Option Signalling"} << "Opt" << 3;
    // clang-format on
}

void TestChannelEditor::dependentLists()
{
    QFETCH(QString, decode);
    QFETCH(QString, signalling);
    QFETCH(QStringList, unmute);
    QFETCH(QStringList, busy);
    QFETCH(QString, busyPick);
    QFETCH(int, busyStored);
    ChannelFixture fx;
    fx.setChannels({3});
    auto *editor = openOn(fx, 3);
    QCOMPARE(editor->channelNumber(), 3);

    // The decode pick is made first, then signalling, and the dependent lists are checked after
    // both.
    chooseByKeys(combo(editor, Decode), decode);
    chooseByKeys(combo(editor, OptSignal), signalling);
    QCOMPARE(combo(editor, Decode)->currentText(), decode);
    QCOMPARE(itemsOf(combo(editor, Unmute)), unmute);
    QCOMPARE(itemsOf(combo(editor, BusyLock)), busy);
    // The record read back as grid text must hold the same choices the editor shows.
    QCOMPARE(FieldText(fx.state(), *fx.record(3), 3), decode);
    QCOMPARE(FieldText(fx.state(), *fx.record(3), 7), signalling);

    chooseByKeys(combo(editor, BusyLock), busyPick);
    QCOMPARE(fx.record(3)->busyLock, qint16(busyStored));
    // The full item text must also equal the grid's text for the record.
    QVERIFY(combo(editor, BusyLock)->currentText().startsWith(busyPick));
    QCOMPARE(combo(editor, BusyLock)->currentText(), FieldText(fx.state(), *fx.record(3), 11));
}

// Reverse and talk around exclude each other: checking one clears the other, and a second click on
// Reverse turns it off.
void TestChannelEditor::reverseAndTalkAround_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("reverse");
    QTest::addColumn<int>("talkAround");
    QTest::newRow("reverse") << QList<int>{Reverse} << 1 << 0;
    QTest::newRow("talk around clears reverse") << QList<int>{Reverse, TalkAround} << 0 << 1;
    QTest::newRow("reverse clears talk around") << QList<int>{TalkAround, Reverse} << 1 << 0;
    QTest::newRow("reverse off again") << QList<int>{Reverse, Reverse} << 0 << 0;
    // clang-format on
}

void TestChannelEditor::reverseAndTalkAround()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, reverse);
    QFETCH(int, talkAround);
    ChannelFixture fx;
    fx.setChannels({3});
    auto *editor = openOn(fx, 3);
    for (int c : clicks)
        QTest::mouseClick(check(editor, c), Qt::LeftButton);
    QCOMPARE(fx.record(3)->reverse, qint16(reverse));
    QCOMPARE(fx.record(3)->talkAround, qint16(talkAround));
    QCOMPARE(check(editor, Reverse)->isChecked(), reverse == 1);
    QCOMPARE(check(editor, TalkAround)->isChecked(), talkAround == 1);
}

// Channel 3 starts with an encode tone, which the editor must show as D023N, and with reverse on.
void TestChannelEditor::clearingTx()
{
    ChannelFixture fx;
    fx.setChannels({3});
    ChannelRecord &r = fx.image().channels[findChannelSlot(fx.image(), 3)];
    r.encodeTone.write(QByteArray("0201"));
    r.reverse = 1;
    auto *editor = openOn(fx, 3);
    QCOMPARE(combo(editor, Encode)->currentText(), QStringLiteral("D023N"));
    QVERIFY(check(editor, Reverse)->isChecked());

    box(editor, 1)->setFocus();
    QTest::keyClick(box(editor, 1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box(editor, 1), Qt::Key_Backspace);
    QTest::keyClick(box(editor, 1), Qt::Key_Return); // stores the box and moves on

    // An emptied TX box is stored as all-F digits and clears the encode tone and reverse. The
    // encode combo and reverse box are then disabled, but talk around stays usable.
    QCOMPARE(fx.record(3)->txFreq.text(), QStringLiteral("FFFFFFFFF"));
    QCOMPARE(fx.record(3)->encodeTone.text(), QStringLiteral("FFFF"));
    QCOMPARE(fx.record(3)->reverse, qint16(0));
    QVERIFY(!combo(editor, Encode)->isEnabled());
    QCOMPARE(combo(editor, Encode)->currentText().trimmed(), QString());
    QVERIFY(!check(editor, Reverse)->isEnabled());
    QVERIFY(!check(editor, Reverse)->isChecked());
    QVERIFY(check(editor, TalkAround)->isEnabled());
    QVERIFY(focused() != box(editor, 1));
}

// Typed values past a limit are clamped and a message is shown: 530 is shown as 520.000000 and a
// TX of 500 as 480.000000.
void TestChannelEditor::frequencyBoxes_data()
{
    // clang-format off
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");
    QTest::newRow("RX") << 0 << "447.5" << "447.500000" << false;
    QTest::newRow("RX extended edge") << 0 << "530" << "520.000000" << true;
    QTest::newRow("TX above band") << 1 << "500" << "480.000000" << true;
    // clang-format on
}

void TestChannelEditor::frequencyBoxes()
{
    QFETCH(int, boxIndex);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    ChannelFixture fx;
    fx.setChannels({3});
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    auto *editor = openOn(fx, 3);
    QLineEdit *b = box(editor, boxIndex);
    b->setFocus();
    // The whole text is selected on entry, so the typed value replaces the old one instead of
    // adding to it.
    QCOMPARE(b->selectedText(), b->text()); // the whole text is selected on entry
    QTest::keyClicks(b, typed);
    QTest::keyClick(b, Qt::Key_Return);

    QCOMPARE(b->text(), shown);
    // Channel 3 is grid row 4, and the box index plus one gives the list column.
    QCOMPARE(list->cellText(4, boxIndex + 1), shown); // the list's row is redrawn too
    QCOMPARE(fx.messages(), message ? QStringList{"Frequency is out of range."} : QStringList{});
}

// Channel 50 is free: only the RX box works, and every other control is disabled and blank.
void TestChannelEditor::emptyChannelCreatedByRx()
{
    ChannelFixture fx;
    fx.setChannels({3});
    auto *list = fx.open<ui::frmCommChInfo>("frmCommChInfo");
    auto *editor = openOn(fx, 50);
    QCOMPARE(editor->channelNumber(), 50);

    QVERIFY(box(editor, 0)->isEnabled());
    QVERIFY(box(editor, 0)->text().isEmpty());
    QVERIFY(!box(editor, 1)->isEnabled());
    for (int i = 0; i < FrmCHInfoEdit::kCombos; ++i) {
        QVERIFY2(!combo(editor, i)->isEnabled(), qPrintable(QString::number(i)));
        QCOMPARE(combo(editor, i)->currentText().trimmed(), QString());
    }
    for (int i = 0; i < FrmCHInfoEdit::kChecks; ++i)
        QVERIFY(!check(editor, i)->isEnabled() && !check(editor, i)->isChecked());

    box(editor, 0)->setFocus();
    QTest::keyClicks(box(editor, 0), "446.1");
    QTest::keyClick(box(editor, 0), Qt::Key_Return);

    // Entering an RX creates the record. TX takes the same value, and the other fields get the
    // defaults checked below.
    QVERIFY(fx.record(50));
    QCOMPARE(box(editor, 0)->text(), QStringLiteral("446.100000"));
    QCOMPARE(box(editor, 1)->text(), QStringLiteral("446.100000"));
    QVERIFY(box(editor, 1)->isEnabled());
    for (int i = 0; i < FrmCHInfoEdit::kCombos; ++i)
        QVERIFY2(combo(editor, i)->isEnabled(), qPrintable(QString::number(i)));
    QCOMPARE(combo(editor, TxPower)->currentText(), QStringLiteral("High"));
    QCOMPARE(combo(editor, Spacing)->currentText(), QStringLiteral("25K(Wide)"));
    QCOMPARE(combo(editor, Decode)->currentText(), QStringLiteral("None"));
    QVERIFY(check(editor, ScanAdd)->isChecked());
    QCOMPARE(list->cellText(51, 1), QStringLiteral("446.100000"));
}

// Whether the TX power combo is enabled depends on both the fixture's band and the image's
// powerSelect; with band 3 it is enabled only when powerSelect is 1.
void TestChannelEditor::txPowerState_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("powerSelect");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("446-447, power select 0") << 3 << 0 << false;
    QTest::newRow("446-447, power select 1") << 3 << 1 << true;
    QTest::newRow("400-480, power select 0") << 2 << 0 << true;
    // clang-format on
}

void TestChannelEditor::txPowerState()
{
    QFETCH(int, band);
    QFETCH(int, powerSelect);
    QFETCH(bool, enabled);
    ChannelFixture fx(band);
    fx.setChannels({3});
    fx.image().powerSelect = qint16(powerSelect);
    auto *editor = openOn(fx, 3);
    QCOMPARE(combo(editor, TxPower)->isEnabled(), enabled);
}

void TestChannelEditor::captionsAndBand_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("none");
    QTest::newRow("400-480 English") << 2 << int(kEnglish) << "Channel Edit" << "None";
    QTest::newRow("200-260 Chinese") << 1 << int(kChinese) << "信道编辑" << "无";
    // clang-format on
}

// The language is changed after the editor is open, and ReShowByLanguage must retitle the window
// and refill the lists. The PTT ID label stays the same in both languages. For band 1 the spacing
// combo and its label are hidden; isVisibleTo checks this against the editor, not the screen.
void TestChannelEditor::captionsAndBand()
{
    QFETCH(int, band);
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, none);
    ChannelFixture fx(band);
    fx.setChannels({3}, band == 1 ? QStringLiteral("230.000000") : QStringLiteral("446.025000"));
    auto *editor = openOn(fx, 3);
    fx.state().languageIndex = language;
    editor->ReShowByLanguage();
    QCOMPARE(editor->windowTitle(), caption);
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("Label1_7"))->text(), QStringLiteral("PTT ID"));
    QCOMPARE(combo(editor, Decode)->currentText(), none);
    QCOMPARE(combo(editor, Decode)->count(), kToneListSize);
    const bool spacingShown = band != 1;
    QCOMPARE(combo(editor, Spacing)->isVisibleTo(editor), spacingShown);
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("Label1_5"))->isVisibleTo(editor), spacingShown);
}

QTEST_MAIN(TestChannelEditor)
#include "tst_channeleditor.moc"
