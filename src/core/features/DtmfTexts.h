/*
 * Holds the captions of the DTMF window as English and Chinese pairs: the window and tab titles,
 * the field labels, the autodial grid headers and the entries of the drop-down lists.
 */
#pragma once

#include "shell/LangText.h"

namespace veltramo::dtmftxt {

inline constexpr LangText Title{"DTMF", "DTMF(双音多频)"};
inline constexpr LangText TabEncode{"Encode", "编码"};
inline constexpr LangText TabDecode{"Decode", "解码"};
inline constexpr LangText TabAutodial{"Autodial Memory", "自动拨号存储"};
inline constexpr LangText DtmfSpeed{"DTMF Speed[digit/s]", "DTMF速率[位/秒]"};
inline constexpr LangText FirstDigitTime{"First Digit Time[ms]", "首位时间[毫秒]"};
inline constexpr LangText FirstDigitDelay{"First Digit Delay[ms]", "首位延迟[毫秒]"};
inline constexpr LangText StarHashTone{"* and # Tone[ms]", "*和#音时间[毫秒]"};
inline constexpr LangText DCodeAssign{"D Code Assignment", "D码分配"};
inline constexpr LangText SideTone{"DTMF Side Tone", "DTMF侧音"};
inline constexpr LangText IdCode{"ID Code", "ID码"};
inline constexpr LangText GroupCode{"Group Code", "组码"};
inline constexpr LangText AutoResetTime{"Auto Reset Timer[s]", "自动复位时间[秒]"};
inline constexpr LangText CallAlert{"Call Alert", "呼叫提示"};
inline constexpr LangText Transpond{"Transpond", "应答"};
inline constexpr LangText ClearTranspond{"Clear to Transpond", "清除后应答"};
inline constexpr LangText Stun{"Stun", "遥毙"};
inline constexpr LangText StunCode{"Stun Code", "遥毙码"};
inline constexpr LangText StunType{"Stun Type", "遥毙类型"};
inline constexpr LangText PttId{"PTT ID", "PTT ID"};
inline constexpr LangText BotCode{"Begin of TX code", "发射开始码"};
inline constexpr LangText EotCode{"End of TX code", "发射结束码"};
inline constexpr LangText CallCode{"Call Code", "呼叫码"};
// Headers of the autodial grid. The code column reuses the autodial tab's caption.
inline constexpr LangText GridNo{"No.", "序号"};
inline constexpr LangText GridCode{"Autodial Memory", "自动拨号存储"};

// Single words and units shared by several labels and lists rather than tied to one field.
inline constexpr LangText Off{"Off", "关"};
inline constexpr LangText DCode{"D Code", "D码"};
inline constexpr LangText Seconds{"s", "秒"};
// Each list holds its entries in the order they appear. In the call alert and transpond lists,
// "Off" is the first entry.
inline constexpr LangList<3> CallAlertList{{{"Off", "关"}, {"Normal", "普通"}, {"Continuous", "连续"}}};
inline constexpr LangList<3> TranspondList{{{"Off", "关"}, {"Alert", "提示"}, {"ID Code", "ID码"}}};
// The stun type list has only two entries and no "Off".
inline constexpr LangList<2> StunTypeList{{{"TX Inhibit", "禁止发射"}, {"TX/RX Inhibit", "禁止收发"}}};

} // namespace veltramo::dtmftxt
