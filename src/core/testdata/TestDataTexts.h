#pragma once

#include "shell/LangText.h"

// Captions of the test data window, also used by the printed report.
namespace veltramo::testtxt {

inline constexpr LangText Caption{"Test Data", "测试数据"};
// Fixed labels, the same in both languages.
inline constexpr const char *kLabels[] = {"Freq", "PowerH", "PowerL", "SQH", "SQL",      "VDV",     "CDV",
                                          "DDV",  "DTX",    "DCX",    "DDX", "PGA GAIN", "GAIN TX", "VOICE GAIN TX"};
inline constexpr int kShownValues = 14;

} // namespace veltramo::testtxt
