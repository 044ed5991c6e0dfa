#pragma once

#include "shell/ProgramState.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace veltramo::ui {

// Keeps the recovery copy in step with the document while the program runs: every second it writes the
// copy when the modified document differs from what was last written, and removes it once the document
// is unmodified (saved, undone, opened, new). The check is a comparison of two images.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    explicit RecoveryKeeper(ProgramState &state, QObject *parent = nullptr);
    void start(int intervalMs = 1000);
    bool running() const { return m_timer.isActive(); }
    // Brings the copy up to date at once (at exit, after a save).
    void update();

private:
    ProgramState &m_state;
    QTimer m_timer;
    std::optional<RadioImage> m_written;
    TestData m_writtenTestData{};
    QString m_writtenName;
    bool m_failureTold = false;
};

} // namespace veltramo::ui
