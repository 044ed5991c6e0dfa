/*
 * Checks that the application icon carries every size the tests expect and that each rendered
 * pixmap contains drawn pixels. The main window, built over a temporary configuration folder, and
 * the about window are both expected to show that icon. hasDrawing counts a pixmap as drawn once
 * any pixel is fully opaque.
 */
#include "support/FakeShell.h"

#include "ui/shell/AppIcon.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellWindows.h"

#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace veltramo;

namespace {

// Some pixel of the picture is drawn (the renderer left more than a transparent square).
bool hasDrawing(const QPixmap &pixmap)
{
    // Converting to ARGB32 makes qAlpha read a real alpha channel whatever format the pixmap
    // started in.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

} // namespace

// The icon rendered by the build reaches the program's resources and its windows.
class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsRendered()
    {
        const QIcon icon = ui::applicationIcon();
        QList<QSize> sizes = icon.availableSizes();
        // Sorted by width so the comparison does not depend on the order availableSizes returns.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        for (const QSize &s : sizes) {
            const QPixmap p = icon.pixmap(s);
            QCOMPARE(p.size(), s);
            QVERIFY2(hasDrawing(p), qPrintable(QStringLiteral("%1 px is empty").arg(s.width())));
        }
    }

    void mainWindowCarriesTheIcon()
    {
        QTemporaryDir dir;
        ProgramState state;
        state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        state.configDir = dir.path();
        ResetToDefaults(state);
        test::ScriptedDialogs dialogs;
        QSettings placement(dir.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        ui::frmMain w(state, dialogs, &placement);
        QVERIFY(!w.windowIcon().isNull());
        // The window icon must keep all six rendered sizes, not just one of them.
        QCOMPARE(w.windowIcon().availableSizes().size(), 6);
    }

    void aboutWindowShowsTheIcon()
    {
        test::FakeShell shell;
        ui::frmAbout about(shell);
        auto *image = about.findChild<QLabel *>(QStringLiteral("imgIcon"));
        QVERIFY(image);
        const QPixmap p = image->pixmap();
        // deviceIndependentSize divides out the device pixel ratio, so the check holds at any
        // screen scaling.
        QCOMPARE(p.deviceIndependentSize().toSize(), QSize(64, 64));
        QVERIFY(hasDrawing(p));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
