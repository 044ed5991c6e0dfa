/*
 * Bilingual captions of the FleetSync settings window and its fleet list grid. Each LangText holds
 * an English and a Chinese text, and other code calls such a constant with a language index to get
 * the string it shows.
 */
#pragma once

#include "shell/LangText.h"

namespace veltramo::fstxt {

inline constexpr LangText Title{"FleetSync", "FleetSync(队列同步)"};
inline constexpr LangText TabSettings{"FleetSync", "FleetSync"};
inline constexpr LangText TabList{"Fleet List", "队列列表"};
inline constexpr LangText OwnFleet{"Fleet(Own)", "本机队列"};
inline constexpr LangText OwnId{"ID(Own)", "本机ID"};
inline constexpr LangText BaudRate{"FleetSync Baud Rate[bps]", "FleetSync波特率[bps]"};
inline constexpr LangText TxDelay{"Data TX Modulation Delay Time[ms]", "数据发射调制延迟时间[毫秒]"};
inline constexpr LangText MsgTimer{"Message Mode Timer[s]", "短信模式时间[秒]"};
inline constexpr LangText SideTone{"PTT ID Side Tone", "PTT ID侧音"};
inline constexpr LangText GridNo{"No.", "序号"};
inline constexpr LangText GridFleet{"Fleet", "队列"};
inline constexpr LangText All{"All", "全部"};
inline constexpr LangText Off{"Off", "关"};

} // namespace veltramo::fstxt
