#pragma once

#include "cli/CommandLine.h"
#include "shell/ProgramState.h"

#include <QList>
#include <QString>
#include <QTextStream>

namespace veltramo::cli {

// Exit status of every command: 0 done, 1 failed (message on stderr), 2 usage error.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

struct Context {
    ProgramState &state;
    QTextStream &out;
    QTextStream &err;
};

QList<Command> documentCommands();
QList<Command> channelCsvCommands();
QList<Command> linkCommands();
QList<Command> reportCommands();

// A usage error found by the command itself (what the declaration cannot say, e.g. no port at all):
// writes it with the command's usage line and returns Usage.
int usageError(Context &ctx, const Invocation &invocation, const QString &what);
// The one way a notice reaches the terminal: results to stdout, everything else to stderr, the
// detail on the lines beneath the message.
void tell(Context &ctx, const Notice &notice);
// Tells a failure and returns Failed.
int fail(Context &ctx, const Notice &notice);

} // namespace veltramo::cli
