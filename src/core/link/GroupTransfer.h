#pragma once

#include "link/SerialLine.h"
#include "link/Transfer.h"
#include "shell/ProgramState.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace veltramo {

// How one radio of a group came out: a write and its verify add up to one result.
struct GroupResult {
    bool done = false;
    bool success = false;
    QString model;
    QString version;
    QString message;
    double seconds = 0;
    QList<int> differences; // of a verify
};

// "PORT  MODEL VERSION  ok  12.3 s" or "PORT  failed: MESSAGE  3.5 s", for scripts to grep.
QString groupResultLine(const QString &port, const GroupResult &result);

// The same document written to (or verified against) several radios at once: one Transfer per
// port, all on the event loop. No radio waits for another and a failing one stops nobody. Nobody
// is asked anything: "Check Connection" is answered Retry `retries` times per radio, then Cancel,
// and a password that does not match fails that radio.
class GroupTransfer : public QObject {
    Q_OBJECT
public:
    // The line of a port; a new line should take `owner` as its parent.
    using LineFactory = std::function<SerialLine *(const QString &port, QObject *owner)>;

    GroupTransfer(ProgramState &state, LineFactory lines, int retries, int replyTimeoutMs = kDefaultReplyTimeoutMs,
                  QObject *parent = nullptr);
    ~GroupTransfer() override;

    // Starts one transfer per port; `mode` is Write (verified when the state asks) or Verify.
    void start(const QStringList &ports, TransferMode mode);
    // Starts again every radio whose result failed.
    void retryFailed();
    // Stops every radio still running.
    void cancel();

    int size() const { return int(radios.size()); }
    QString port(int index) const;
    const GroupResult &result(int index) const;
    // The transfer of a radio, for its trace and for tests.
    bool running() const;
    bool allSucceeded() const;

signals:
    void progress(int index, int percent);
    // The write of a radio is done and its verify begins.
    void verifying(int index);
    void radioFinished(int index);
    void finished();
    // Every single operation, for the programming log.
    void operationEnded(const veltramo::TransferOutcome &outcome);

private:
    struct Radio;
    void run(int index);
    void radioDone(int index);

    ProgramState &state;
    LineFactory lines;
    int retries;
    int replyTimeoutMs;
    TransferMode groupMode = TransferMode::Write;
    std::vector<std::unique_ptr<Radio>> radios;
};

} // namespace veltramo
