/*
 * An in-memory serial line: each end buffers what its peer writes and signals received once enough
 * bytes are waiting. A pair joins a program end to a radio end.
 */
#include "link/MemoryLine.h"

#include <QPointer>
#include <QTimer>

namespace veltramo {

bool MemoryLine::open(const LineSettings &settings)
{
    m_settings = settings;
    m_buffer.clear();
    ++openCount;
    // A rejected open leaves this end closed with a not-found failure.
    if (openFilter && !openFilter(settings)) {
        m_open = false;
        m_failure = Failure::NotFound;
        m_errorText = QStringLiteral("No such port: %1").arg(settings.port);
        return false;
    }
    m_failure = Failure::None;
    m_errorText.clear();
    m_open = true;
    return true;
}

void MemoryLine::close()
{
    m_open = false;
    m_buffer.clear();
}

bool MemoryLine::write(const QByteArray &bytes)
{
    if (!m_open || !m_peer)
        return false;
    written << bytes;
    QPointer<MemoryLine> peer = m_peer;
    // The QPointer covers a peer that is destroyed before the queued delivery runs.
    QTimer::singleShot(0, peer, [peer, bytes] {
        if (peer)
            peer->deliver(bytes);
    });
    return true;
}

void MemoryLine::flush() { m_buffer.clear(); }

QByteArray MemoryLine::readAll()
{
    QByteArray out;
    out.swap(m_buffer);
    return out;
}

void MemoryLine::deliver(const QByteArray &bytes)
{
    if (!m_open)
        return; // a closed port hears nothing
    m_buffer += bytes;
    // With a threshold of 4, a 3-byte delivery stays silent, and a following 2-byte delivery emits
    // received with 5 bytes waiting.
    if (m_buffer.size() >= m_threshold)
        emit received();
}

MemoryLinePair::MemoryLinePair(QObject *parent)
    : QObject(parent), m_program(new MemoryLine(this)), m_radio(new MemoryLine(this))
{
    m_program->m_peer = m_radio;
    m_radio->m_peer = m_program;
    m_radio->m_open = true;
}

} // namespace veltramo
