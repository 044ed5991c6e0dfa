/*
 * Writes and reads 16-bit integers and raw bytes in little-endian order over a QByteArray held by
 * reference, so the buffer must outlive the writer or reader. The reader keeps a cursor that only
 * moves forward, so reads must come in the same order and sizes as the writes.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace veltramo {

// Little-endian sequential writer and reader for the data file and its companions.
class LeWriter {
public:
    explicit LeWriter(QByteArray &out) : m_out(out) {}
    void i16(qint16 v) { put(qToLittleEndian(v)); }
    void bytes(const char *data, int n) { m_out.append(data, n); }

private:
    template <typename T>
    void put(T v)
    {
        m_out.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
    QByteArray &m_out;
};

class LeReader {
public:
    explicit LeReader(const QByteArray &in) : m_in(in) {}
    qint16 i16() { return qFromLittleEndian<qint16>(take(2)); }
    void bytes(char *dst, int n) { std::memcpy(dst, take(n), n); }
    int position() const { return m_pos; }

private:
    // Returns the current position, then moves the cursor past n bytes. The end of the buffer is
    // checked by Q_ASSERT after the cursor has moved.
    const char *take(int n)
    {
        const char *p = m_in.constData() + m_pos;
        m_pos += n;
        Q_ASSERT(m_pos <= m_in.size());
        return p;
    }
    const QByteArray &m_in;
    int m_pos = 0;
};

} // namespace veltramo
