#pragma once

#include "data/RadioImage.h"

#include <QJsonObject>
#include <QStringList>

namespace veltramo {

// Every field of the image by name, every slot of each list (the ones behind the count too).
// Numbers as numbers, frequencies in Hz (null: none), tones as their code, texts as they read back;
// where writing that value back would not give the stored bytes, "<name>Raw" holds them in hex.
QJsonObject imageToJson(const RadioImage &image);

// What the entry rules of the windows depend on.
struct EntryRules {
    double lowMhz = 0;
    double highMhz = 0;
    bool extendable = false; // the band whose upper edge the band extension raises to 520 MHz
};

// Stores the fields `json` gives into `image` (fields it leaves out keep their values). A value
// equal to the read-back of its raw bytes is stored from those bytes; any other value by the field's
// rules. Returns one "path: reason" line per broken field; `image` is only meaningful when the list
// is empty. `force` lets values that break an entry rule through when the field can hold them.
QStringList imageFromJson(const QJsonObject &json, RadioImage &image, const EntryRules &rules, bool force);

} // namespace veltramo
