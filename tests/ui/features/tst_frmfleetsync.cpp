/*
 * Tests the FleetSync window, whose tab 1 holds an eight-row grid of fleet entries edited through
 * one line-edit editor. It also has lists for the window's own fleet and ID and for further
 * settings. Shown values are offsets of stored ones: a fleet shows as the stored value + 99 and an
 * ID as the stored value + 999, with clamping at both ends. Grid entries are stored packed in
 * commit order as {row + 1, fleet, id}, and clearing a row moves later entries up. Windows must be
 * activated before grid editing so the editor gets the keys.
 */
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmFleetSync.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmFleetSync : public QObject {
    Q_OBJECT

    static ui::FrmFleetSync *open(FakeShell &shell)
    {
        auto *w = static_cast<ui::FrmFleetSync *>(shell.showChildWindow(QStringLiteral("FrmFleetSync")));
        // Tab 1 holds the fleet grid that the helpers below use.
        w->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(1);
        return w;
    }
    // Opens the cell editor on a cell, types, and commits as leaving the cell would.
    static void edit(ui::FrmFleetSync *w, int row, int column, const char *keys, bool clear = false)
    {
        auto *grid = w->findChild<QTableWidget *>("MSFlexGrid1");
        auto *editor = w->findChild<QLineEdit *>("Text1");
        // Clicking the cell's centre opens the editor over that cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
        QVERIFY(editor->isVisible());
        if (clear)
            QTest::keyClick(editor, Qt::Key_Backspace); // the whole text is selected on entry
        QTest::keyClicks(editor, keys);
        // Commits the editor's text into the grid cell and the stored entry.
        w->storePendingInput();
    }
    static QString cell(QWidget *w, int row, int column)
    {
        return w->findChild<QTableWidget *>("MSFlexGrid1")->item(row, column)->text();
    }

private slots:
    // A new document shows blank own fleet and ID, the default rates, a checked Check1 and eight
    // empty rows. Opening the window writes nothing.
    void newDocument()
    {
        FakeShell shell;
        const RadioImage before = shell.state().working;
        QWidget *w = open(shell);
        QCOMPARE(w->findChild<QComboBox *>("Combo1_0")->currentText(), QStringLiteral(" "));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_1")->currentText(), QStringLiteral(" "));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_2")->currentText(), QStringLiteral("1200"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_3")->currentText(), QStringLiteral("400"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_4")->currentText(), QStringLiteral("10"));
        QVERIFY(w->findChild<QCheckBox *>("Check1")->isChecked());
        for (int r = 0; r < 8; ++r)
            QVERIFY(cell(w, r, 1).isEmpty() && cell(w, r, 2).isEmpty());
        QVERIFY(shell.state().working == before);
    }

    // "100" is stored as 1 and "4999" as 4000; the lists hold 250 fleets (100–349) and 4000 IDs
    // (1000–4999). Choosing a fleet while the ID is unset sets the ID to 1, shown "1000". Choosing
    // the ID first sets the fleet to 1, and "1500" is stored as 501.
    void ownFleetAndId()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        auto *fleet = w->findChild<QComboBox *>("Combo1_0");
        auto *id = w->findChild<QComboBox *>("Combo1_1");
        test::choose(fleet, QStringLiteral("100"));
        const FleetSyncBlock &b = shell.state().working.fleetSync;
        QCOMPARE(b.OwnFleet, qint16(1));
        QCOMPARE(b.OwnId, 1);
        QCOMPARE(id->currentText(), QStringLiteral("1000"));
        QCOMPARE(fleet->count(), 250);
        QCOMPARE(id->count(), 4000);
        test::choose(id, QStringLiteral("4999"));
        QCOMPARE(b.OwnId, 4000);
        QCOMPARE(b.OwnFleet, qint16(1));

        FakeShell idFirst;
        QWidget *w2 = open(idFirst);
        test::choose(w2->findChild<QComboBox *>("Combo1_1"), QStringLiteral("1500"));
        QCOMPARE(w2->findChild<QComboBox *>("Combo1_0")->currentText(), QStringLiteral("100"));
        QCOMPARE(idFirst.state().working.fleetSync.OwnFleet, qint16(1));
        QCOMPARE(idFirst.state().working.fleetSync.OwnId, 501);
    }

    // Row 2 gives entry key 3. "99" clamps to "100" (stored 1) and "120" is stored as 21. 'a' is
    // refused, so the cell stays "All" with 0. "1a2345" keeps three digits, "123", stored 24. ID
    // "5000" clamps to "4999" (4000) and "12" rises to "1000" (1); the other column shows "All".
    void cellCommit_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("fleetCell");
        QTest::addColumn<QString>("idCell");
        QTest::addColumn<int>("fleet");
        QTest::addColumn<int>("id");
        QTest::newRow("fleet 99") << 1 << "99" << "100" << "All" << 1 << 0;
        QTest::newRow("fleet 120") << 1 << "120" << "120" << "All" << 21 << 0;
        QTest::newRow("fleet a") << 1 << "a" << "All" << "All" << 0 << 0;
        QTest::newRow("fleet digits limited") << 1 << "1a2345" << "123" << "All" << 24 << 0;
        QTest::newRow("id 5000") << 2 << "5000" << "All" << "4999" << 0 << 4000;
        QTest::newRow("id 12") << 2 << "12" << "All" << "1000" << 0 << 1;
        // clang-format on
    }
    void cellCommit()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, fleetCell);
        QFETCH(QString, idCell);
        QFETCH(int, fleet);
        QFETCH(int, id);
        FakeShell shell;
        auto *w = open(shell);
        test::activate(w);
        edit(w, 2, column, qPrintable(keys));
        QCOMPARE(cell(w, 2, 1), fleetCell);
        QCOMPARE(cell(w, 2, 2), idCell);
        const RadioImage &img = shell.state().working;
        QCOMPARE(img.fleetCount, qint16(1));
        // Compares the entry's key (row + 1), its fleet and its ID.
        QCOMPARE(img.fleet[0], (FleetEntry{3, qint16(fleet), id}));
    }

    // Tab commits the open cell as Enter does; keys that would move the grid's current row take
    // the editor's text along instead of leaving it behind over another row.
    void editorCommitsBeforeTheGridMoves_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp);
        // clang-format on
    }
    // Row 4 is key 5, and 120 − 99 = 21; the ID column defaults to "All", stored 0.
    void editorCommitsBeforeTheGridMoves()
    {
        QFETCH(int, key);
        FakeShell shell;
        auto *w = open(shell);
        test::activate(w);
        auto *grid = w->findChild<QTableWidget *>("MSFlexGrid1");
        auto *editor = w->findChild<QLineEdit *>("Text1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(4, 1)).center());
        QTest::keyClicks(editor, "120");
        QTest::keyClick(editor, Qt::Key(key));
        QCOMPARE(cell(w, 4, 1), QStringLiteral("120"));
        QCOMPARE(cell(w, 4, 2), QStringLiteral("All"));
        const RadioImage &img = shell.state().working;
        QCOMPARE(img.fleetCount, qint16(1));
        QCOMPARE(img.fleet[0], (FleetEntry{5, 21, 0}));
        QVERIFY(!editor->isVisible());
    }

    // Key 4 lands on row 3, fleet 250 shows "349" and ID 4000 shows "4999". In row 0, fleet 0
    // shows "All", ID 255 shows an empty cell, and "All" turns into "全部" in Chinese.
    void storedValuesShownClamped()
    {
        FakeShell shell;
        RadioImage &img = shell.state().working;
        img.fleetCount = 2;
        img.fleet[0] = {4, 250, 4000};
        img.fleet[1] = {1, 0, 255};
        QWidget *w = open(shell);
        QCOMPARE(cell(w, 3, 1), QStringLiteral("349"));
        QCOMPARE(cell(w, 3, 2), QStringLiteral("4999"));
        QCOMPARE(cell(w, 0, 1), QStringLiteral("All"));
        QCOMPARE(cell(w, 0, 2), QString());
        test::switchLanguage(shell.state(), w, kChinese);
        QCOMPARE(cell(w, 0, 1), QStringLiteral("全部"));
    }

    // Entries go to rows 2, 4 and 6 (keys 3, 5, 7). 110 is stored as 11, 130 as 31 and ID 1234 as
    // 235. Clearing row 2 removes key 3, and keys 5 and 7 move up to slots 0 and 1.
    void clearingMovesLaterEntriesUp()
    {
        FakeShell shell;
        auto *w = open(shell);
        test::activate(w);
        edit(w, 2, 1, "110");
        edit(w, 4, 1, "130");
        edit(w, 6, 2, "1234");
        edit(w, 2, 1, "", true);
        const RadioImage &img = shell.state().working;
        QCOMPARE(img.fleetCount, qint16(2));
        QCOMPARE(img.fleet[0], (FleetEntry{5, 31, 0}));
        QCOMPARE(img.fleet[1], (FleetEntry{7, 0, 235}));
        QVERIFY(cell(w, 2, 1).isEmpty() && cell(w, 2, 2).isEmpty());
        QCOMPARE(cell(w, 4, 1), QStringLiteral("130"));

        // Each 8-byte slot holds a 16-bit key, a 16-bit fleet at +2 and a 32-bit ID at +4, so the
        // second slot's ID, 235, is at Fleet + 8 + 4.
        const QByteArray file = test::savedBytes(shell.state());
        QCOMPARE(test::i16At(file, test::at::FleetCount), 2);
        QCOMPARE(test::i16At(file, test::at::Fleet), 5);
        QCOMPARE(test::i16At(file, test::at::Fleet + 2), 31);
        QCOMPARE(test::i32At(file, test::at::Fleet + 8 + 4), 235);
    }

    // "349" is saved as 250 at +0. The ID at +2 is 1 because choosing a fleet fills it. "2400" is
    // saved as 1 at +6, 6000 at +8 and "Off" as 0 at +12. Check1 starts checked, so the click
    // saves 0 at +16.
    void savedFileHoldsTheSettings()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        test::choose(w->findChild<QComboBox *>("Combo1_0"), QStringLiteral("349"));
        test::choose(w->findChild<QComboBox *>("Combo1_2"), QStringLiteral("2400"));
        test::choose(w->findChild<QComboBox *>("Combo1_3"), QStringLiteral("6000"));
        test::choose(w->findChild<QComboBox *>("Combo1_4"), QStringLiteral("Off"));
        w->findChild<QCheckBox *>("Check1")->click();
        const QByteArray file = test::savedBytes(shell.state());
        QCOMPARE(test::i16At(file, test::at::FleetSync), 250);
        QCOMPARE(test::i32At(file, test::at::FleetSync + 2), 1);
        QCOMPARE(test::i16At(file, test::at::FleetSync + 6), 1);
        QCOMPARE(test::i32At(file, test::at::FleetSync + 8), 6000);
        QCOMPARE(test::i32At(file, test::at::FleetSync + 12), 0);
        QCOMPARE(test::i16At(file, test::at::FleetSync + 16), 0);
    }

    // In both languages each label's right edge sits 100 twips left of its list. The loop ends in
    // Chinese, so item 0 reads "关".
    void labelsFlushInBothLanguages()
    {
        FakeShell shell;
        QWidget *w = open(shell);
        for (int language : {kEnglish, kChinese}) {
            test::switchLanguage(shell.state(), w, language);
            for (int i = 0; i < 5; ++i) {
                auto *label = w->findChild<QLabel *>(QStringLiteral("Label_Combo1_%1").arg(i));
                auto *list = w->findChild<QComboBox *>(QStringLiteral("Combo1_%1").arg(i));
                QCOMPARE(label->x() + label->width(), list->x() - ui::twips(100));
            }
        }
        QCOMPARE(w->findChild<QComboBox *>("Combo1_4")->itemText(0), QStringLiteral("关"));
    }
};

QTEST_MAIN(TestFrmFleetSync)
#include "tst_frmfleetsync.moc"
