#include "cli/Cli.h"

namespace veltramo::cli {

// Commands that talk to a radio.
QList<Command> linkCommands() { return {}; }

} // namespace veltramo::cli
