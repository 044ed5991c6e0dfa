#pragma once

#include "data/RadioImage.h"

#include <QString>

namespace veltramo {

// Stores the code typed for autodial memory `memoryNo` (1..9). Entries stay in creation order:
// an unknown memory appends an entry (even with an empty code), an empty text deletes the memory's
// entry and moves the later entries up, any other text replaces its code. Codes are kept as
// DTMF code text with a NUL when shorter than 16.
void SetAutodial(RadioImage &image, int memoryNo, const QString &text);

} // namespace veltramo
