/*
 * Tests the DTMF settings window through a FakeShell. Stored values are read back mostly via
 * serialize(), at byte offsets from at::Dtmf, so each check follows the file layout rather than
 * struct members. The tests cover list choices and their stored codes, and the DTMF text boxes
 * with their character filters and stored forms. They also cover the three-digit minimum of the ID
 * code, the autodial grid with its cell editor, the saved file, and the captions in both
 * languages. openAutodial activates the window before any grid editing, so that the cell editor
 * receives the typed keys.
 */
#include "features/DtmfCode.h"
#include "shell/Texts.h"
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmDTMF.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmDTMF : public QObject {
    Q_OBJECT

    static ui::FrmDTMF *open(FakeShell &shell)
    {
        // The shell creates windows by form name; the cast relies on "FrmDTMF" producing a
        // ui::FrmDTMF.
        return static_cast<ui::FrmDTMF *>(shell.showChildWindow(QStringLiteral("FrmDTMF")));
    }
    // The decoder tab is switched off for the user; its controls and rules are still there.
    static void enableDecode(QWidget *w) { w->findChild<QTabWidget *>("SSTab1")->setTabEnabled(1, true); }
    // Serialises the whole working image and reads the little-endian 16-bit value at at::Dtmf plus
    // offset, so a store is checked in its file position.
    static int dtmfField(const ProgramState &s, int offset)
    {
        return test::i16At(serialize(s.working), test::at::Dtmf + offset);
    }
    // The window on its autodial tab, active so that its cell editor takes the keys.
    static ui::FrmDTMF *openAutodial(FakeShell &shell)
    {
        ui::FrmDTMF *w = open(shell);
        // Tab index 2 is the autodial tab, captioned "Autodial Memory" as captionsInBothLanguages
        // checks.
        w->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(2);
        test::activate(w);
        return w;
    }
    static void clickCell(QTableWidget *grid, int row)
    {
        // Column 1 holds the code; grid row r stands for memory r + 1, as the callers' notes show.
        const QRect r = grid->visualItemRect(grid->item(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    // The offsets count from at::Dtmf. The delay is stored in fives: 30 shows "150" and 0 shows
    // "Off". The group is stored as an ASCII code ('#' is 35, '*' is 42), and a code the list
    // lacks, such as 90, shows "Off". A stored speed of 2 shows "10".
    void show_data()
    {
        // clang-format off
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first digit delay 30") << 4 << 30 << "Combo1_2" << "150";
        QTest::newRow("first digit delay off") << 4 << 0 << "Combo1_2" << "Off";
        QTest::newRow("group #") << 22 << 35 << "Combo2_0" << "#";
        QTest::newRow("group *") << 22 << 42 << "Combo2_0" << "*";
        QTest::newRow("group unknown") << 22 << 90 << "Combo2_0" << "Off";
        QTest::newRow("D code 16 s") << 8 << 16 << "Combo1_4" << "16s";
        QTest::newRow("auto reset 15") << 24 << 15 << "Combo2_1" << "15";
        QTest::newRow("speed 10") << 0 << 2 << "Combo1_0" << "10";
        // clang-format on
    }
    void show()
    {
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        FakeShell shell;
        // Patches the value into the serialised bytes and deserialises them, so the window is fed
        // exactly as a file with that layout would feed it; the dereference expects deserialize to
        // succeed.
        QByteArray bytes = serialize(shell.state().working);
        qToLittleEndian<qint16>(qint16(stored), bytes.data() + test::at::Dtmf + offset);
        shell.state().working = *deserialize(bytes);
        QCOMPARE(open(shell)->findChild<QComboBox *>(control)->currentText(), shown);
    }

    void store_data()
    {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        // Each row is the reverse of show: 150 / 5 = 30 and 1000 / 5 = 200. "A" is stored as its
        // ASCII code 65, and each other list stores its own code.
        QTest::newRow("delay 150") << "Combo1_2" << "150" << 4 << 30;
        QTest::newRow("delay 1000") << "Combo1_2" << "1000" << 4 << 200;
        QTest::newRow("delay off") << "Combo1_2" << "Off" << 4 << 0;
        QTest::newRow("group #") << "Combo2_0" << "#" << 22 << 35;
        QTest::newRow("group A") << "Combo2_0" << "A" << 22 << 65;
        QTest::newRow("D code 3 s") << "Combo1_4" << "3s" << 8 << 3;
        QTest::newRow("first digit time") << "Combo1_1" << "1000" << 2 << 3;
        QTest::newRow("call alert") << "Combo2_2" << "Continuous" << 26 << 2;
        QTest::newRow("stun type") << "Combo2_4" << "TX/RX Inhibit" << 42 << 1;
        // clang-format on
    }
    void store()
    {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QFETCH(int, offset);
        QFETCH(int, stored);
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        auto *list = w->findChild<QComboBox *>(control);
        // QComboBox sends no change signal when the index stays the same, so an entry that is
        // already current would store nothing.
        if (list->currentText() == entry) // make the choice a change
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        test::choose(list, entry);
        QCOMPARE(dtmfField(shell.state(), offset), stored);
    }

    // These are the values a new document shows. The decoder tab starts disabled, and opening
    // shows no message.
    void newDocument()
    {
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        QCOMPARE(w->findChild<QComboBox *>("Combo1_0")->currentText(), QStringLiteral("6"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_2")->currentText(), QStringLiteral("100"));
        QVERIFY(w->findChild<QCheckBox *>("Check1")->isChecked());
        QCOMPARE(w->findChild<QLineEdit *>("Text2")->text(), QStringLiteral("000"));
        QCOMPARE(w->findChild<QComboBox *>("Combo2_1")->currentText(), QStringLiteral("10"));
        QVERIFY(w->findChild<QLineEdit *>("Text1_0")->text().isEmpty());
        QVERIFY(!w->findChild<QTabWidget *>("SSTab1")->isTabEnabled(1));
        QVERIFY(shell.scripted.shown.isEmpty());
    }

    void codeBoxes()
    {
        FakeShell shell;
        // The stored code has a NUL after "123"; the box shows only the text before it.
        shell.state().working.dtmf.DtmfEotCode.setRaw(QByteArray("123\0            ", 16));
        ui::FrmDTMF *w = open(shell);
        QCOMPARE(w->findChild<QLineEdit *>("Text1_1")->text(), QStringLiteral("123"));
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_0"), "1*2#");
        // '*' is stored as 'E' and '#' as 'F', padded with spaces to 16 bytes.
        QCOMPARE(shell.state().working.dtmf.DtmfBotCode.raw(), QByteArray("1E2F            "));
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_2"), "aEx#5");
        // The call code box uppercases 'a' and drops 'E' and 'x', so "aEx#5" becomes "A#5";
        // StoredToDtmf turns the stored form back into that text.
        QCOMPARE(w->findChild<QLineEdit *>("Text1_2")->text(), QStringLiteral("A#5"));
        QCOMPARE(StoredToDtmf(shell.state().working.callCode), QStringLiteral("A#5"));
        shell.closeChildWindow(QStringLiteral("FrmDTMF"));
        // Reopening turns the stored "1E2F" back into "1*2#".
        QCOMPARE(open(shell)->findChild<QLineEdit *>("Text1_0")->text(), QStringLiteral("1*2#"));
    }

    // The ID code starts as "000". Typing "4x5" at the end gives "00045", since 'x' is refused,
    // and it is stored space-padded to 10 bytes. Backspaces give "0004" and then "000"; the third
    // would leave "00", so an "Invalid Data" critical box appears and both box and store go back
    // to "000".
    void idCodeShorterThanThree()
    {
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        enableDecode(w);
        auto *id = w->findChild<QLineEdit *>("Text2");
        id->setCursorPosition(3);
        QTest::keyClicks(id, "4x5");
        QCOMPARE(shell.state().working.dtmf.IdCode.raw(), QByteArray("00045     "));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(id, Qt::Key_Backspace);
        QCOMPARE(shell.scripted.texts(), QStringList{QStringLiteral("Invalid Data")});
        QCOMPARE(shell.scripted.shown.first().icon, QMessageBox::Critical);
        QCOMPARE(id->text(), QStringLiteral("000"));
        QCOMPARE(shell.state().working.dtmf.IdCode.raw(), QByteArray("000       "));
    }

    // The stored "12" has no terminator. Opening the window finds it shorter than three digits,
    // shows the same message and resets it to "000".
    void shortIdCodeRefusedOnOpen()
    {
        FakeShell shell;
        shell.state().working.dtmf.IdCode.writeNoNul(QByteArrayLiteral("12"));
        ui::FrmDTMF *w = open(shell);
        QCOMPARE(shell.scripted.texts(), QStringList{QStringLiteral("Invalid Data")});
        QCOMPARE(w->findChild<QLineEdit *>("Text2")->text(), QStringLiteral("000"));
        QCOMPARE(shell.state().working.dtmf.IdCode.raw(), QByteArray("000       "));
    }

    // Unlike the BOT code, the stun code keeps '*' and '#' as they are. 'a' becomes 'A' and 'e' is
    // dropped, then a NUL and spaces fill 10 bytes; storePendingInput commits the text still being
    // typed.
    void stunCode()
    {
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        enableDecode(w);
        QTest::keyClicks(w->findChild<QLineEdit *>("Text3"), "1a*#e");
        w->storePendingInput();
        QCOMPARE(shell.state().working.dtmf.StunCode.raw(), QByteArray("1A*#\0     ", 10));
    }

    // Exercises the grid's one-cell editor: commit on leaving a cell, no entry for an empty cell,
    // removal on clearing, and the saved slots.
    void autodialGrid()
    {
        FakeShell shell;
        ui::FrmDTMF *w = openAutodial(shell);
        auto *grid = w->findChild<QTableWidget *>("MSFlexGrid1");
        auto *editor = w->findChild<QLineEdit *>("Text4");
        const RadioImage &img = shell.state().working;

        clickCell(grid, 4); // memory 5
        QVERIFY(editor->isVisible());
        QTest::keyClicks(editor, "1*b2");
        clickCell(grid, 1); // memory 2; memory 5 is committed first
        QTest::keyClicks(editor, "77");
        w->storePendingInput();
        // Entries are kept in commit order, not memory order, so memory 5 precedes memory 2.
        QCOMPARE(img.autodialCount, qint16(2));
        QCOMPARE(img.autodial[0].memoryNo, qint16(5));
        QCOMPARE(img.autodial[0].code.raw(), QByteArray("1EB2\0           ", 16));
        QCOMPARE(img.autodial[1].memoryNo, qint16(2));
        QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("1*B2"));

        clickCell(grid, 8); // looking at an empty cell adds no entry
        clickCell(grid, 4);
        QCOMPARE(img.autodialCount, qint16(2));
        QCOMPARE(editor->text(), QStringLiteral("1*B2"));
        QTest::keyClick(editor, Qt::Key_Backspace); // whole text selected on entry
        w->storePendingInput();
        // Clearing memory 5 removes its entry, moves memory 2 up to slot 0 and empties the grid
        // cell.
        QCOMPARE(img.autodialCount, qint16(1));
        QCOMPARE(img.autodial[0].memoryNo, qint16(2));
        QVERIFY(grid->item(4, 1)->text().isEmpty());

        // Each slot holds a 16-bit memory number, followed from +2 by the code; here slot 0 is
        // memory 2 with "77" and a NUL.
        const QByteArray file = test::savedBytes(shell.state());
        QCOMPARE(test::i16At(file, test::at::AutodialCount), 1);
        QCOMPARE(test::i16At(file, test::at::Autodial), 2);
        QCOMPARE(file.mid(test::at::Autodial + 2, 3), QByteArray("77\0", 3));
    }

    // Tab commits the open cell as Enter does; keys that would move the grid's current row take
    // the editor's text along instead of leaving it behind over another row.
    void autodialEditorCommitsBeforeTheGridMoves_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
        // clang-format on
    }
    // Each key commits memory 4. The store holds "45F" while the grid shows "45#", and the editor
    // closes.
    void autodialEditorCommitsBeforeTheGridMoves()
    {
        QFETCH(int, key);
        FakeShell shell;
        ui::FrmDTMF *w = openAutodial(shell);
        auto *grid = w->findChild<QTableWidget *>("MSFlexGrid1");
        auto *editor = w->findChild<QLineEdit *>("Text4");
        clickCell(grid, 3); // memory 4
        QTest::keyClicks(editor, "45#");
        QTest::keyClick(editor, Qt::Key(key));
        const RadioImage &img = shell.state().working;
        QCOMPARE(img.autodialCount, qint16(1));
        QCOMPARE(img.autodial[0].memoryNo, qint16(4));
        QCOMPARE(img.autodial[0].code.text(), QStringLiteral("45F"));
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("45#"));
        QVERIFY(!editor->isVisible());
    }

    // "150" is saved as 30 at +4. Check1 starts checked, so the click saves 0 at +10. The BOT code
    // lands at +46, and the call code "9F" is saved space-padded with no NUL.
    void savedFileHoldsTheValues()
    {
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        test::choose(w->findChild<QComboBox *>("Combo1_2"), QStringLiteral("150"));
        w->findChild<QCheckBox *>("Check1")->click();
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_0"), "1*2#");
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_2"), "9#");
        const QByteArray file = test::savedBytes(shell.state());
        QCOMPARE(test::i16At(file, test::at::Dtmf + 4), 30);
        QCOMPARE(test::i16At(file, test::at::Dtmf + 10), 0);
        QCOMPARE(file.mid(test::at::Dtmf + 46, 16), QByteArray("1E2F            "));
        QCOMPARE(file.mid(test::at::CallCode, 16), QByteArray("9F              "));
    }

    // Switching the language keeps the "100" choice while item 0, "Off", is translated. Each label
    // ends 50 twips left of its control, and Help asks for context 3500.
    void captionsInBothLanguages()
    {
        FakeShell shell;
        ui::FrmDTMF *w = open(shell);
        auto *tabs = w->findChild<QTabWidget *>("SSTab1");
        QCOMPARE(tabs->tabText(2), QStringLiteral("Autodial Memory"));
        test::switchLanguage(shell.state(), w, kChinese);
        QCOMPARE(tabs->tabText(0), QStringLiteral("编码"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_2")->currentText(), QStringLiteral("100"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_2")->itemText(0), QStringLiteral("关"));
        QCOMPARE(w->findChild<QPushButton *>("CommandClose")->text(), QStringLiteral("关闭(&C)"));
        for (const char *name : {"Combo1_0", "Text1_2", "Text2", "Combo2_4"}) {
            auto *label = w->findChild<QLabel *>(QStringLiteral("Label_") + name);
            auto *control = w->findChild<QWidget *>(name);
            QCOMPARE(label->x() + label->width(), control->x() - ui::twips(50));
        }
        w->findChild<QPushButton *>("CommandHelp")->click();
        QCOMPARE(shell.helpContexts, QList<int>{3500});
    }
};

QTEST_MAIN(TestFrmDTMF)
#include "tst_frmdtmf.moc"
