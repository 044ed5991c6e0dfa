#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace veltramo {

// Settings the programming link opens a port with: 9600 baud, no parity, 8 data bits always.
struct LineSettings {
    QString port;        // "COM3", "/dev/ttyUSB0", a pseudo-terminal path
    int handshaking = 0; // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    int stopBits = 1;    // 1 or 2
};

// A serial line as the protocol needs it. `received` is raised once at least `threshold` bytes are
// waiting (bytes that arrive in pieces are gathered first); `readAll` then takes everything waiting.
class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLine() override = default;

    virtual bool open(const LineSettings &settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool write(const QByteArray &bytes) = 0;
    // Discards everything waiting in both directions.
    virtual void flush() = 0;
    virtual void setThreshold(int bytes) = 0;
    virtual QByteArray readAll() = 0;
    // The system's reason for the last failure, for the command line's second line.
    virtual QString errorText() const = 0;
    // What kind of failure the last open was, so that callers can explain it.
    enum class Failure { None, NotFound, Permission, Locked, Other };
    virtual Failure failure() const { return Failure::None; }
    // The settings of the last open (or attempted open).
    virtual LineSettings settings() const { return {}; }

signals:
    void received();
    // The device went away under an open line (cable pulled, adapter reset). The line is closed
    // by then, so nothing polls a dead device.
    void broken();
};

} // namespace veltramo
