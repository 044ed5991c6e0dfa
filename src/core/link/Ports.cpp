/*
 * Lists serial ports through QSerialPortInfo as PortDescriptions, and derives from them the plain
 * name list, a one-line listing and the existence test. The start-up rule and SavePortSettings
 * store the chosen port and line settings through writeSetupKey. deviceGroup reads a device file's
 * group with stat and getgrgid on Unix, and is always empty elsewhere.
 */
#include "link/Ports.h"

#include "shell/Settings.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#endif

namespace veltramo {

namespace {

// Windows names a port bare, such as "COM3"; other systems give the device path, the form that
// portExists can also check on disk.
QString nameOf(const QSerialPortInfo &info)
{
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}

} // namespace

QList<PortDescription> describePorts()
{
    QList<PortDescription> out;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortDescription d;
        d.name = nameOf(info);
        d.description = info.description();
        d.manufacturer = info.manufacturer();
        if (info.hasVendorIdentifier())
            d.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            d.productId = info.productIdentifier();
        out << d;
    }
    return out;
}

QStringList EnumeratePorts()
{
    QStringList out;
    for (const PortDescription &d : describePorts())
        out << d.name;
    return out;
}

bool portExists(const QString &port, const QStringList &ports)
{
    if (port.isEmpty())
        return false;
    if (ports.contains(port))
        return true;
    // A name missing from the list passes only when it contains a slash and exists on disk, so a
    // typed pseudo-terminal path passes while an unknown bare name such as "COM9" fails.
    return port.contains(QLatin1Char('/')) && QFileInfo::exists(port);
}

QString portListing(const PortDescription &p)
{
    QString line = p.name;
    if (!p.description.isEmpty())
        line += QStringLiteral("  ") + p.description;
    if (!p.manufacturer.isEmpty())
        line += QStringLiteral("  (%1)").arg(p.manufacturer);
    // Both identifiers must be known; each prints as four lowercase hex digits, so 1027 and 24577
    // give "0403:6001".
    if (p.vendorId && p.productId)
        line += QStringLiteral("  %1:%2")
                    .arg(*p.vendorId, 4, 16, QLatin1Char('0'))
                    .arg(*p.productId, 4, 16, QLatin1Char('0'));
    return line;
}

bool applyStartupPortRule(ProgramState &state, const QStringList &ports)
{
    if (portExists(state.port, ports))
        return false;
    // The key is written back even when no port was found, so the stale name is not kept.
    state.port = ports.isEmpty() ? QString() : ports.first();
    writeSetupKey(state, QStringLiteral("comPort"), state.port);
    return true;
}

bool SavePortSettings(const ProgramState &state)
{
    bool ok = writeSetupKey(state, QStringLiteral("comPort"), state.port);
    // Putting `&& ok` after the call makes every key be written even when an earlier write failed;
    // the result is false if any write failed.
    ok = writeSetupKey(state, QStringLiteral("Handshaking"), QString::number(state.handshaking)) && ok;
    ok = writeSetupKey(state, QStringLiteral("StopBit"), QString::number(state.stopBits)) && ok;
    return ok;
}

QString deviceGroup(const QString &port)
{
#ifdef Q_OS_UNIX
    // A bare name such as "ttyUSB0" is looked up under /dev/.
    const QString path = port.contains(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // Joining a group that may not read and write the device would not help.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return {};
    if (const struct group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    // A group id with no entry in the group database is given as its number.
    return QString::number(st.st_gid);
#else
    Q_UNUSED(port);
    return {};
#endif
}

} // namespace veltramo
