#pragma once

#include <QStringList>

namespace veltramo {

// The items of the option window's drop-downs by field identifier (opt::...), in the current
// language; an item's position is the value it stores. Empty for fields that are not lists.
QStringList OptionItems(int identifier, int languageIndex);

// The DTMF window's drop-downs, in the order of the fields they store.
namespace dtmflist {
enum List { Speed, FirstTime, FirstDelay, StarHash, DCode, PttId, Group, AutoReset, Alert, Transpond, StunType, Count };
}
QStringList DtmfItems(int list, int languageIndex);

// "from", "from + step", ... up to "to".
QStringList numberItems(int from, int to, int step = 1);

} // namespace veltramo
