// Paths a technician meets by accident: devices, FIFOs, folders and links where a file is expected,
// protected files, killed saves. Every node is made in a private folder, never in the system's /dev.
#include "channels/Codecs.h"
#include "data/AtomicFile.h"
#include "data/Document.h"
#include "shell/ProfileFile.h"
#include "testdata/TestData.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace veltramo;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t typeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Makes a node of `kind` at `path`; false (with the reason in `why`) when this system does not let us.
bool makeNode(const QString &kind, const QString &path, QString *why)
{
    const QByteArray p = QFile::encodeName(path);
    int rc = -1;
    if (kind == QLatin1String("fifo")) {
        rc = ::mkfifo(p.constData(), 0600);
    } else if (kind == QLatin1String("device")) {
        rc = ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)); // what a copy of the null device is
    } else if (kind == QLatin1String("folder")) {
        rc = ::mkdir(p.constData(), 0700);
    } else if (kind == QLatin1String("socket")) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        if (size_t(p.size()) >= sizeof a.sun_path) {
            *why = QStringLiteral("path too long for a socket");
            ::close(s);
            return false;
        }
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        rc = ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::close(s); // the node stays
    }
    if (rc != 0)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return rc == 0;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestHostilePaths : public QObject {
    Q_OBJECT
private slots:
    void nodeIsNeverReplacedNorRead_data();
    void nodeIsNeverReplacedNorRead();
    void everyReaderRefusesFifo_data();
    void everyReaderRefusesFifo();
    void linkIsFollowed();
    void danglingLinkCreatesItsTarget();
    void readOnlyTargetRefused();
    void unwritableCompanionFailsSave();
    void staleTemporaryFilesRemoved();
    void largeSettingsFileKeptWhole();
};

void TestHostilePaths::nodeIsNeverReplacedNorRead_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "a FIFO";
    QTest::newRow("device node") << "device" << "a device";
    QTest::newRow("folder") << "folder" << "a folder";
    QTest::newRow("socket") << "socket" << "a socket";
    // clang-format on
}

// Saving over a node must neither turn it into a regular file nor report success; reading one must
// be refused at once (a FIFO without a writer would otherwise block for ever).
void TestHostilePaths::nodeIsNeverReplacedNorRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("n"));
    QString why;
    if (!makeNode(kind, node, &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a %1 here: %2").arg(kind, why)));
    const mode_t before = typeOf(node);

    QString error;
    QVERIFY(!writeFileAtomically(node, QByteArray(kImageSize, 'A'), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(typeOf(node), before);
    QCOMPARE(filesIn(dir.path()), QStringList{"n"}); // no temporary file left behind

    // Also through a link, which a save follows.
    const QString link = dir.filePath(QStringLiteral("l.dat"));
    QVERIFY(QFile::link(node, link));
    QVERIFY(!writeFileAtomically(link, QByteArray(kImageSize, 'A'), &error));
    QCOMPARE(typeOf(node), before);
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));

    QElapsedTimer clock;
    clock.start();
    QByteArray bytes;
    error.clear();
    QVERIFY(!readWholeFile(node, &bytes, -1, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!readWholeFile(link, &bytes, -1, &error));
    QVERIFY(clock.elapsed() < 5000);
}

void TestHostilePaths::everyReaderRefusesFifo_data()
{
    // clang-format off
    QTest::addColumn<QString>("reader");
    QTest::newRow("data file") << "data";
    QTest::newRow("companion") << "ted";
    QTest::newRow("band template") << "template";
    QTest::newRow("code table") << "dectbl";
    QTest::newRow("settings") << "settings";
    QTest::newRow("test marker") << "marker";
    // clang-format on
}

// Each kind of file the program reads goes through the one reader: a FIFO in its place is refused
// without waiting for a writer (the test would hang here otherwise).
void TestHostilePaths::everyReaderRefusesFifo()
{
    QFETCH(QString, reader);
    QTemporaryDir dir;
    ProgramState state;
    state.appDir = dir.path();
    state.modelName = QStringLiteral("ZEPHA");
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Init")));

    QString fifo;
    if (reader == QLatin1String("template"))
        fifo = templatePath(state);
    else if (reader == QLatin1String("dectbl"))
        fifo = dir.filePath(QStringLiteral("dec.tbl"));
    else if (reader == QLatin1String("marker"))
        fifo = dir.filePath(QStringLiteral("TestData.ini"));
    else if (reader == QLatin1String("ted"))
        fifo = dir.filePath(QStringLiteral("radio.ted"));
    else
        fifo = dir.filePath(QStringLiteral("radio.dat"));
    QString why;
    QVERIFY2(makeNode(QStringLiteral("fifo"), fifo, &why), qPrintable(why));

    if (reader == QLatin1String("data")) {
        const Outcome read = ReadDataFile(state, fifo);
        QVERIFY(!read);
        QCOMPARE(read.notice().text, QStringLiteral("file error."));
        QVERIFY(read.notice().detail.contains(QLatin1String("FIFO")));
    } else if (reader == QLatin1String("ted")) {
        QVERIFY(!readTedFile(fifo).has_value());
    } else if (reader == QLatin1String("template")) {
        ResetToDefaults(state); // falls back to the built-in defaults
        QVERIFY(state.untitled);
    } else if (reader == QLatin1String("dectbl")) {
        QVERIFY(!LoadDcsTable(state));
        QVERIFY(state.dcsTable.isEmpty());
    } else if (reader == QLatin1String("marker")) {
        QVERIFY(!checkTestMarker(dir.path()));
    } else {
        QCOMPARE(ProfileFile::read(fifo, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("none")),
                 QStringLiteral("none"));
        QVERIFY(!ProfileFile::write(fifo, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("x")));
    }
    QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
}

// The data lands in the link's target, its temporary file beside the target; the link stays.
void TestHostilePaths::linkIsFollowed()
{
    QTemporaryDir shared, work;
    const QString real = shared.filePath(QStringLiteral("fleet.dat"));
    const QString link = work.filePath(QStringLiteral("fleet.dat"));
    QVERIFY(writeFileAtomically(real, QByteArray(kImageSize, 'A')));
    QVERIFY(QFile::link(real, link));

    QVERIFY(writeFileAtomically(link, QByteArray(kImageSize, 'B')));
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));
    QCOMPARE(QFile::symLinkTarget(link), real);
    QCOMPARE(contentOf(real), QByteArray(kImageSize, 'B'));
    QCOMPARE(filesIn(work.path()), QStringList{"fleet.dat"});
    QCOMPARE(filesIn(shared.path()), QStringList{"fleet.dat"});

    // A relative link, and a chain of two.
    const QString relative = work.filePath(QStringLiteral("rel.dat"));
    const QString chain = work.filePath(QStringLiteral("chain.dat"));
    QVERIFY(QFile::link(QDir(work.path()).relativeFilePath(real), relative));
    QVERIFY(QFile::link(QStringLiteral("rel.dat"), chain));
    QVERIFY(writeFileAtomically(chain, QByteArray(kImageSize, 'C')));
    QCOMPARE(typeOf(chain), mode_t(S_IFLNK));
    QCOMPARE(typeOf(relative), mode_t(S_IFLNK));
    QCOMPARE(contentOf(real), QByteArray(kImageSize, 'C'));
}

void TestHostilePaths::danglingLinkCreatesItsTarget()
{
    QTemporaryDir shared, work;
    const QString real = shared.filePath(QStringLiteral("new.dat"));
    const QString link = work.filePath(QStringLiteral("new.dat"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(writeFileAtomically(link, QByteArray(kImageSize, 'A')));
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));
    QCOMPARE(typeOf(real), mode_t(S_IFREG));
    QCOMPARE(contentOf(link), QByteArray(kImageSize, 'A'));

    // A link into a folder that does not exist fails without creating anything.
    const QString nowhere = work.filePath(QStringLiteral("nowhere.dat"));
    QVERIFY(QFile::link(shared.filePath(QStringLiteral("missing/x.dat")), nowhere));
    QString error;
    QVERIFY(!writeFileAtomically(nowhere, QByteArray(4, 'A'), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(typeOf(nowhere), mode_t(S_IFLNK));
}

void TestHostilePaths::readOnlyTargetRefused()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.dat"));
    QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'A')));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QString error;
    QVERIFY(!writeFileAtomically(path, QByteArray(kImageSize, 'B'), &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EACCES)));
    QCOMPARE(contentOf(path), QByteArray(kImageSize, 'A'));
    QCOMPARE(filesIn(dir.path()), QStringList{"locked.dat"});
}

// In test mode the companion belongs to the document: if it cannot be written, neither file
// changes and the document stays modified.
void TestHostilePaths::unwritableCompanionFailsSave()
{
    QTemporaryDir dir;
    ProgramState state;
    state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
    ResetToDefaults(state);
    state.testMode = true;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'A')));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("radio.ted"))); // refused even for the superuser

    state.testDataWorking[0] = 77;
    state.working.message.line1.write(QByteArrayLiteral("EDITED"));
    QVERIFY(!IsUnchanged(state));
    const Outcome saved = WriteDataFile(state, path);
    QVERIFY(!saved);
    QCOMPARE(saved.notice().text, QStringLiteral("file error."));
    QVERIFY2(saved.notice().detail.contains(QLatin1String("folder")), qPrintable(saved.notice().detail));
    QCOMPARE(contentOf(path), QByteArray(kImageSize, 'A'));
    QVERIFY(!IsUnchanged(state));
    QVERIFY(state.testDataSaved[0] != 77);
    QCOMPARE(filesIn(dir.path()), (QStringList{"radio.dat", "radio.ted"}));

    // With a writable companion both are saved.
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("radio.ted")));
    QVERIFY(WriteDataFile(state, path));
    QCOMPARE(readTedFile(dir.filePath(QStringLiteral("radio.ted"))).value()[0], 77);
    QVERIFY(IsUnchanged(state));
}

// A save killed before its rename leaves a temporary file; the next save of that target removes it,
// and nothing of other targets or of the user's.
void TestHostilePaths::staleTemporaryFilesRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    const QString prefix = PendingFile::temporaryPrefix(QStringLiteral("radio.dat"));
    const QStringList stale{prefix + "a1B2c3", prefix + "zzzzzz"};
    const QStringList kept{PendingFile::temporaryPrefix(QStringLiteral("other.dat")) + "a1B2c3", prefix + "notes.txt",
                           "radio.dat.bak"};
    for (const QString &name : stale + kept)
        QVERIFY(writeFileAtomically(dir.filePath(name), "x"));
    // Written by a save that was killed: the same pattern as a real temporary file.
    QVERIFY(QFile(dir.filePath(stale.first())).exists());

    QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'A')));
    QStringList expected = kept;
    expected << "radio.dat";
    expected.sort();
    QCOMPARE(filesIn(dir.path()), expected);
}

// A key written into a settings file of any size keeps everything after it.
void TestHostilePaths::largeSettingsFileKeptWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mysetup.ini"));
    QByteArray content = "[language]\r\ncomPort=/dev/ttyUSB0\r\n[padding]\r\n";
    for (int i = 0; content.size() < (3 << 19); ++i)
        content += "key" + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\r\n";
    content += "[tail]\r\nlast=kept\r\n";
    QVERIFY(writeFileAtomically(path, content));

    QCOMPARE(ProfileFile::read(path, QStringLiteral("tail"), QStringLiteral("last")), QStringLiteral("kept"));
    QVERIFY(ProfileFile::write(path, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("COM3")));
    QCOMPARE(ProfileFile::read(path, QStringLiteral("tail"), QStringLiteral("last")), QStringLiteral("kept"));
    QCOMPARE(ProfileFile::read(path, QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("COM3"));
    QCOMPARE(contentOf(path).size(), content.size() - qsizetype(strlen("/dev/ttyUSB0")) + 4);
}

QTEST_MAIN(TestHostilePaths)
#include "tst_hostilepaths.moc"
