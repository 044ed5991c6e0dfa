/*
 * Emulates the radio end of the programming protocol: receive() cuts buffered bytes into complete
 * requests, answer() builds each reply from the memory image, and finish() applies the active
 * faults. A request answered with nothing skips finish(), so it never counts toward silenceAfter.
 */
#include "radio/VirtualRadio.h"

#include "link/MemoryMap.h"

namespace veltramo {

namespace {

constexpr char kHandshake[] = "PROGRAM";
constexpr int kHandshakeSize = 7;
constexpr char kStray = char(0xA5);

} // namespace

VirtualRadio::VirtualRadio() : memory(kMemorySize, char(0xFF)) {}

void VirtualRadio::setPassword(const QString &password)
{
    // Extra characters are dropped and unused bytes are set to 0xFF, so an empty password leaves
    // all of them at 0xFF.
    const QByteArray pw = password.toLatin1().left(radioaddr::kPasswordLength);
    for (int i = 0; i < radioaddr::kPasswordLength; ++i)
        memory[radioaddr::kPassword + i] = i < pw.size() ? pw.at(i) : char(0xFF);
}

QByteArray VirtualRadio::identification() const
{
    // The model fills bytes 1 to 5 and the firmware bytes 8 to 11, each padded with spaces or cut
    // to size; bytes 7 and 12 stay zero.
    QByteArray id(kIdentificationSize, '\0');
    id[0] = 'P';
    const QByteArray m = model.toLatin1().leftJustified(5, ' ', true);
    id.replace(1, 5, m);
    id[6] = char(quint8(band));
    const QByteArray fw = firmware.toLatin1().leftJustified(4, ' ', true);
    id.replace(8, 4, fw);
    id[13] = char(writtenFlags);
    return id;
}

QByteArray VirtualRadio::receive(const QByteArray &bytes)
{
    m_input += bytes;
    QByteArray out;
    while (!m_input.isEmpty()) {
        const char c = m_input.at(0);
        int need = 0;
        // The first byte sets the request length: PROGRAM is 7 bytes, 0x02, 0x06 and E are one, R
        // is a 4-byte header, and W is its header plus the count in byte 3, e.g. W 01 00 03 a b c
        // takes 7. A short tail waits in m_input for the next call.
        if (c == 'P')
            need = kHandshakeSize;
        else if (c == 0x02 || c == 0x06 || c == 'E')
            need = 1;
        else if (c == 'R')
            need = 4;
        else if (c == 'W')
            need = m_input.size() >= 4 ? 4 + quint8(m_input.at(3)) : 4;
        else {
            m_input.remove(0, 1); // noise on the line
            continue;
        }
        if (m_input.size() < need)
            break;
        // Dropping a single byte lets the scan resynchronise on a later P.
        if (c == 'P' && !m_input.startsWith(kHandshake)) {
            m_input.remove(0, 1);
            continue;
        }
        const QByteArray request = m_input.left(need);
        m_input.remove(0, need);
        requests << request;
        out += answer(request);
    }
    return out;
}

QByteArray VirtualRadio::finish(QByteArray reply)
{
    // Once silent the counter stops rising, so silenceAfter 2 answers twice and then returns
    // nothing.
    if (faults.silenceAfter >= 0 && m_replies >= faults.silenceAfter)
        return {};
    ++m_replies;
    if (faults.junkOnce) {
        faults.junkOnce = false;
        reply.prepend(kStray);
    }
    if (faults.extraBytes > 0)
        reply.append(QByteArray(faults.extraBytes, kStray));
    return reply;
}

QByteArray VirtualRadio::answer(const QByteArray &request)
{
    switch (request.at(0)) {
    case 'P':
        if (m_handshakesSeen++ < faults.ignoreHandshakes)
            return {};
        return finish(QByteArray(1, 0x06));
    case 0x02: {
        // The radio keeps its identification in memory too; a full read brings it back.
        const QByteArray id = identification();
        memory.replace(radioaddr::kIdentification, kIdentificationSize, id);
        return finish(id);
    }
    case 0x06: return finish(QByteArray(1, 0x06));
    case 'E': {
        if (onEnd)
            onEnd();
        if (faults.noEndAck)
            return {};
        return finish(QByteArray(1, 0x06));
    }
    case 'R': {
        // Bytes 1 and 2 give a big-endian address, e.g. 0A 50 is 2640; identification and
        // writtenFlags are refreshed in memory first so the read sees their current values.
        const int address = quint8(request.at(1)) << 8 | quint8(request.at(2));
        const int length = quint8(request.at(3));
        memory.replace(radioaddr::kIdentification, kIdentificationSize, identification());
        memory[radioaddr::kEmbInfo] = char(writtenFlags);
        QByteArray reply = request.left(4);
        reply[0] = 'W';
        for (int i = 0; i < length; ++i)
            reply.append(address + i < kMemorySize ? memory.at(address + i) : char(0xFF));
        if (faults.wrongLengthOnce) {
            faults.wrongLengthOnce = false;
            // The cast through quint8 wraps, so a zero-length read reports 255.
            reply[3] = char(quint8(length - 1));
        }
        return finish(reply);
    }
    case 'W': {
        const int address = quint8(request.at(1)) << 8 | quint8(request.at(2));
        const QByteArray data = request.mid(4);
        // Writes are counted from 1, so dropWrite 0 never matches; data running past the memory
        // end is cut off there.
        if (++m_writesSeen == faults.dropWrite)
            return finish(QByteArray(1, 0x06)); // a radio that loses a block it acknowledged
        for (int i = 0; i < data.size() && address + i < kMemorySize; ++i)
            memory[address + i] = data.at(i);
        return finish(QByteArray(1, 0x06));
    }
    default: return {};
    }
}

} // namespace veltramo
