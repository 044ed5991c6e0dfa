#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerFeatureWindows(WindowRegistry &) {}

} // namespace veltramo::ui
