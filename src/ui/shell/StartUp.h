#pragma once

#include "shell/ProgramState.h"
#include "shell/Recovery.h"
#include "ui/shell/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace veltramo::ui {

struct StartOptions {
    QString appDir;
    QString configDir;
    QString port;  // this run only; the setup file keeps its own
    QString error; // set when the arguments could not be used
};
StartOptions parseStartOptions(const QStringList &arguments);
QString startUsage();

// The start-up steps up to the splash window: folders, language, band, code tables, setup file,
// port rule and the first-run check (`firstRunCheck` shows the check window and returns when it
// has closed). False when the program must end: the first run was not confirmed. `ports` lists the
// system's serial ports (default: the real ones).
bool prepareStart(ProgramState &state, const StartOptions &options, const std::function<void()> &firstRunCheck,
                  const std::function<QStringList()> &ports = {});

// Offers the recovery copy a previous run left behind: the copy to restore once the main window exists, or nothing
// (none was kept, or the user declined it and it is gone).
std::optional<RecoveryCopy> offerRecoveryCopy(ProgramState &state, Dialogs &dialogs);

// The splash picture; the 2000 ms timer or a click ends it and runs `done`.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash(const ProgramState &state, std::function<void()> done);
    static QString picturePath(const ProgramState &state);
    QTimer *timer() const { return m_timer; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void finish();
    std::function<void()> m_done;
    QTimer *m_timer;
};

} // namespace veltramo::ui
