/*
 * Turns the embedded information record and its written flags into captioned text fields for
 * listings, one entry per record member in a fixed order.
 */
#include "link/EmbInfoFields.h"

#include "data/Bands.h"
#include "features/EmbInfoTexts.h"

namespace veltramo {

QList<EmbInfoField> embInfoFields(const EmbInfoRec &r, const CapabilityFlags &written)
{
    // Band codes 0 to 3 show their band name, and any other code shows as its number, so code 7
    // reads "7".
    const QString band =
        r.EmgBandCode >= 0 && r.EmgBandCode <= 3 ? BandTextOfCode(r.EmgBandCode) : QString::number(r.EmgBandCode);
    QString flags;
    // Writes one character per flag, in order, with any nonzero flag shown as 1: flags {1, 0, 2}
    // read "101".
    for (qint16 w : written)
        flags += w ? QLatin1Char('1') : QLatin1Char('0');
    return {
        {"model", txt::emb::RadioType, r.EmgModel},
        {"band", txt::emb::Band, band},
        {"areaCode", txt::emb::AreaCode, r.EmgAreaCode},
        {"serial", txt::emb::Serial, r.EmgSerial.text()},
        {"productDate", txt::emb::ProductDate, r.EmgProductDate.text()},
        {"maintainDate", txt::emb::MaintainDate, r.EmgMaintainDate.text()},
        {"maintainNote", {"Maintained Description", "维修"}, r.EmgMaintainNote.text()},
        {"version", txt::emb::Version, r.EmgVersion},
        {"batch", txt::emb::Batch, r.EmgBatch.text()},
        {"customerCode", txt::emb::CustomerCode, r.EmgCustomerCode.text()},
        {"dealerCode", txt::emb::DealerCode, r.EmgDealerCode.text()},
        {"stockDate", txt::emb::StockDate, r.EmgStockDate.text()},
        {"sellDate", txt::emb::SellDate, r.EmgSellDate.text()},
        {"seller", txt::emb::Seller, r.EmgSeller.text()},
        {"writtenFlags", txt::emb::WrittenFlags, flags},
    };
}

} // namespace veltramo
