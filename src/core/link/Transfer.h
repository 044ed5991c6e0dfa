#pragma once

#include "link/MemoryMap.h"
#include "link/SerialLine.h"
#include "shell/ProgramState.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace veltramo {

// Verify reads the written range back in read mode and compares it with the image a write sends.
enum class TransferMode : int { None = 0, Read = 1, Write = 2, EmbInfo = 3, Verify = 4, Search = 9 };

// What one read, write, verify or information read came to. A write with verification reports its
// write and its verify as two outcomes.
struct TransferOutcome {
    TransferMode mode = TransferMode::None;
    bool success = false;
    QString port;
    // As the radio identified itself; empty (band -1) when it never did.
    QString model;
    QString version;
    int band = -1;
    QString message; // the last message the operation showed: its completion or why it failed
    double seconds = 0;
    QList<int> differences; // a verify: the written-range addresses that read back differently
};

inline constexpr int kDefaultReplyTimeoutMs = 300;

// Everything of a transfer that needs a person. The desktop answers with dialogs and its progress
// window, the command line with its options. Calls may run a nested event loop (a modal dialog):
// the transfer is quiet while they run.
class TransferPrompts : public NoticeSink {
public:
    virtual ~TransferPrompts() = default;
    // "Check Connection. Retry or Cancel?" with OK and Cancel; true for OK (retry).
    virtual bool askRetry() = 0;
    // The password dialog; it may change state.programPassword. True when it was confirmed.
    virtual bool askPassword() = 0;
    // Progress of a read or write in percent; 0 after a restart.
    virtual void progress(int percent) = 0;
    // The settings search replaces the progress window's caption for its duration.
    virtual void setCaption(const QString &caption) = 0;
    virtual void restoreCaption() = 0;
    // The search settled on port settings and saved them (the status bar shows the port).
    virtual void portSettingsSaved() {}
    // The transfer has ended; on success of a read the working image already holds the radio's
    // data, of an embedded-information read the record is filled (show its window now).
    virtual void finished(TransferMode mode, bool success) = 0;
};

// The protocol state machine of read, write, embedded-information read and settings search.
// It never blocks: a request arms the reply timer and returns to the event loop.
//
// Use: OpenPort(mode) (false: the port message was shown), then the caller's question, then
// start() or cancel(). run*() do all three without a question.
class Transfer : public QObject {
    Q_OBJECT
public:
    Transfer(ProgramState &state, SerialLine &line, TransferPrompts &prompts,
             int replyTimeoutMs = kDefaultReplyTimeoutMs, QObject *parent = nullptr);
    ~Transfer() override;

    // The ports the settings search walks through (EnumeratePorts() unless replaced).
    void setPortLister(std::function<QStringList()> lister) { m_portLister = std::move(lister); }
    // Without the search, three unanswered handshakes ask to retry (as in the factory test mode).
    void setSearchEnabled(bool enabled) { m_searchEnabled = enabled; }
    // A port of its own instead of the settings' (one transfer per radio of a group).
    void setPort(const QString &port) { m_port = port; }
    QString port() const { return m_port.isEmpty() ? m_state.port : m_port; }

    // Write command, step 3: false (message shown) when only the VFO channel is there.
    bool checkWritable();

    // Sets the mode and opens the port with the stored settings; on failure tells
    // "Cannot Open Communication Port." with the port's reason and returns to mode 0.
    bool OpenPort(TransferMode mode);
    // Opens the port with other settings, without a message (the search uses it).
    bool OpenPortWith(const QString &port, int handshaking, int stopBits);
    // After the question's OK: prepares the radio memory (FFh fill; for a write the write
    // conversion) and sends "PROGRAM". For an embedded-information read `fillMemory` false keeps
    // the memory as it is (the "Radio Information" entry).
    void start(bool fillMemory = true);
    // After the question's Cancel: closes the port, mode 0.
    void cancel();

    // OpenPort + start without a question; false when the port could not be opened.
    bool runRead();
    bool runWrite(); // includes checkWritable()
    bool runEmbInfo(bool fillMemory = true);
    // Reads the written range and compares it with what a write of the working image would send.
    bool runVerify();

    bool active() const { return m_mode != TransferMode::None; }
    TransferMode mode() const { return m_mode; }
    int cursor() const { return m_cursor; }
    const QByteArray &memory() const { return m_memory; }
    QByteArray &memory() { return m_memory; }
    // The written range as a verify expects to read it back.
    const QByteArray &expected() const { return m_expected; }
    // The password check of a password block reply.
    bool PasswordMatches(const QByteArray &reply) const;
    bool IsPasswordBlock(const QByteArray &reply) const;

signals:
    // Every byte sent, for traces.
    void sent(const QByteArray &bytes);
    // An operation has ended (before `finished` of the prompts); a write that goes on to verify
    // reports the write here first.
    void operationEnded(const veltramo::TransferOutcome &outcome);

private:
    void onReceived();
    void onTimeout();
    void onLineBroken();
    bool reopenPort();
    void nextStep();
    // The opening every operation shares: identify, then acknowledge; the step goes on to `afterAck`.
    bool identifyStep(int &step, int afterAck);
    // The opening of a read or write: identification, then the password block.
    bool handshakeStep(int &step);
    // Block reading, shared by a read and the embedded-information read; false for any other step.
    bool readBlockStep();
    void nextReadStep();
    void nextWriteStep();
    void nextEmbStep();
    void nextSearchStep();

    void setTransferParameters();
    void send(const QByteArray &bytes, int replyLength);
    void sendIdentify();
    void sendAck();
    void StartTransfer(bool freshCounter);
    void SendNextReadBlock();
    void sendNextWriteBlock();
    void sendTestDataBlock();
    void askToRetry();
    void retryFromStart();
    bool identificationCheck(bool withBand);
    void parseIdentification(const QByteArray &reply);
    void updateProgress();
    void endTransfer(bool success);
    void startVerifyAfterWrite();
    bool compareVerified();
    void beginOutcome();
    void reportOutcome(TransferMode mode, bool success);
    // Every notice of an operation goes through here: the last one is its outcome's message.
    void tell(const Notice &notice);
    void passwordRejected(const QByteArray &reply);
    bool isAcknowledge(const QByteArray &reply) const;
    bool isIdentification(const QByteArray &reply) const;
    bool isTestDataReply(const QByteArray &reply) const;
    bool isDataBlock(const QByteArray &reply) const;
    QStringList searchPorts() const;

    // Settings search.
    void startSearch();
    void SearchTry(bool advance);
    void SearchFinish();
    void searchModelCheck();

    int &stepOfMode();

    ProgramState &m_state;
    SerialLine &m_line;
    TransferPrompts &m_prompts;
    QTimer m_waitTimer;
    std::function<QStringList()> m_portLister;
    bool m_searchEnabled = true;
    QString m_port;

    TransferMode m_mode = TransferMode::None;
    int m_readStep = 0;
    int m_writeStep = 0;
    bool m_awaiting = false;
    int m_cursor = 0;
    int m_blockLength = 0;
    int m_endAddress = 0;
    int m_initialCursor = 0;
    int m_retry = 0;
    int m_lastProgress = 0;
    int m_threshold = 1;
    QString m_radioModel;
    int m_radioBand = 0;
    QString m_radioFirmware;
    QByteArray m_memory;
    QByteArray m_expected;
    bool m_verifyFollowsWrite = false;
    TransferOutcome m_outcome;
    QElapsedTimer m_clock;
    std::optional<TestData> m_receivedTestData; // applied with the image at the end of a good read

    // Search state.
    TransferMode m_searchSavedMode = TransferMode::None;
    QStringList m_searchPorts;
    int m_searchIndex = 0;
    QString m_searchPort;
    int m_searchHandshaking = 0;
    int m_searchStopBits = 1;
    bool m_candidateFound = false;
    QString m_candidatePort;
    int m_candidateHandshaking = 0;
    int m_candidateStopBits = 1;
};

} // namespace veltramo
