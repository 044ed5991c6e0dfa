#pragma once

// Shared pieces of the programming-link tests: prompts that record and answer as scripted, and a
// bench that joins a Transfer to a VirtualRadio over the in-memory line.

#include "link/MemoryLine.h"
#include "link/Transfer.h"
#include "radio/RadioLink.h"
#include "radio/VirtualRadio.h"
#include "shell/ProgramState.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace veltramo::test {

struct RecordingPrompts : TransferPrompts {
    explicit RecordingPrompts(ProgramState &s) : state(s) {}

    ProgramState &state;
    int retryAnswers = 0;                 // how many retry questions are answered Retry before Cancel
    std::optional<QString> passwordEntry; // typed into the dialog; none = the dialog is cancelled
    int retryQuestions = 0;
    int passwordDialogs = 0;
    QList<Notice> messages;
    QList<int> progressValues;
    QStringList captions;
    int restoredCaptions = 0;
    int portsSaved = 0;
    bool done = false;
    bool success = false;
    TransferMode finishedMode = TransferMode::None;

    bool askRetry() override
    {
        ++retryQuestions;
        if (retryAnswers > 0) {
            --retryAnswers;
            return true;
        }
        return false;
    }
    bool askPassword() override
    {
        ++passwordDialogs;
        if (!passwordEntry)
            return false;
        state.programPassword = *passwordEntry;
        return true;
    }
    void notify(const Notice &notice) override { messages.append(notice); }
    void progress(int percent) override { progressValues << percent; }
    void setCaption(const QString &caption) override { captions << caption; }
    void restoreCaption() override { ++restoredCaptions; }
    void portSettingsSaved() override { ++portsSaved; }
    void finished(TransferMode mode, bool ok) override
    {
        done = true;
        success = ok;
        finishedMode = mode;
    }
    QStringList messageTexts() const
    {
        QStringList out;
        for (const auto &m : messages)
            out << m.text;
        return out;
    }
};

// Spins the event loop until the transfer has ended or `ms` have passed; true when it ended.
inline bool waitFinished(const RecordingPrompts &p, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!p.done && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return p.done;
}

struct LinkBench {
    explicit LinkBench(int replyTimeoutMs = 40)
        : prompts(state), link(radio, pair.radio()), transfer(state, pair.program(), prompts, replyTimeoutMs)
    {
        state.configDir = configDir.path();
        state.appDir = configDir.path();
        state.port = QStringLiteral("/fake/0");
    }

    // Requests that begin with `first`, in order.
    QList<QByteArray> requestsStartingWith(char first) const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : radio.requests)
            if (!r.isEmpty() && r.at(0) == first)
                out << r;
        return out;
    }
    int handshakes() const { return requestsStartingWith('P').size(); }

    QTemporaryDir configDir;
    ProgramState state;
    RecordingPrompts prompts;
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link;
    Transfer transfer;
};

inline int addressOfRequest(const QByteArray &r) { return quint8(r.at(1)) << 8 | quint8(r.at(2)); }

} // namespace veltramo::test
