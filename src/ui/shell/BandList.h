#pragma once

#include "data/Bands.h"

#include <QComboBox>

namespace veltramo::ui {

// The band texts as list items, each carrying its band code.
inline void addBandItems(QComboBox *combo)
{
    const QStringList texts = bandTexts();
    for (int code = 0; code < texts.size(); ++code)
        combo->addItem(texts[code], code);
}

} // namespace veltramo::ui
