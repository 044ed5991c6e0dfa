#pragma once

#include "shell/ProgramState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace veltramo::cli {

// Exit status of every command: 0 done, 1 failed (message on stderr), 2 usage error.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

struct Context {
    ProgramState &state;
    QTextStream &out;
    QTextStream &err;
};

struct Command {
    QString name;
    QString usage; // the arguments after the command name
    QString summary;
    int (*run)(Context &, const QStringList &args);
};

QList<Command> documentCommands();
QList<Command> linkCommands();

// Prints "usage: veltramo-cli NAME USAGE" and returns Usage.
int usageError(Context &ctx, const QString &name);
// Writes the program's own message to stderr and returns Failed.
int fail(Context &ctx, const QString &message, const QString &reason = QString());

// Pulls "--name VALUE" out of args; returns false (and leaves args) when the value is missing.
bool takeOption(QStringList &args, const QString &name, QString *value, bool *missingValue);
bool takeFlag(QStringList &args, const QString &name);

} // namespace veltramo::cli
