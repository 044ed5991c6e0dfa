// Row commands, the clipboard and undo/redo, driven through the main window as a person would.
#include "support/FakeShell.h"

#include "channels/ChannelRows.h"
#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Document.h"
#include "ui/channels/ChannelClipboard.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace veltramo;
using namespace veltramo::test;
using ui::frmCommChInfo;
using ui::frmMain;

namespace {

// Gives each test its own program state, main window and channel list, built in this order: the
// state is filled and reset before the window is made from it. The members are destroyed in
// reverse order, so the window goes before the state and before the temporary directory.
struct Env {
    explicit Env(int language = kEnglish)
    {
        // The config directory is the temporary directory, so settings written during a test land
        // there and are removed with the Env. It works here because dir is declared first and is
        // already constructed.
        state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        state.configDir = dir.path();
        // Both the current and the start language get the same index, so the window starts in the
        // language the test asks for.
        state.languageIndex = state.startLanguage = language;
        ResetToDefaults(state);
        window = std::make_unique<frmMain>(state, dialogs, nullptr);
        window->show();
        // Focus checks such as QApplication::focusWidget() and keyboard shortcuts need the window
        // to be shown and active.
        QApplication::setActiveWindow(window.get());
        // The list is looked up by object name; the tests dereference it without checking, so a
        // renamed child window makes them crash rather than fail.
        list = qobject_cast<frmCommChInfo *>(window->findChildWindow(QStringLiteral("frmCommChInfo")));
    }
    // Channels 1..n at 400 + n/2 MHz (the template's channel 1 included), saved as the document.
    void plan(const QList<int> &channels)
    {
        // The row argument is n + 1, the same row numbering that cellText uses for channel n. The
        // frequency encodes the channel's origin: channel 3 gets 401.5 MHz and channel 10 gets
        // 405.0 MHz.
        for (int n : channels)
            ApplyChannelEdit(state, n + 1, kFieldRx, QString::number(400 + n / 2.0, 'f', 1));
        // The template already holds channel 1, so a plan without it gives that row an empty RX
        // value.
        if (!channels.contains(1))
            ApplyChannelEdit(state, 2, kFieldRx, QString());
        // This is set before the copy below, so the saved document holds the same value.
        state.working.scan.priorityChannel = 255;
        // The edits above become the saved document, so IsUnchanged() is true again whenever undo
        // returns to this point.
        CopyWorkingToSaved(state);
        // The setup edits are not undo steps, so every test starts with a bare "&Undo" text.
        window->history()->reset();
        // The edits went straight into the state, so the grid must be refilled to show them.
        list->SetGridData();
    }
    // "number:origin" of every memory channel, the origin read back from its frequency.
    QString layout() const
    {
        QStringList out;
        // Used channels only: findChannelSlot gives a negative slot for a free number. The origin
        // is (RX - 400) * 2, rounded so text-to-double error cannot shift it. For example, channel
        // 2 holding 401.5 MHz reads "2:3" after a move.
        for (int n = 1; n <= kLastChannel; ++n)
            if (const int slot = findChannelSlot(state.working, n); slot >= 0)
                out << QStringLiteral("%1:%2").arg(n).arg(
                    qRound((FieldText(state, state.working.channels[slot], kFieldRx).toDouble() - 400) * 2));
        return out.join(QLatin1Char(' '));
    }
    // Actions are found by object name anywhere under the main window, so menu items and their
    // shortcuts are reached the same way.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    QTableWidget *grid() const { return list->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1")); }
    QLineEdit *textBox() const { return list->findChild<QLineEdit *>(QStringLiteral("Text1")); }

    // The grid row passed to item() is the channel number itself. Scrolling first keeps the cell's
    // rect inside the viewport. If an editor widget sits in the cell, the click goes to it, with
    // the point mapped into that widget's coordinates.
    void click(int channel, int col, Qt::KeyboardModifiers modifiers = {})
    {
        QTableWidget *g = grid();
        g->scrollToItem(g->item(channel, col));
        const QPoint pos = g->visualItemRect(g->item(channel, col)).center();
        QWidget *target = g->viewport()->childAt(pos);
        if (!target)
            target = g->viewport();
        QTest::mouseClick(target, Qt::LeftButton, modifiers, target->mapFrom(g->viewport(), pos));
        QCoreApplication::processEvents(); // the step of a user action is taken
                                           // once the event is done
    }
    // Whole rows selected in the CH column: a click, then Ctrl-clicks.
    void selectRows(const QList<int> &channels)
    {
        // The first plain click replaces any selection, including an open editor's cell; the
        // Ctrl-clicks then add rows.
        click(channels.first(), 0);
        for (int n : channels.mid(1))
            click(n, 0, Qt::ControlModifier);
    }

    QTemporaryDir dir;
    ProgramState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmMain> window;
    // Not owned here; it is found once in the constructor.
    frmCommChInfo *list = nullptr;
};

} // namespace

class TestChannelEditing : public QObject {
    Q_OBJECT

private slots:
    // A click in the RX column opens the frequency editor. A click in the CH column closes it and
    // selects the whole row, and Shift extends the selection from 2 to 4. Focus goes back to the
    // grid rather than the closed editor.
    void rowsAreSelectedWholeWithoutEditor()
    {
        Env env;
        env.plan({1, 2, 3, 4});
        env.click(2, 1);
        QVERIFY(env.list->openEditor());
        env.click(2, 0);
        env.click(4, 0, Qt::ShiftModifier);
        QCOMPARE(env.list->selectedChannels(), (QList<int>{2, 3, 4}));
        QVERIFY(!env.list->openEditor());
        QCOMPARE(env.grid()->selectionModel()->selectedRows().size(), 3);
        QCOMPARE(QApplication::focusWidget(), env.grid());
    }

    // A selected value of 0 is the VFO row. In "delete rows", channels 2 and 3 go and channel 5
    // moves up two places, so it is shown as "3:5". For "insert row", an empty channel 2 pushes
    // the old 2 and 3 to 3 and 4. For "move down", rows 1 and 2 pass below the old 3, giving "1:3
    // 2:1 3:2".
    void commands_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete rows") << QList<int>{1, 2, 3, 5} << QList<int>{2, 3} << "MnuCHEditDelete"
                                     << "1:1 3:5"
                                     << "&Undo Delete 2 Rows"
                                     << "";
        QTest::newRow("insert row") << QList<int>{1, 2, 3} << QList<int>{2} << "MnuCHEditInsert"
                                    << "1:1 3:2 4:3"
                                    << "&Undo Insert Row"
                                    << "";
        QTest::newRow("move up") << QList<int>{1, 2, 3} << QList<int>{3} << "MnuCHEditUp"
                                 << "1:1 2:3 3:2"
                                 << "&Undo Move Up"
                                 << "";
        QTest::newRow("move down") << QList<int>{1, 2, 3} << QList<int>{1, 2} << "MnuCHEditDown"
                                   << "1:3 2:1 3:2"
                                   << "&Undo Move Down"
                                   << "";
        // Channel 100 is in use, so nothing can shift down. The command is refused and records no
        // step, which leaves the Undo text bare.
        QTest::newRow("insert with channel 100 used") << QList<int>{1, 100} << QList<int>{1} << "MnuCHEditInsert"
                                                      << "1:1 100:100"
                                                      << "&Undo"
                                                      << "No row can be inserted.";
        // The selection includes the VFO row, yet the only memory channel is still refused.
        QTest::newRow("delete the last channel") << QList<int>{1} << QList<int>{0, 1} << "MnuCHEditDelete"
                                                 << "1:1"
                                                 << "&Undo"
                                                 << "The last channel cannot be deleted.";
        // With only the VFO row selected, Move Down changes nothing and shows no message.
        QTest::newRow("the VFO does not move") << QList<int>{1, 2} << QList<int>{0} << "MnuCHEditDown"
                                               << "1:1 2:2"
                                               << "&Undo"
                                               << "";
        QTest::newRow("cut") << QList<int>{1, 2, 3} << QList<int>{2} << "MnuCHEditCut"
                             << "1:1 2:3"
                             << "&Undo Cut 1 Channels"
                             << "";
        // clang-format on
    }
    // Each command is checked in three ways: its result, that the VFO record is untouched and what
    // it showed. A single undo must then return the whole working image to the planned state, even
    // for refused commands, which recorded nothing.
    void commands()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, selected);
        QFETCH(QString, command);
        QFETCH(QString, message);
        Env env;
        env.plan(channels);
        // Snapshot for the exact comparison after undo.
        const RadioImage before = env.state.working;
        const ChannelRecord vfo = env.state.working.channels[findChannelSlot(env.state.working, 0)];
        env.selectRows(selected);
        env.action(command.toLatin1())->trigger();
        QTEST(env.layout(), "after");
        QCOMPARE(env.state.working.channels[findChannelSlot(env.state.working, 0)], vfo);
        // An empty expected message means no dialog at all.
        QCOMPARE(env.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(env.action("mnuUndo")->text(), "undoText");
        // A row command must not leave a cell editor open.
        QVERIFY(!env.list->openEditor());
        // Undo takes the whole command back and the grid shows it.
        env.action("mnuUndo")->trigger();
        QVERIFY(env.state.working == before);
        QVERIFY(IsUnchanged(env.state));
        // The grid is checked as well as the data: a cell is empty exactly when its channel was
        // not planned. The grid row is n + 1, matching cellText's numbering.
        for (int n = 1; n <= kLastChannel; ++n)
            QCOMPARE(env.list->cellText(n + 1, 1).isEmpty(), !channels.contains(n));
    }

    // The clipboard is first set to a known text, so any copy or cut by these keys would show up
    // in it.
    void shortcutsReachRowsNotTheFrequencyBox()
    {
        Env env;
        env.plan({1, 2, 3});
        auto *untouched = new QMimeData;
        untouched->setText(QStringLiteral("untouched"));
        QApplication::clipboard()->setMimeData(untouched);
        env.click(2, 1);
        QLineEdit *box = env.textBox();
        // A click in channel 2's RX cell puts the focus in the frequency box.
        QCOMPARE(QApplication::focusWidget(), box);
        for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V})
            QTest::keyClick(box, key, Qt::ControlModifier);
        // Channel 2 holds 401.0 MHz. After Ctrl+C, X and V the box text is the same and, as
        // checked below, the clipboard is untouched.
        QCOMPARE(box->text(), QStringLiteral("401.000000"));
        QTest::keyClick(box, Qt::Key_Delete); // the selected text, not the row
        QTest::keyClick(box, Qt::Key_Insert);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3"));
        // Leaves the box before the rows are selected.
        QTest::keyClick(box, Qt::Key_Escape);

        // With whole rows selected the same keys are the row commands.
        env.selectRows({2});
        // Row copy puts the program's own channel MIME format on the clipboard.
        QTest::keyClick(env.grid(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QLatin1String(ui::kChannelMimeType)));
        // Deleting row 2 moves channel 3 (origin 3) up to 2. Alt+Up then swaps it with row 1,
        // which shows that the selection followed the moved row.
        QTest::keyClick(env.grid(), Qt::Key_Delete);
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:3"));
        QTest::keyClick(env.grid(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:3 2:1"));
        QTest::keyClick(env.grid(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:3"));
        // Ctrl+Z takes back only the last move, and Ctrl+Y redoes it.
        QTest::keyClick(env.grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:3 2:1"));
        QTest::keyClick(env.grid(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:3"));
        // An open drop-down keeps the row keys but not Undo.
        env.click(1, 5);
        QWidget *power = QApplication::focusWidget();
        QVERIFY(qobject_cast<QComboBox *>(power));
        QTest::keyClick(power, Qt::Key_Delete);
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:3"));
        QTest::keyClick(power, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:3")); // nothing left to redo
        // Ctrl+Z from the combo takes back the redone Ctrl+Down move.
        QTest::keyClick(power, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(env.layout(), QStringLiteral("1:3 2:1"));
    }

    // Channel 3 gets a decode tone and values in talkAround and reservedB, so the comparison below
    // shows that fields beyond the visible columns are copied too.
    void copyPasteOwnForm()
    {
        Env env;
        env.plan({1, 2, 3, 10});
        ChannelRecord *r = &env.state.working.channels[findChannelSlot(env.state.working, 3)];
        r->decodeTone.write(QByteArrayLiteral("0110"));
        r->talkAround = 1;
        r->reservedB = 9;
        const ChannelRecord copied = *r;
        env.selectRows({2, 3});
        env.action("MnuCHEditCopy")->trigger();

        // Pasting over channel 10 and the empty 11: one used channel to overwrite, refused first.
        env.click(10, 0);
        // One queued No answers the overwrite question, so the first paste does nothing.
        env.dialogs.answers.push_back(QMessageBox::No);
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.dialogs.texts(), QStringList{QStringLiteral("Overwrite 1 channels?")});
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3 10:10"));
        // No answer is queued this time, and this paste fills channels 10 and 11 with origins 2
        // and 3.
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3 10:2 11:3"));
        ChannelRecord pasted = env.state.working.channels[findChannelSlot(env.state.working, 11)];
        // Only the channel number may differ from the copied record.
        pasted.channelNo = copied.channelNo;
        QVERIFY(pasted == copied); // every field travels
        QCOMPARE(env.list->selectedChannels(), (QList<int>{10, 11}));
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo Paste 2 Channels"));
        // The whole paste is a single step: undo restores channel 10 and frees 11, which is row 12
        // in the grid.
        env.action("mnuUndo")->trigger();
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3 10:10"));
        QVERIFY(env.list->cellText(12, 1).isEmpty());
    }

    // Builds the clipboard from a changed copy of the image: channel 2's RX is 150 MHz, outside
    // the 400-480 MHz band. That row is refused at paste time, and the dialog lists it as the
    // second row.
    void pasteRefusesRowsOutsideTheBand()
    {
        Env env;
        env.plan({1, 2});
        RadioImage other = env.state.working;
        storeFrequencyDigits(other.channels[findChannelSlot(other, 2)].rxFreq, QStringLiteral("150000000"));
        QList<ChannelRecord> rows{other.channels[findChannelSlot(other, 1)], other.channels[findChannelSlot(other, 2)]};
        QApplication::clipboard()->setMimeData(ui::channelsToMimeData(env.state, rows));
        env.click(20, 0);
        // False declines the list dialog, so the first paste changes nothing.
        env.dialogs.listAnswers.push_back(false);
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.dialogs.listAsked.size(), 1);
        QCOMPARE(env.dialogs.listAsked[0].text, QStringLiteral("1 of 2 rows are refused:"));
        QCOMPARE(env.dialogs.listAsked[0].items,
                 QStringList{QStringLiteral("row 2: RX 150.000000 is outside 400 - 480 MHz")});
        QCOMPARE(env.dialogs.listAsked[0].accept, QStringLiteral("Paste the others"));
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2"));
        // Only the in-band row, origin 1, lands at channel 20.
        env.action("MnuCHEditPaste")->trigger(); // "Paste the others"
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 20:1"));
    }

    // Copied rows as a spreadsheet sees them, and back: CSV text, or cells separated by tabs.
    void csvRoundTrip_data()
    {
        // clang-format off
        QTest::addColumn<bool>("tabs");
        QTest::newRow("CSV text") << false;
        QTest::newRow("spreadsheet cells") << true;
        // clang-format on
    }
    // Channel 3 gets non-default tones, TX and scan values, so the round trip shows that they
    // survive the text form. Copy writes a header line and one line per row, ended by CRLF.
    void csvRoundTrip()
    {
        QFETCH(bool, tabs);
        Env env;
        env.plan({1, 2, 3});
        ChannelRecord *r = &env.state.working.channels[findChannelSlot(env.state.working, 3)];
        SetChannelTone(*r, kFieldDecode, QStringLiteral("0105"));
        SetChannelTone(*r, kFieldEncode, QStringLiteral("0105"));
        SetChannelFrequency(*r, kFieldTx, Frequency::fromMhz(406.5));
        r->scanAdd = 0;
        env.selectRows({2, 3});
        env.action("MnuCHEditCopy")->trigger();
        QString text = QApplication::clipboard()->text();
        QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QLatin1String("Location,")));
        // Only the first character of each data line is replaced, which works because the
        // locations here are single digits. Row 2's location becomes 77 and row 3's becomes empty,
        // yet the paste below still fills 40 and 41 in order. Lines end in LF in this branch.
        if (tabs) {
            // A spreadsheet renumbers nothing for us: its Location cells are whatever the sheet held.
            for (QString &line : lines)
                line.replace(QLatin1Char(','), QLatin1Char('\t'));
            lines[1].replace(0, 1, QStringLiteral("77"));
            lines[2].replace(0, 1, QString());
            text = lines.join(QLatin1Char('\n'));
        }
        // The MIME data holds plain text only, so the paste has to parse the text rather than the
        // channel format.
        auto *plain = new QMimeData;
        plain->setText(text);
        QApplication::clipboard()->setMimeData(plain);

        env.click(40, 0);
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3 40:2 41:3"));
        // Channel n was pasted to n + 38: 2 to 40, and 3 to 41.
        for (int n : {2, 3}) {
            for (int field : {kFieldRx, kFieldTx, kFieldDecode, kFieldEncode, kFieldPower, kFieldScan, 9})
                QCOMPARE(
                    FieldText(env.state, env.state.working.channels[findChannelSlot(env.state.working, n + 38)], field),
                    FieldText(env.state, env.state.working.channels[findChannelSlot(env.state.working, n)], field));
        }
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo Paste 2 Channels"));
    }

    void csvRowsOutsideTheBandAreListed()
    {
        Env env;
        env.plan({1});
        auto *plain = new QMimeData;
        plain->setText(QStringLiteral("Location,Frequency\n9,530.000000\n9,441.000000\n"));
        QApplication::clipboard()->setMimeData(plain);
        env.click(5, 0);
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.dialogs.listAsked.size(), 1);
        QCOMPARE(env.dialogs.listAsked[0].items.size(), 1);
        QVERIFY2(env.dialogs.listAsked[0].items[0].startsWith(QLatin1String("line 2, Frequency: ")),
                 qPrintable(env.dialogs.listAsked[0].items[0]));
        QCOMPARE(env.layout(), QStringLiteral("1:1 5:82"));
    }

    // Three copied rows pasted at 99 would need 99 to 101. Only 99 and 100 exist, so the paste is
    // refused whole with a message.
    void pasteStopsAtChannel100()
    {
        Env env;
        env.plan({1, 2, 3});
        env.selectRows({1, 2, 3});
        env.action("MnuCHEditCopy")->trigger();
        env.click(99, 0);
        env.action("MnuCHEditPaste")->trigger();
        QCOMPARE(env.dialogs.texts(), QStringList{QStringLiteral("Only 2 rows fit below this row.")});
        QCOMPARE(env.layout(), QStringLiteral("1:1 2:2 3:3"));
    }

    void undoCellEditsAndBackToSaved()
    {
        Env env;
        env.plan({1, 2});
        // Channel 5 is empty, and its RX cell is grid row 6 in cellText's numbering.
        env.click(5, 1);
        QTest::keyClicks(env.textBox(), QStringLiteral("446.5"));
        QTest::keyClick(env.textBox(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(env.list->cellText(6, 1), QStringLiteral("446.500000"));
        QVERIFY(!IsUnchanged(env.state));
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo Edit Channel 5"));
        env.action("mnuUndo")->trigger();
        QVERIFY(env.list->cellText(6, 1).isEmpty());
        // The undo returns to the saved state, so the document counts as unchanged again.
        QVERIFY(IsUnchanged(env.state));
        QCOMPARE(env.action("mnuRedo")->text(), QStringLiteral("&Redo Edit Channel 5"));
        env.action("mnuRedo")->trigger();
        QCOMPARE(env.list->cellText(6, 1), QStringLiteral("446.500000"));
        QVERIFY(!IsUnchanged(env.state));

        // A new document starts without steps.
        env.window->toolbarNew();
        QVERIFY(!env.action("mnuUndo")->isEnabled());
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo"));
    }

    void undoTextsInChinese()
    {
        Env env(kChinese);
        env.plan({1, 2, 3});
        env.selectRows({1, 2, 3});
        env.action("MnuCHEditCopy")->trigger();
        env.click(10, 0);
        env.action("MnuCHEditPaste")->trigger();
        // The command part of the Undo text is translated along with the menu prefix.
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("撤销(&U) 粘贴 3 个信道"));
        QCOMPARE(env.action("MnuCHEdit")->text(), QStringLiteral("信道(&C)"));
    }

    // Feature windows share the main undo stack. A combo change is stored at once, and undo also
    // updates the open window.
    void undoInFeatureWindows()
    {
        Env env;
        env.plan({1});
        auto *opt = env.window->showChildWindow(QStringLiteral("FrmOptFeatures"));
        QVERIFY(opt);
        QComboBox *combo = opt->findChild<QComboBox *>(QStringLiteral("Combo1_0"));
        QVERIFY(combo);
        const qint16 stored = env.state.working.option.TotTime;
        // The combo's index before the change, to compare after undo.
        const int shown = combo->currentIndex();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCoreApplication::processEvents();
        QVERIFY(env.state.working.option.TotTime != stored);
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo Function Setup"));
        env.action("mnuUndo")->trigger();
        QCOMPARE(env.state.working.option.TotTime, stored);
        QCOMPARE(combo->currentIndex(), shown); // the open window shows it at once

        auto *msg = env.window->showChildWindow(QStringLiteral("FrmEmbMsg"));
        auto *line = msg->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("HELLO"));
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(env.action("mnuUndo")->text(), QStringLiteral("&Undo Embedded Message"));
        // Ctrl+Z in the box first undoes its own typing, then the stored message.
        const QString before = line->text();
        QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(line->text() != before);
        while (line->isUndoAvailable())
            QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(IsUnchanged(env.state));
    }

    void stackIsBounded()
    {
        Env env;
        env.plan({1});
        // Each pass changes the options before recording, so no two steps in a row hold the same
        // state. With 20 more records than the limit, the stack must stay at exactly kStepLimit.
        for (int i = 0; i < ui::EditHistory::kStepLimit + 20; ++i) {
            env.state.working.option.Beep = qint16(i % 2);
            env.state.working.option.TotTime = qint16(i);
            env.window->history()->record({});
        }
        QCOMPARE(env.window->history()->stack().count(), ui::EditHistory::kStepLimit);
    }
};

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestChannelEditing)
#include "tst_channelediting.moc"
