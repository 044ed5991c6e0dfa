#pragma once

#include "shell/LangText.h"

// Value texts of the channel fields, shared by the channel list, the channel editor, the batch
// editor and the conversions. Item order is the stored value.
namespace veltramo::txt {

inline constexpr LangList<2> TxPowerItems{{{"Low", "低"}, {"High", "高"}}};
inline constexpr LangList<2> ScanAddItems{{{"Add", "添加"}, {"Del", "删除"}}};
inline constexpr LangList<2> SpacingItems{{{"12.5K(Narrow)", "12.5K(窄带)"}, {"25K(Wide)", "25K(宽带)"}}};
inline constexpr LangList<3> OptSignalItems{{{"None", "无"}, {"DTMF", "DTMF"}, {"FleetSync", "FleetSync"}}};
inline constexpr LangList<4> PttIdItems{{{"Off", "关"}, {"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "Both"}}};
inline constexpr LangList<4> BusyLockItems{
    {{"Off", "关"}, {"Carrier", "载波"}, {"Repeater", "中继"}, {"Option Signalling", "可选信令"}}};
inline constexpr LangList<3> UnmuteNoDecodeItems{
    {{"Carrier", "载波"}, {"Carrier + Opt.Sig.", "载波 + 可选信令"}, {"Carrier or Opt.Sig", "载波或可选信令"}}};
inline constexpr LangList<3> UnmuteDecodeItems{
    {{"QT/DQT", "QT/DQT"}, {"QT/DQT + Opt.Sig.", "QT/DQT + 可选信令"}, {"QT/DQT or Opt.Sig", "QT/DQT或可选信令"}}};

} // namespace veltramo::txt

// Refusals of the row commands of the channel grid.
namespace veltramo::txt {
inline constexpr LangText RowNotInserted{"No row can be inserted.", "无法插入行。"};
inline constexpr LangText Channel100Used{"Channel 100 is in use; delete or move it first.",
                                         "信道100已被使用，请先删除或移动它。"};
inline constexpr LangText LastChannelKept{"The last channel cannot be deleted.", "不能删除最后一个信道。"};
} // namespace veltramo::txt
