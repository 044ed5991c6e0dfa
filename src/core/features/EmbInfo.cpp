/*
 * Fills the embedded information record with the defaults of a new document, taking every date
 * from the given day.
 */
#include "features/EmbInfo.h"

#include <QLocale>

namespace veltramo {

void ResetEmbInfo(EmbInfoRec &rec, const QDate &today)
{
    // Every date field gets this same text, in the system locale's short format, so its look
    // depends on the machine.
    const QString dateText = QLocale::system().toString(today, QLocale::ShortFormat);
    rec.EmgBandCode = 3;
    // Eight date digits followed by eight more digits make 16 characters, the exact width of the
    // field.
    rec.EmgSerial.write(today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001"));
    rec.EmgProductDate.write(dateText);
    rec.EmgMaintainDate.write(dateText);
    // An empty byte array clears each text field that has no default.
    rec.EmgMaintainNote.write(QByteArray());
    rec.EmgBatch.write(today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1"));
    rec.EmgCustomerCode.write(QByteArrayLiteral("001A"));
    rec.EmgDealerCode.write(QByteArray());
    rec.EmgStockDate.write(dateText);
    rec.EmgSellDate.write(dateText);
    rec.EmgSeller.write(QByteArray());
    rec.EmgVersion = QStringLiteral("V2.01");
    rec.EmgAreaCode = QStringLiteral("0595");
    rec.EmgModel = QStringLiteral("ZEPHA");
}

} // namespace veltramo
