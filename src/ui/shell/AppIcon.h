#pragma once

#include <QIcon>

namespace veltramo::ui {

// The program's icon with every size the build rendered into the resources.
QIcon applicationIcon();

} // namespace veltramo::ui
