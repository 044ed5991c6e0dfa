#pragma once

#include "shell/LangText.h"

// Captions of the embedded information record, shared by its window and the command line's listing.
namespace veltramo::txt::emb {

inline constexpr LangText WindowCaption{"Embedded Message", "嵌入信息"};
inline constexpr LangText RadioType{"Radio Type", "机型"};
inline constexpr LangText Band{"Frequency", "频率"};
inline constexpr LangText AreaCode{"Area Code", "销售区域代码"};
inline constexpr LangText Serial{"Serial Number", "序列号"};
inline constexpr LangText ProductDate{"Producted Date", "生产日期"};
inline constexpr LangText MaintainDate{"Maintained Date", "维修日期"};
inline constexpr LangText Maintained{"Maintained", "维修"};
inline constexpr LangText Description{"Description", ""};
inline constexpr LangText Version{"Version", "版本"};
inline constexpr LangText Batch{"Manufacture Code", "生产批号"};
inline constexpr LangText CustomerCode{"User Code", "客户代码"};
inline constexpr LangText DealerCode{"Dealer Code", "经销商代码"};
inline constexpr LangText StockDate{"Stock Date", "进货日期"};
inline constexpr LangText SellDate{"Sell Date", "销售日期"};
inline constexpr LangText Seller{"Seller", "销售人员"};
inline constexpr LangText WrittenFlags{"Written Flags", "已写入标志"};
// The dealer group keeps this caption in both languages.
inline constexpr char DealerGroup[] = "经销商信息";

} // namespace veltramo::txt::emb
