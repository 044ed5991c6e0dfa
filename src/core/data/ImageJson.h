#pragma once

#include "data/RadioImage.h"

#include <QJsonObject>

namespace veltramo {

// Every field of the image by name, in file order, texts as their raw bytes read back and as
// stored (escaped); used by "veltramo-cli show --json" to diff two documents.
QJsonObject imageToJson(const RadioImage &image);

} // namespace veltramo
