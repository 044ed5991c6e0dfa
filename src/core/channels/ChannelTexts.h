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
