/*
 * Writes or removes the recovery copy on a timer, remembering the image, test data and document
 * path it last wrote, so the copy is only rewritten when one of those three has changed.
 */
#include "ui/shell/RecoveryKeeper.h"

#include "data/Document.h"
#include "shell/Recovery.h"
#include "shell/ShellTexts.h"

namespace veltramo::ui {

RecoveryKeeper::RecoveryKeeper(ProgramState &state, QObject *parent) : QObject(parent), m_state(state)
{
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::update);
}

void RecoveryKeeper::start(int intervalMs)
{
    m_timer.start(intervalMs);
    // Also runs once immediately, so the copy is current without waiting a full interval.
    update();
}

void RecoveryKeeper::update()
{
    if (IsUnchanged(m_state)) {
        if (m_written)
            removeRecoveryCopy(m_state);
        m_written.reset();
        return;
    }
    if (m_written && *m_written == m_state.working && m_writtenTestData == m_state.testDataWorking &&
        m_writtenName == m_state.documentPath)
        return;
    // On failure the remembered values stay as they were, so the next tick tries to write again.
    if (const Outcome written = writeRecoveryCopy(m_state); !written) {
        // Told once: the editing goes on, only its safety net is missing.
        if (!m_failureTold)
            m_state.notify(Notice::warning(m_state.text(shelltxt::RecoveryNotWritten), written.notice().text));
        m_failureTold = true;
        return;
    }
    m_written = m_state.working;
    m_writtenTestData = m_state.testDataWorking;
    m_writtenName = m_state.documentPath;
}

} // namespace veltramo::ui
