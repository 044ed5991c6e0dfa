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
    void i32(qint32 v) { put(qToLittleEndian(v)); }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put(qToLittleEndian(bits));
    }
    void bytes(const char *data, int n) { m_out.append(data, n); }

private:
    template <typename T>
    void put(T v) { m_out.append(reinterpret_cast<const char *>(&v), sizeof v); }
    QByteArray &m_out;
};

class LeReader {
public:
    explicit LeReader(const QByteArray &in) : m_in(in) {}
    qint16 i16() { return qFromLittleEndian<qint16>(take(2)); }
    qint32 i32() { return qFromLittleEndian<qint32>(take(4)); }
    double f64()
    {
        const quint64 bits = qFromLittleEndian<quint64>(take(8));
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    void bytes(char *dst, int n) { std::memcpy(dst, take(n), n); }
    int position() const { return m_pos; }

private:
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
