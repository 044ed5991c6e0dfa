/*
 * Bilingual constants for the option window: the captions of its fields and groups, then the fixed
 * entry lists that OptionItems hands to the drop-downs. Each LangList entry's position is the
 * value the matching field stores, so moving an entry changes the stored value it stands for.
 */
#pragma once

#include "shell/LangText.h"

// Captions and list texts of the optional-features window.
namespace veltramo::optxt {

inline constexpr LangText Title{"Function Setup", "功能设定"};
inline constexpr LangText SqlLevel{"Squelch Level", "静噪等级"};
inline constexpr LangText BatterySave{"Battery Save", "省电"};
inline constexpr LangText VoxLevel{"VOX Level", "声控等级"};
inline constexpr LangText TotTime{"Time Out Timer(TOT)[s]", "发射限时(TOT)[秒]"};
inline constexpr LangText TotWarnTime{"TOT Warnig Time[s]", "TOT预警时间[秒]"};
inline constexpr LangText Beep{"Beep", "按键提示音"};
inline constexpr LangText CallResponse{"Call Response", "来电提示"};
inline constexpr LangText WorkMode{"Work Mode", "工作模式"};
inline constexpr LangText Step{"Step", "步进"};
inline constexpr LangText SimKey{"Simulation Key", "模拟键"};
inline constexpr LangText VoicePrompt{"Voice Prompt", "语音提示"};
inline constexpr LangText Sq0{"SQ0", "SQ0"};
inline constexpr LangText Sq1{"SQ1", "SQ1"};
inline constexpr LangText Crystal{"", "晶振"};
inline constexpr LangText TailSelect{"Select Tail When No CTS/DCS Signal", "无亚音时尾音选择"};
inline constexpr LangText TotReKey{"TOT Warning Time(sec)", "TOT重发时间(秒)"};
inline constexpr LangText TotReset{"TOT Repress Key Time(sec)", "TOT复位时间(秒)"};
inline constexpr LangText Tbst{"TBST Frequency", "TBST频率"};
inline constexpr LangText SqlTailElim{"Eliminate Squelch Tail When No CTCSS/DCS Signaling", "无亚音信令时消除静噪尾音"};
inline constexpr LangText MicSens{"Mic Sensitivity", "话筒灵敏度"};
inline constexpr LangText ScramblerAct{"Scrambler Activation", "启用加密"};
inline constexpr LangText ScramblerBackup{"Scrambler Backup", "加密备份"};
inline constexpr LangText PttIdType{"PTT ID Type", "PTT ID类型"};
inline constexpr LangText PttId{"PTT ID", "PTT ID"};
inline constexpr LangText BeginOfTx{"Begin of TX", "发射开始码"};
inline constexpr LangText EndOfTx{"End of TX", "发射结束码"};
inline constexpr LangText VoxFunction{"VOX Function", "声控功能"};
inline constexpr LangText VoxDelay{"VOX Delay Time[s]", "声控延迟时间[秒]"};
inline constexpr LangText CancelOp{"Cancel Operation", "取消操作"};
inline constexpr LangText VoxProceedTone{"VOX Proceed Tone", "声控提示音"};
inline constexpr LangText VoxInhibitRx{"VOX Inhibit on Receive", "接收时禁止声控"};
inline constexpr LangText CloneMode{"Clone Mode", "克隆模式"};
inline constexpr LangText CallOn{"Radio", "对讲机"};
inline constexpr LangText BandExt{"Freqency Band Extension", "频段扩展"};
inline constexpr LangText PowerSelect{"Power Select", "功率选择"};
inline constexpr LangText VoxGroup{"VOX Setting", "声控设置"};
inline constexpr LangText ModeGroup{"Mode", "模式"};
inline constexpr LangText PttIdGroup{"PTT ID", "PTT ID"};

// Position 0 of the option lists that start with an off entry, added in OptionItems.
inline constexpr LangText Off{"Off", "关"};
// The first entry of the tail select list, ahead of the two tail frequencies.
inline constexpr LangText None{"None", "无"};
inline constexpr LangList<2> MicSensList{{{"Normal", "普通"}, {"High", "高"}}};
// Two entries only; OptionShowPosition shows any stored voice prompt above 1 as English.
inline constexpr LangList<2> VoicePromptList{{{"Close", "关闭"}, {"English", "英文"}}};
inline constexpr LangList<3> WorkModeList{
    {{"Channel", "信道"}, {"Channel + Frequency", "信道 + 频率"}, {"Frequency", "频率"}}};
inline constexpr LangList<4> SimKeyList{
    {{"Close", "关闭"}, {"Monitor", "监听"}, {"Monitor Momentary", "瞬时监听"}, {"Squelch Momentary", "瞬时静噪"}}};
// Position 0 selects DTMF and position 1 selects FleetSync as the PTT ID type.
inline constexpr LangList<2> PttIdTypeList{{{"DTMF", "DTMF"}, {"FleetSync", "FleetSync"}}};
// Positions 0, 1 and 2 are the modes PttIdBoxesEnabled takes: 0 enables only the Begin of TX box,
// 1 only End of TX, and 2 both. The DTMF window's PTT ID list is different and puts Off first.
inline constexpr LangList<3> PttIdList{{{"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "Both"}}};
// This is the full list. When the vibration flag is not 1, CallResponseOffered picks only
// positions 0, 2 and 3, so the shown list is Off, Chord1, Chord2, and a stored 4 or 5 shows Off.
inline constexpr LangList<6> CallResponseList{{{"Off", "关"},
                                               {"Vibration", "振动"},
                                               {"Chord1", "和弦1"},
                                               {"Chord2", "和弦2"},
                                               {"Vibration + Chord1", "振动 + 和弦1"},
                                               {"Vibration + Chord2", "振动 + 和弦2"}}};

} // namespace veltramo::optxt
