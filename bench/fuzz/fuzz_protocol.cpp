// The protocol's receive handling fed anything a line can bring, in every transfer mode and step.
// A virtual radio supplies correct replies; the input decides, step by step, whether the program
// hears that reply, a damaged or cut one, stray bytes, or silence (the reply timer firing), and how
// the person answers the retry and password questions.
#include "FuzzSupport.h"

#include "data/Document.h"
#include "shell/ProgramState.h"
#include "link/Transfer.h"
#include "radio/DemoRadio.h"
#include "radio/VirtualRadio.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace veltramo;

namespace {

class Input {
public:
    Input(const uint8_t *d, size_t n) : m_d(d), m_n(n) {}
    bool empty() const { return m_i >= m_n; }
    quint8 byte() { return m_i < m_n ? m_d[m_i++] : 0; }
    QByteArray bytes(int n)
    {
        QByteArray out;
        while (n-- > 0 && !empty())
            out.append(char(byte()));
        return out;
    }

private:
    const uint8_t *m_d;
    size_t m_n;
    size_t m_i = 0;
};

// A line whose far end is the harness: what the program sends goes to the radio, what the
// harness decides arrives at once.
class FuzzLine : public SerialLine {
public:
    VirtualRadio radio;
    QByteArray pendingReply;
    bool openResult = true;

    bool open(const LineSettings &) override { return m_open = openResult; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray &bytes) override
    {
        pendingReply += radio.receive(bytes);
        return m_open;
    }
    void flush() override { m_buffer.clear(); }
    void setThreshold(int bytes) override { m_threshold = qMax(1, bytes); }
    QByteArray readAll() override
    {
        QByteArray out;
        out.swap(m_buffer);
        return out;
    }
    QString errorText() const override { return QString(); }
    void arrive(const QByteArray &bytes)
    {
        if (!m_open || bytes.isEmpty())
            return;
        m_buffer += bytes;
        if (m_buffer.size() >= m_threshold)
            emit received();
    }

private:
    bool m_open = false;
    QByteArray m_buffer;
    int m_threshold = 1;
};

class FuzzPrompts : public TransferPrompts {
public:
    FuzzPrompts(Input &in, ProgramState &state) : m_in(in), m_state(state) {}
    bool finishedCalled = false;
    bool success = false;
    bool askRetry() override { return m_in.byte() & 1; }
    bool askPassword() override
    {
        if (m_in.byte() & 1)
            m_state.programPassword = QString::fromLatin1(m_in.bytes(m_in.byte() % 6));
        return true;
    }
    void notify(const Notice &) override {}
    void progress(int percent) override
    {
        if (percent < 0 || percent > 100)
            __builtin_trap();
    }
    void setCaption(const QString &) override {}
    void restoreCaption() override {}
    void finished(TransferMode, bool ok) override
    {
        finishedCalled = true;
        success = ok;
    }

private:
    Input &m_in;
    ProgramState &m_state;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    Input in(data, size);
    ProgramState state;
    state.port = QStringLiteral("fuzz");
    // The settings search saves what it finds; never beside the fuzzer's working folder.
    static QTemporaryDir settings;
    state.configDir = settings.path();
    applyImageDefaults(state);
    CopyWorkingToSaved(state);
    const quint8 setup = in.byte();
    state.testMode = setup & 0x08;
    state.programPassword = (setup & 0x10) ? QStringLiteral("12") : QString();

    FuzzLine line;
    static const QByteArray demo = demoMemory(2);
    line.radio.memory = demo;
    if (setup & 0x20)
        line.radio.setPassword(QStringLiteral("12"));
    if (setup & 0x40)
        line.radio.band = 1;
    FuzzPrompts prompts(in, state);
    Transfer transfer(state, line, prompts, 0);
    transfer.setPortLister([] { return QStringList{QStringLiteral("a"), QStringLiteral("b")}; });

    const RadioImage before = state.working;
    bool opened = false;
    switch (setup % 3) {
    case 0: opened = transfer.OpenPort(TransferMode::Read); break;
    case 1: opened = transfer.checkWritable() && transfer.OpenPort(TransferMode::Write); break;
    default: opened = transfer.OpenPort(TransferMode::EmbInfo); break;
    }
    if (!opened)
        return 0;
    transfer.start(setup & 0x80);

    // Each step: the radio's reply as it is, damaged, cut, stray bytes, or silence.
    for (int steps = 0; transfer.active() && !in.empty() && steps < 2000; ++steps) {
        const quint8 op = in.byte();
        QByteArray reply = line.pendingReply;
        line.pendingReply.clear();
        switch (op % 8) {
        case 0:
        case 1:
        case 2: line.arrive(reply); break;
        case 3:
            if (!reply.isEmpty())
                reply[in.byte() % reply.size()] = char(in.byte());
            line.arrive(reply);
            break;
        case 4: line.arrive(reply.left(in.byte() % (reply.size() + 1))); break;
        case 5: line.arrive(in.bytes(in.byte() % 80)); break;
        case 6: line.arrive(reply + in.bytes(in.byte() % 8)); break;
        default:
            line.openResult = in.byte() % 4 != 0; // the search may find ports that do not open
            QCoreApplication::processEvents();    // the zero-length reply timer fires
            break;
        }
    }
    // Whatever happened, a read that did not succeed left the working image as it was.
    if (setup % 3 == 0 && !(prompts.finishedCalled && prompts.success) && !(state.working == before))
        __builtin_trap();
    if (transfer.active())
        transfer.cancel();
    return 0;
}
