/*
 * Implements the serial line on a QSerialPort. Opening applies the settings, and on Unix it also
 * takes an exclusive lock on the device. Arriving bytes are gathered in a buffer until the
 * threshold is reached. A read, write or resource error on an open port closes it and raises
 * broken.
 */
#pragma once

#include "link/SerialLine.h"

#include <QSerialPort>

namespace veltramo {

// The serial line on a real port (or a pseudo-terminal), opened by name or by path.
class QtSerialLine : public SerialLine {
    Q_OBJECT
public:
    explicit QtSerialLine(QObject *parent = nullptr);
    ~QtSerialLine() override;

    bool open(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;
    void flush() override;
    void setThreshold(int bytes) override;
    QByteArray readAll() override;
    QString errorText() const override { return m_errorText; }
    Failure failure() const override { return m_failure; }
    LineSettings settings() const override { return m_settings; }

private:
    void gather();
    void onError(QSerialPort::SerialPortError error);
    bool fail(Failure failure, const QString &text);

    QSerialPort m_port;
    LineSettings m_settings;
    QByteArray m_buffer;
    // Never below 1. Once the buffer holds at least this many bytes, received is raised.
    int m_threshold = 1;
    QString m_errorText;
    Failure m_failure = Failure::None;
};

} // namespace veltramo
