#include "link/Transfer.h"

#include "link/Ports.h"

namespace veltramo {

Transfer::Transfer(ProgramState &state, SerialLine &line, TransferPrompts &prompts, int replyTimeoutMs,
                   QObject *parent)
    : QObject(parent), m_state(state), m_line(line), m_prompts(prompts), m_portLister(&EnumeratePorts),
      m_memory(kRadioMemorySize, char(0xFF))
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setInterval(replyTimeoutMs);
    connect(&m_waitTimer, &QTimer::timeout, this, &Transfer::onTimeout);
    connect(&m_line, &SerialLine::received, this, &Transfer::onReceived);
}

Transfer::~Transfer()
{
    m_waitTimer.stop();
}

} // namespace veltramo
