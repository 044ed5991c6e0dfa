#pragma once

#include <QByteArray>
#include <QString>

namespace veltramo {

// Writes a whole file through a temporary file beside it that replaces the target only once it
// is complete and flushed, so a failed write never leaves a half-written file and the old one
// survives. `temporaryPath` replaces the temporary file (tests point it at /dev/full).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         const QString &temporaryPath = QString());

// Reads a whole file of at most `maxSize` bytes; false on any error.
bool readWholeFile(const QString &path, QByteArray *bytes, qint64 maxSize, QString *error = nullptr);

} // namespace veltramo
