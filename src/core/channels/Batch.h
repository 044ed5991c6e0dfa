#pragma once

#include "shell/ProgramState.h"

#include <QString>

#include <array>

namespace veltramo {

// Batch functions by flag index (the flags of "BatchFun.ini"). Only these act on the data; the
// other indexes show controls without effect.
enum BatchFunction : int {
    kBatchRx = 0,
    kBatchTx = 1,
    kBatchDecode = 2,
    kBatchEncode = 3,
    kBatchTxPower = 4,
    kBatchPttId = 6,
    kBatchSpacing = 7,
    kBatchBusyLock = 8,
    kBatchScanAdd = 13,
    kBatchTalkAround = 16,
    kBatchReverse = 17,
};
inline constexpr std::array<int, 11> kActingBatchFunctions = {
    kBatchRx,      kBatchTx,       kBatchDecode,  kBatchEncode,     kBatchTxPower, kBatchPttId,
    kBatchSpacing, kBatchBusyLock, kBatchScanAdd, kBatchTalkAround, kBatchReverse};
inline constexpr int kBatchLastChannel = 100;

enum class BatchTxMode {
    SameAsRx, // TX := RX
    Offset,   // TX := RX +/- offset (MHz)
    OwnStart, // TX := own start +/- k * step
};

// What the batch window hands to Apply: the channel selection, which functions are on, and the
// raw texts, list positions and check values of its controls. Texts are normalised by Apply.
struct BatchRequest {
    // Channel selection.
    bool allChannels = true;
    QString fromText = QStringLiteral("1");
    QString toText = QString::number(kBatchLastChannel);
    bool deleteOutside = false; // only with a range

    // Which of the 20 functions are on (normally the flags of "BatchFun.ini").
    std::array<bool, kBatchFlags> functions{};

    // RX frequency (flag 0).
    QString rxStartText;
    QString rxStepText = QStringLiteral("0"); // kHz
    bool rxUp = true;

    // TX frequency (flag 1).
    BatchTxMode txMode = BatchTxMode::SameAsRx;
    QString txOffsetText = QStringLiteral("0.00000"); // MHz
    bool txOffsetPlus = true;
    QString txStartText;
    QString txStepText = QStringLiteral("0"); // kHz
    bool txUp = true;

    // Tones (flags 2, 3): the tone codes chosen ("FFFF" none); the step boxes are only normalised.
    QString decodeTone;
    QString decodeStepText = QStringLiteral("0");
    QString encodeTone;
    QString encodeStepText = QStringLiteral("0");

    // Drop-down list positions (flags 4, 6, 7, 8).
    int txPower = 1;
    int pttId = 0;
    int spacing = 1;
    int busyLock = 0;

    // Check values (flags 13, 16, 17).
    bool scanAdd = true;
    bool talkAround = false;
    bool reverse = false;

    bool isOn(int function) const { return function >= 0 && function < kBatchFlags && functions[function]; }
    // Turns on exactly the functions whose flag is set.
    void setFunctions(const std::array<quint8, kBatchFlags> &flags);
};

// `rData` when it is numeric, otherwise `rDef`.
QString DefaultData(const QString &rData, const QString &rDef);
// The numeric value of `rData` written as a number ("12.50" -> "12.5"); "0" when not numeric.
QString StepData(const QString &rData);
// A channel-number box after a change: non-numeric -> "1", clamped to 1..100, integer part.
QString NormalizeRangeText(const QString &text);
// The start-frequency boxes on losing the focus: a valid "000.000000" frequency of the band.
QString NormalizeStartText(const ProgramState &state, const QString &text, int field);

// What the window shows when it opens: the functions of "BatchFun.ini", both start boxes at the
// lower band edge ("#0.00000"), the steps "0" and the offset "0.00000".
BatchRequest initialBatchRequest(const ProgramState &state);

// Normalises every box of a function that is on, as leaving the box would.
void NormalizeBatchBoxes(const ProgramState &state, BatchRequest &request);

// The channel numbers Apply works on (from <= to).
struct BatchRange {
    int from = 1;
    int to = kBatchLastChannel;
};
BatchRange batchRange(const BatchRequest &request);

// Apply: normalises the boxes, runs the delete pass (the VFO record is kept), fills the range and
// tells the channel windows. Returns the request with its boxes normalised, for the window to show.
BatchRequest applyBatch(ProgramState &state, const BatchRequest &request);

} // namespace veltramo
