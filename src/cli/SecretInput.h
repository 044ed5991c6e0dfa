#pragma once

#include <QByteArray>

#include <optional>

namespace veltramo::cli {

// One line of standard input without its line end; nullopt when the input ends before a line.
// On a terminal `prompt` goes to standard error and the typed line is not echoed.
std::optional<QByteArray> readSecretLine(const char *prompt);

} // namespace veltramo::cli
