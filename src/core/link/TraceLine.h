#pragma once

#include "link/SerialLine.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace veltramo {

// Wraps a line and logs every byte sent and received with a millisecond time stamp and direction,
// as a hex log a dealer can send to support. Password bytes (radio 0ABCh..0ABFh) are masked.
class TraceLine : public SerialLine {
    Q_OBJECT
public:
    TraceLine(SerialLine &inner, QIODevice &log, QObject *parent = nullptr);

    bool open(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override { return m_inner.isOpen(); }
    bool write(const QByteArray &bytes) override;
    void flush() override { m_inner.flush(); }
    void setThreshold(int bytes) override { m_inner.setThreshold(bytes); }
    QByteArray readAll() override;
    QString errorText() const override { return m_inner.errorText(); }
    Failure failure() const override { return m_inner.failure(); }
    LineSettings settings() const override { return m_inner.settings(); }

    // The hex text of `bytes` with every byte of a block that covers the password shown as "**".
    static QString maskedHex(const QByteArray &bytes);

private:
    void line(const QString &direction, const QString &text);

    SerialLine &m_inner;
    QIODevice &m_log;
    QElapsedTimer m_clock;
};

} // namespace veltramo
