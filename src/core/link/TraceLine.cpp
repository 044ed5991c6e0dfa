#include "link/TraceLine.h"

#include "link/MemoryMap.h"

namespace veltramo {

TraceLine::TraceLine(SerialLine &inner, QIODevice &log, QObject *parent) : SerialLine(parent), m_inner(inner), m_log(log)
{
    m_clock.start();
    connect(&m_inner, &SerialLine::received, this, &SerialLine::received);
}

void TraceLine::line(const QString &direction, const QString &text)
{
    m_log.write(QStringLiteral("%1 ms %2 %3\n").arg(m_clock.elapsed(), 8).arg(direction, text).toUtf8());
}

bool TraceLine::open(const LineSettings &s)
{
    const bool ok = m_inner.open(s);
    line(QStringLiteral("--"), QStringLiteral("open %1 9600,N,8,%2 handshaking %3: %4")
                                   .arg(s.port)
                                   .arg(s.stopBits)
                                   .arg(s.handshaking)
                                   .arg(ok ? QStringLiteral("ok") : m_inner.errorText()));
    return ok;
}

void TraceLine::close()
{
    if (m_inner.isOpen())
        line(QStringLiteral("--"), QStringLiteral("close"));
    m_inner.close();
}

bool TraceLine::write(const QByteArray &bytes)
{
    line(QStringLiteral(">>"), maskedHex(bytes));
    return m_inner.write(bytes);
}

QByteArray TraceLine::readAll()
{
    const QByteArray bytes = m_inner.readAll();
    if (!bytes.isEmpty())
        line(QStringLiteral("<<"), maskedHex(bytes));
    return bytes;
}

QString TraceLine::maskedHex(const QByteArray &bytes)
{
    QList<bool> masked(bytes.size(), false);
    // Any block header whose range covers the password hides the password bytes behind it.
    for (int i = 0; i + 4 <= bytes.size(); ++i) {
        if (bytes.at(i) != 'W')
            continue;
        const int address = quint8(bytes.at(i + 1)) << 8 | quint8(bytes.at(i + 2));
        const int length = quint8(bytes.at(i + 3));
        for (int a = radioaddr::kPassword; a < radioaddr::kPassword + radioaddr::kPasswordLength; ++a) {
            const int at = i + 4 + (a - address);
            if (a >= address && a < address + length && at < bytes.size())
                masked[at] = true;
        }
    }
    QString out;
    for (int i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += masked[i] ? QStringLiteral("**")
                         : QStringLiteral("%1").arg(quint8(bytes.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace veltramo
