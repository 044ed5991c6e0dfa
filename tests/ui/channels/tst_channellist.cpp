/*
 * Drives the channel list window through a ChannelFixture with real mouse clicks and key presses,
 * then checks both the grid text and the radio image records behind it. List rows are 1-based and
 * count the header, so row 1 is the VFO (channel 0), row n holds channel n-1, and grid items sit
 * one index lower. Each test builds a fresh fixture, sets up its channels, opens frmCommChInfo,
 * and acts through clickCell and whatever editor has focus. fx.messages() collects the message
 * boxes shown, so an empty list means nothing was reported.
 */
#include "channels/ChannelFixture.h"

#include "shell/Texts.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/shell/Twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;
using ui::frmCommChInfo;

namespace {

// Looks up the list's grid by object name; every test that touches grid items, sizes or headers
// goes through this.
QTableWidget *gridOf(frmCommChInfo *list) { return list->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1")); }

// Takes list coordinates, so row is one above the grid item index: list row 4 is grid item row 3.
void clickCell(frmCommChInfo *list, int row, int col)
{
    QTableWidget *grid = gridOf(list);
    // Scrolls first so that visualItemRect refers to an on-screen cell; rows far down such as 101
    // would otherwise lie outside the viewport.
    grid->scrollToItem(grid->item(row - 1, col));
    const QPoint pos = grid->visualItemRect(grid->item(row - 1, col)).center();
    // The click lands on whatever is there: the cell, or the in-place editor lying over it.
    QWidget *target = grid->viewport()->childAt(pos);
    // With no child widget at the point, the click goes to the viewport itself and the grid sees a
    // plain cell click.
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), pos));
    else
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pos);
}

// Sends the text and then Return to whichever widget holds focus at each step, which in these
// tests is the open in-place editor.
void typeAndEnter(const QString &text)
{
    QTest::keyClicks(focused(), text);
    QTest::keyClick(focused(), Qt::Key_Return);
}

// Cursor as (row, col) in list coordinates, matching the qMakePair values the tests compare
// against.
QPair<int, int> cursorOf(frmCommChInfo *list) { return {list->currentRow(), list->currentCol()}; }

// Channel numbers of the used slots in slot order; the VFO appears as 0, so a fixture given {1, 2}
// reads back as {0, 1, 2}.
QList<int> channelOrder(const RadioImage &img)
{
    QList<int> out;
    for (int i = 0; i < img.usedChannels(); ++i)
        out << img.channels[i].channelNo;
    return out;
}

// Message expected whenever a typed frequency is rejected or clamped.
const QString kOutOfRange = QStringLiteral("Frequency is out of range.");

} // namespace

class TestChannelList : public QObject {
    Q_OBJECT
private slots:
    void newChannelFromRxCell_data();
    void newChannelFromRxCell();
    void clearingRx_data();
    void clearingRx();
    void clearingTxBlanksEncode();
    void txPrefilledFromRx();
    void enterWalk_data();
    void enterWalk();
    void rxFirstRule_data();
    void rxFirstRule();
    void frequencyRangeCheck_data();
    void frequencyRangeCheck();
    void pendingInputIsStored();
    void arrowsAndEscape();
    void openingTheChannelEditor_data();
    void openingTheChannelEditor();
    void helpContexts_data();
    void helpContexts();
    void layoutAndLanguage_data();
    void layoutAndLanguage();
};

// Each row types an RX frequency into an empty row under one band; power is the TX power text the
// new channel gets there, High in bands 2 and 0 and Low in band 3.
void TestChannelList::newChannelFromRxCell_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("power");
    QTest::newRow("400-480 high") << 2 << "446.025" << "446.025000" << "High";
    QTest::newRow("446-447 low") << 3 << "446.025" << "446.025000" << "Low";
    QTest::newRow("136-174 high") << 0 << "150.0125" << "150.012500" << "High";
    // clang-format on
}

// Clicking RX on empty row 11 (channel 10) must open the Text1 line edit; after Enter a record
// exists with RX stored as digits without the dot (446.025000 to 446025000), TX marked unset, and
// the row filled with defaults.
void TestChannelList::newChannelFromRxCell()
{
    QFETCH(int, band);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, power);
    ChannelFixture fx(band);
    fx.setChannels({1}, shown);
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    QVERIFY(list);

    clickCell(list, 11, 1);
    QVERIFY(focused() == list->findChild<QLineEdit *>(QStringLiteral("Text1")));
    typeAndEnter(typed);

    // fx.record takes the channel number, not the list row.
    const ChannelRecord *r = fx.record(10);
    QVERIFY(r);
    QCOMPARE(r->rxFreq.text(), QString(shown).remove(QLatin1Char('.')));
    QCOMPARE(r->txUnset, qint16(1));
    // TX shows the RX frequency although txUnset is 1; expected holds columns 1 to 9 in order,
    // indexed from 0.
    const QStringList expected{shown, shown, "None", "None", power, "Add", "None", "Off", "25K(Wide)"};
    for (int col = 1; col <= 9; ++col)
        QCOMPARE(list->cellText(11, col), expected[col - 1]);
    // After Enter the cursor moves right to TX on the same row.
    QCOMPARE(cursorOf(list), qMakePair(11, 2));
    QVERIFY(fx.messages().isEmpty());
}

void TestChannelList::clearingRx_data()
{
    // clang-format off
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QList<int>>("orderAfter");
    // orderAfter keeps the VFO as 0 in front; clearing channel 5 drops it, while clearing the VFO
    // or the only channel leaves the order unchanged.
    QTest::newRow("channel 5 removed") << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{0, 1, 2, 3, 4, 6, 7, 8};
    QTest::newRow("VFO kept") << 0 << QList<int>{1, 2} << QList<int>{0, 1, 2};
    QTest::newRow("last channel kept") << 3 << QList<int>{3} << QList<int>{0, 3};
    // clang-format on
}

void TestChannelList::clearingRx()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, channels);
    QFETCH(QList<int>, orderAfter);
    ChannelFixture fx;
    fx.setChannels(channels);
    // The cleared channel is also the priority scan channel, so a removal can be seen resetting
    // priorityChannel to 255.
    fx.image().scan.priorityMode = 1;
    fx.image().scan.priorityChannel = qint16(channel);
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    // Channel 5, for example, sits on list row 6.
    const int row = channel + 1;

    clickCell(list, row, 1);
    // Ctrl+A selects the whole RX text so the single Backspace leaves the box empty.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_Return); // Enter on an empty RX box goes down a row

    QCOMPARE(channelOrder(fx.image()), orderAfter);
    // A removed row shows blank cells; a kept one keeps its frequency and power text.
    const bool removed = !orderAfter.contains(channel);
    QCOMPARE(list->cellText(row, 1), removed ? QString() : QStringLiteral("446.025000"));
    QCOMPARE(list->cellText(row, 5), removed ? QString() : QStringLiteral("High"));
    if (removed) {
        QCOMPARE(fx.image().scan.priorityChannel, qint16(255));
        QCOMPARE(list->cellText(row + 1, 1), QStringLiteral("446.025000")); // the next channel is untouched
    }
    // In both cases the cursor lands on RX of the next row.
    QCOMPARE(cursorOf(list), qMakePair(row + 1, 1));
}

// Erasing TX of channel 3 must also blank its encode tone to FFFF and clear reverse, which are set
// up beforehand.
void TestChannelList::clearingTxBlanksEncode()
{
    ChannelFixture fx;
    fx.setChannels({3});
    ChannelRecord &r = fx.image().channels[findChannelSlot(fx.image(), 3)];
    r.encodeTone.write(QByteArray("0104"));
    r.reverse = 1;
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    // Row 4 is channel 3; the stored code 0104 is shown as 77.0 in the Encode column.
    QCOMPARE(list->cellText(4, 4), QStringLiteral("77.0"));

    clickCell(list, 4, 2);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_Return);

    const ChannelRecord *after = fx.record(3);
    // An erased TX frequency is stored as nine F digits and marked unset.
    QCOMPARE(after->txFreq.text(), QStringLiteral("FFFFFFFFF"));
    QCOMPARE(after->encodeTone.text(), QStringLiteral("FFFF"));
    QCOMPARE(after->txUnset, qint16(1));
    QCOMPARE(after->reverse, qint16(0));
    QCOMPARE(list->cellText(4, 2), QString());
    QCOMPARE(list->cellText(4, 4), QString());
    // The cursor moved on to Decode, whose drop-down shows the stored "FFFF" as "None".
    QCOMPARE(cursorOf(list), qMakePair(4, 3));
    auto *tone = qobject_cast<QComboBox *>(list->openEditor());
    QVERIFY(tone);
    QCOMPARE(tone->currentText(), QStringLiteral("None"));
}

// With TX cleared, Enter on RX without typing moves to TX, whose box is prefilled with the RX
// text; a second Enter stores that text as a real TX frequency and clears txUnset.
void TestChannelList::txPrefilledFromRx()
{
    ChannelFixture fx;
    fx.setChannels({3});
    // Row 4, i.e. channel 3, has its TX erased through the same edit call the grid uses, before
    // the window opens.
    ApplyChannelEdit(fx.state(), 4, kFieldTx, QString());
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");

    clickCell(list, 4, 1);
    QTest::keyClick(focused(), Qt::Key_Return);
    auto *box = qobject_cast<QLineEdit *>(focused());
    QVERIFY(box);
    QCOMPARE(cursorOf(list), qMakePair(4, 2));
    QCOMPARE(box->text(), QStringLiteral("446.025000"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(fx.record(3)->txFreq.text(), QStringLiteral("446025000"));
    QCOMPARE(fx.record(3)->txUnset, qint16(0));
}

void TestChannelList::enterWalk_data()
{
    // clang-format off
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("endRow");
    // columns lists the column reached after each Enter from RX: a filled row runs 2 to 6 and then
    // RX of the next row, row 101 (channel 100) wraps to row 1, and an empty row 50 goes straight
    // down after one Enter.
    QTest::newRow("along a row") << 3 << QList<int>{2, 3, 4, 5, 6, 1} << 4;
    QTest::newRow("last row wraps") << 101 << QList<int>{2, 3, 4, 5, 6, 1} << 1;
    QTest::newRow("empty RX goes down") << 50 << QList<int>{1} << 51;
    // clang-format on
}

// Presses Enter once per expected column, checking at each step that an editor is open and
// focused, then that nothing was stored or reported.
void TestChannelList::enterWalk()
{
    QFETCH(int, startRow);
    QFETCH(QList<int>, columns);
    QFETCH(int, endRow);
    ChannelFixture fx;
    // Channels 2, 3 and 100 fill rows 3, 4 and 101; row 50 stays empty.
    fx.setChannels({2, 3, 100});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    clickCell(list, startRow, 1);

    QList<int> visited;
    for (int i = 0; i < columns.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Return);
        visited << list->currentCol();
        QVERIFY(list->openEditor());
        QVERIFY(focused() == list->openEditor());
    }
    QCOMPARE(visited, columns);
    QCOMPARE(list->currentRow(), endRow);
    QVERIFY(fx.messages().isEmpty());
    // Walking through without typing changes nothing.
    QCOMPARE(fx.record(2)->rxFreq.text(), QStringLiteral("446025000"));
    QCOMPARE(fx.record(100)->txPower, qint16(1));
}

void TestChannelList::rxFirstRule_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("expectedCol");
    // Clicking a cell the row cannot use yet moves the cursor: any column of an empty row goes to
    // RX, Encode without TX goes to TX, Encode with TX stays put.
    QTest::newRow("empty row, decode") << 50 << 3 << 1;
    QTest::newRow("empty row, spacing") << 50 << 9 << 1;
    QTest::newRow("empty row, TX") << 50 << 2 << 1;
    QTest::newRow("encode without TX") << 5 << 4 << 2;
    QTest::newRow("encode with TX") << 4 << 4 << 4;
    // clang-format on
}

void TestChannelList::rxFirstRule()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, expectedCol);
    ChannelFixture fx;
    fx.setChannels({3, 4});
    // Row 5 (channel 4) loses its TX here while row 4 (channel 3) keeps it.
    ApplyChannelEdit(fx.state(), 5, kFieldTx, QString());
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");

    clickCell(list, row, col);
    QCOMPARE(cursorOf(list), qMakePair(row, expectedCol));
    QVERIFY(list->openEditor());
    QVERIFY(focused() == list->openEditor());
    // The title follows the clicked row, naming channel row - 1.
    QCOMPARE(list->windowTitle(), QStringLiteral("Channel Information[Channel - %1]").arg(row - 1));
}

void TestChannelList::frequencyRangeCheck_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");
    // Band 2 lets RX reach 520 and clamps above it with a message, while TX clamps at 480; band 0
    // clamps 135.5 up to 136.
    QTest::newRow("RX above the extended edge") << 2 << 1 << "530" << "520.000000" << true;
    QTest::newRow("RX up to the extended edge") << 2 << 1 << "500" << "500.000000" << false;
    QTest::newRow("TX above the band") << 2 << 2 << "500" << "480.000000" << true;
    QTest::newRow("TX at the band edge") << 2 << 2 << "480" << "480.000000" << false;
    QTest::newRow("below the band") << 0 << 1 << "135.5" << "136.000000" << true;
    // Unparsable text falls back to the band's low edge with a message, and stray letters are
    // dropped silently.
    QTest::newRow("not a number") << 2 << 1 << "4.4.4" << "400.000000" << true;
    QTest::newRow("letters dropped") << 2 << 1 << "44a6.x5" << "446.500000" << false;
    // Band 2 keeps 446.006375, while band 3 snaps 446.00630 down to 446.006250.
    QTest::newRow("raster point kept") << 2 << 1 << "446.006375" << "446.006375" << false;
    QTest::newRow("snapped to the raster") << 3 << 1 << "446.00630" << "446.006250" << false;
    // clang-format on
}

void TestChannelList::frequencyRangeCheck()
{
    QFETCH(int, band);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    ChannelFixture fx(band);
    // The starting frequency lies inside the band, so any change seen comes from the typed text.
    fx.setChannels({3}, band == 0 ? QStringLiteral("150.000000") : QStringLiteral("446.500000"));
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");

    clickCell(list, 4, col);
    QCOMPARE(list->currentCol(), col);
    typeAndEnter(typed);

    QCOMPARE(list->cellText(4, col), shown);
    const ChannelRecord *r = fx.record(3);
    // The stored text is the shown text without the dot, read from RX or TX by column.
    QCOMPARE((col == 1 ? r->rxFreq : r->txFreq).text(), QString(shown).remove(QLatin1Char('.')));
    QCOMPARE(fx.messages(), message ? QStringList{kOutOfRange} : QStringList{});
}

void TestChannelList::pendingInputIsStored()
{
    ChannelFixture fx;
    fx.setChannels({3});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    clickCell(list, 4, 1);
    QTest::keyClicks(focused(), "447.5");
    // Typing alone stores nothing; the record still holds the fixture's frequency.
    QCOMPARE(fx.record(3)->rxFreq.text(), QStringLiteral("446025000"));

    // storePendingInput, reached through the PendingInput base, commits the open box and reformats
    // the cell: 447.5 is stored as 447500000 and shown as 447.500000.
    static_cast<ui::PendingInput *>(list)->storePendingInput();
    QCOMPARE(fx.record(3)->rxFreq.text(), QStringLiteral("447500000"));
    QCOMPARE(list->cellText(4, 1), QStringLiteral("447.500000"));
}

// Escape reverts the box to the stored text and stays in the cell; Down and Up commit and move
// along the column.
void TestChannelList::arrowsAndEscape()
{
    ChannelFixture fx;
    fx.setChannels({3, 4});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    // Opening the window puts the RX editor of the VFO row under the keyboard.
    QCOMPARE(cursorOf(list), qMakePair(1, 1));
    QVERIFY(focused() == list->openEditor());

    clickCell(list, 4, 1);
    QTest::keyClicks(focused(), "447");
    QTest::keyClick(focused(), Qt::Key_Escape); // back to the stored text, still in the cell
    QCOMPARE(qobject_cast<QLineEdit *>(focused())->text(), QStringLiteral("446.025000"));
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "447.5");
    QTest::keyClick(focused(), Qt::Key_Down); // stores and goes down the column
    QCOMPARE(cursorOf(list), qMakePair(5, 1));
    QCOMPARE(fx.record(3)->rxFreq.text(), QStringLiteral("447500000"));
    // Two Ups from row 5 reach row 3 (empty channel 2), whose box is blank; leaving row 5 without
    // typing must store nothing into channel 4.
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Up);
    QCOMPARE(cursorOf(list), qMakePair(3, 1));
    QCOMPARE(qobject_cast<QLineEdit *>(focused())->text(), QString());
    QCOMPARE(fx.record(4)->rxFreq.text(), QStringLiteral("446025000"));
}

void TestChannelList::openingTheChannelEditor_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    // Three ways to open the channel editor: clicking the More column, pressing the editor button,
    // or pressing Enter on the grid itself.
    QTest::newRow("More column") << "more";
    QTest::newRow("editor button") << "button";
    QTest::newRow("Enter on the grid") << "enter";
    // clang-format on
}

void TestChannelList::openingTheChannelEditor()
{
    QFETCH(QString, how);
    ChannelFixture fx;
    fx.setChannels({3, 7});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    if (how == QLatin1String("enter")) {
        // Clicking More opens the editor; closing it again ensures the later Enter is what reopens
        // it.
        clickCell(list, 8, frmCommChInfo::kColMore);
        fx.shell.closeChildWindow(QStringLiteral("FrmCHInfoEdit"));
        QVERIFY(!fx.shell.findChildWindow(QStringLiteral("FrmCHInfoEdit")));
        // Focus goes to the grid, not an in-place editor, so Return reaches the grid.
        gridOf(list)->setFocus();
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    } else if (how == QLatin1String("button")) {
        clickCell(list, 8, 1);
        QTest::keyClicks(focused(), "447.5"); // typed but not committed: the button stores it first
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("CommandEdit")), Qt::LeftButton);
        QCOMPARE(fx.record(7)->rxFreq.text(), QStringLiteral("447500000"));
    } else {
        clickCell(list, 8, frmCommChInfo::kColMore);
    }
    // Every path must open FrmCHInfoEdit on channel 7, the channel of row 8.
    auto *editor = qobject_cast<ui::FrmCHInfoEdit *>(fx.shell.findChildWindow(QStringLiteral("FrmCHInfoEdit")));
    QVERIFY(editor);
    QCOMPARE(editor->channelNumber(), 7);

    // While both are open the editor follows the list's row.
    clickCell(list, 4, 1);
    QCOMPARE(editor->channelNumber(), 3);
}

void TestChannelList::helpContexts_data()
{
    // clang-format off
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("context");
    // F1 in a cell records a per-column help context and the Help button then records 3100;
    // columns 7 and 8 are hidden, as layoutAndLanguage checks, so they are not listed.
    QTest::newRow("RX") << 1 << 3102;
    QTest::newRow("TX") << 2 << 3103;
    QTest::newRow("decode") << 3 << 3104;
    QTest::newRow("encode") << 4 << 3105;
    QTest::newRow("power") << 5 << 3106;
    QTest::newRow("scan add") << 6 << 3109;
    QTest::newRow("spacing") << 9 << 3107;
    // clang-format on
}

void TestChannelList::helpContexts()
{
    QFETCH(int, col);
    QFETCH(int, context);
    ChannelFixture fx;
    fx.setChannels({3});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    clickCell(list, 4, col);
    QTest::keyClick(focused(), Qt::Key_F1);
    QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("CommandHelp")), Qt::LeftButton);
    // The shell appends each context in order, so both presses are compared as one list.
    QCOMPARE(fx.shell.helpContexts, (QList<int>{context, 3100}));
}

void TestChannelList::layoutAndLanguage_data()
{
    // clang-format off
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("header1");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("power");
    // Band 1 gives the narrow layout with column 9 hidden and a narrower window; each row also
    // names its language with the expected header, caption and power text.
    QTest::newRow("400-480 English") << 2 << int(kEnglish) << "RX Frequency" << "Channel Information[Channel - VFO]"
                                     << "High";
    QTest::newRow("200-260 Chinese") << 1 << int(kChinese) << "接收频率" << "信道信息[信道 - VFO]" << "高";
    // clang-format on
}

void TestChannelList::layoutAndLanguage()
{
    QFETCH(int, band);
    QFETCH(int, language);
    QFETCH(QString, header1);
    QFETCH(QString, caption);
    QFETCH(QString, power);
    ChannelFixture fx(band);
    fx.setChannels({1});
    auto *list = fx.open<frmCommChInfo>("frmCommChInfo");
    QTableWidget *grid = gridOf(list);
    const bool narrow = band == 1;

    // kRows counts the header row that the widget's rowCount leaves out.
    QCOMPARE(grid->rowCount() + 1, frmCommChInfo::kRows); // + the header row
    QCOMPARE(grid->columnCount(), frmCommChInfo::kCols);
    QVERIFY(grid->isColumnHidden(7) && grid->isColumnHidden(8));
    QCOMPARE(grid->isColumnHidden(9), narrow);
    QCOMPARE(list->width(), ui::twips(narrow ? 9400 : 10400));
    QCOMPARE(grid->columnWidth(1), ui::twips(1200));
    QCOMPARE(list->cellText(1, 0), QStringLiteral("VFO"));
    QCOMPARE(list->cellText(101, 0), QStringLiteral("100"));
    QCOMPARE(list->cellText(101, 10), QStringLiteral(">>"));
    // Grid row 0 is the VFO data row: Decode text is left-aligned and Power centred.
    QCOMPARE(grid->item(0, 3)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    QCOMPARE(grid->item(0, 5)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));

    // Only the index changes here; ReShowChInfoByLanguage then redraws headers, caption and cells
    // from it.
    fx.state().languageIndex = language;
    list->ReShowChInfoByLanguage();
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), header1);
    // The column 8 header reads PTT ID in both languages.
    QCOMPARE(grid->horizontalHeaderItem(8)->text(), QStringLiteral("PTT ID"));
    QCOMPARE(list->windowTitle(), caption);
    QCOMPARE(list->cellText(2, 5), power);
    QCOMPARE(list->cellText(2, 3), fx.state().text(txt::NoneText));
}

QTEST_MAIN(TestChannelList)
#include "tst_channellist.moc"
