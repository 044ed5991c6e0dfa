#pragma once

#include "link/SerialLine.h"

#include <functional>

namespace veltramo {

class MemoryLinePair;

// One end of an in-memory line. What one end writes arrives at the other end on the next turn of
// the event loop, as it would from a port, so the protocol never re-enters itself.
class MemoryLine : public SerialLine {
    Q_OBJECT
public:
    bool open(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray &bytes) override;
    void flush() override;
    void setThreshold(int bytes) override { m_threshold = qMax(1, bytes); }
    QByteArray readAll() override;
    QString errorText() const override { return m_errorText; }
    Failure failure() const override { return m_failure; }
    LineSettings settings() const override { return m_settings; }

    // Decides whether an open with these settings succeeds (all succeed when unset); a test
    // port list is built with it.
    std::function<bool(const LineSettings &)> openFilter;
    // Everything this end has written, one entry per write, for tests to inspect.
    QList<QByteArray> written;
    int openCount = 0;

private:
    friend class MemoryLinePair;
    explicit MemoryLine(QObject *parent) : SerialLine(parent) {}
    void deliver(const QByteArray &bytes);

    MemoryLine *m_peer = nullptr;
    bool m_open = false;
    int m_threshold = 1;
    QByteArray m_buffer;
    LineSettings m_settings;
    QString m_errorText;
    Failure m_failure = Failure::None;
};

// A program end and a radio end joined together. The radio end counts as open from the start.
class MemoryLinePair : public QObject {
    Q_OBJECT
public:
    explicit MemoryLinePair(QObject *parent = nullptr);
    MemoryLine &program() { return *m_program; }
    MemoryLine &radio() { return *m_radio; }

private:
    MemoryLine *m_program;
    MemoryLine *m_radio;
};

} // namespace veltramo
