/*
 * Checks how the program finds its installation data folder and how the app and config folders are
 * chosen. defaultFolder builds a small tree of folders and plain files under a scratch root for
 * each data row, then asks defaultAppDirFor about one folder in it.
 * optionBeatsEnvironmentBeatsDefault calls resolveFolders three times on the same ProgramState:
 * first with the environment variables unset, then with them set, then with explicit option
 * values. A scope guard puts both environment variables back afterwards, so later tests see them
 * unchanged.
 */
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltramo;

// Where the installation data is found: beside the executable in the build tree, under share/
// when installed, and what the command line and the environment override.
class TestAppFolder : public QObject {
    Q_OBJECT

private slots:
    // Each row lists folders and empty files to create under the scratch root, the executable
    // folder and the expected answer, all relative to that root. The first two rows show that a
    // "data" folder beside the executable wins even when share/veltramo also exists.
    void defaultFolder_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("folders"); // made below the scratch root
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("expected");

        QTest::newRow("build tree") << QStringList{"build/bin/data"} << QStringList{} << "build/bin"
                                    << "build/bin/data";
        QTest::newRow("build tree beside an installation")
            << QStringList{"usr/bin/data", "usr/share/veltramo"} << QStringList{} << "usr/bin" << "usr/bin/data";
        // With no usr/bin/data, the answer is share/veltramo under the executable folder's parent.
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/veltramo"} << QStringList{} << "usr/bin"
                                   << "usr/share/veltramo";
        // The prefix is not fixed: the share path is built from the executable folder's parent, so
        // opt/x/bin leads to opt/x/share/veltramo.
        QTest::newRow("installed under another prefix")
            << QStringList{"opt/x/bin", "opt/x/share/veltramo"} << QStringList{} << "opt/x/bin"
            << "opt/x/share/veltramo";
        // Only a directory named data counts; a plain file of that name falls through to the
        // installed place.
        QTest::newRow("a file named data is no folder")
            << QStringList{"usr/bin", "usr/share/veltramo"} << QStringList{"usr/bin/data"} << "usr/bin"
            << "usr/share/veltramo";
        // Nothing installed: the installed place is named, so that an error message points there.
        QTest::newRow("nothing") << QStringList{"usr/bin"} << QStringList{} << "usr/bin" << "usr/share/veltramo";
        // clang-format on
    }

    void defaultFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, executableDir);
        QFETCH(QString, expected);
        // The temporary root is removed when each row ends, so no row sees another row's tree.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &f : folders)
            QVERIFY(QDir(root.path()).mkpath(f));
        for (const QString &f : files) {
            // Opening for writing creates an empty file, and the QFile closes it when it goes out
            // of scope at the end of the loop body.
            QFile file(root.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both sides go through root.filePath, so the result must equal the expected absolute path
        // under the same root, text for text.
        QCOMPARE(defaultAppDirFor(root.filePath(executableDir)), root.filePath(expected));
    }

    void optionBeatsEnvironmentBeatsDefault()
    {
        QTemporaryDir dir;
        const QString fromEnv = dir.filePath(QStringLiteral("env"));
        const QString fromOption = dir.filePath(QStringLiteral("option"));
        // The current values are saved so that the guard below can restore them, however the
        // comparisons end.
        const QByteArray savedApp = qgetenv("VELTRAMO_APP_DIR");
        const QByteArray savedConfig = qgetenv("VELTRAMO_CONFIG_DIR");
        auto restore = qScopeGuard([&] {
            qputenv("VELTRAMO_APP_DIR", savedApp);
            qputenv("VELTRAMO_CONFIG_DIR", savedConfig);
        });

        // Unsetting both variables makes the first call fall back to the defaults.
        qunsetenv("VELTRAMO_APP_DIR");
        qunsetenv("VELTRAMO_CONFIG_DIR");
        ProgramState s;
        resolveFolders(s, {}, {});
        // The defaults are compared as absolute paths, so resolveFolders stores them in that form.
        QCOMPARE(s.appDir, QDir(defaultAppDir()).absolutePath());
        QCOMPARE(s.configDir, QDir(defaultConfigDir()).absolutePath());

        qputenv("VELTRAMO_APP_DIR", fromEnv.toLocal8Bit());
        qputenv("VELTRAMO_CONFIG_DIR", fromEnv.toLocal8Bit());
        // The same state is reused; the environment values must replace the defaults stored by the
        // previous call.
        resolveFolders(s, {}, {});
        QCOMPARE(s.appDir, fromEnv);
        QCOMPARE(s.configDir, fromEnv);

        // The environment variables are still set here, so this call shows that option values win
        // over them.
        resolveFolders(s, fromOption, fromOption);
        QCOMPARE(s.appDir, fromOption);
        QCOMPARE(s.configDir, fromOption);
    }
};

QTEST_GUILESS_MAIN(TestAppFolder)
#include "tst_appfolder.moc"
