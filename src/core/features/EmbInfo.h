#pragma once

#include "data/FixedText.h"

#include <QDate>
#include <QString>

#include <array>

namespace veltramo {

// The capability flags: flag k is set once field k of the radio's embedded information has been
// written (the radio's written-flags byte); the option window offers what the radio can do by them.
inline constexpr int kCapabilityFlags = 5;
using CapabilityFlags = std::array<qint16, kCapabilityFlags>;

// Production and service information of the radio; lives beside the image, never in a data file.
struct EmbInfoRec {
    qint16 EmgBandCode = 3;
    FixedText<16> EmgSerial;
    FixedText<16> EmgProductDate;
    FixedText<16> EmgMaintainDate;
    FixedText<96> EmgMaintainNote;
    FixedText<8> EmgBatch;
    FixedText<4> EmgCustomerCode;
    FixedText<16> EmgDealerCode;
    FixedText<16> EmgStockDate;
    FixedText<16> EmgSellDate;
    FixedText<16> EmgSeller;
    QString EmgVersion;
    QString EmgAreaCode;
    QString EmgModel;

    bool operator==(const EmbInfoRec &) const = default;
};

// The record's part of a new document: defaults taken from the given day.
void ResetEmbInfo(EmbInfoRec &rec, const QDate &today);

} // namespace veltramo
