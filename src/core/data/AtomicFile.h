#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace veltramo {

// A whole file written to a temporary file beside its target, which replaces the target only once
// it is complete and flushed: a failed or killed save never leaves a half-written file, and the old
// one survives. Only a regular file is ever replaced (a device, FIFO, socket or folder of that name
// is refused); a symbolic link is followed, so the data lands in its target and the link stays.
// prepare() and commit() are separate so that two files (a document and its companion) can both be
// written before either replaces its target.
class PendingFile {
public:
    PendingFile();
    ~PendingFile(); // removes the temporary file unless it was committed
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // `temporaryPath` replaces the temporary file (tests point it at /dev/full).
    bool prepare(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                 const QString &temporaryPath = QString());
    bool commit(QString *error = nullptr);

    // The prefix of every temporary file a save of `fileName` creates in the target's folder.
    static QString temporaryPrefix(const QString &fileName);

private:
    QString m_target;
    std::unique_ptr<QFile> m_temporary;
    bool m_ownsTemporary = false;
};

// Why a save to `path` would be refused, found before anything is written (a command checks it
// before it reads a radio); empty when the save can go ahead.
QString saveRefusal(const QString &path);

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         const QString &temporaryPath = QString());

// Reads a regular file, all of it or its first `maxSize` bytes; false on any error. Anything else
// (a FIFO, a device, a folder) is refused before it is read, so that nothing can block on it.
bool readWholeFile(const QString &path, QByteArray *bytes, qint64 maxSize = -1, QString *error = nullptr);

} // namespace veltramo
