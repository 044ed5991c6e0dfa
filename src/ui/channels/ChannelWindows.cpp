#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerChannelWindows(WindowRegistry &) {}

} // namespace veltramo::ui
