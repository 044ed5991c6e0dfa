#pragma once

namespace veltramo::ui {

// Sizes in the program's rules are twips; at 96 dpi a pixel is 15 twips (Qt scales for high dpi).
constexpr int twips(int t) { return t / 15; }

} // namespace veltramo::ui
