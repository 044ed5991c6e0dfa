#pragma once

#include "shell/LangText.h"

// Texts of the printed report and of the print-selection window.
namespace veltramo::reporttxt {

inline constexpr LangText Date{"Date", "日期"};
inline constexpr LangText Sections{"Print", "打印内容"};
inline constexpr LangText Preview{"Print Pre&view", "打印预览(&V)"};
inline constexpr LangText PrintButton{"&Print", "打印(&P)"};
inline constexpr LangText SavePdf{"Save as P&DF", "保存为PDF(&D)"};
inline constexpr LangText Paper{"Paper", "纸张"};
inline constexpr LangText PdfFilter{"PDF (*.pdf)", "PDF 文件 (*.pdf)"};
inline constexpr LangText PdfFailed{"The PDF file could not be written.", "无法写入PDF文件。"};

} // namespace veltramo::reporttxt
