#pragma once

#include "data/RadioImage.h"

#include <QJsonObject>

namespace veltramo {

// Every field of the image by name (the used slots of each list, in slot order), texts as their
// stored bytes with a NUL written \0 and a backslash \\; used by "veltramo-cli show --json" to diff
// two documents.
QJsonObject imageToJson(const RadioImage &image);

} // namespace veltramo
