#pragma once

#include "shell/ProgramState.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace veltramo {

// A serial port as the system lists it.
struct PortDescription {
    QString name; // what the settings keep and the line opens: "/dev/ttyUSB0", "COM3"
    QString description;
    QString manufacturer;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

QList<PortDescription> describePorts();
// One line of a port list: "/dev/ttyUSB0  USB Serial  (maker)  0403:6001", as far as known.
QString portListing(const PortDescription &port);
// The port names found, in the system's order. Pseudo-terminals are never listed.
QStringList EnumeratePorts();
// True when `port` is among `ports`, or names an existing device path (a pseudo-terminal, a link).
bool portExists(const QString &port, const QStringList &ports);

// The start-up rule: a stored port that no longer exists is replaced by the first port found
// (empty when there is none) and written back. Returns true when the port was replaced.
bool applyStartupPortRule(ProgramState &state, const QStringList &ports);

// Writes "comPort", "Handshaking" and "StopBit"; the status bar is the caller's.
bool SavePortSettings(const ProgramState &state);

// The group that may read and write a device file, for explaining a permission failure: the group
// name, or empty when the device's group has no such right.
QString deviceGroup(const QString &port);

} // namespace veltramo
