/*
 * Tests three link dialogs built over a fake shell: the program password, the embedded information
 * and the test data windows. Each test finds the dialog's widgets by object name and types into
 * them or clicks them. It seeds the shared ProgramState through shell.state() before building a
 * dialog, then checks what the widgets show and what the state holds after OK, Cancel or Close.
 * The test data cases also script the shell's file dialog by queueing file names before clicking
 * the save or load button. They then read the written .ted file back from disk.
 */
#include "support/FakeShell.h"

#include "testdata/TestData.h"
#include "ui/link/FrmEMG.h"
#include "ui/link/FrmPassWord.h"
#include "ui/shell/Twips.h"
#include "ui/testdata/FrmTestData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;

class TestLinkWindows : public QObject {
    Q_OBJECT

private slots:
    // The dialog must prefill the stored password with masked echo and place its label 50 twips
    // left of the box. On OK it stores the typed text with trailing spaces dropped, so "Ab1  " is
    // stored as "Ab1".
    void passwordDialogStoresTrimmedText()
    {
        test::FakeShell shell;
        shell.state().programPassword = QStringLiteral("ab");
        ui::FrmPassWord dlg(shell);
        auto *box = dlg.findChild<QLineEdit *>(QStringLiteral("Text1"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("ab"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        auto *label = dlg.findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("PassWord"));
        // right() is the label's last pixel, so right() + 1 is the first pixel after it, and the
        // gap to the box must equal exactly twips(50).
        QCOMPARE(label->geometry().right() + 1, box->x() - ui::twips(50));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Program PassWord"));

        box->setText(QStringLiteral("Ab1  "));
        dlg.findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
        QCOMPARE(shell.state().programPassword, QStringLiteral("Ab1"));
    }

    // Cancel must discard the edited text, so the stored "1234" survives the typed "9999".
    void passwordDialogCancelKeepsPassword()
    {
        test::FakeShell shell;
        shell.state().programPassword = QStringLiteral("1234");
        ui::FrmPassWord dlg(shell);
        dlg.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("9999"));
        dlg.findChild<QPushButton *>(QStringLiteral("CommandCancel"))->click();
        QCOMPARE(shell.state().programPassword, QStringLiteral("1234"));
    }

    // Typing into the serial box and closing must not reach the record, and a second dialog must
    // still show the original serial.
    void embeddedInformationShowsRecordAndStoresNothing()
    {
        test::FakeShell shell;
        EmbInfoRec &rec = shell.state().embInfo;
        rec.EmgBandCode = 2;
        rec.EmgSerial.write(QByteArrayLiteral("SN0001"));
        rec.EmgSeller.write(QByteArrayLiteral("Ada"));
        rec.EmgAreaCode = QStringLiteral("0595");
        // Copied before the dialog is built, so the final comparison catches any write to embInfo,
        // including one made during construction.
        const EmbInfoRec before = rec;

        ui::FrmEMG dlg(shell);
        auto *band = dlg.findChild<QComboBox *>(QStringLiteral("Combo2"));
        QCOMPARE(band->currentText(), QStringLiteral("400 - 480 MHz"));
        QCOMPARE(band->currentData(), QVariant(2)); // the item carries the band code
        QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("ZEPHA"));
        auto *serial = dlg.findChild<QLineEdit *>(QStringLiteral("Text1_1"));
        QCOMPARE(serial->text(), QStringLiteral("SN0001"));
        QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("Text1_11"))->text(), QStringLiteral("Ada"));
        QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("Text1_0"))->text(), QStringLiteral("0595"));

        // keyClicks sends real key events that append to "SN0001", so the box differs from the
        // record when Close is pressed.
        QTest::keyClicks(serial, QStringLiteral("XYZ"));
        dlg.findChild<QPushButton *>(QStringLiteral("CommandClose"))->click();
        QVERIFY(shell.state().embInfo == before);

        ui::FrmEMG again(shell);
        QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("Text1_1"))->text(), QStringLiteral("SN0001"));
    }

    // No combo entry exists for band code 9, so the dialog falls back to the first item at index
    // 0.
    void embeddedInformationOutOfRangeBandShowsFirstEntry()
    {
        test::FakeShell shell;
        shell.state().embInfo.EmgBandCode = 9;
        ui::FrmEMG dlg(shell);
        QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("Combo2"))->currentIndex(), 0);
    }

    void embeddedInformationChineseCaptions()
    {
        test::FakeShell shell;
        // Setting kChinese before construction is enough for the title, the button and the group
        // box caption to be built in Chinese.
        shell.state().languageIndex = kChinese;
        ui::FrmEMG dlg(shell);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("嵌入信息"));
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(), QStringLiteral("关闭(&C)"));
        QVERIFY(dlg.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title() == QStringLiteral("经销商信息"));
    }

    // Each row names a box index, the keys typed and the text the box must end with. Boxes 0 and 8
    // clamp at 255 and 1024 respectively, box 5 accepts 1000, leading zeros go and letters are
    // rejected.
    void testDataBoxesClamp_data()
    {
        // clang-format off
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in range") << 0 << "200" << "200";
        QTest::newRow("above 255") << 0 << "300" << "255";
        QTest::newRow("leading zeros dropped") << 3 << "007" << "7";
        QTest::newRow("box 5 takes 1000") << 5 << "1000" << "1000";
        QTest::newRow("box 8 above 1024") << 8 << "2000" << "1024";
        // Typed key by key, "a" and "b" are refused and only the "1" stays, leaving "1".
        QTest::newRow("letters refused") << 2 << "a1b" << "1";
        // clang-format on
    }

    void testDataBoxesClamp()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::FakeShell shell;
        ui::FrmTestData dlg(shell);
        // The box index picks the object name, so box 3 looks up "Text1_3".
        auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(box));
        // Select-all then Backspace empties the box, so only the typed keys remain. keyClicks,
        // unlike setText, passes each key through the box's input filtering, which is what the
        // clamping rows rely on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void testDataOkStoresAndCancelDoesNot()
    {
        test::FakeShell shell;
        {
            ui::FrmTestData dlg(shell);
            dlg.findChild<QLineEdit *>(QStringLiteral("Text1_5"))->setText(QStringLiteral("1000"));
            dlg.findChild<QPushButton *>(QStringLiteral("CommandCancel"))->click();
        }
        // A fresh shell starts with 0 here, so Cancel must leave it at 0 while OK stores 1000.
        QCOMPARE(shell.state().testDataWorking[5], qint16(0));
        ui::FrmTestData dlg(shell);
        dlg.findChild<QLineEdit *>(QStringLiteral("Text1_5"))->setText(QStringLiteral("1000"));
        dlg.findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
        QCOMPARE(shell.state().testDataWorking[5], qint16(1000));
    }

    void testDataSaveAndLoadTedFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bench.ted"));
        test::FakeShell shell;
        // With the document at radio1.dat, the save dialog is expected to suggest radio1.ted in
        // the same folder.
        shell.state().documentPath = dir.filePath(QStringLiteral("radio1.dat"));
        {
            ui::FrmTestData dlg(shell);
            dlg.findChild<QLineEdit *>(QStringLiteral("Text1_0"))->setText(QStringLiteral("17"));
            dlg.findChild<QLineEdit *>(QStringLiteral("Text1_8"))->setText(QStringLiteral("1024"));
            // The scripted shell hands queued file names to the file dialogs in order, so the name
            // must be pushed before the click that asks for it.
            shell.scripted.fileNames.push_back(path);
            dlg.findChild<QPushButton *>(QStringLiteral("Command1_1"))->click();
            QCOMPARE(shell.scripted.fileInitialPaths.last(), dir.filePath(QStringLiteral("radio1.ted")));
            QCOMPARE(shell.scripted.fileFilters.last(), QStringLiteral("Test Data File (*.ted)|*.ted"));
        }
        const auto saved = readTedFile(path);
        QVERIFY(saved);
        QCOMPARE((*saved)[0], qint16(17));
        QCOMPARE((*saved)[8], qint16(1024));
        // The saved file is expected to be exactly 32 bytes.
        QCOMPARE(QFileInfo(path).size(), qint64(32));

        ui::FrmTestData dlg(shell);
        shell.scripted.fileNames.push_back(path);
        dlg.findChild<QPushButton *>(QStringLiteral("Command1_0"))->click();
        QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("Text1_8"))->text(), QStringLiteral("1024"));
        // A successful load must record the path it read as the dialog's current file name.
        QCOMPARE(dlg.currentFileName(), path);

        // A file that cannot be read changes nothing.
        shell.scripted.fileNames.push_back(dir.filePath(QStringLiteral("missing.ted")));
        // A missing file must leave both the box contents and the recorded file name as they were
        // after the previous load.
        dlg.findChild<QPushButton *>(QStringLiteral("Command1_0"))->click();
        QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("Text1_0"))->text(), QStringLiteral("17"));
        QCOMPARE(dlg.currentFileName(), path);
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestLinkWindows)
#include "tst_linkwindows.moc"
