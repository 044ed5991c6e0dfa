#pragma once

#include "link/SerialLine.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace veltramo {

// Wraps a line and logs every byte sent and received with a millisecond time stamp and direction,
// as a hex log a dealer can send to support. Password bytes (radio 0ABCh..0ABFh) are masked, also
// when a reply arrives in pieces (a stalled block whose tail comes after its header was logged) and
// in the bytes a flush discards, which are logged too. A log that cannot be written is given up
// with one `logFailed`; the line itself goes on.
class TraceLine : public SerialLine {
    Q_OBJECT
public:
    TraceLine(SerialLine &inner, QIODevice &log, QObject *parent = nullptr);

    bool open(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override { return m_inner.isOpen(); }
    bool write(const QByteArray &bytes) override;
    void flush() override;
    void setThreshold(int bytes) override { m_inner.setThreshold(bytes); }
    QByteArray readAll() override;
    QString errorText() const override { return m_inner.errorText(); }
    Failure failure() const override { return m_inner.failure(); }
    LineSettings settings() const override { return m_inner.settings(); }

    // The hex text of `stream` from `from` on, with every byte of a block that covers the password
    // shown as "**"; block headers before `from` count too.
    static QString maskedHex(const QByteArray &stream, qsizetype from = 0);

signals:
    void logFailed(const QString &reason);

private:
    void line(const QString &direction, const QString &text);
    void logReceived(const QByteArray &bytes, const QString &note = QString());

    SerialLine &m_inner;
    QIODevice &m_log;
    QElapsedTimer m_clock;
    bool m_logBroken = false;
    QByteArray m_receivedTail; // the last bytes received, long enough to hold a whole block
};

} // namespace veltramo
