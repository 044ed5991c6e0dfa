#include "data/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltramo {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a plain file");
}

QString notRegular(const QString &path, mode_t mode)
{
    return QStringLiteral("%1 is %2, not a regular file").arg(QDir::toNativeSeparators(path), kindOf(mode));
}

// The file a path finally names once every symbolic link on its last component is followed; the
// file itself need not exist (a dangling link names the file a save creates).
QString followLinks(const QString &path, QString *error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray native = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (n < 0) {
            setError(error, systemError(errno));
            return {};
        }
        target.truncate(n);
        const QString next = QFile::decodeName(target);
        current = QDir::cleanPath(QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next);
    }
    setError(error, systemError(ELOOP));
    return {};
}
#endif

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

// Temporary files of earlier saves of the same target that were killed before their rename.
void removeLeftovers(const QString &folder, const QString &prefix, const QString &keep)
{
    const QDir dir(folder);
    const qsizetype length = prefix.size() + 6; // the six characters QTemporaryFile fills in
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() == length && name.startsWith(prefix) && dir.filePath(name) != keep)
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

PendingFile::PendingFile() = default;

PendingFile::~PendingFile()
{
    if (m_temporary && m_ownsTemporary) {
        m_temporary->close();
        QFile::remove(m_temporary->fileName());
    }
}

QString PendingFile::temporaryPrefix(const QString &fileName)
{
    return QStringLiteral(".") + fileName + QStringLiteral(".saving-");
}

namespace {

// The file a save of `path` replaces or creates, or empty with the reason it must not.
QString saveTarget(const QString &path, QString *error)
{
    auto refuse = [error](const QString &why) {
        setError(error, why);
        return QString();
    };
#ifdef Q_OS_UNIX
    const QString target = followLinks(path, error);
    if (target.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(target);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return refuse(notRegular(path, st.st_mode));
        // The rename would replace a file its owner protected against writing.
        if (::access(native.constData(), W_OK) != 0)
            return refuse(systemError(errno));
    } else if (errno != ENOENT) {
        return refuse(systemError(errno));
    }
#else
    const QString target = QFileInfo(path).absoluteFilePath();
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return refuse(QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path)));
    if (info.exists() && !info.isWritable())
        return refuse(QStringLiteral("access denied"));
#endif
    // The new file is made beside the target and renamed over it: its folder must take new files.
    const QFileInfo folder(QFileInfo(target).absolutePath());
    const QString shown = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return refuse(QStringLiteral("the folder %1 does not exist").arg(shown));
    if (!folder.isDir())
        return refuse(QStringLiteral("%1 is not a folder").arg(shown));
    if (!folder.isWritable())
        return refuse(QStringLiteral("the folder %1 is not writable").arg(shown));
    return target;
}

} // namespace

QString saveRefusal(const QString &path)
{
    QString why;
    return saveTarget(path, &why).isEmpty() ? why : QString();
}

bool PendingFile::prepare(const QString &path, const QByteArray &bytes, QString *error, const QString &temporaryPath)
{
    m_target = saveTarget(path, error);
    if (m_target.isEmpty())
        return false;
    // A replaced file keeps its permissions; a new one gets the usual ones.
    const QFileDevice::Permissions perms =
        QFileInfo::exists(m_target)
            ? QFile::permissions(m_target)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

    const QFileInfo target(m_target);
    if (temporaryPath.isEmpty()) {
        const QString prefix = target.absolutePath() + u'/' + temporaryPrefix(target.fileName());
        auto t = std::make_unique<QTemporaryFile>(prefix + QStringLiteral("XXXXXX"));
        t->setAutoRemove(false); // ours to remove, also when it is not a QTemporaryFile
        if (!t->open())
            return setError(error, t->errorString());
        m_temporary = std::move(t);
        m_ownsTemporary = true;
        removeLeftovers(target.absolutePath(), temporaryPrefix(target.fileName()), m_temporary->fileName());
    } else {
        m_temporary = std::make_unique<QFile>(temporaryPath);
        m_ownsTemporary = false;
        if (!m_temporary->open(QIODevice::WriteOnly))
            return setError(error, m_temporary->errorString());
    }

    if (m_temporary->write(bytes) != bytes.size() || !syncToDisk(*m_temporary))
        return setError(error, m_temporary->errorString().isEmpty() ? QStringLiteral("write failed")
                                                                    : m_temporary->errorString());
    m_temporary->setPermissions(perms);
    m_temporary->close();
    return true;
}

bool PendingFile::commit(QString *error)
{
    if (!m_temporary)
        return setError(error, QStringLiteral("nothing to save"));
    const QString written = m_temporary->fileName();
    // Only a regular file ever replaces the target (never a device a caller named as temporary).
    if (!QFileInfo(written).isFile() || QFileInfo(written).isSymLink())
        return setError(error, QStringLiteral("not a regular file: %1").arg(written));
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(m_target).constData()) != 0)
        return setError(error, systemError(errno));
    m_ownsTemporary = false; // it is the target now
    m_temporary.reset();
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, const QString &temporaryPath)
{
    PendingFile file;
    return file.prepare(path, bytes, error, temporaryPath) && file.commit(error);
}

bool readWholeFile(const QString &path, QByteArray *bytes, qint64 maxSize, QString *error)
{
#ifdef Q_OS_UNIX
    // Checked before the open, which could block on a FIFO or wake a device, and again on what
    // was opened, in case the name was swapped in between.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return setError(error, systemError(errno));
    if (!S_ISREG(st.st_mode))
        return setError(error, notRegular(path, st.st_mode));
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return setError(error, systemError(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return setError(error, notRegular(path, st.st_mode));
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return setError(error, f.errorString());
    }
#else
    if (!QFileInfo(path).isFile())
        return setError(error, QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path)));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return setError(error, f.errorString());
#endif
    *bytes = maxSize < 0 ? f.readAll() : f.read(maxSize);
    if (f.error() != QFileDevice::NoError)
        return setError(error, f.errorString());
    return true;
}

} // namespace veltramo
