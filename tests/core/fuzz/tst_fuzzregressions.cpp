// Inputs that the fuzzers once found troublesome, kept so the faults stay fixed.
#include "data/Document.h"
#include "shell/ProgramState.h"

#include <QDir>
#include <QtTest>

using namespace veltramo;

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void openedDataFilesAreUnmodified_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(VELTRAMO_SOURCE_DIR "/tests/core/fuzz"));
        for (const QString &name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
        // clang-format on
    }

    // A file just opened counts as unmodified and serialises back to the bytes read, even when
    // its presets are not numbers.
    void openedDataFilesAreUnmodified()
    {
        QFETCH(QString, path);
        ProgramState state;
        QVERIFY(openDocument(state, path));
        QVERIFY(IsUnchanged(state));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(serialize(state.working), f.read(kImageSize));
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
