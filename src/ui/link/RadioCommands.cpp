/*
 * Runs the read, write, group-write and radio-information commands and answers the transfer's
 * prompts. Every command returns at once while a transfer is active. Read and write open the port,
 * ask for confirmation and then run the transfer under a modal FrmProgress. The information
 * commands start without a progress window. A write first has the open windows store their typed
 * input, then continues from a 100 ms single-shot timer. The transfer reports back through
 * finished(). m_progress and m_abandonQuestion are the state that the prompts share with the
 * running window.
 */
#include "ui/link/RadioCommands.h"

#include "link/ProgrammingLog.h"
#include "shell/ShellTexts.h"
#include "link/QtSerialLine.h"
#include "shell/Texts.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/features/FrmDTMF.h"
#include "ui/features/FrmEmbMsg.h"
#include "ui/features/FrmFleetSync.h"
#include "ui/features/FrmKeyAssignm.h"
#include "ui/features/FrmOptFeatures.h"
#include "ui/features/FrmRadio.h"
#include "ui/link/FrmEMG.h"
#include "ui/link/FrmGroupWrite.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgress.h"
#include "ui/shell/Shell.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace veltramo::ui {

namespace {

// The editing windows whose typed input the write command commits first, for a shell without a
// multiple-document area. Every open window that holds typed input is asked, not only the five the
// write command was first written for: a broadcast preset still being typed must not be lost either.
const QStringList kEditingWindows = {QLatin1String(frmCommChInfo::formName),  QLatin1String(FrmDTMF::formName),
                                     QLatin1String(FrmCHInfoEdit::formName),  QLatin1String(FrmEmbMsg::formName),
                                     QLatin1String(FrmOptFeatures::formName), QLatin1String(FrmRadio::formName),
                                     QLatin1String(FrmFleetSync::formName),   QLatin1String(FrmKeyAssignm::formName)};

constexpr LangText kPartialWrite{"The radio then holds a partial write; write again before using it.",
                                 "对讲机中将只有部分写入的数据；使用前请重新写入。"};

} // namespace

RadioCommands::RadioCommands(Shell &shell, QWidget *mainWindow, SerialLine *line, int replyTimeoutMs)
    : QObject(mainWindow), m_shell(shell), m_mainWindow(mainWindow)
{
    // With no line given, this object owns a QtSerialLine. A line passed in is only pointed to and
    // must outlive this object.
    if (!line) {
        m_ownLine = std::make_unique<QtSerialLine>();
        line = m_ownLine.get();
    }
    m_line = line;
    // `*this` is passed as the transfer's prompts, so the transfer's questions and reports arrive
    // in the overrides below.
    m_transfer = std::make_unique<Transfer>(shell.state(), *m_line, *this, replyTimeoutMs);
    ProgramState &state = shell.state();
    // The lambda reads the state at each call, so each log entry gets the document path current at
    // that moment. An untitled document logs an empty path.
    logOperations(*m_transfer, state, [&state] {
        return LoggedFile{state.untitled ? QString() : state.documentPath, {}};
    });
    // writeToRadio arms this timer. continueWrite then runs once, 100 ms after storePendingInputs
    // has returned and the event loop has run again.
    m_waitSaveDataTimer.setInterval(100);
    m_waitSaveDataTimer.setSingleShot(true);
    connect(&m_waitSaveDataTimer, &QTimer::timeout, this, &RadioCommands::continueWrite);
}

RadioCommands::~RadioCommands()
{
    // The running transfer is cancelled before the members it uses are destroyed.
    if (m_transfer->active())
        m_transfer->cancel();
}

void RadioCommands::readFromRadio()
{
    if (m_transfer->active())
        return;
    // The child windows close before the port is opened, even if the read is later declined.
    m_shell.closeAllChildWindows();
    if (!m_transfer->OpenPort(TransferMode::Read))
        return;
    const auto answer = m_shell.dialogs().message(m_mainWindow, m_shell.state().text(txt::ReadQuestion),
                                                  QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        // Declining undoes the port opening done above.
        m_transfer->cancel();
        return;
    }
    runWithProgress(false);
}

void RadioCommands::writeToRadio()
{
    // An active timer means a write is already queued, so a second click within the 100 ms is
    // ignored.
    if (m_transfer->active() || m_waitSaveDataTimer.isActive())
        return;
    storePendingInputs();
    m_waitSaveDataTimer.start();
}

void RadioCommands::storePendingInputs()
{
    // In the order the windows were opened, as the person saw them appear.
    QStringList order;
    // With a multiple-document area, the sub-windows are asked in creation order. Without one, the
    // fixed kEditingWindows list is used. Windows that are not PendingInput are skipped by the
    // dynamic_cast.
    if (auto *area = m_mainWindow ? m_mainWindow->findChild<QMdiArea *>() : nullptr) {
        for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder))
            if (sub->widget())
                order << sub->widget()->objectName();
    } else {
        order = kEditingWindows;
    }
    for (const QString &name : order)
        if (auto *pending = dynamic_cast<PendingInput *>(m_shell.findChildWindow(name)))
            pending->storePendingInput();
}

void RadioCommands::continueWrite()
{
    if (!m_transfer->checkWritable())
        return;
    if (!m_transfer->OpenPort(TransferMode::Write))
        return;
    const auto answer = m_shell.dialogs().message(m_mainWindow, m_shell.state().text(txt::WriteQuestion),
                                                  QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        m_transfer->cancel();
        return;
    }
    runWithProgress(true);
}

void RadioCommands::runWithProgress(bool write)
{
    // The window lives on this stack frame. `stopped` and the lambdas that capture it by reference
    // are valid only until exec() returns.
    FrmProgress progressWindow(m_shell, write, m_mainWindow);
    m_progress = &progressWindow;
    bool stopped = false;
    connect(&progressWindow, &FrmProgress::loaded, this, [this] { m_transfer->start(); });
    connect(&progressWindow, &FrmProgress::cancelRequested, this, [this, write, &progressWindow, &stopped] {
        // Once the write is done its read-back only reads: nothing is left half-written.
        if (write && m_transfer->mode() != TransferMode::Verify) {
            askToAbandonWrite(progressWindow, stopped);
            return;
        }
        // Closing the window cancels a read (or a read-back) at once; a cancelled read converts nothing.
        m_transfer->cancel();
        progressWindow.done(QDialog::Rejected);
    });
    progressWindow.exec();
    // Removes a stop question still open when the window closed. If it already closed itself, the
    // QPointer is null and the delete does nothing.
    delete m_abandonQuestion;
    m_progress = nullptr;
    // The partial-write warning appears only when the person confirmed the stop.
    if (stopped)
        notify(Notice::warning(m_shell.state().text(kPartialWrite)));
}

void RadioCommands::askToAbandonWrite(FrmProgress &progressWindow, bool &stopped)
{
    // Only one stop question is open at a time, and none is opened once the transfer has ended.
    if (m_abandonQuestion || !m_transfer->active())
        return;
    auto *question =
        new QMessageBox(QMessageBox::Question, QString::fromLatin1(kProductName), m_shell.state().text(kPartialWrite),
                        QMessageBox::Ok | QMessageBox::Cancel, &progressWindow);
    question->setObjectName(QStringLiteral("abandonWrite"));
    // The box deletes itself on close, which clears m_abandonQuestion through the QPointer.
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, question, &progressWindow, &stopped] {
        // The write stops only when OK was clicked and the transfer is still running. If it ended
        // while the question was open, nothing more happens.
        if (question->clickedButton() != question->button(QMessageBox::Ok) || !m_transfer->active())
            return;
        m_transfer->cancel();
        stopped = true;
        progressWindow.done(QDialog::Rejected);
    });
    m_abandonQuestion = question;
    // Not exec(): the write must go on while the question waits.
    question->open();
}

void RadioCommands::writeToGroup()
{
    if (m_transfer->active())
        return;
    // The group gets what the windows show, as a single write would.
    storePendingInputs();
    // Built with the default describer and line factory, so it uses the system's ports and serial
    // lines. The call blocks until the window closes.
    FrmGroupWrite window(m_shell, m_mainWindow);
    window.exec();
}

void RadioCommands::localMessage() { embInfo(true); }
void RadioCommands::radioInformation() { embInfo(false); }

// `fillMemory` is true for Local Message and false for Radio Information, and is passed on to
// Transfer::start.
void RadioCommands::embInfo(bool fillMemory)
{
    if (m_transfer->active())
        return;
    if (m_transfer->OpenPort(TransferMode::EmbInfo))
        m_transfer->start(fillMemory);
}

bool RadioCommands::askRetry()
{
    // While a progress window exists, prompts are parented to it so they appear above it.
    return m_shell.dialogs().message(m_progress ? static_cast<QWidget *>(m_progress) : m_mainWindow,
                                     m_shell.state().text(txt::Connection), QMessageBox::Question,
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool RadioCommands::askPassword()
{
    FrmPassWord dialog(m_shell, m_progress ? static_cast<QWidget *>(m_progress) : m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

void RadioCommands::notify(const Notice &notice)
{
    m_shell.dialogs().notice(m_progress ? static_cast<QWidget *>(m_progress) : m_mainWindow, notice);
}

void RadioCommands::progress(int percent)
{
    // Updates that arrive before the window is shown or after it is hidden are dropped.
    if (m_progress && m_progress->isVisible())
        m_progress->SetProgressValue(percent);
}

void RadioCommands::setCaption(const QString &caption)
{
    if (!m_progress)
        return;
    // Each call saves the title showing at that moment. With title "Read", setCaption("A") then
    // setCaption("B") saves "A", so restoreCaption shows "A".
    m_savedCaption = m_progress->windowTitle();
    m_progress->setWindowTitle(caption);
}

void RadioCommands::restoreCaption()
{
    // An empty saved caption means setCaption never ran, so the title is left unchanged.
    if (m_progress && !m_savedCaption.isEmpty())
        m_progress->setWindowTitle(m_savedCaption);
}

void RadioCommands::portSettingsSaved() { m_shell.refreshMainCaption(); }

void RadioCommands::finished(TransferMode mode, bool success)
{
    // A write that ended while its stop was being asked about needs no answer any more.
    delete m_abandonQuestion;
    // The progress window's exec() returns Accepted or Rejected according to the transfer's
    // result. Failures end here.
    if (m_progress)
        m_progress->done(success ? QDialog::Accepted : QDialog::Rejected);
    if (!success)
        return;
    if (mode == TransferMode::Read) {
        // The working image now holds the radio's data as a new, untitled document; the read is one step that Undo
        // takes back.
        m_shell.recordStep({&shelltxt::StepRead});
        m_shell.closeAllChildWindows();
        m_shell.refreshMainCaption();
        m_shell.showWindow<frmCommChInfo>();
    } else if (mode == TransferMode::EmbInfo) {
        // After a successful information read, FrmEMG opens as a modal window.
        FrmEMG dialog(m_shell, m_mainWindow);
        dialog.exec();
    }
}

} // namespace veltramo::ui
