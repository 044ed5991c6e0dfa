#include "link/TraceLine.h"

#include "link/MemoryMap.h"

namespace veltramo {

namespace {
constexpr qsizetype kLongestBlock = 4 + 255; // header and the largest length byte
}

TraceLine::TraceLine(SerialLine &inner, QIODevice &log, QObject *parent)
    : SerialLine(parent), m_inner(inner), m_log(log)
{
    m_clock.start();
    connect(&m_inner, &SerialLine::received, this, &SerialLine::received);
    connect(&m_inner, &SerialLine::broken, this, &SerialLine::broken);
}

void TraceLine::line(const QString &direction, const QString &text)
{
    if (m_logBroken)
        return;
    const QByteArray entry = QStringLiteral("%1 ms %2 %3\n").arg(m_clock.elapsed(), 8).arg(direction, text).toUtf8();
    if (m_log.write(entry) == entry.size())
        return;
    m_logBroken = true;
    emit logFailed(m_log.errorString());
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

void TraceLine::flush()
{
    // What the flush throws away may be the late tail of a block: logged, and masked like any reply.
    logReceived(m_inner.readAll(), QStringLiteral(" (discarded)"));
    m_inner.flush();
}

QByteArray TraceLine::readAll()
{
    const QByteArray bytes = m_inner.readAll();
    logReceived(bytes);
    return bytes;
}

void TraceLine::logReceived(const QByteArray &bytes, const QString &note)
{
    if (bytes.isEmpty())
        return;
    // Masked in the light of what came before, since a block's header may have come in an earlier piece.
    const QByteArray stream = m_receivedTail + bytes;
    line(QStringLiteral("<<"), maskedHex(stream, m_receivedTail.size()) + note);
    m_receivedTail = stream.right(kLongestBlock);
}

QString TraceLine::maskedHex(const QByteArray &stream, qsizetype from)
{
    QList<bool> masked(stream.size(), false);
    // Any block header whose range covers the password hides the password bytes behind it.
    for (qsizetype i = 0; i + 4 <= stream.size(); ++i) {
        if (stream.at(i) != 'W')
            continue;
        const int address = quint8(stream.at(i + 1)) << 8 | quint8(stream.at(i + 2));
        const int length = quint8(stream.at(i + 3));
        for (int a = radioaddr::kPassword; a < radioaddr::kPassword + radioaddr::kPasswordLength; ++a) {
            const qsizetype at = i + 4 + (a - address);
            if (a >= address && a < address + length && at < stream.size())
                masked[at] = true;
        }
    }
    QString out;
    for (qsizetype i = from; i < stream.size(); ++i) {
        if (i > from)
            out += QLatin1Char(' ');
        out += masked[i] ? QStringLiteral("**")
                         : QStringLiteral("%1").arg(quint8(stream.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace veltramo
