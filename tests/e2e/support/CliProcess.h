#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// veltramo-cli run as a separate process, the way a script runs it.
struct CliRun {
    int exitCode = -1; // -1: did not finish in time, -2: crashed
    QString out;
    QString err;

    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// The caller's environment in the C locale, without the program's own variables (folders, password).
QProcessEnvironment cliEnvironment();

// Runs veltramo-cli with `args`; `input` is its whole standard input.
CliRun runCli(const QStringList &args, const QProcessEnvironment &env = cliEnvironment(),
              const QString &workingDir = QString(), const QByteArray &input = QByteArray());
