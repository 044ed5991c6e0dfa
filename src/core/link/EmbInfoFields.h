#pragma once

#include "features/EmbInfo.h"
#include "shell/LangText.h"

#include <QList>
#include <QString>

namespace veltramo {

// The fields of the embedded information record as text, each with its caption, in the order a
// listing shows them. `key` is a stable name for machine-readable output.
struct EmbInfoField {
    const char *key;
    LangText caption;
    QString value;
};

QList<EmbInfoField> embInfoFields(const EmbInfoRec &rec, const CapabilityFlags &written);

} // namespace veltramo
