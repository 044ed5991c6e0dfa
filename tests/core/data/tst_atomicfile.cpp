#include "data/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace veltramo;

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void shortWriteKeepsOldFile();
};

// A write that the system cuts short (disk full; here a file size limit, which binds root too)
// must fail and leave the old file as it was.
void TestAtomicFile::shortWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    const QByteArray old(8535, 'o');
    QVERIFY(writeFileAtomically(path, old));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lower = saved;
    lower.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &lower), 0);
    const bool ok = writeFileAtomically(path, QByteArray(8535, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.dat"});
}

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
