/*
 * Tests the key assignment window, opened through a FakeShell, against the working key table. Rows
 * of show map each stored key code to the text of its combo and check that showing writes nothing
 * back. choiceStoredAtOnce checks that a combo choice reaches the key table at once and lands in
 * the saved file, while other entries are untouched. chinese checks the translated captions and
 * the help context.
 */
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmKeyAssignm.h"

#include <QLabel>
#include <QPushButton>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmKeyAssignm : public QObject {
    Q_OBJECT

private slots:
    void show_data()
    {
        // clang-format off
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("4") << 4 << "Talk Around";
        QTest::newRow("6") << 6 << "Nuisance Channel Temporary Delete";
        // Code 7 lies past the last listed code (6), and -1 lies below the first, so both fall
        // back to the None entry.
        QTest::newRow("7") << 7 << "None";
        QTest::newRow("-1") << -1 << "None";
        // clang-format on
    }
    void show()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        FakeShell shell;
        shell.state().working.keys.key[2] = qint16(stored);
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmKeyAssignm"));
        // The suffix of Combo1_n matches the index into keys.key, so key[2] is shown by Combo1_2.
        QCOMPARE(w->findChild<QComboBox *>("Combo1_2")->currentText(), shown);
        QCOMPARE(w->findChild<QComboBox *>("Combo1_0")->currentText(), QStringLiteral("None"));
        QCOMPARE(shell.state().working.keys.key[2], qint16(stored)); // showing stores nothing
    }

    void choiceStoredAtOnce()
    {
        FakeShell shell;
        shell.state().working.keys.key[3] = 5; // PF2_1s: only files and templates change it
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmKeyAssignm"));
        test::choose(w->findChild<QComboBox *>("Combo1_1"), QStringLiteral("Talk Around"));
        QCOMPARE(shell.state().working.keys.key[1], qint16(4));
        const QByteArray file = test::savedBytes(shell.state());
        // Each key is a 16-bit entry, so key[n] sits at Keys + 2 * n: key[0] at +0 reads 0, key[1]
        // at +2 reads the chosen 4, and key[3] at +6 keeps the 5 set before the window opened.
        QCOMPARE(test::i16At(file, test::at::Keys), 0);
        QCOMPARE(test::i16At(file, test::at::Keys + 2), 4);
        QCOMPARE(test::i16At(file, test::at::Keys + 6), 5);
    }

    void chinese()
    {
        FakeShell shell;
        shell.state().languageIndex = kChinese;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmKeyAssignm"));
        QCOMPARE(w->windowTitle(), QStringLiteral("键设置"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1_0")->currentText(), QStringLiteral("无"));
        QCOMPARE(w->findChild<QLabel *>("Label1_1")->text(), QStringLiteral("P2"));
        // The help button reports context 3400 to the shell, which records it in helpContexts.
        w->findChild<QPushButton *>("CommandHelp")->click();
        QCOMPARE(shell.helpContexts, QList<int>{3400});
    }
};

QTEST_MAIN(TestFrmKeyAssignm)
#include "tst_frmkeyassignm.moc"
