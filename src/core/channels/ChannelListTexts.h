/*
 * English and Chinese captions of the channel list window: its title, eleven column headers in
 * column order, the editor button, and a marker that is the same in both languages.
 */
#pragma once

#include "shell/LangText.h"

// Captions of the channel list window.
namespace veltramo::txt::chlist {

// The text stops after an open bracket and a dash, so it is the start of a title rather than a
// whole one.
inline constexpr LangText Caption{"Channel Information[Channel -", "信道信息[信道 -"};
// Headers are in column order, and the LangList size must change with the number of entries.
inline constexpr LangList<11> Headers{{{"CH", "信道"},
                                       {"RX Frequency", "接收频率"},
                                       {"TX FreQuency", "发射频率"},
                                       {"CTCSS/DCS Decode", "CTCSS/DCS 解码"},
                                       {"CTCSS/DCS Encode", "CTCSS/DCS 编码"},
                                       {"TX Power", "发射功率"},
                                       {"Scan Add", "扫描添加"},
                                       {"Opt Signal", "可选信令"},
                                       {"PTT ID", "PTT ID"},
                                       {"Channel Spacing", "信道间隔"},
                                       {"More", "更多"}}};
inline constexpr LangText EditorButton{"Channel &Edit", "信道编辑(&E)"};
// A plain string with no translation, shown unchanged in both languages.
inline constexpr char MoreMark[] = ">>";

} // namespace veltramo::txt::chlist
