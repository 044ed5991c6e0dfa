#pragma once

#include "link/Transfer.h"
#include "ui/link/FrmProgress.h"
#include "ui/shell/ProgramCommands.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWidget;

namespace veltramo {
class SerialLine;
}

namespace veltramo::ui {

class FrmProgress;
class Shell;

// Program > Read from Radio, Write to Radio, Edit > Local Message and Tools > Radio Information:
// the desktop's side of a transfer. Questions and messages go through the shell's dialogs, progress
// through FrmProgress; the transfer itself runs on the event loop.
class RadioCommands : public QObject, public ProgramCommands, public TransferPrompts {
    Q_OBJECT
public:
    // With no line given, the commands use the serial port of the settings.
    RadioCommands(Shell &shell, QWidget *mainWindow, SerialLine *line = nullptr,
                  int replyTimeoutMs = kDefaultReplyTimeoutMs);
    ~RadioCommands() override;

    void readFromRadio() override;
    void writeToRadio() override;
    void localMessage() override;
    void radioInformation() override;
    void writeToGroup() override;

    Transfer &transfer() { return *m_transfer; }
    // The progress window while a read or write runs.
    FrmProgress *progressWindow() const { return m_progress; }
    // The question whether to stop a running write, while it is open.
    QMessageBox *abandonQuestion() const { return m_abandonQuestion; }

private:
    void storePendingInputs();
    void continueWrite();
    void runWithProgress(bool write);
    // Closing the progress window of a write asks first; the write goes on meanwhile.
    void askToAbandonWrite(FrmProgress &progressWindow, bool &stopped);
    void embInfo(bool fillMemory);

    // TransferPrompts
    bool askRetry() override;
    bool askPassword() override;
    void notify(const Notice &notice) override;
    void progress(int percent) override;
    void setCaption(const QString &caption) override;
    void restoreCaption() override;
    void portSettingsSaved() override;
    void finished(TransferMode mode, bool success) override;

    Shell &m_shell;
    QWidget *m_mainWindow;
    std::unique_ptr<SerialLine> m_ownLine;
    SerialLine *m_line;
    std::unique_ptr<Transfer> m_transfer;
    QPointer<FrmProgress> m_progress;
    QPointer<QMessageBox> m_abandonQuestion;
    QString m_savedCaption;
    QTimer m_waitSaveDataTimer;
};

} // namespace veltramo::ui
