/*
 * Drives the print-selection window through a FakeShell, whose state and scripted dialog answers
 * each test sets directly. The first test checks which section boxes the window offers for a given
 * state and language. The second presses Save as PDF with a scripted file name and inspects the
 * written PDF. The third covers a cancelled dialog and an unwritable path. The helpers read
 * section names back from the boxes' object names and extract a PDF's text with the pdftotext
 * tool.
 */
#include "support/FakeShell.h"

#include "ui/shell/ShellWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace veltramo;
using namespace veltramo::test;

namespace {

QString pdfText(const QString &path)
{
    QProcess p;
    // Runs pdftotext with "-" as the output so the text arrives on standard output. A 60-second
    // timeout, a nonzero exit or a tool that will not start all give an empty string, which then
    // fails the text checks.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    return p.waitForFinished(60000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QStringList sectionBoxes(const QWidget &w)
{
    QStringList names;
    // mid(13) drops the 13 characters of "CheckSection_", so a box named "CheckSection_keys"
    // yields "keys".
    for (const QCheckBox *box : w.findChildren<QCheckBox *>())
        if (box->objectName().startsWith(QLatin1String("CheckSection_")))
            names << box->objectName().mid(13);
    return names;
}

} // namespace

class TestPrintSel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void offersTheSectionsThatExist()
    {
        FakeShell shell;
        {
            // The first window lives in its own block, so it is destroyed before the state changes
            // below and a second window is built from the new state.
            ui::frmPrintSel w(shell);
            // The comparison is order-sensitive: with the default state exactly these eight
            // sections appear, in this order, and radioinfo and testdata are absent.
            QCOMPARE(sectionBoxes(w), (QStringList{"channels", "scan", "options", "keys", "dtmf", "fleetsync",
                                                   "messages", "broadcast"}));
            QCOMPARE(w.findChild<QCheckBox *>(QStringLiteral("CheckSection_keys"))->text(),
                     QStringLiteral("Key Setting"));
        }
        // Setting embInfoRead and testMode adds the radioinfo and testdata sections, and the
        // Chinese language index switches the title and the captions checked below.
        shell.state().embInfoRead = true;
        shell.state().testMode = true;
        shell.state().languageIndex = kChinese;
        ui::frmPrintSel w(shell);
        QVERIFY(sectionBoxes(w).contains(QLatin1String("radioinfo")));
        QVERIFY(sectionBoxes(w).contains(QLatin1String("testdata")));
        QCOMPARE(w.windowTitle(), QStringLiteral("打印"));
        QCOMPARE(w.findChild<QCheckBox *>(QStringLiteral("CheckSection_channels"))->text(), QStringLiteral("信道信息"));
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("CommandSavePdf"))->text(), QStringLiteral("保存为PDF(&D)"));
    }

    // Save as PDF asks for a name beside the data file and writes the chosen sections on the chosen paper.
    void saveAsPdfWritesTheChosenSections()
    {
        FakeShell shell;
        // The data file's name decides where the save dialog starts: site.dat becomes site.pdf in
        // the same folder, as checked below.
        shell.state().documentPath = dir.filePath(QStringLiteral("site.dat"));
        ui::frmPrintSel w(shell);
        w.findChild<QCheckBox *>(QStringLiteral("CheckSection_channels"))->setChecked(false);
        w.findChild<QCheckBox *>(QStringLiteral("CheckSection_broadcast"))->setChecked(false);
        auto *paper = w.findChild<QComboBox *>(QStringLiteral("ComboPaper"));
        paper->setCurrentIndex(paper->findText(QStringLiteral("Letter")));
        const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
        // The scripted dialog answers the next file request with this path, as if the user had
        // chosen it.
        shell.scripted.fileNames.push_back(out);

        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("CommandSavePdf")), Qt::LeftButton);

        QCOMPARE(shell.scripted.fileInitialPaths, QStringList{dir.filePath(QStringLiteral("site.pdf"))});
        QVERIFY(shell.scripted.fileFilters.value(0).endsWith(QLatin1String("|*.pdf")));
        // No message box is shown when the write succeeds.
        QVERIFY(shell.scripted.shown.isEmpty());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        // 612 by 792 points is the Letter size chosen in the combo box above.
        QVERIFY(pdf.contains("/MediaBox [0 0 612.000000 792.000000]"));
        const QString text = pdfText(out);
        QVERIFY2(text.contains(QLatin1String("Key Setting")) && text.contains(QLatin1String("Function Setup")),
                 qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("Channel Information")));
        QVERIFY(!text.contains(QLatin1String("Broadcast Receiver")));
    }

    void cancelledOrFailedSave()
    {
        FakeShell shell;
        ui::frmPrintSel w(shell);
        QVERIFY(!w.saveAsPdf()); // the file dialog was cancelled: nothing is written, nothing said
        QVERIFY(shell.scripted.shown.isEmpty());

        // A file inside a folder that does not exist cannot be written, so the save fails and
        // exactly one message names the path in its detail.
        shell.scripted.fileNames.push_back(dir.filePath(QStringLiteral("missing/r.pdf")));
        QVERIFY(!w.saveAsPdf());
        QCOMPARE(shell.scripted.shown.size(), 1);
        QCOMPARE(shell.scripted.shown[0].text, QStringLiteral("The PDF file could not be written."));
        QVERIFY(shell.scripted.shown[0].detail.contains(dir.filePath(QStringLiteral("missing/r.pdf"))));
    }
};

QTEST_MAIN(TestPrintSel)
#include "tst_printsel.moc"
