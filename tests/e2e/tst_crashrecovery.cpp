// The desktop program killed in the middle of editing: the next start offers the edit back.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(VELTRAMO_BIN_DIR "/veltramo");

QProcess *startProgram(QObject *owner, const QString &configDir, const QString &hook)
{
    auto *p = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the desktop program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The hook string is passed on as is; the test then reads its effects from the program's
    // standard output and standard error.
    env.insert(QStringLiteral("VELTRAMO_TEST_HOOK"), hook);
    // Removing the variable means an inherited value can't reach the program, so the settings
    // folder comes only from --config-dir.
    env.remove(QStringLiteral("VELTRAMO_CONFIG_DIR"));
    p->setProcessEnvironment(env);
    p->start(kProgram, {QStringLiteral("--config-dir"), configDir});
    return p;
}

// What the program printed up to its "ready" line.
QString waitReady(QProcess *p)
{
    QElapsedTimer clock;
    clock.start();
    QString out;
    // The loop stops on the ready line, after 20 seconds, or when the program has ended, so a
    // program that never gets ready can't hang the test; the caller then fails on the missing
    // text.
    while (!out.contains(QLatin1String("ready\n")) && clock.elapsed() < 20000 && p->state() != QProcess::NotRunning) {
        // Each wait lasts at most 200 ms, so all three conditions are checked often.
        p->waitForReadyRead(200);
        out += QString::fromUtf8(p->readAllStandardOutput());
    }
    return out;
}

void killHard(QProcess *p)
{
    p->kill(); // SIGKILL: nothing of the program's own exit runs
    p->waitForFinished(5000);
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT

private slots:
    void killedEditComesBack()
    {
        if (!QFile::exists(kProgram))
            QSKIP("the desktop program is not built");
        QTemporaryDir dir;
        const QString config = dir.path();
        QDir(config).mkpath(QStringLiteral("language"));
        QFile setup(QDir(config).filePath(QStringLiteral("language/mysetup.ini")));
        QVERIFY(setup.open(QIODevice::WriteOnly));
        // The settings file is written before the first start, so the program finds an existing
        // setup that already has a port.
        setup.write("[language]\nIsFirstRun=0\ncomPort=/dev/"
                    "null\nHandshaking=0\nStopBit=1\n");
        setup.close();
        // The test expects the kept copy of the edit at this path inside the settings folder.
        const QString copy = QDir(config).filePath(QStringLiteral("recovery.vrc"));

        QProcess *first = startProgram(this, config, QStringLiteral("answer;edit=6,1,446.125;report=5"));
        const QString edited = waitReady(first);
        QVERIFY2(edited.contains(QLatin1String("channel 5: 446.125000")), qPrintable(edited));
        QVERIFY(edited.contains(QLatin1String("modified: 1")));
        // The copy is there within five seconds of the change.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        killHard(first);
        // CrashExit confirms the kill, so the copy can only have been written before the program
        // ended.
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);

        QProcess *second = startProgram(this, config, QStringLiteral("answer;report=5"));
        const QString restored = waitReady(second);
        // The question goes to standard error; reading it after waitReady catches whatever was
        // printed up to the ready line.
        const QString asked = QString::fromUtf8(second->readAllStandardError());
        QVERIFY2(asked.contains(QLatin1String("question: Unsaved changes from ")), qPrintable(asked));
        QVERIFY(asked.contains(QLatin1String(" were kept. Restore them?")));
        QVERIFY2(restored.contains(QLatin1String("channel 5: 446.125000")), qPrintable(restored));
        QVERIFY(restored.contains(QLatin1String("modified: 1")));
        // The restored edit keeps the name new.dat and the modified mark, just as the first run
        // left it.
        QVERIFY(restored.contains(QLatin1String("[File Name:new.dat]")));
        killHard(second);
    }
};

QTEST_MAIN(TestCrashRecovery)
#include "tst_crashrecovery.moc"
