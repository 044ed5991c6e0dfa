/*
 * Runs one Transfer per port for a group write or verify and gathers each radio's GroupResult.
 * start builds a Radio per port, with its line from the factory and a Transfer that answers its
 * prompts through that Radio, then runs them all. Each Radio reports its end to radioDone, and the
 * group emits finished once no result is left undone. retryFailed and cancel work on the same done
 * and success flags that running and allSucceeded read.
 */
#include "link/GroupTransfer.h"

#include <QLocale>

namespace veltramo {

QString groupResultLine(const QString &port, const GroupResult &r)
{
    // The C locale always prints a decimal point whatever the user's locale, so 12.34 seconds
    // prints as "12.3 s".
    const QString seconds = QLocale::c().toString(r.seconds, 'f', 1) + QStringLiteral(" s");
    if (r.success)
        return QStringLiteral("%1  %2 %3  ok  %4").arg(port, r.model, r.version, seconds);
    QString message = r.message;
    // CRLFs become blanks so that a failure stays on one line.
    message.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return QStringLiteral("%1  failed: %2  %3").arg(port, message, seconds);
}

// One radio's answers to its transfer's questions.
struct GroupTransfer::Radio : TransferPrompts {
    Radio(GroupTransfer &group, int index, const QString &port) : group(group), index(index), port(port) {}
    ~Radio() override
    {
        // The transfer is destroyed first because it was built on this line. The line is deleted
        // only while the group still parents it, as the factory was asked to do.
        transfer.reset();
        if (line && line->parent() == &group)
            delete line;
    }

    // The decrement comes after the test, so with retries 2 the answers are Retry, Retry, then
    // Cancel.
    bool askRetry() override { return retriesLeft-- > 0; }
    bool askPassword() override { return false; }
    // Keeps the last notice as the message a result falls back to.
    void notify(const Notice &notice) override { lastMessage = notice.text; }
    void progress(int percent) override { emit group.progress(index, percent); }
    void setCaption(const QString &) override
    {
        // A caption change during verify mode marks the start of that radio's verify.
        if (transfer && transfer->mode() == TransferMode::Verify)
            emit group.verifying(index);
    }
    void restoreCaption() override {}
    void finished(TransferMode, bool) override { group.radioDone(index); }

    GroupTransfer &group;
    int index;
    QString port;
    int retriesLeft = 0;
    QString lastMessage;
    GroupResult result;
    SerialLine *line = nullptr;
    std::unique_ptr<Transfer> transfer;
};

GroupTransfer::GroupTransfer(ProgramState &state, LineFactory lines, int retries, int replyTimeoutMs, QObject *parent)
    : QObject(parent), state(state), lines(std::move(lines)), retries(retries), replyTimeoutMs(replyTimeoutMs)
{}

GroupTransfer::~GroupTransfer()
{
    for (auto &r : radios)
        if (r->transfer->active())
            r->transfer->cancel();
}

void GroupTransfer::start(const QStringList &ports, TransferMode mode)
{
    if (running())
        return;
    radios.clear();
    groupMode = mode;
    for (int i = 0; i < ports.size(); ++i) {
        auto radio = std::make_unique<Radio>(*this, i, ports.at(i));
        radio->line = lines(ports.at(i), this);
        radio->transfer = std::make_unique<Transfer>(state, *radio->line, *radio, replyTimeoutMs);
        radio->transfer->setPort(ports.at(i));
        // The search would wander onto the other radios' ports.
        radio->transfer->setSearchEnabled(false);
        Radio *r = radio.get();
        // r stays valid as long as the radio is held in radios. Seconds add up across a write and
        // its verify, while model and version keep the last non-empty report.
        connect(radio->transfer.get(), &Transfer::operationEnded, this, [this, r](const TransferOutcome &o) {
            r->result.seconds += o.seconds;
            if (!o.model.isEmpty()) {
                r->result.model = o.model;
                r->result.version = o.version;
            }
            r->result.message = o.message;
            r->result.success = o.success;
            r->result.differences = o.differences;
            emit operationEnded(o);
        });
        radios.push_back(std::move(radio));
    }
    // Every radio is set up before the first one starts, so that a radio that fails at once is
    // reported with the others in place.
    for (int i = 0; i < size(); ++i)
        run(i);
}

void GroupTransfer::run(int index)
{
    Radio &r = *radios.at(index);
    // Resetting the result also clears done, so running() sees this radio as busy again.
    r.result = GroupResult{};
    r.lastMessage.clear();
    r.retriesLeft = retries;
    const bool started = groupMode == TransferMode::Verify ? r.transfer->runVerify() : r.transfer->runWrite();
    if (!started) {
        if (r.result.message.isEmpty())
            r.result.message = r.lastMessage;
        radioDone(index);
    }
}

void GroupTransfer::radioDone(int index)
{
    Radio &r = *radios.at(index);
    if (r.result.message.isEmpty())
        r.result.message = r.lastMessage;
    r.result.done = true;
    emit radioFinished(index);
    // Only the last radio to finish emits finished.
    if (!running())
        emit finished();
}

void GroupTransfer::retryFailed()
{
    if (running())
        return;
    QList<int> failed;
    for (int i = 0; i < size(); ++i)
        if (!radios.at(i)->result.success)
            failed << i;
    // Every failed radio is marked undone before any of them runs. Otherwise one that fails at
    // once could find running() false and report the group finished while others still wait.
    for (int i : failed)
        radios.at(i)->result.done = false;
    for (int i : failed)
        run(i);
}

void GroupTransfer::cancel()
{
    bool stopped = false;
    for (auto &r : radios) {
        if (r->result.done)
            continue;
        if (r->transfer->active())
            r->transfer->cancel(); // reports the operation as failed
        r->result.done = true;
        r->result.success = false;
        stopped = true;
    }
    if (stopped)
        emit finished();
}

QString GroupTransfer::port(int index) const { return radios.at(index)->port; }
const GroupResult &GroupTransfer::result(int index) const { return radios.at(index)->result; }

bool GroupTransfer::running() const
{
    for (const auto &r : radios)
        if (!r->result.done)
            return true;
    return false;
}

bool GroupTransfer::allSucceeded() const
{
    for (const auto &r : radios)
        if (!r->result.success)
            return false;
    // An empty group does not count as succeeded.
    return !radios.empty();
}

} // namespace veltramo
