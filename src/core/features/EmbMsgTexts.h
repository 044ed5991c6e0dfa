/*
 * Holds the caption of the embedded message window as an English and Chinese pair.
 */
#pragma once

#include "shell/LangText.h"

namespace veltramo::msgtxt {

inline constexpr LangText Title{"Embedded Message", "嵌入信息"};

} // namespace veltramo::msgtxt
