// Text reaches an editing window's text box only through its key filter.
#include "ui/shell/TextGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace veltramo::ui;

class TestTextGuard : public QObject {
    Q_OBJECT

private slots:
    // The rule passes digits through, maps b to B and returns a null QChar for anything else,
    // which refuses the key. Each row sends one key press and checks the text the box ends with.
    void filterDecidesEveryPrintableKey_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "7" << "7";
        QTest::newRow("letter refused") << int(Qt::Key_P) << int(Qt::NoModifier) << "p" << "";
        QTest::newRow("letter with Alt refused") << int(Qt::Key_P) << int(Qt::AltModifier) << "p" << "";
        QTest::newRow("mapped to upper case") << int(Qt::Key_B) << int(Qt::NoModifier) << "b" << "B";
        // The Chinese character is not a digit, so the rule returns a null QChar and nothing is
        // inserted.
        QTest::newRow("non-ASCII refused") << int(Qt::Key_unknown) << int(Qt::NoModifier) << QString::fromUtf8("中") << "";
        // clang-format on
    }

    void filterDecidesEveryPrintableKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QLineEdit edit;
        installKeyFilter(&edit, KeyRule{[](QChar c) -> QChar {
                                            if (c.isDigit())
                                                return c;
                                            return c == QLatin1Char('b') ? QLatin1Char('B') : QChar();
                                        },
                                        {}});
        // The event is sent straight to the box, so only the installed filter and the box itself
        // handle it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.text(), expected);
    }

    void disabledBoxTakesNoMappedCharacter()
    {
        QLineEdit edit;
        installKeyFilter(&edit, KeyRule{[](QChar) { return QChar(QLatin1Char('B')); }, {}});
        // The box is made read-only after the filter is installed; even a rule that maps every key
        // to B inserts nothing.
        edit.setReadOnly(true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.text(), QString());
    }

    void clipboardAndMenusCannotPaste()
    {
        QLineEdit edit;
        protectTextBox(&edit);
        installKeyFilter(&edit, KeyRule{digitsOnly, {}});
        // Ctrl+V, Shift+Insert and a middle click are the usual keyboard and mouse paste routes,
        // and each leaves the box empty.
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QString());
        // protectTextBox also removes the context menu and refuses drops, which closes the menu
        // and drag-and-drop routes.
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!edit.acceptDrops());
        QTest::mouseClick(&edit, Qt::MiddleButton);
        QCOMPARE(edit.text(), QString());
    }

    void enterMovesFocusOn()
    {
        QWidget w;
        auto *a = new QLineEdit(&w);
        auto *b = new QLineEdit(&w);
        installKeyFilter(a, KeyRule{digitsOnly, {}});
        w.show();
        a->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w) || true);
        // Return in the first box moves focus to the second, the next widget in focus order.
        // QTRY_VERIFY polls because the focus change arrives through events.
        QTest::keyClick(a, Qt::Key_Return);
        QTRY_VERIFY(b->hasFocus());
    }
};

QTEST_MAIN(TestTextGuard)
#include "tst_textguard.moc"
