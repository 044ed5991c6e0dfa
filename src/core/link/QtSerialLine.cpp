#include "link/QtSerialLine.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#include <unistd.h>
#endif

namespace veltramo {

namespace {

QSerialPort::FlowControl flowOf(int handshaking)
{
    switch (handshaking) {
    case 1: return QSerialPort::SoftwareControl;
    case 2:
    case 3: // the port cannot do both at once; RTS/CTS is the one a cable relies on
        return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

// A name with a separator is a device path; anything else is a port name the system resolves.
QString deviceOf(const QString &port) { return port.contains(QLatin1Char('/')) ? port : QString(); }

} // namespace

QtSerialLine::QtSerialLine(QObject *parent) : SerialLine(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialLine::gather);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialLine::onError);
}

bool QtSerialLine::fail(Failure failure, const QString &text)
{
    m_failure = failure;
    m_errorText = text;
    return false;
}

QtSerialLine::~QtSerialLine() { close(); }

bool QtSerialLine::open(const LineSettings &settings)
{
    close();
    m_settings = settings;
    m_errorText.clear();
    m_failure = Failure::None;
    m_buffer.clear();

    const QString path = deviceOf(settings.port);
    if (!path.isEmpty()) {
        // Qt resolves a leading "/" itself; a relative path would be taken for a name under /dev.
        m_port.setPortName(QFileInfo(path).absoluteFilePath());
    } else {
        m_port.setPortName(settings.port);
    }
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(flowOf(settings.handshaking));

    if (settings.port.isEmpty() || !m_port.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e =
            settings.port.isEmpty() ? QSerialPort::DeviceNotFoundError : m_port.error();
        m_errorText = settings.port.isEmpty() ? QStringLiteral("No serial port given") : m_port.errorString();
        if (e == QSerialPort::DeviceNotFoundError) {
            m_failure = Failure::NotFound;
        } else if (e == QSerialPort::PermissionError) {
            m_failure = Failure::Permission;
#ifdef Q_OS_UNIX
            // The device itself is accessible: then another program holds its lock.
            const QByteArray dev = QFile::encodeName(m_port.portName().startsWith(QLatin1Char('/'))
                                                         ? m_port.portName()
                                                         : QStringLiteral("/dev/") + m_port.portName());
            if (::access(dev.constData(), R_OK | W_OK) == 0)
                m_failure = Failure::Locked;
#endif
        } else {
            m_failure = Failure::Other;
        }
        m_port.clearError();
        return false;
    }
#ifdef Q_OS_UNIX
    // Qt's lock file goes by the name and its exclusive mode does not bind the superuser; a lock
    // on the device itself holds whatever name a second program opens it under.
    if (::flock(int(m_port.handle()), LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        m_port.close();
        m_port.clearError();
        return fail(Failure::Locked, QString::fromLocal8Bit(std::strerror(why)));
    }
#endif

    // Programming cables draw their supply from DTR/RTS. A pseudo-terminal refuses both
    // ("Inappropriate ioctl for device"), which is no reason to fail.
    m_port.setDataTerminalReady(true);
    if (flowOf(settings.handshaking) != QSerialPort::HardwareControl)
        m_port.setRequestToSend(true);
    m_port.clearError();
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    return true;
}

void QtSerialLine::close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
    m_buffer.clear();
}

bool QtSerialLine::isOpen() const { return m_port.isOpen(); }

bool QtSerialLine::write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return false;
    const qint64 n = m_port.write(bytes);
    // Hand the bytes to the system now rather than on the next turn of the event loop.
    if (m_port.isOpen())
        m_port.flush();
    if (n != bytes.size()) {
        if (m_port.isOpen()) { // else onError() has kept the reason and closed the port
            m_errorText = m_port.errorString();
            m_port.clearError();
        }
        return false;
    }
    return true;
}

void QtSerialLine::flush()
{
    m_buffer.clear();
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::AllDirections);
        m_port.clearError();
    }
}

void QtSerialLine::setThreshold(int bytes) { m_threshold = qMax(1, bytes); }

QByteArray QtSerialLine::readAll()
{
    m_buffer += m_port.readAll();
    QByteArray out;
    out.swap(m_buffer);
    return out;
}

void QtSerialLine::onError(QSerialPort::SerialPortError error)
{
    // A read or write error on an open port means the device is gone or broken; its descriptor
    // would report ready for ever and keep the event loop spinning.
    if (!m_port.isOpen() ||
        (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError))
        return;
    m_errorText = m_port.errorString();
    m_failure = Failure::Other;
    close();
    emit broken();
}

void QtSerialLine::gather()
{
    m_buffer += m_port.readAll();
    if (m_buffer.size() >= m_threshold)
        emit received();
}

} // namespace veltramo
