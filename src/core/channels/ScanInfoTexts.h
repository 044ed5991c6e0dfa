#pragma once

#include "shell/LangText.h"

// Captions and item texts of the scan information window.
namespace veltramo::txt::scan {

inline constexpr LangText Caption{"Scan Information", "扫描信息"};
// Labels of drop-downs 0..6: the fields of the scan record in order.
inline constexpr LangList<7> Labels{{{"Priority", "优先"},
                                     {"Priority Channel", "优先信道"},
                                     {"Look Back Time A[s]", "回看时间A[秒]"},
                                     {"Look Back Time B[s]", "回看时间B[秒]"},
                                     {"Revert Channel", "回复信道"},
                                     {"Dropout Delay Time[s]", "掉线延迟时间[秒]"},
                                     {"TX Dwell Time[s]", "发射驻留时间[秒]"}}};
inline constexpr LangList<3> PriorityItems{{{"None", "无"}, {"Fixd", "固定"}, {"Selected", "选定"}}};
// Revert channel texts by stored value 0..3.
inline constexpr LangList<4> RevertItems{{{"Selected", "选定"},
                                          {"Selected+Talk Back", "选定+回讲"},
                                          {"Priority", "优先"},
                                          {"Priority+Talk Back", "优先+回讲"}}};

} // namespace veltramo::txt::scan
