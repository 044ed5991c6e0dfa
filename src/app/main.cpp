#include "TestHook.h"
#include "data/Document.h"
#include "shell/Settings.h"
#include "testdata/TestData.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PortWindows.h"
#include "ui/shell/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace veltramo;

int main(int argc, char **argv)
{
    // Answered before the application object exists, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("veltramo " VELTRAMO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QTextStream(stdout) << ui::startUsage() << '\n';
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    QApplication::setWindowIcon(ui::applicationIcon());
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veltramo.Veltramo"));
    QApplication::setOrganizationName(QString::fromLatin1(kProductName));
    // Every number the program shows or reads uses "." whatever the user's locale says.
    QLocale::setDefault(QLocale::c());

    const ui::StartOptions options = ui::parseStartOptions(app.arguments().mid(1));
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << options.error << '\n' << ui::startUsage() << '\n';
        return 2;
    }

    ProgramState state;
    const std::unique_ptr<app::TestHook> hook = app::TestHook::fromEnvironment();
    const std::unique_ptr<ui::Dialogs> scripted = hook ? hook->dialogs() : nullptr;
    ui::StandardDialogs standardDialogs;
    ui::Dialogs &dialogs = scripted ? *scripted : standardDialogs;
    ui::DialogNotices startNotices(dialogs);
    state.notices = &startNotices;

    const bool go = ui::prepareStart(state, options, [&] {
        ui::QtTranslation qtTexts; // the main window keeps its own once it exists
        qtTexts.apply(state.languageIndex);
        ui::LoadFrmLink check(state, dialogs);
        check.exec();
    });
    if (!go)
        return 0;

    // Unsaved changes of an earlier run are offered before anything else appears.
    std::optional<RecoveryCopy> recovered;
    {
        ui::QtTranslation qtTexts;
        qtTexts.apply(state.languageIndex);
        recovered = ui::offerRecoveryCopy(state, dialogs);
    }

    std::unique_ptr<ui::frmMain> mainWindow;
    ui::frmSplash splash(state, [&] {
        if (mainWindow)
            mainWindow->show();
    });
    splash.show();
    app.processEvents();

    loadTestMode(state);
    ResetToDefaults(state);

    // The window placement lives in the user's settings store; a settings folder given on the
    // command line or in the environment keeps it there instead, so a trial run touches nothing else.
    const bool ownConfig = !options.configDir.isEmpty() || !qEnvironmentVariableIsEmpty("VELTRAMO_CONFIG_DIR");
    std::unique_ptr<QSettings> placement =
        ownConfig ? std::make_unique<QSettings>(QDir(state.configDir).filePath(QStringLiteral("VELTRAMO.ini")),
                                                QSettings::IniFormat)
                  : std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("VELTRAMO"), QStringLiteral("VELTRAMO"));
    mainWindow = std::make_unique<ui::frmMain>(state, dialogs, placement.get());
    loadBatchFlags(state);
    loadCapabilityFlags(state);
    if (recovered)
        mainWindow->restoreDocument(*recovered);
    mainWindow->keepRecoveryCopies();
    if (hook)
        hook->run(*mainWindow);
    if (!splash.isVisible())
        mainWindow->show(); // the splash ended while the document was being built

    const int rc = app.exec();
    mainWindow.reset();
    state.notices = nullptr;
    return rc;
}
