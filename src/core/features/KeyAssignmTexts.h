/*
 * Bilingual texts of the key setting window: its title and the seven key functions, whose
 * positions are the stored values. KeyFunctionPosition shows values outside 0 to 6 as the first
 * entry, None.
 */
#pragma once

#include "shell/LangText.h"

namespace veltramo::keytxt {

inline constexpr LangText Title{"Key Setting", "键设置"};
inline constexpr LangList<7> Functions{{{"None", "无"},
                                        {"Monitor", "监听"},
                                        {"Squelch Off", "静噪关"},
                                        {"High And Low Power Inquire", "高低功率查询"},
                                        {"Talk Around", "脱网"},
                                        {"Battery Power Inquire", "电池电量查询"},
                                        {"Nuisance Channel Temporary Delete", "干扰信道临时删除"}}};

} // namespace veltramo::keytxt
