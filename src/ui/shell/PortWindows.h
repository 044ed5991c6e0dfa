#pragma once

#include "link/SerialLine.h"
#include "shell/ProgramState.h"
#include "ui/shell/Dialogs.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QTimer;

namespace veltramo::ui {

using PortLister = std::function<QStringList()>;
class PortPicker;

// The port of a list entry: "COM" + a number on Windows, a device path elsewhere. Empty for
// anything else, which leaves the chosen port as it was.
QString portOfEntry(const QString &entry);

// The port-choice window. The list is rebuilt every second so that an adapter plugged in later
// appears; the chosen port is written to the setup file.
class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(ProgramState &state, QWidget *parent = nullptr, PortLister lister = {});
    QTimer *refreshTimer() const { return m_timer; }

protected:
    void done(int result) override;

private:
    void ok();

    ProgramState &m_state;
    PortLister m_lister;
    QComboBox *m_list;
    PortPicker *m_picker;
    QTimer *m_timer;
};

// The first-run connection check: the chosen port must answer "PROGRAM" with a single 06h.
// Closing it without an answer leaves the first-run flag set (the program then ends).
class LoadFrmLink : public QDialog {
    Q_OBJECT
public:
    // `line` is the window's own serial line (it stays the caller's); null opens real ports.
    LoadFrmLink(ProgramState &state, Dialogs &dialogs, SerialLine *line = nullptr, QWidget *parent = nullptr,
                PortLister lister = {});
    QTimer *linkWaitTimer() const { return m_linkWait; }

protected:
    void done(int result) override;

private:
    void connectRadio();
    void onReceived();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    PortLister m_lister;
    SerialLine *m_line;
    QComboBox *m_list;
    PortPicker *m_picker;
    QString m_initialPort;
    QTimer *m_refresh;
    QTimer *m_linkWait;
    QTimer *m_end;
};

} // namespace veltramo::ui
