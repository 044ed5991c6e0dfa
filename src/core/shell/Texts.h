/*
 * Messages and captions shared by several windows. Most are LangText pairs of an English and a
 * Chinese text, chosen by language index when shown; four are plain character arrays with one text
 * for every language. Some texts carry "\r\n" to split a question over two lines.
 */
#pragma once

#include "shell/LangText.h"

// The shared message table and shared captions. Window-specific captions live with their window's
// text table; these are the ones several parts of the program use.
namespace veltramo::txt {

// Refuses a write unless at least one channel other than a VFO channel holds data.
inline constexpr LangText NoVfoChannel{"Only when it at least has data of one NO-VFO-channel ,  can it be writed.",
                                       "至少需要存在一个非VFO信道数据，才能写入！"};
// Warnings before the data is cleared, and the label of the data-file field.
inline constexpr LangText ClearAll{"All data will be cleared.", "所有数据将被清空。"};
inline constexpr LangText DataFileLabel{"Data File", "数据文件"};
inline constexpr LangText FileError{"file error.", "文件错误。"};
// Port and file failures.
inline constexpr LangText PortError{"Cannot Open Communication Port.", "无法打开通信端口。"};
// The "\r\n" puts the question on a line of its own, in both languages.
inline constexpr LangText ReadQuestion{"Read data from radio.\r\nDo you wish continue?",
                                       "从对讲机读取数据。\r\n是否继续？"};
inline constexpr LangText WriteQuestion{"Write data to radio.\r\nDo you wish continue?",
                                        "向对讲机写入数据。\r\n是否继续？"};
// Questions before an unsaved document is dropped or a file is overwritten.
inline constexpr LangText SaveNow{"File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
inline constexpr LangText Overwrite{"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
// Asked when the radio does not answer; the user retries or cancels.
inline constexpr LangText Connection{"Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
// Completion texts: these four differ only in whether a read, a write, a write followed by a
// check, or a check alone finished.
inline constexpr LangText ReadDone{"Read Data Completed.", "读取数据完成。"};
inline constexpr LangText WriteDone{"Write Data Completed.", "写入数据完成。"};
inline constexpr LangText WriteVerified{"Write Data Completed. Verified.", "写入数据完成。已校验。"};
inline constexpr LangText VerifyDone{"Verify Data Completed. Verified.", "校验数据完成。已校验。"};
// %1: how many bytes differ, %2: the first differing address ("0120h").
inline constexpr LangText VerifyDiffers{"Verify failed: %1 bytes differ from the data sent, the first at %2.",
                                        "校验失败：%1 个字节与写入的数据不同，第一个不同的地址为 %2。"};
inline constexpr LangText Cancelled{"Cancelled.", "已取消。"};
inline constexpr LangText VerifyCaption{"Verify data in radio", "校验对讲机数据"};
// Mismatches between the radio and the program in model, version or band.
inline constexpr LangText ModelWrong{"Model type is wrong!", "机型类型错误！"};
inline constexpr LangText VersionWrong{"Version is wrong.", "版本错误。"};
inline constexpr LangText BandWrong{"Frequency band type is wrong.", "频段类型错误。"};
// These two end without a version number, so the caller adds one after each.
inline constexpr LangText FirmwareVersion{"Firmware version is", "固件版本为"};
inline constexpr LangText SoftwareVersion{"programming software is", "写频软件版本为"};
inline constexpr LangText FrequencyDataCleared{"Frequency data will be cleared.", "频率数据将被清除。"};
// Button captions used by several dialogs; OK and Cancel use different mnemonic letters.
inline constexpr LangText OkButton{"&OK", "确定(&O)"};
inline constexpr LangText CancelButton{"&Cancel", "取消(&C)"};
inline constexpr LangText WarningTitle{"Warning", "警告"};
// Input checks: invalid entries, and a frequency outside the band limits.
inline constexpr LangText InvalidData{"Invalid Data", "无效数据"};
inline constexpr LangText OutOfRange{"Frequency is out of range.", "频率超出范围。"};
// Shown while the program searches for working port settings.
inline constexpr LangText SearchCaption{"Search for communication setting,please wait for a few minutes...",
                                        "正在搜索通信设置，请稍候……"};

// Texts that have no Chinese counterpart: the program shows them as they stand in both languages.
inline constexpr char PasswordFailure[] = "PassWord Failure!";
inline constexpr char CommunicationError[] = "Communication Error!";
inline constexpr char NotIsNumeric[] = "Not IsNumeric";
inline constexpr char DecTableError[] = "Read dec.TBL File Error!";

// Shared captions.
inline constexpr LangText ModelWindowTitle{"Model Information", "机型信息"};
inline constexpr LangText ModelLabel{"Model", "机型"};
inline constexpr LangText BandLabel{"Frequency", "频率"};
inline constexpr LangText PortLabel{"COM", "通信口"};
inline constexpr LangText LanguageLabel{"Language Select", "语言选择"};
inline constexpr LangText LanguageWindowTitle{"Set Language", "语言设置"};
// Common buttons and labels; NoneText is the entry used when no value is chosen.
inline constexpr LangText CloseButton{"&Close", "关闭(&C)"};
inline constexpr LangText HelpButton{"&Help", "帮助(&H)"};
inline constexpr LangText FileNameLabel{"File Name", "文件名"};
inline constexpr LangText NoneText{"None", "无"};

} // namespace veltramo::txt
