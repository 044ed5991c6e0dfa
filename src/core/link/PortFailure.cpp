/*
 * Builds a several-line explanation of why a serial port would not open. The first line is always
 * the port, or "(none)". A plain file ends the text at once, since none of the system's reasons or
 * remedies apply to it. Otherwise the text adds the line's own error text, then a remedy chosen by
 * the failure kind that SerialLine reports. The permission remedy asks deviceGroup whether joining
 * a group would help.
 */
#include "link/PortFailure.h"

#include "link/Ports.h"

#include <QFileInfo>
#include <QStringList>

namespace veltramo {

QString portFailureDetail(const QString &port, const SerialLine &line)
{
    QStringList lines;
    lines << QStringLiteral("Port: %1").arg(port.isEmpty() ? QStringLiteral("(none)") : port);
    // The system would only say "Inappropriate ioctl for device".
    if (QFileInfo(port).isFile()) {
        lines << QStringLiteral("%1 is a plain file, not a serial device.").arg(port);
        return lines.join(QLatin1Char('\n'));
    }
    if (!line.errorText().isEmpty())
        lines << line.errorText();
    switch (line.failure()) {
    case SerialLine::Failure::Locked:
        lines << QStringLiteral(
            "The port is in use by another program, which holds its lock; close that program first.");
        break;
    case SerialLine::Failure::Permission:
        // An empty group means the device's group lacks read or write rights, so only a change of
        // the device's permissions can help.
        if (const QString group = deviceGroup(port); !group.isEmpty())
            lines << QStringLiteral("The device belongs to the group \"%1\"; join it with: sudo usermod -aG %1 $USER "
                                    "(then log in again).")
                         .arg(group);
        else
            lines << QStringLiteral("Only the device's owner may use it: the device permissions must be changed "
                                    "(a udev rule).");
        break;
    case SerialLine::Failure::NotFound:
        lines << QStringLiteral("Check that the cable is plugged in; veltramo-cli ports lists the ports found.");
        break;
    default: break;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace veltramo
