/*
 * Runs one data-driven test over six feature windows opened through a FakeShell, each under two
 * languages and three band values. Each run checks that opening leaves the working image unchanged
 * and shows no message boxes. It also checks the button captions, title and text-box guards, and
 * that Close hides the window.
 */
#include "shell/Texts.h"
#include "ui/features/FeatureTestUtil.h"

#include <QLineEdit>
#include <QPushButton>

using namespace veltramo;
using veltramo::test::FakeShell;

// What every feature window does alike: opening it stores nothing, it is named after its form,
// its buttons are captioned in the current language, its text boxes are guarded.
class TestFeatureWindows : public QObject {
    Q_OBJECT

private slots:
    // 6 forms × 2 languages × 3 bands gives 36 rows, each named after its form, language number
    // and band.
    void openingChangesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("band");
        for (const char *form : {"FrmOptFeatures", "FrmKeyAssignm", "FrmDTMF", "FrmFleetSync", "FrmEmbMsg", "FrmRadio"})
            for (int language : {kEnglish, kChinese})
                for (int band : {0, 2, 3})
                    QTest::addRow("%s %d band %d", form, language, band) << QString::fromLatin1(form) << language << band;
        // clang-format on
    }
    void openingChangesNothing()
    {
        QFETCH(QString, form);
        QFETCH(int, language);
        QFETCH(int, band);
        FakeShell shell(band);
        shell.state().languageIndex = language;
        shell.state().capabilityFlags[1] = 1;
        shell.state().capabilityFlags[3] = 1;
        // The copy is taken before the window opens, so RadioImage's operator== at the check below
        // catches any value the window writes while filling its controls.
        const RadioImage before = shell.state().working;
        QWidget *w = shell.showChildWindow(form);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QVERIFY(shell.state().working == before);
        // An empty list means no message box was shown while the window filled its controls.
        QVERIFY(shell.scripted.shown.isEmpty());
        QCOMPARE(w->findChild<QPushButton *>("CommandClose")->text(), txt::CloseButton(language));
        QCOMPARE(w->findChild<QPushButton *>("CommandHelp")->text(), txt::HelpButton(language));
        for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
            QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
            QVERIFY(!box->acceptDrops());
        }
        QVERIFY(!w->windowTitle().isEmpty());
        w->findChild<QPushButton *>("CommandClose")->click();
        QVERIFY(w->isHidden());
    }
};

QTEST_MAIN(TestFeatureWindows)
#include "tst_featurewindows.moc"
