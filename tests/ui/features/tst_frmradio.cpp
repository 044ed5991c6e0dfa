/*
 * Tests the broadcast receiver window, which keeps twenty preset frequencies as doubles in the
 * working image. Typed presets are filtered, clamped and put on the raster when the box loses
 * focus, or when the window closes while a box is being typed. Out-of-range and zero presets show
 * as empty boxes without being changed. Other tests cover captions from the language file, and the
 * saved file layout with one 8-byte double per preset.
 */
#include "ui/features/FeatureTestUtil.h"
#include "ui/features/FrmRadio.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace veltramo;
using veltramo::test::FakeShell;

class TestFrmRadio : public QObject {
    Q_OBJECT

private slots:
    void presetTyped_data()
    {
        // clang-format off
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        // The rows fit a step down to the 0.05 MHz raster: 100.07 becomes 100.05, 107.33 becomes
        // 107.3 and 101.73 becomes 101.7.
        QTest::newRow("onto the raster") << "100.07" << 100.05 << "100.05";
        // Values are clamped to the range 87.5 - 108 MHz: 120 stores 108 and 80 stores 87.5.
        QTest::newRow("above") << "120" << 108.0 << "108.00";
        QTest::newRow("below") << "80" << 87.5 << "87.50";
        // An emptied box stores 0 and stays empty, while a lone dot reads as the lower edge 87.5.
        QTest::newRow("emptied") << "" << 0.0 << "";
        QTest::newRow("dot only") << "." << 87.5 << "87.50";
        // Characters other than digits and the first dot are dropped, so 9a5-.x5 becomes 95.5.
        QTest::newRow("letters dropped") << "9a5-.x5" << 95.5 << "95.50";
        // clang-format on
    }
    void presetTyped()
    {
        QFETCH(QString, keys);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmRadio"));
        // The window has to be active for the focus change below to reach the box.
        test::activate(w);
        auto *box = w->findChild<QLineEdit *>("Text1_7");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        w->findChild<QLineEdit *>("Text1_8")->setFocus(); // leaving the box stores it
        QCOMPARE(shell.state().working.broadcastPresets[7], stored);
        QCOMPARE(box->text(), shown);
        // Preset 8 keeps its starting 88.8, so leaving box 7 stores only box 7.
        QCOMPARE(shell.state().working.broadcastPresets[8], 88.8);
    }

    void closingStoresTheBoxBeingTyped()
    {
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmRadio"));
        auto *box = w->findChild<QLineEdit *>("Text1_0");
        box->selectAll();
        QTest::keyClicks(box, "107.33");
        // The box is never left, so the store comes only from closing the window.
        shell.closeChildWindow(QStringLiteral("FrmRadio"));
        QCOMPARE(shell.state().working.broadcastPresets[0], 107.3);
    }

    void showRadio()
    {
        FakeShell shell;
        RadioImage &img = shell.state().working;
        // 150 is above 108 and 0 means unset; both show as empty boxes.
        img.broadcastPresets[0] = 150;
        img.broadcastPresets[1] = 0;
        img.broadcastPresets[19] = 108.0;
        img.broadcastMode = 1;
        img.broadcastEnable = 0;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmRadio"));
        QCOMPARE(w->findChild<QLineEdit *>("Text1_0")->text(), QString());
        QCOMPARE(w->findChild<QLineEdit *>("Text1_1")->text(), QString());
        QCOMPARE(w->findChild<QLineEdit *>("Text1_2")->text(), QStringLiteral("88.80"));
        QCOMPARE(w->findChild<QLineEdit *>("Text1_19")->text(), QStringLiteral("108.00"));
        QCOMPARE(w->findChild<QComboBox *>("Combo1")->currentText(), QStringLiteral("Manual"));
        QVERIFY(!w->findChild<QCheckBox *>("Check1")->isChecked());
        QCOMPARE(img.broadcastPresets[0], 150.0); // showing changes nothing
    }

    void textsFromLanguageFile()
    {
        FakeShell shell;
        QWidget *w = shell.showChildWindow(QStringLiteral("FrmRadio"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Broadcast Receiver"));
        QCOMPARE(w->findChild<QCheckBox *>("Check1")->text(), QStringLiteral("Broadcast Receiver On"));
        QCOMPARE(w->findChild<QLabel *>("Label1")->text(), QStringLiteral("Preset Frequency[MHz]"));
        // Manual is chosen before the switch to check that re-captioning keeps the current item.
        test::choose(w->findChild<QComboBox *>("Combo1"), QStringLiteral("Manual"));
        test::switchLanguage(shell.state(), w, kChinese);
        QCOMPARE(w->windowTitle(), QStringLiteral("收音机"));
        auto *mode = w->findChild<QComboBox *>("Combo1");
        QCOMPARE(mode->itemText(0), QStringLiteral("预置"));
        QCOMPARE(mode->currentText(), QStringLiteral("手动"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("模式"));
    }

    void savedFileHoldsTheValues()
    {
        FakeShell shell;
        auto *w = static_cast<ui::FrmRadio *>(shell.showChildWindow(QStringLiteral("FrmRadio")));
        auto *box = w->findChild<QLineEdit *>("Text1_3");
        // setText alone doesn't store, so SaveRadio(3) is called to write box 3 into the image.
        box->setText(QStringLiteral("101.73"));
        w->SaveRadio(3);
        test::choose(w->findChild<QComboBox *>("Combo1"), QStringLiteral("Manual"));
        w->findChild<QCheckBox *>("Check1")->click();
        const QByteArray file = test::savedBytes(shell.state());
        // Each preset is an 8-byte double at Broadcast + 8 * index, so preset 3 is at +24.
        QCOMPARE(test::f64At(file, test::at::Broadcast + 3 * 8), 101.7);
        QCOMPARE(test::f64At(file, test::at::Broadcast), 88.8);
        QCOMPARE(test::i16At(file, test::at::BroadcastMode), 1);
        // One click leaves the enable flag at 0, so the box started checked.
        QCOMPARE(test::i16At(file, test::at::BroadcastEnable), 0);
    }
};

QTEST_MAIN(TestFrmRadio)
#include "tst_frmradio.moc"
