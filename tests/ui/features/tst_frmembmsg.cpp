/*
 * Tests the embedded-message window, whose two text boxes store into working.message. The tests
 * check how typed text is filtered, cut and padded. They check that the text is stored when focus
 * leaves the box or the window closes, and that pasting is refused. They also check that
 * storePendingInput writes the box being typed into, so that a saved file holds both lines at
 * at::Message.
 */
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmEmbMsg.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmEmbMsg : public QObject {
    Q_OBJECT

private slots:
    void typedAndStoredOnLeaving_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("five letters") << "Hello" << "Hello" << QByteArray("Hello\0", 6) + QByteArray(26, ' ');
        QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << QString(32, QLatin1Char('x')) << QByteArray(32, 'x');
        QTest::newRow("cut at 32") << QString(40, QLatin1Char('y')) << QString(32, QLatin1Char('y')) << QByteArray(32, 'y');
        QTest::newRow("not ASCII") << QStringLiteral("ab中é c") << "ab c" << QByteArray("ab c\0", 5) + QByteArray(27, ' ');
        // clang-format on
    }
    void typedAndStoredOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmEmbMsg"));
        test::activate(w);
        auto *first = w->findChild<QLineEdit *>("Text1_0");
        first->setFocus();
        test::typeText(first, typed);
        QCOMPARE(first->text(), shown);
        w->findChild<QLineEdit *>("Text1_1")->setFocus();
        QCOMPARE(shell.state().working.message.line1.raw(), stored);
        shell.closeChildWindow(QStringLiteral("FrmEmbMsg"));
        w = shell.showChildWindow(QStringLiteral("FrmEmbMsg"));
        QCOMPARE(w->findChild<QLineEdit *>("Text1_0")->text(), shown);
    }

    void closingStoresTheTextBeingTyped()
    {
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmEmbMsg"));
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_0"), "Bye");
        shell.closeChildWindow(QStringLiteral("FrmEmbMsg"));
        QCOMPARE(shell.state().working.message.line1.raw().left(4), QByteArray("Bye\0", 4));
    }

    // Both Ctrl+V and Shift+Insert leave the box empty, and there is no context menu offering
    // paste.
    void pasteIsRefused()
    {
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmEmbMsg"));
        auto *box = w->findChild<QLineEdit *>("Text1_1");
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void pendingInputAndSavedFile()
    {
        FakeShell shell;
        auto *w = static_cast<ui::FrmEmbMsg *>(shell.showChildWindow(QStringLiteral("FrmEmbMsg")));
        QVERIFY(w->findChild<QLineEdit *>("Text1_0")->text().isEmpty());
        QTest::keyClicks(w->findChild<QLineEdit *>("Text1_1"), "Line two");
        w->storePendingInput(); // the write command stores the text still being typed
        const QByteArray file = test::savedBytes(shell.state());
        QCOMPARE(file.mid(test::at::Message, 32), QByteArray("\0", 1) + QByteArray(31, ' '));
        QCOMPARE(file.mid(test::at::Message + 32, 9), QByteArray("Line two\0", 9));
        w->findChild<QPushButton *>("CommandHelp")->click();
        QCOMPARE(shell.helpContexts, QList<int>{3700});
    }
};

QTEST_MAIN(TestFrmEmbMsg)
#include "tst_frmembmsg.moc"
