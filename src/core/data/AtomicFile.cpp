#include "data/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace veltramo {

namespace {

bool syncToDisk(QFile &f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_UNIX
    // /dev/full and pipes cannot be synced; what matters is that every byte was accepted.
    if (::fsync(f.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return false;
#endif
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, const QString &temporaryPath)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    const QFileInfo target(path);
    std::unique_ptr<QFile> tmp;
    if (temporaryPath.isEmpty()) {
        auto t = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                                  + QStringLiteral(".XXXXXX"));
        t->setAutoRemove(true);
        if (!t->open())
            return fail(t->errorString());
        tmp = std::move(t);
    } else {
        tmp = std::make_unique<QFile>(temporaryPath);
        if (!tmp->open(QIODevice::WriteOnly))
            return fail(tmp->errorString());
    }

    if (tmp->write(bytes) != bytes.size() || !syncToDisk(*tmp))
        return fail(tmp->errorString().isEmpty() ? QStringLiteral("write failed") : tmp->errorString());

    // A new file gets the usual permissions; a replaced one keeps its own.
    const QFileDevice::Permissions perms = target.exists()
        ? QFile::permissions(path)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    tmp->setPermissions(perms);
    const QString written = tmp->fileName();
    tmp->close();
    // Only a regular file ever replaces the target (never a device a caller named).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(QFile::encodeName(written).toStdString(), ec))
        return fail(QStringLiteral("not a regular file: %1").arg(written));
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (auto *t = dynamic_cast<QTemporaryFile *>(tmp.get()))
        t->setAutoRemove(false); // it is the target now
    return true;
}

bool readWholeFile(const QString &path, QByteArray *bytes, qint64 maxSize, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    *bytes = f.read(maxSize);
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace veltramo
