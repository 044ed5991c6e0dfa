#pragma once

#include "link/SerialLine.h"

#include <QString>

namespace veltramo {

// Why `port` would not open on `line`, in words a technician can act on: the port, the system's
// reason and what to do about it, one fact a line. Shown beneath "Cannot Open Communication Port."
QString portFailureDetail(const QString &port, const SerialLine &line);

} // namespace veltramo
