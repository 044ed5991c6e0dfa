/*
 * Bilingual captions for the main window's menus, the channel menu, undo step names and the
 * shell's own dialogs. Each LangText pairs an English text with a Chinese one, and RunState::text
 * picks one of them by the current language index. An ampersand marks the keyboard mnemonic: in
 * English it sits inside the word, and in Chinese it mostly follows the caption in parentheses.
 * Placeholders such as %1 and %2 are filled in by the caller, and each translation may place them
 * in its own order.
 */
#pragma once

#include "shell/LangText.h"

// Captions of the main window and of the shell's own dialogs (model, language, port, first run,
// about, help). Shared messages are in shell/Texts.h.
namespace veltramo::shelltxt {

// Menu bar.
inline constexpr LangText File{"&File", "文件&F"};
// File menu: within the English texts, each of its items carries a different mnemonic letter.
inline constexpr LangText New{"&New", "新建(&N)"};
inline constexpr LangText Open{"&Open", "打开(&O)"};
inline constexpr LangText Save{"&Save", "保存(&S)"};
inline constexpr LangText SaveAs{"Save &As", "另存为(&A)"};
inline constexpr LangText Print{"&Print", "打印(&P)"};
inline constexpr LangText Exit{"E&xit", "退出(&X)"};
inline constexpr LangText ImportChannels{"&Import Channels...", "导入信道(&I)..."};
inline constexpr LangText ExportChannels{"&Export Channels...", "导出信道(&E)..."};
// Model menu and its one item.
inline constexpr LangText Model{"&Model", "机型(&M)"};
inline constexpr LangText ModelInformation{"&Model Information", "机型信息(&M)"};
// Edit menu, which opens the editing windows.
inline constexpr LangText Edit{"&Edit", "编辑(E)"};
inline constexpr LangText ChannelInformation{"&Channel Information", "信道信息(&C)"};
inline constexpr LangText FunctionSetup{"&Function Setup", "功能设定(&O)"};
inline constexpr LangText KeySetting{"&Key Setting", "键设置(&K)"};
inline constexpr LangText ScanInformation{"&Scan Information", "扫描信息(&S)"};
inline constexpr LangText Dtmf{"&DTMF", "DTMF(双音多频)(&D)"};
inline constexpr LangText FleetSync{"&Fleet Sync", "Fleet Sync(队列同步)(&F)"};
inline constexpr LangText TestFrequency{"&Test FreQuence", "测试频率(&T)"};
inline constexpr LangText EmbeddedMessage{"Embedded &Message", "嵌入信息(&M)"};
inline constexpr LangText LocalMessage{"&Local Message", "本机信息(&L)"};
inline constexpr LangText TestDataInformation{"Test Data &Information", "测试数据(&I)"};
inline constexpr LangText BatchChannelEdit{"&Batch ChannelEdit", "批信道编辑(&B)"};
// Program menu: the seven English captions each use a different mnemonic letter.
inline constexpr LangText Program{"&Program", "编程(&P)"};
inline constexpr LangText ReadFromRadio{"&Read from Radio", "从对讲机读取数据(&R)"};
inline constexpr LangText WriteToRadio{"&Write to Radio", "向对讲机写入数据(&W)"};
inline constexpr LangText TestMode{"&Test Mode", "测试模式(&T)"};
inline constexpr LangText WriteGroup{"Write to &Group of Radios", "成批向对讲机写入数据(&G)"};
inline constexpr LangText PassWord{"&PassWord", "密码(&P)"};
inline constexpr LangText VerifyAfterWrite{"&Verify after Write", "写入后校验(&V)"};
inline constexpr LangText ProgrammingLog{"Programming &Log", "编程记录(&L)"};
// Tools menu for reading and setting radio information.
inline constexpr LangText Tools{"&Tools", "工具(&T)"};
inline constexpr LangText RadioInformation{"&Radio Information", "对讲机信息(&R)"};
inline constexpr LangText SetRadioInformation{"&Set Radio Information", "设置对讲机信息(&S)"};
// Setting menu for the port and the language.
inline constexpr LangText Setting{"&Setting", "设置(&S)"};
inline constexpr LangText SetCom{"Set &COM", "串口设置(&C)"};
inline constexpr LangText SetLanguage{"Set &Language", "语言设置(&L)"};
// View menu: its three items toggle parts of the main window.
inline constexpr LangText View{"&View", "视图(&V)"};
inline constexpr LangText TreeView{"Tree &View", "树视图(&V)"};
inline constexpr LangText Toolbar{"&Toolbar", "工具栏(&T)"};
inline constexpr LangText StatusBar{"&Status Bar", "状态栏(&S)"};
// Window menu: arrangement of the child windows, each with its own mnemonic letter.
inline constexpr LangText Window{"&Window", "窗口(&W)"};
inline constexpr LangText Cascade{"&Cascade", "层叠(&C)"};
inline constexpr LangText TileHorizontally{"Tile Windows &Horizontally", "横向平铺窗口(&H)"};
inline constexpr LangText TileVertically{"Tile Windows &Vertically", "纵向平铺窗口(&V)"};
inline constexpr LangText ArrangeIcons{"&Arrange Icons", "排列图标(&A)"};
inline constexpr LangText CloseAllWindows{"Close All &Windows", "关闭所有窗口(&W)"};
// Help menu.
inline constexpr LangText Help{"&Help", "帮助(&H)"};
inline constexpr LangText HelpTopics{"&Help topics", "帮助主题(&H)"};
inline constexpr LangText About{"&About VELTRAMO", "关于 VELTRAMO(&A)"};

// The channel-editing menu and the grid's context menu.
inline constexpr LangText ChannelEdit{"&Channel", "信道(&C)"};
// Channel menu items: Cut takes "t" and Move Down takes "w", so they do not clash with Copy and
// Move Up.
inline constexpr LangText ChannelCut{"Cu&t", "剪切(&T)"};
inline constexpr LangText ChannelCopy{"&Copy", "复制(&C)"};
inline constexpr LangText ChannelPaste{"&Paste", "粘贴(&P)"};
inline constexpr LangText ChannelInsert{"&Insert Row", "插入行(&I)"};
inline constexpr LangText ChannelDelete{"&Delete Row", "删除行(&D)"};
inline constexpr LangText ChannelMoveUp{"Move &Up", "上移(&U)"};
inline constexpr LangText ChannelMoveDown{"Move Do&wn", "下移(&W)"};

// Undo and redo, and the names of the steps.
inline constexpr LangText Undo{"&Undo", "撤销(&U)"};
inline constexpr LangText Redo{"&Redo", "重做(&R)"};
// Step names carry no mnemonic. Where a name has %1, the caller fills in the number before showing
// it.
inline constexpr LangText StepEdit{"Edit", "编辑"};
inline constexpr LangText StepEditChannel{"Edit Channel %1", "编辑信道 %1"};
inline constexpr LangText StepEditVfo{"Edit VFO", "编辑 VFO"};
inline constexpr LangText StepEditChannels{"Edit Channels", "编辑信道"};
inline constexpr LangText StepBroadcast{"Broadcast Receiver", "广播接收"};
inline constexpr LangText StepPaste{"Paste %1 Channels", "粘贴 %1 个信道"};
inline constexpr LangText StepCut{"Cut %1 Channels", "剪切 %1 个信道"};
inline constexpr LangText StepInsert{"Insert Row", "插入行"};
inline constexpr LangText StepDelete{"Delete %1 Rows", "删除 %1 行"};
inline constexpr LangText StepMoveUp{"Move Up", "上移"};
inline constexpr LangText StepMoveDown{"Move Down", "下移"};
inline constexpr LangText StepBatch{"Batch Channel Edit", "批信道编辑"};
inline constexpr LangText StepRead{"Read from Radio", "从对讲机读取数据"};
inline constexpr LangText StepImport{"Import Channels", "导入信道"};

// Pasting channels.
inline constexpr LangText OverwriteChannels{"Overwrite %1 channels?", "覆盖 %1 个信道？"};
// Captions of the paste question and of the choice to paste the remaining rows.
inline constexpr LangText PasteTitle{"Paste", "粘贴"};
inline constexpr LangText PasteOthers{"Paste the others", "粘贴其他行"};
// %1 is the number of rows that still fit below the chosen row.
inline constexpr LangText PasteBeyond100{"Only %1 rows fit below this row.", "此行以下只能放下 %1 行。"};

// About window.
inline constexpr LangText VersionPrefix{"Version ", "版本 "};
inline constexpr LangText SystemInfo{"&System Info...", "系统信息(&S)..."};
// A plain character array rather than a LangText, so it has one text for both languages.
inline constexpr char SystemInfoMissing[] = "此时系统信息不可用";

// Port windows.
inline constexpr LangText SetComTitle{"Set COM", "串口设置"};
inline constexpr LangText CommPortLabel{"Comm Port", "通信端口"};
inline constexpr LangText FirstRunTitle{"Connection Check", "连接检测"};
inline constexpr LangText Connect{"&Connect", "连接(&C)"};

// Help window.
inline constexpr LangText HelpTitle{"VELTRAMO Help", "VELTRAMO 帮助"};
inline constexpr LangText HelpMissing{"This help page is not installed.", "未安装此帮助页。"};

// Language window list: the English and the Chinese entry.
inline constexpr LangText EnglishEntry{"English", "英语"};
inline constexpr LangText ChineseEntry{"Chinese", "中文"};

// Print selection.
inline constexpr LangText PrintTitle{"Print", "打印"};

// Recovery copy of unsaved changes.
inline constexpr LangText RecoveryOffer{"Unsaved changes from %1 were kept. Restore them?",
                                        "已保留 %1 的未保存更改。是否恢复？"};
// Reported when the recovery copy cannot be written.
inline constexpr LangText RecoveryNotWritten{"Unsaved changes cannot be kept for recovery.",
                                             "无法保留未保存的更改以供恢复。"};

// Tree panel's hide button.
inline constexpr LangText HideTree{"Hide", "隐藏"};

// Channels in and out as CSV.
inline constexpr LangText CsvFileLabel{"CSV File", "CSV 文件"};
inline constexpr LangText ImportChannelsTitle{"Import Channels", "导入信道"};
// %1 is the number of refused rows and %2 the total. The Chinese text names the total first, which
// the numbered placeholders allow.
inline constexpr LangText RowsRefused{"%1 of %2 rows are refused:", "%2 行中有 %1 行被拒绝："};
// Choice to go on with the rows that were accepted.
inline constexpr LangText ImportOthers{"Import the others", "导入其他行"};
// Shown when the channel table has no free row left for imported channels.
inline constexpr LangText NoRoomForChannels{"The channel table has no room for the new channels.",
                                            "信道表已满，无法加入新信道。"};

} // namespace veltramo::shelltxt
