#include "link/EmbInfoFields.h"

#include "data/Bands.h"

namespace veltramo {

QList<EmbInfoField> embInfoFields(const EmbInfoRec &r)
{
    const QString band = r.EmgBandCode >= 0 && r.EmgBandCode <= 3 ? BandTextOfCode(r.EmgBandCode)
                                                                     : QString::number(r.EmgBandCode);
    QString flags;
    for (bool w : r.written)
        flags += w ? QLatin1Char('1') : QLatin1Char('0');
    return {
        {"model", {"Radio Type", "机型"}, r.EmgModel},
        {"band", {"Frequency", "频率"}, band},
        {"areaCode", {"Area Code", "销售区域代码"}, r.EmgAreaCode},
        {"serial", {"Serial Number", "序列号"}, r.EmgSerial.text()},
        {"productDate", {"Producted Date", "生产日期"}, r.EmgProductDate.text()},
        {"maintainDate", {"Maintained Date", "维修日期"}, r.EmgMaintainDate.text()},
        {"maintainNote", {"Maintained Description", "维修"}, r.EmgMaintainNote.text()},
        {"version", {"Version", "版本"}, r.EmgVersion},
        {"batch", {"Manufacture Code", "生产批号"}, r.EmgBatch.text()},
        {"customerCode", {"User Code", "客户代码"}, r.EmgCustomerCode.text()},
        {"dealerCode", {"Dealer Code", "经销商代码"}, r.EmgDealerCode.text()},
        {"stockDate", {"Stock Date", "进货日期"}, r.EmgStockDate.text()},
        {"sellDate", {"Sell Date", "销售日期"}, r.EmgSellDate.text()},
        {"seller", {"Seller", "销售人员"}, r.EmgSeller.text()},
        {"writtenFlags", {"Written Flags", "已写入标志"}, flags},
    };
}

} // namespace veltramo
