/*
 * English and Chinese captions of the channel editor as compile-time constants: a window title,
 * three field labels, and two lists read by position, whose entry order must stay in step with the
 * editor's drop-downs and check boxes.
 */
#pragma once

#include "shell/LangText.h"

// Captions of the channel editor.
namespace veltramo::txt::chedit {

// Each LangText pairs an English text with a Chinese one; the title and the three labels are
// single texts, not lists.
inline constexpr LangText Caption{"Channel Edit", "信道编辑"};
inline constexpr LangText Channel{"Channel", "信道"};
inline constexpr LangText RxFrequency{"RX Frequency", "接收频率"};
inline constexpr LangText TxFrequency{"TX Frequency", "发射频率"};
// Labels of drop-downs 0..8 in order.
inline constexpr LangList<9> ComboLabels{{{"CTCSS/DCS Decode", "CTCSS/DCS 解码"},
                                          {"CTCSS/DCS Encode", "CTCSS/DCS 编码"},
                                          {"Option Signaling", "可选信令"},
                                          {"SP Unmute", "扬声器开启"},
                                          {"TX Power", "发射功率"},
                                          {"Channel Spacing", "信道间隔"},
                                          {"Busy Channel Lock-out", "忙信道锁定"},
                                          {"PTT ID", "PTT ID"},
                                          {"Autodial Memory", "自动拨号存储"}}};
// Check boxes 0..2.
inline constexpr LangList<3> CheckLabels{{{"Scan Add", "扫描添加"}, {"Reverse", "反向"}, {"Talk Around", "脱网"}}};

} // namespace veltramo::txt::chedit
