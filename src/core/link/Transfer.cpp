/*
 * Drives the radio's programming exchange as a step machine over a SerialLine. Each request goes
 * out through send, which sets the reply length the line waits for and starts a single-shot reply
 * timer; each reply or timeout then moves the read or write step on. A read, verify or write sends
 * the "PROGRAM" handshake, takes the identification and checks the password block and the
 * identification against the document. It then moves 64- or 16-byte blocks and ends with "E",
 * while an information read skips the password and the check. Silence can lead to a search over
 * ports, handshaking and stop bits, to a retry question, or to the end of the transfer. The
 * received image is converted into the program state in endTransfer, and only when a read or
 * information read succeeds.
 */
#include "link/Transfer.h"

#include "data/Bands.h"
#include "data/Numeric.h"
#include "link/PortFailure.h"
#include "link/Ports.h"
#include "shell/Texts.h"

namespace veltramo {

namespace {

// Sent first at every attempt; the exchange then expects a one-byte acknowledge in reply.
constexpr char kHandshake[] = "PROGRAM";
constexpr char kAck = 0x06;
constexpr char kIdentify = 0x02;
constexpr char kReadRequest = 0x52;  // "R"
constexpr char kWriteRequest = 0x57; // "W", also the first byte of a data block reply
constexpr char kEnd = 0x45;          // "E"
// An identification reply is recognised only by its exact size and this first byte.
constexpr quint8 kIdentificationFirst = 0x50;
// StartTransfer(true) zeroes m_retry and each timeout at step 1 increments it, so the first two
// timeouts resend the handshake and the third gives up.
constexpr int kHandshakeAttempts = 3;
// Steps: 1 handshake sent, 2 identify sent, 31 acknowledge after the identification, 32 password
// block requested, 3 acknowledge after the password, 4 block requested or written, 5 acknowledge
// after a read block, and this one once "E" has been sent.
constexpr int kStepDone = 69;
constexpr int kStepPassword = 32;
constexpr int kStepAfterIdent = 31;
// A verify reads whole 64-byte blocks up to the first one past the written range.
constexpr int kReadBlock = 0x40;
// Rounds the written range's end up to a multiple of 64. An end of 0x1F90 would give (0x1F90 +
// 0x3F) / 0x40 * 0x40 = 0x1FC0, so a partly written last block is read whole.
constexpr int kVerifyEnd = (radioaddr::kWrittenRangeEnd + kReadBlock - 1) / kReadBlock * kReadBlock;

// Both read the header of a block reply: byte 0 is "W", bytes 1 and 2 are the big-endian address
// and byte 3 is the payload length. Every caller checks for at least 4 bytes first.
int addressOf(const QByteArray &reply) { return quint8(reply.at(1)) << 8 | quint8(reply.at(2)); }
int lengthOf(const QByteArray &reply) { return quint8(reply.at(3)); }

// Four bytes: the command, the address's high then low byte, and the low byte of the length. A
// read of 64 bytes at 0x0140 is 52 01 40 40.
QByteArray blockRequest(char command, int address, int length)
{
    QByteArray b;
    b.append(command);
    b.append(char(quint8(address >> 8)));
    b.append(char(quint8(address)));
    b.append(char(quint8(length)));
    return b;
}

// Modes that exchange like a read: identification parsed, password step, 64-byte blocks.
bool readLike(TransferMode m) { return m == TransferMode::Read || m == TransferMode::Verify; }

// "V300" is shown "V3.00".
QString versionText(const QString &v) { return v.left(2) + QLatin1Char('.') + v.right(2); }

QString radioBandText(int band)
{
    // Codes 0 to 3 have a band name; any other code is shown with its number, e.g. 7 as "band 7".
    return band >= 0 && band <= 3 ? BandTextOfCode(band) : QStringLiteral("band %1").arg(band);
}

// Cuts the name at the first NUL and then drops trailing spaces, so "ABCDE  " and "ABCDE\0\0" both
// become "ABCDE".
QString modelOfDocument(const QString &name)
{
    QString m = name;
    const int nul = m.indexOf(QChar(0));
    if (nul >= 0)
        m.truncate(nul);
    while (m.endsWith(QLatin1Char(' ')))
        m.chop(1);
    return m;
}

} // namespace

// The image starts as kRadioMemorySize bytes of 0xFF. Each send restarts the single-shot timer, so
// replyTimeoutMs is the wait for each single reply, not for the whole transfer.
Transfer::Transfer(ProgramState &state, SerialLine &line, TransferPrompts &prompts, int replyTimeoutMs, QObject *parent)
    : QObject(parent), m_state(state), m_line(line), m_prompts(prompts), m_memory(kRadioMemorySize, char(0xFF))
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(replyTimeoutMs);
    connect(&m_waitTimer, &QTimer::timeout, this, &Transfer::onTimeout);
    connect(&m_line, &SerialLine::received, this, &Transfer::onReceived);
    // Queued: a write can break the line in the middle of a step, which finishes first.
    connect(&m_line, &SerialLine::broken, this, &Transfer::onLineBroken, Qt::QueuedConnection);
}

// The line is closed only while a transfer is still under way; an idle Transfer leaves it as it
// is.
Transfer::~Transfer()
{
    m_waitTimer.stop();
    if (m_mode != TransferMode::None && m_line.isOpen())
        m_line.close();
}

// ---- Starting and ending ------------------------------------------------------------------------

bool Transfer::checkWritable()
{
    // A write needs at least two used channels in the working image; otherwise an information
    // notice is given and no port is opened.
    if (m_state.working.usedChannels() >= 2)
        return true;
    tell(Notice::information(m_state.text(txt::NoVfoChannel)));
    return false;
}

// Each initial cursor lies one block before the first address, because SendNextReadBlock and
// sendNextWriteBlock add a block before sending. A read therefore starts at 0 and an information
// read at kEmbInfo. Read and verify move 64-byte blocks; write and information read move 16-byte
// ones.
void Transfer::setTransferParameters()
{
    switch (m_mode) {
    case TransferMode::Read:
        m_blockLength = kReadBlock;
        m_endAddress = kRadioMemorySize;
        m_initialCursor = -kReadBlock;
        break;
    case TransferMode::Verify:
        m_blockLength = kReadBlock;
        m_endAddress = kVerifyEnd;
        m_initialCursor = -kReadBlock;
        break;
    case TransferMode::Write:
        m_blockLength = 0x10;
        m_endAddress = radioaddr::kWrittenRangeEnd;
        m_initialCursor = -0x10;
        break;
    case TransferMode::EmbInfo:
        m_blockLength = 0x10;
        m_endAddress = radioaddr::kEmbInfoEnd;
        m_initialCursor = radioaddr::kEmbInfo - 0x10;
        break;
    default: break;
    }
    // Also clears the retry count, the progress shown and any test data left from an earlier run.
    m_cursor = m_initialCursor;
    m_retry = 0;
    m_lastProgress = 0;
    m_receivedTestData.reset();
}

bool Transfer::OpenPort(TransferMode mode)
{
    if (active())
        return false; // one transfer at a time
    m_mode = mode;
    m_readStep = m_writeStep = 0;
    m_verifyFollowsWrite = false;
    setTransferParameters();
    // The outcome starts with an invalid clock, so a failed open reports zero seconds and a cancel
    // before start() reports nothing.
    beginOutcome();
    if (reopenPort())
        return true;
    // A port that cannot be opened still ends in one failed outcome for the mode asked. Its
    // message is the port error that reopenPort told.
    m_mode = TransferMode::None;
    reportOutcome(mode, false);
    return false;
}

bool Transfer::reopenPort()
{
    // Uses the stored port settings. The notice's detail is built from the line's last failure.
    if (OpenPortWith(port(), m_state.handshaking, m_state.stopBits))
        return true;
    tell(Notice::error(m_state.text(txt::PortError), portFailureDetail(port(), m_line)));
    return false;
}

bool Transfer::OpenPortWith(const QString &port, int handshaking, int stopBits)
{
    // Anything still arriving is disregarded until the next send sets m_awaiting again.
    m_awaiting = false;
    if (m_line.isOpen())
        m_line.close();
    LineSettings s;
    s.port = port;
    s.handshaking = handshaking;
    s.stopBits = stopBits;
    if (!m_line.open(s))
        return false;
    // A fresh line delivers every byte; send raises the threshold to the reply length it expects.
    m_threshold = 1;
    m_line.setThreshold(1);
    return true;
}

void Transfer::start(bool fillMemory)
{
    switch (m_mode) {
    // Read and write start from an all-0xFF image; a write converts the state into it before any
    // block is sent.
    case TransferMode::Read: m_memory.fill(char(0xFF)); break;
    case TransferMode::Write:
        m_memory.fill(char(0xFF));
        WriteConversion(m_state, m_memory);
        break;
    case TransferMode::Verify:
        // Builds the image a write would send and keeps its written range as the expected bytes.
        // The image is then cleared again, so only what the radio returns is compared.
        m_memory.fill(char(0xFF));
        WriteConversion(m_state, m_memory);
        m_expected = m_memory.left(radioaddr::kWrittenRangeEnd);
        m_memory.fill(char(0xFF));
        break;
    case TransferMode::EmbInfo:
        // With fillMemory false the image keeps what it held, and the information blocks overwrite
        // only their own range.
        if (fillMemory)
            m_memory.fill(char(0xFF));
        break;
    default: return;
    }
    // An information read shows no progress.
    if (m_mode != TransferMode::EmbInfo)
        m_prompts.progress(0);
    m_clock.start();
    StartTransfer(true);
}

void Transfer::cancel()
{
    // A transfer stopped by the person half-way still counts as an operation that failed.
    if (m_mode != TransferMode::None && m_clock.isValid()) {
        // A message set earlier, such as the text of the last notice, stays the reason.
        if (m_outcome.message.isEmpty())
            m_outcome.message = m_state.text(txt::Cancelled);
        // During a search the mode is Search, so the mode saved before it is reported instead.
        reportOutcome(m_mode == TransferMode::Search ? m_searchSavedMode : m_mode, false);
    }
    m_waitTimer.stop();
    m_awaiting = false;
    if (m_line.isOpen())
        m_line.close();
    m_mode = TransferMode::None;
    m_readStep = m_writeStep = 0;
}

bool Transfer::runRead()
{
    if (!OpenPort(TransferMode::Read))
        return false;
    start();
    return true;
}

bool Transfer::runWrite()
{
    // active() is checked first, so a busy transfer refuses the write without showing the channel
    // notice.
    if (active() || !checkWritable() || !OpenPort(TransferMode::Write))
        return false;
    start();
    return true;
}

bool Transfer::runVerify()
{
    if (!OpenPort(TransferMode::Verify))
        return false;
    start();
    return true;
}

bool Transfer::runEmbInfo(bool fillMemory)
{
    if (!OpenPort(TransferMode::EmbInfo))
        return false;
    start(fillMemory);
    return true;
}

// Returns a reference, so callers can set the step of whichever mode is current.
int &Transfer::stepOfMode() { return m_mode == TransferMode::Write ? m_writeStep : m_readStep; }

void Transfer::StartTransfer(bool freshCounter)
{
    // A resend at step 1 passes false, so the handshake attempts keep counting.
    if (freshCounter)
        m_retry = 0;
    switch (m_mode) {
    case TransferMode::Write:
        m_writeStep = 1;
        m_readStep = 0;
        break;
    case TransferMode::Read:
    case TransferMode::Verify:
    case TransferMode::EmbInfo:
    case TransferMode::Search:
        m_readStep = 1;
        m_writeStep = 0;
        break;
    // Any other mode ends without sending anything.
    default:
        m_mode = TransferMode::None;
        m_readStep = m_writeStep = 0;
        return;
    }
    // Makes onReceived take replies again after a prompt, a check or a port change had stopped it.
    m_awaiting = true;
    send(QByteArray(kHandshake), 1);
}

void Transfer::send(const QByteArray &bytes, int replyLength)
{
    // The order matters. The threshold is set first so that received comes only for a whole reply,
    // and the flush then drops stale bytes from an earlier step. The timer starts before the
    // write, so a write that fails at once still ends in a timeout or a broken line.
    m_threshold = replyLength;
    m_line.setThreshold(replyLength);
    m_line.flush();
    m_waitTimer.start();
    m_line.write(bytes);
    emit sent(bytes);
}

void Transfer::sendIdentify() { send(QByteArray(1, kIdentify), kIdentificationSize); }

void Transfer::sendAck() { send(QByteArray(1, kAck), 1); }

void Transfer::endTransfer(bool success)
{
    // The mode is kept before it is reset, because everything below reports and converts by it.
    const TransferMode mode = m_mode;
    m_retry = 0;
    m_waitTimer.stop();
    m_awaiting = false;
    // A successful write goes straight on to a verify on the same open port. The write's outcome
    // is reported there, and nothing below runs.
    if (success && mode == TransferMode::Write && m_state.verifyAfterWrite) {
        startVerifyAfterWrite();
        return;
    }
    // A verify whose blocks all arrived can still fail when the image differs.
    if (success && mode == TransferMode::Verify)
        success = compareVerified();
    if (success && mode == TransferMode::Read) {
        // Converted only now, so that a failed or cancelled read never touches the working image.
        ReadConversion(m_memory, m_state);
        if (m_receivedTestData)
            m_state.testDataWorking = *m_receivedTestData;
        // The read image becomes a new, unsaved document instead of taking over the open
        // document's path.
        m_state.documentPath = QStringLiteral("new.dat");
        m_state.untitled = true;
        m_state.document.replaced();
    } else if (success && mode == TransferMode::EmbInfo) {
        EmbInfoConversion(m_memory, m_state.embInfo, m_state.capabilityFlags);
        m_state.embInfoRead = true;
    }
    if (m_line.isOpen())
        m_line.close();
    m_mode = TransferMode::None;
    m_readStep = m_writeStep = 0;
    // A verify keeps the text compareVerified set, and an information read keeps whatever message
    // it had.
    if (success && mode == TransferMode::Read)
        m_outcome.message = m_state.text(txt::ReadDone);
    else if (success && mode == TransferMode::Write)
        m_outcome.message = m_state.text(txt::WriteDone);
    reportOutcome(mode, success);
    m_prompts.finished(mode, success);
    // An information read ends without a result notice.
    if (success && (mode == TransferMode::Read || mode == TransferMode::Write || mode == TransferMode::Verify))
        m_prompts.notify(Notice::result(m_outcome.message));
}

void Transfer::startVerifyAfterWrite()
{
    // The write is done; its image is what the radio must now give back. The port stays open.
    m_outcome.message = m_state.text(txt::WriteDone);
    reportOutcome(TransferMode::Write, true);
    // m_memory still holds the image just written, and it is taken as the expected bytes before
    // being cleared for the reading.
    m_expected = m_memory.left(radioaddr::kWrittenRangeEnd);
    m_verifyFollowsWrite = true;
    m_mode = TransferMode::Verify;
    m_readStep = m_writeStep = 0;
    setTransferParameters();
    // A second outcome starts, so the write and its verify are reported as two operations.
    beginOutcome();
    m_memory.fill(char(0xFF));
    m_prompts.setCaption(m_state.text(txt::VerifyCaption));
    m_prompts.progress(0);
    m_clock.start();
    StartTransfer(true);
}

// The verify's verdict; the completion text when equal, the difference message otherwise.
bool Transfer::compareVerified()
{
    // The notice gives the number of differing addresses and the first of them.
    m_outcome.differences = differingAddresses(m_expected, m_memory);
    if (m_outcome.differences.isEmpty()) {
        m_outcome.message = m_state.text(m_verifyFollowsWrite ? txt::WriteVerified : txt::VerifyDone);
        return true;
    }
    tell(Notice::error(m_state.text(txt::VerifyDiffers)
                           .arg(m_outcome.differences.size())
                           .arg(hexAddress(m_outcome.differences.first()))));
    return false;
}

void Transfer::beginOutcome()
{
    m_outcome = TransferOutcome{};
    m_outcome.port = port();
    m_clock.invalidate();
}

void Transfer::reportOutcome(TransferMode mode, bool success)
{
    m_outcome.mode = mode;
    m_outcome.success = success;
    // Nanoseconds become seconds, e.g. 2 500 000 000 ns gives 2.5. It is zero when the clock never
    // started, as after an open that failed.
    m_outcome.seconds = m_clock.isValid() ? m_clock.nsecsElapsed() / 1e9 : 0.0;
    // A failure with no reason recorded is reported as a connection failure.
    if (m_outcome.message.isEmpty() && !success)
        m_outcome.message = m_state.text(txt::Connection);
    emit operationEnded(m_outcome);
}

void Transfer::tell(const Notice &notice)
{
    // The notice text becomes the outcome's reason, so the last notice before the end is what gets
    // reported.
    m_outcome.message = notice.text;
    m_prompts.notify(notice);
}

// ---- Receiving ----------------------------------------------------------------------------------

bool Transfer::isAcknowledge(const QByteArray &r) const { return r.size() == 1 && r.at(0) == kAck; }

// An acknowledge is exactly one 0x06 byte; an identification is exactly kIdentificationSize bytes
// starting with 0x50.
bool Transfer::isIdentification(const QByteArray &r) const
{
    return r.size() == kIdentificationSize && quint8(r.at(0)) == kIdentificationFirst;
}

bool Transfer::isTestDataReply(const QByteArray &r) const
{
    // Needs at least 20 bytes with a "W" header, i.e. 16 payload bytes or more.
    if (r.size() < 20 || r.at(0) != kWriteRequest)
        return false;
    // Test data is taken only at step 4 of a read or a write.
    const bool expectingData =
        (m_mode == TransferMode::Read && m_readStep == 4) || (m_mode == TransferMode::Write && m_writeStep == 4);
    const int address = addressOf(r), length = lengthOf(r);
    // The block must cover kTestData (address ≤ kTestData < address + length), and its size must
    // match its length byte. A block at 0x0100 of 0x10 bytes covers 0x0100 to 0x010F.
    return expectingData && address <= radioaddr::kTestData && address + length >= radioaddr::kTestData + 1 &&
           r.size() == length + 4;
}

bool Transfer::IsPasswordBlock(const QByteArray &r) const
{
    if (r.size() < 20 || r.at(0) != kWriteRequest)
        return false;
    // Accepted only in the password step, and the block must start at kPasswordBlock.
    const bool passwordState = (readLike(m_mode) && m_readStep == kStepPassword) ||
                               (m_mode == TransferMode::Write && m_writeStep == kStepPassword);
    return passwordState && addressOf(r) == radioaddr::kPasswordBlock && r.size() == lengthOf(r) + 4;
}

bool Transfer::PasswordMatches(const QByteArray &reply) const
{
    // An empty password from the reply always matches.
    const QString radio = passwordOfReply(reply);
    return radio.isEmpty() || radio == m_state.programPassword;
}

bool Transfer::isDataBlock(const QByteArray &r) const
{
    // A block for another address or of another length is not taken. A repeated or stray block is
    // thus ignored, and the reply timer decides.
    return r.size() >= 4 && r.at(0) == kWriteRequest && addressOf(r) == m_cursor && lengthOf(r) == m_blockLength &&
           r.size() == lengthOf(r) + 4;
}

void Transfer::onReceived()
{
    // The line is drained even when no reply is awaited, so late bytes never count towards a later
    // reply.
    const QByteArray bytes = m_line.readAll();
    if (!m_awaiting || m_mode == TransferMode::None)
        return;
    // Bytes beyond the expected reply length are dropped.
    const QByteArray reply = bytes.left(m_threshold);

    // A search follows only the handshake and the identification; anything else waits for the
    // timer.
    if (m_mode == TransferMode::Search) {
        if (isAcknowledge(reply)) {
            nextStep();
        } else if (isIdentification(reply)) {
            parseIdentification(reply);
            nextStep();
        }
        return;
    }

    // The order matters: acknowledge and identification are recognised by size, and the block
    // kinds after them by header and step.
    if (isAcknowledge(reply)) {
        nextStep();
    } else if (isIdentification(reply)) {
        if (readLike(m_mode) || m_mode == TransferMode::Write)
            parseIdentification(reply);
        // Kept for the outcome only: an information read does not take the identification over.
        m_outcome.model = QString::fromLatin1(reply.mid(1, 5)).trimmed();
        m_outcome.band = quint8(reply.at(6));
        m_outcome.version = QString::fromLatin1(reply.mid(8, 4)).trimmed();
        nextStep();
    } else if (isTestDataReply(reply)) {
        // The test data starts at its offset inside the payload: 4 header bytes plus kTestData
        // minus the block's address.
        m_receivedTestData = decodeTestDataBlock(reply.mid(4 + radioaddr::kTestData - addressOf(reply)));
        nextStep();
    } else if (IsPasswordBlock(reply)) {
        // A mismatch stops the exchange to ask for the password.
        if (PasswordMatches(reply))
            nextStep();
        else
            passwordRejected(reply);
    } else if (isDataBlock(reply)) {
        // Clipped to the image size, so a block ending past the image writes only its part inside
        // it. A negative cursor writes nothing.
        const int n = qMin(m_blockLength, kRadioMemorySize - m_cursor);
        if (m_cursor >= 0 && n > 0)
            m_memory.replace(m_cursor, n, reply.mid(4, n));
        if (readLike(m_mode) || m_mode == TransferMode::Write)
            updateProgress();
        nextStep();
    }
    // Anything else is ignored; the reply timer decides.
}

void Transfer::parseIdentification(const QByteArray &r)
{
    // Model is bytes 1 to 5, band byte 6 and firmware bytes 8 to 11. The whole reply is also
    // stored at kIdentification, and byte 13 goes to kEmbInfo and into the capability flags.
    m_radioModel = QString::fromLatin1(r.mid(1, 5));
    m_radioBand = quint8(r.at(6));
    m_radioFirmware = QString::fromLatin1(r.mid(8, 4));
    m_memory.replace(radioaddr::kIdentification, kIdentificationSize, r);
    m_memory[radioaddr::kEmbInfo] = r.at(13);
    mergeWrittenFlags(m_state.capabilityFlags, quint8(r.at(13)));
}

void Transfer::updateProgress()
{
    // Percent of the end address reached, rounded half to even. A cursor of 64 with an end of 8192
    // gives 0.78, which shows as 1. A new value is shown only when it rises.
    const int percent = roundHalfEvenInt(m_cursor * 100.0 / m_endAddress);
    if (percent - m_lastProgress >= 1) {
        m_lastProgress = percent;
        m_prompts.progress(percent);
    }
}

void Transfer::passwordRejected(const QByteArray &reply)
{
    // The timer is stopped and replies are disregarded while the person is asked, since the
    // question may take longer than any reply timeout.
    m_waitTimer.stop();
    m_awaiting = false; // nothing from the line counts while the dialog is open
    m_prompts.askPassword();
    // Checked again against the state's password after the question, so a password that now
    // matches restarts the exchange from the handshake.
    if (PasswordMatches(reply)) {
        retryFromStart();
        return;
    }
    // Without any password the technician needs to know where one is given.
    static constexpr LangText kHowToGive{
        "The radio has a password and none was given: use --password or VELTRAMO_PASSWORD (veltramo-cli), or "
        "Program > PassWord.",
        "电台设有密码，但未提供密码：使用 --password 或 VELTRAMO_PASSWORD（veltramo-cli），或 编程 > 密码。"};
    // The extra hint is added only when no password is held at all.
    tell(Notice::error(QString::fromLatin1(txt::PasswordFailure),
                       m_state.programPassword.isEmpty() ? m_state.text(kHowToGive) : QString()));
    endTransfer(false);
}

// ---- Next step ----------------------------------------------------------------------------------

void Transfer::nextStep()
{
    // Every accepted reply stops the timer; the step that follows starts it again through send.
    m_waitTimer.stop();
    switch (m_mode) {
    case TransferMode::Read:
    case TransferMode::Verify: nextReadStep(); break;
    case TransferMode::Write: nextWriteStep(); break;
    case TransferMode::EmbInfo: nextEmbStep(); break;
    case TransferMode::Search: nextSearchStep(); break;
    default: break;
    }
}

// Steps 1 and 2 of every mode. After the handshake's acknowledge the identify request goes out,
// and after the identification an acknowledge goes out and the step becomes afterAck. Returns
// false for any other step and leaves it unchanged.
bool Transfer::identifyStep(int &step, int afterAck)
{
    switch (step) {
    case 1:
        step = 2;
        sendIdentify();
        return true;
    case 2:
        step = afterAck;
        sendAck();
        return true;
    default: return false;
    }
}

// Steps 1, 2, 31 and 32, which a read and a write share: identification, acknowledge, password
// block. False when `step` is not one of them.
bool Transfer::handshakeStep(int &step)
{
    if (identifyStep(step, kStepAfterIdent))
        return true;
    switch (step) {
    case kStepAfterIdent:
        step = kStepPassword;
        // The password block is read with the mode's block length, 64 bytes for read and verify
        // and 16 for a write. Its reply is that length plus the 4-byte header.
        send(blockRequest(kReadRequest, radioaddr::kPasswordBlock, m_blockLength), m_blockLength + 4);
        return true;
    case kStepPassword:
        step = 3;
        sendAck();
        return true;
    default: return false;
    }
}

void Transfer::nextReadStep()
{
    if (handshakeStep(m_readStep))
        return;
    switch (m_readStep) {
    case 3:
        // The identification is checked only after the password step; read and verify ignore the
        // band.
        if (!identificationCheck(false)) {
            endTransfer(false);
            return;
        }
        m_readStep = 4;
        SendNextReadBlock();
        break;
    default:
        if (!readBlockStep())
            endTransfer(false);
        break;
    }
}

// Read blocks alternate between a block request at step 4 and its acknowledge at step 5. The
// acknowledge of "E" ends the transfer as a success.
bool Transfer::readBlockStep()
{
    switch (m_readStep) {
    case 4:
        m_readStep = 5;
        sendAck();
        return true;
    case 5:
        m_readStep = 4;
        SendNextReadBlock();
        return true;
    case kStepDone: endTransfer(true); return true;
    default: return false;
    }
}

void Transfer::nextWriteStep()
{
    if (handshakeStep(m_writeStep))
        return;
    switch (m_writeStep) {
    case 3:
        // A write also requires the document's band to match the radio's.
        if (!identificationCheck(true)) {
            endTransfer(false);
            return;
        }
        m_writeStep = 4;
        // In test mode the test data block is written first, and its acknowledge at step 4 moves
        // on to the ordinary blocks from address 0.
        if (m_state.testMode)
            sendTestDataBlock();
        else
            sendNextWriteBlock();
        break;
    case 4: sendNextWriteBlock(); break;
    case kStepDone: endTransfer(true); break;
    // Any other step ends the write as failed.
    default: endTransfer(false); break;
    }
}

void Transfer::nextEmbStep()
{
    // An information read has no password step: the acknowledge after the identification leads
    // straight to the block requests.
    if (identifyStep(m_readStep, 3))
        return;
    if (m_readStep == 3) {
        m_readStep = 4;
        SendNextReadBlock();
    } else if (!readBlockStep()) {
        endTransfer(false);
    }
}

void Transfer::SendNextReadBlock()
{
    // A read's cursor goes -64, 0, 64 and so on. Once it reaches the end address, no block is
    // requested and "E" is sent instead.
    m_cursor += m_blockLength;
    if (m_cursor < m_endAddress) {
        send(blockRequest(kReadRequest, m_cursor, m_blockLength), m_blockLength + 4);
    } else {
        m_readStep = kStepDone;
        send(QByteArray(1, kEnd), 1);
    }
}

void Transfer::sendNextWriteBlock()
{
    m_cursor += m_blockLength;
    if (m_cursor < m_endAddress) {
        // Progress is shown before the block goes out, so it counts only the blocks already
        // acknowledged.
        updateProgress();
        // A write block carries its data after the header and is answered by a single acknowledge
        // byte.
        send(blockRequest(kWriteRequest, m_cursor, m_blockLength) + m_memory.mid(m_cursor, m_blockLength), 1);
    } else {
        m_writeStep = kStepDone;
        send(QByteArray(1, kEnd), 1);
    }
}

void Transfer::sendTestDataBlock()
{
    send(blockRequest(kWriteRequest, radioaddr::kTestData, radioaddr::kTestDataSize) +
             encodeTestDataBlock(m_state.testDataWorking),
         1);
}

bool Transfer::identificationCheck(bool withBand)
{
    m_waitTimer.stop();
    // The radio's firmware must equal the program's software version exactly.
    const QString version = m_state.softwareVersion;
    static constexpr LangText kDocumentHas{"Document: %1", "文档：%1"};
    static constexpr LangText kRadioReports{"Radio: %1", "电台：%1"};
    const auto both = [this](const QString &document, const QString &radio) {
        return m_state.text(kDocumentHas).arg(document) + QLatin1Char('\n') + m_state.text(kRadioReports).arg(radio);
    };
    QString message, detail;
    // Checked in the order model, firmware, band, and only the first mismatch is told. The model
    // and band notices show the document's and the radio's values side by side.
    if (modelOfDocument(m_state.modelName) != m_radioModel) {
        message = m_state.text(txt::ModelWrong);
        detail = both(modelOfDocument(m_state.modelName), m_radioModel);
    } else if (m_radioFirmware != version) {
        message = m_state.text(txt::VersionWrong) + QStringLiteral("\r\n") + m_state.text(txt::FirmwareVersion) +
                  QLatin1Char(' ') + versionText(m_radioFirmware) + QStringLiteral("\r\n") +
                  m_state.text(txt::SoftwareVersion) + QLatin1Char(' ') + versionText(version);
    } else if (withBand && BandCodeOfText(m_state.bandText) != m_radioBand) {
        message = m_state.text(txt::BandWrong);
        detail = both(m_state.bandText, radioBandText(m_radioBand));
    } else {
        return true;
    }
    // Replies stop counting here; the caller ends the transfer.
    m_awaiting = false;
    tell(Notice::warning(message, detail));
    return false;
}

// ---- Silence ------------------------------------------------------------------------------------

void Transfer::askToRetry()
{
    m_waitTimer.stop();
    m_awaiting = false;
    m_outcome.message = m_state.text(txt::Connection); // what a Cancel leaves as the reason
    // Yes restarts the exchange from the handshake; no ends it as failed.
    if (m_prompts.askRetry())
        retryFromStart();
    else
        endTransfer(false);
}

void Transfer::retryFromStart()
{
    // A device that went away is opened anew; if it is still gone, the transfer ends there.
    if (!m_line.isOpen() && !reopenPort()) {
        // The reason left is the port error that reopenPort told.
        endTransfer(false);
        return;
    }
    // The memory keeps what arrived; blocks overwrite it as they come again.
    m_cursor = m_initialCursor;
    m_lastProgress = 0;
    if (readLike(m_mode) || m_mode == TransferMode::Write)
        m_prompts.progress(0);
    StartTransfer(true);
}

void Transfer::onTimeout()
{
    m_waitTimer.stop();
    // The step of the current mode shows which request went unanswered. A search starts only when
    // enabled and not in test mode.
    const int step = m_mode == TransferMode::Write ? m_writeStep : m_readStep;
    const bool search = m_searchEnabled && !m_state.testMode;
    switch (m_mode) {
    case TransferMode::Read:
    case TransferMode::Verify:
    case TransferMode::Write:
        // No answer to the handshake: it is resent until kHandshakeAttempts sends have gone
        // unanswered. Then other settings are searched or the person is asked.
        if (step == 1) {
            if (++m_retry < kHandshakeAttempts)
                StartTransfer(false);
            else if (search)
                startSearch();
            else
                askToRetry();
        } else if (step == 2 || step == kStepAfterIdent) {
            // Silence after the handshake was acknowledged leads to a search as well, when one is
            // enabled.
            if (search)
                startSearch();
            else
                askToRetry();
        } else if (step == 3 || step == 4 || step == kStepPassword || (step == 5 && readLike(m_mode))) {
            askToRetry();
        } else if (step == kStepDone) {
            endTransfer(true); // the acknowledgement of "E" is not required
        }
        break;
    case TransferMode::EmbInfo:
        // An information read never searches or asks. After its handshake attempts, or on silence
        // at any later step up to 5, it ends as failed with a connection warning.
        if (step == 1 && ++m_retry < kHandshakeAttempts) {
            StartTransfer(false);
        } else if (step >= 1 && step <= 5) {
            m_awaiting = false;
            tell(Notice::warning(m_state.text(txt::Connection)));
            endTransfer(false);
        } else if (step == kStepDone) {
            endTransfer(true);
        }
        break;
    case TransferMode::Search:
        // In a search, silence after the handshake attempts or at steps 2 and 3 moves on to the
        // next setting.
        if (step == 1 && ++m_retry < kHandshakeAttempts)
            StartTransfer(false);
        else if (step >= 1 && step <= 3)
            SearchTry(true);
        break;
    default: break;
    }
}

// A device gone from under the line ends the wait at once, as silence at its last chance would.
void Transfer::onLineBroken()
{
    // The signal is queued, so by now a retry or a search may have reopened the line. An open
    // line, or no awaited reply, leaves nothing to end.
    if (m_mode == TransferMode::None || !m_awaiting || m_line.isOpen())
        return;
    m_waitTimer.stop();
    switch (m_mode) {
    case TransferMode::Search: SearchTry(true); break;
    case TransferMode::EmbInfo:
        m_awaiting = false;
        tell(Notice::warning(m_state.text(txt::Connection)));
        endTransfer(false);
        break;
    default: askToRetry(); break;
    }
}

// ---- Settings search ----------------------------------------------------------------------------

QStringList Transfer::searchPorts() const
{
    // A lister set on the transfer takes the place of enumeration.
    if (m_portLister)
        return m_portLister();
    QStringList ports = EnumeratePorts();
    // Pseudo-terminals and links are never listed; the stored one is tried last.
    if (!ports.contains(m_state.port) && portExists(m_state.port, ports))
        ports << m_state.port;
    return ports;
}

void Transfer::startSearch()
{
    m_waitTimer.stop();
    // The mode to return to once a setting is found or the search gives up.
    m_searchSavedMode = m_mode;
    m_mode = TransferMode::Search;
    m_candidateFound = false;
    m_prompts.setCaption(m_state.text(txt::SearchCaption));
    m_searchPorts = searchPorts();
    if (m_searchPorts.isEmpty()) {
        // Nothing to try: the transfer ends as failed through the retry question, on the port as
        // it was opened, instead of waiting for ever.
        m_mode = m_searchSavedMode;
        m_prompts.restoreCaption();
        askToRetry();
        return;
    }
    if (m_line.isOpen())
        m_line.close();
    m_searchIndex = 0;
    m_searchPort = m_searchPorts.first();
    // Each port is tried with handshaking 0 to 3 at stop bits 1, then at stop bits 2, before the
    // next port.
    m_searchHandshaking = 0;
    m_searchStopBits = 1;
    SearchTry(false);
}

void Transfer::SearchTry(bool advance)
{
    const int count = m_searchPorts.size();
    // Handshaking 3 at stop bits 2 wraps to handshaking 0, stop bits 1 on the next port, and past
    // the last port the search finishes.
    if (advance) {
        if (++m_searchHandshaking > 3) {
            m_searchHandshaking = 0;
            if (++m_searchStopBits > 2) {
                m_searchStopBits = 1;
                ++m_searchIndex;
                if (m_searchIndex >= count) {
                    SearchFinish();
                    return;
                }
                m_searchPort = m_searchPorts.at(m_searchIndex);
            }
        }
    }
    if (m_searchIndex >= count) {
        SearchFinish();
        return;
    }
    bool ok = OpenPortWith(m_searchPort, m_searchHandshaking, m_searchStopBits);
    // A port that will not open is skipped for the next port at the first settings. When no later
    // port opens, the search finishes.
    while (!ok && m_searchIndex < count - 1) {
        m_searchPort = m_searchPorts.at(++m_searchIndex);
        m_searchHandshaking = 0;
        m_searchStopBits = 1;
        ok = OpenPortWith(m_searchPort, m_searchHandshaking, m_searchStopBits);
    }
    if (ok)
        StartTransfer(true);
    else
        SearchFinish();
}

void Transfer::nextSearchStep()
{
    if (!identifyStep(m_readStep, 3) && m_readStep == 3)
        searchModelCheck();
}

void Transfer::searchModelCheck()
{
    m_waitTimer.stop();
    // A radio of the document's model ends the search: its port and settings are stored and saved.
    // The original mode then goes on at the password step, as if the identification had come on
    // the first try.
    if (m_radioModel.trimmed() == modelOfDocument(m_state.modelName).trimmed()) {
        m_mode = m_searchSavedMode;
        stepOfMode() = kStepAfterIdent;
        m_state.port = m_searchPort;
        m_state.handshaking = m_searchHandshaking;
        m_state.stopBits = m_searchStopBits;
        SavePortSettings(m_state);
        m_prompts.portSettingsSaved();
        m_prompts.restoreCaption();
        nextStep(); // on with the password step
        return;
    }
    // Otherwise the first setting that gave any identification is kept as a fallback, and the
    // search goes on.
    if (!m_candidateFound) {
        m_candidateFound = true;
        m_candidatePort = m_searchPort;
        m_candidateHandshaking = m_searchHandshaking;
        m_candidateStopBits = m_searchStopBits;
    }
    SearchTry(true);
}

void Transfer::SearchFinish()
{
    m_mode = m_searchSavedMode;
    m_prompts.restoreCaption();
    // With no radio answering at all, the person is asked whether to retry, in the saved mode.
    if (!m_candidateFound) {
        askToRetry();
        return;
    }
    // The fallback is stored and saved, and the transfer starts over on it. If the radio answers
    // again, the identification check after the password step tells of the model mismatch.
    m_state.port = m_candidatePort;
    m_state.handshaking = m_candidateHandshaking;
    m_state.stopBits = m_candidateStopBits;
    stepOfMode() = 1;
    SavePortSettings(m_state);
    m_prompts.portSettingsSaved();
    if (!OpenPortWith(m_candidatePort, m_candidateHandshaking, m_candidateStopBits)) {
        askToRetry();
        return;
    }
    StartTransfer(true);
}

} // namespace veltramo
