// A save that cannot complete leaves the old file whole and the document still modified.
#include "data/AtomicFile.h"
#include "data/Document.h"
#include "shell/ProgramState.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace veltramo;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file fails the content
// comparisons instead of stopping the test.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSaveFailure : public QObject {
    Q_OBJECT

private slots:
    // Every write to /dev/full fails for lack of space; it is handed over as the fourth argument,
    // so this save breaks after the old file exists. The last check makes sure the failure path
    // did not remove or rename the device.
    void fullDiskKeepsOldFile()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.dat"));
        QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'A')));
        QString error;
        QVERIFY(!writeFileAtomically(path, QByteArray(kImageSize, 'B'), &error, QStringLiteral("/dev/full")));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentOf(path), QByteArray(kImageSize, 'A'));
        QVERIFY(QFile::exists(QStringLiteral("/dev/full")));
    }

    void readOnlyFolderKeepsOldFile()
    {
        // The superuser ignores the folder's missing write permission, so the save could not be
        // made to fail.
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.dat"));
        QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'A')));
        // With only read and execute on the folder, no new file can be created in it.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = writeFileAtomically(path, QByteArray(kImageSize, 'B'));
        // Write permission is restored before any check, because a failing QVERIFY returns at once
        // and QTemporaryDir must still be able to delete the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(contentOf(path), QByteArray(kImageSize, 'A'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left behind
    }

    void failedSaveLeavesDocumentModified()
    {
        QTemporaryDir dir;
        ProgramState state;
        state.appDir = QStringLiteral(VELTRAMO_TEST_DATA_DIR);
        ResetToDefaults(state);
        const RadioImage savedBefore = state.saved;
        state.working.message.line1.write(QByteArrayLiteral("EDITED"));
        QVERIFY(!IsUnchanged(state));

        // The missing subfolder makes the save fail; afterwards the edit must still count as
        // unsaved, and the untitled name from ResetToDefaults must stay.
        QVERIFY(!saveDocumentAs(state, dir.filePath(QStringLiteral("missing/radio.dat"))));
        QVERIFY(!IsUnchanged(state));
        QVERIFY(state.saved == savedBefore);
        QVERIFY(state.untitled);
        QCOMPARE(state.documentPath, QStringLiteral("new.dat"));
    }

    void successfulSaveReplacesWholeFileAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.dat"));
        QVERIFY(writeFileAtomically(path, QByteArray(100, 'A')));
        // The file is limited to owner read and write before the replace, and the checks
        // afterwards show the new file kept that mode rather than gaining group or other read.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(writeFileAtomically(path, QByteArray(kImageSize, 'B')));
        QCOMPARE(contentOf(path), QByteArray(kImageSize, 'B'));
        const auto perms = QFile::permissions(path);
        QVERIFY(perms & QFileDevice::WriteOwner);
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // Only the target remains, so no temporary file is left next to it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
