/*
 * Runs veltramo-cli from the build's bin folder as a child process, gives it the whole standard
 * input at once, and collects its exit code together with its output decoded as UTF-8.
 * cliEnvironment starts from the caller's environment, switches it to the C locale and drops the
 * program's own variables. Results therefore do not depend on the shell the tests were started
 * from.
 */
#include "CliProcess.h"

#include <QProcess>

QProcessEnvironment cliEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With LC_ALL and LANG both set to C, the program's output does not follow the caller's
    // locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // Folders and the password then come only from the command line that each test builds.
    for (const char *own : {"VELTRAMO_APP_DIR", "VELTRAMO_CONFIG_DIR", "VELTRAMO_PASSWORD"})
        env.remove(QLatin1String(own));
    return env;
}

CliRun runCli(const QStringList &args, const QProcessEnvironment &env, const QString &workingDir,
              const QByteArray &input)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(VELTRAMO_BIN_DIR "/veltramo-cli"), args);
    CliRun r;
    // If the program fails to start within 10 seconds, the result keeps exit code -1 and empty
    // output.
    if (!p.waitForStarted(10000))
        return r;
    p.write(input);
    // Closing the write channel gives the program end of input, so a command that reads standard
    // input does not wait for more.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        // After 60 seconds the program is killed and then waited for, so that no process is left
        // running; the exit code stays -1.
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash gives -2 instead of the exit code.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
