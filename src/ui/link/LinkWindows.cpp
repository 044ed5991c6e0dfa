#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerLinkWindows(WindowRegistry &) {}

} // namespace veltramo::ui
