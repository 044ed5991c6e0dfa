/*
 * Sets the program up for a run: parseStartOptions turns the command line into StartOptions,
 * prepareStart fills the shared ProgramState and settles the first-run confirmation,
 * offerRecoveryCopy asks whether to keep a copy left by an earlier run, and frmSplash shows the
 * start picture. The splash reads appDir and languageIndex from the state, so it picks the
 * intended picture only once those fields are set.
 */
#include "ui/shell/StartUp.h"

#include "channels/Codecs.h"
#include "data/Bands.h"
#include "link/Ports.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace veltramo::ui {

StartOptions parseStartOptions(const QStringList &arguments)
{
    StartOptions o;
    // Options come in flag/value pairs: the value is consumed with ++i, and a flag given twice
    // keeps its later value.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        QString *target = a == QLatin1String("--app-dir")      ? &o.appDir
                          : a == QLatin1String("--config-dir") ? &o.configDir
                          : a == QLatin1String("--port")       ? &o.port
                                                               : nullptr;
        if (!target) {
            o.error = QStringLiteral("unknown argument: %1").arg(a);
            return o;
        }
        // A flag at the end of the list, or one followed by an empty string, stops parsing:
        // {"--port"} gives "--port needs a value". --help and --version are not matched here, so
        // they count as unknown arguments.
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
            o.error = QStringLiteral("%1 needs a value").arg(a);
            return o;
        }
        *target = arguments.at(++i);
    }
    return o;
}

QString startUsage()
{
    return QStringLiteral("usage: veltramo [--app-dir DIR] [--config-dir DIR] [--port PORT]\n"
                          "       veltramo --help | --version");
}

bool prepareStart(ProgramState &state, const StartOptions &options, const std::function<void()> &firstRunCheck,
                  const std::function<QStringList()> &ports)
{
    // Numbers use "." through QLocale::c() everywhere; the user's own settings are left alone.
    resolveFolders(state, options.appDir, options.configDir);
    setLanguage(state, languageFromLocale());
    state.startLanguage = state.languageIndex;
    state.modelIdentifier = QString::fromLatin1(kModelIdentifier);
    state.modelName = QString::fromLatin1(kModelName);
    state.bandText = QString::fromLatin1(kBand400);
    state.softwareVersion = QString::fromLatin1(kSoftwareVersion);
    state.UpdateBandLimits();
    LoadDcsTable(state);

    // A --port value wins for this run. Otherwise the port rule chooses from the injected list
    // when one is given, or from the system's ports.
    loadSetup(state);
    if (!options.port.isEmpty())
        state.port = options.port;
    else
        applyStartupPortRule(state, ports ? ports() : EnumeratePorts());

    // firstRunCheck is expected to clear isFirstRun when the user confirms. If the flag is still
    // set afterwards, or no check was given, the start is refused and nothing is written.
    if (state.isFirstRun) {
        if (firstRunCheck)
            firstRunCheck();
        if (state.isFirstRun)
            return false;
        writeSetupKey(state, QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    }
    // The port is saved only when the rule chose it, so a --port value never reaches the setup
    // file.
    if (options.port.isEmpty())
        writeSetupKey(state, QStringLiteral("comPort"), state.port);
    return true;
}

std::optional<RecoveryCopy> offerRecoveryCopy(ProgramState &state, Dialogs &dialogs)
{
    std::optional<RecoveryCopy> copy = readRecoveryCopy(state);
    if (!copy) {
        removeRecoveryCopy(state); // a damaged copy cannot be offered and would be
                                   // asked about forever
        return std::nullopt;
    }
    const QString when = copy->time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString question = state.text(shelltxt::RecoveryOffer).arg(when);
    // Any answer other than Yes deletes the copy, so it is offered only once.
    if (dialogs.message(nullptr, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        return copy;
    removeRecoveryCopy(state);
    return std::nullopt;
}

// --- splash
// ----------------------------------------------------------------------------------

QString frmSplash::picturePath(const ProgramState &state)
{
    return QDir(state.appDir)
        .filePath(state.languageIndex == kEnglish ? QStringLiteral("StartE.jpg") : QStringLiteral("StartC.jpg"));
}

frmSplash::frmSplash(const ProgramState &state, std::function<void()> done)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_done(std::move(done))
{
    setObjectName(QStringLiteral("frmSplash"));
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    const QPixmap pixmap(picturePath(state));
    // A missing or unreadable picture leaves a null pixmap, and the product name is shown instead.
    if (pixmap.isNull())
        picture->setText(QString::fromLatin1(kProductName));
    else
        picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(picture);
    // adjustSize comes first so that rect() has its final size when the window is centred on the
    // primary screen's available area.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(2000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::finish);
    m_timer->start();
}

void frmSplash::mousePressEvent(QMouseEvent *) { finish(); }

void frmSplash::finish()
{
    // Both the timeout and a click end up here. After a timeout the timer is inactive but m_done
    // is still set, so that first call goes on. std::exchange empties m_done before running it, so
    // later calls do nothing.
    if (!m_timer->isActive() && !m_done)
        return;
    m_timer->stop();
    close();
    if (auto done = std::exchange(m_done, nullptr))
        done();
}

} // namespace veltramo::ui
