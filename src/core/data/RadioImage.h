#pragma once

#include "data/FixedText.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

namespace veltramo {

// Sizes of the serialised form of a data file; nothing else in the program repeats them.
inline constexpr int kImageSize = 8535;
inline constexpr int kChannelSlots = 129;
inline constexpr int kChannelRecordSize = 58;
inline constexpr int kAutodialSlots = 9;
inline constexpr int kTestFreqSlots = 16;
inline constexpr int kFleetSlots = 8;
inline constexpr int kBroadcastPresets = 20;

inline constexpr char kNoFrequency[] = "FFFFFFFFF";
inline constexpr char kNoTone[] = "FFFF";

struct ChannelRecord {
    qint16 channelNo = 0; // 0 = VFO, 1..100; the key a slot is found by
    qint16 marker = 0;    // 1 for every stored channel
    FixedText<9> rxFreq;  // frequency digits
    FixedText<9> txFreq;  // frequency digits, "FFFFFFFFF" = none
    qint16 spare = 0;
    qint16 txUnset = 0;      // 1 on a new channel and after TX is cleared
    FixedText<4> decodeTone; // tone code, "FFFF" = none
    FixedText<4> encodeTone;
    qint16 spacing = 0;   // 0 narrow, 1 wide
    qint16 scanAdd = 0;   // 1 add, 0 del
    qint16 busyLock = 0;  // 0 off, 1 carrier, 2 repeater, 3 option signalling
    qint16 txPower = 0;   // 0 low, 1 high
    qint16 optSignal = 0; // 0 none, 1 DTMF, 2 FleetSync
    qint16 sqlUnmute = 0; // 0..2
    qint16 pttId = 0;     // 0 off, 1 BOT, 2 EOT, 3 both
    qint16 autodial = 0;  // memory number - 1
    qint16 reservedA = 0;
    qint16 reservedB = 0;
    qint16 reverse = 0;
    qint16 talkAround = 0;

    bool operator==(const ChannelRecord &) const = default;
};

struct ModelRecord {
    FixedText<5> name;
    qint16 bandCode = 0;
    bool operator==(const ModelRecord &) const = default;
};

struct OptionBlock {
    qint16 SqlLevel = 0;        // +0
    qint16 BatterySave = 0;     // +2
    qint16 VoxLevel = 0;        // +4
    qint16 TotTime = 0;         // +6
    qint16 TotWarnTime = 0;     // +8
    qint16 Beep = 0;            // +10
    qint16 CallResponse = 0;    // +12
    qint16 WorkMode = 0;        // +14
    qint16 StepIndex = 0;       // +16
    qint16 SimKey = 0;          // +18
    qint16 VoicePrompt = 0;     // +20
    qint16 Sq0 = 0;             // +22
    qint16 Sq1 = 0;             // +24
    qint16 CrystalIndex = 0;    // +26
    qint16 TailSelect = 0;      // +28
    qint16 TotReKeyTime = 0;    // +30
    qint16 TotResetTime = 0;    // +32
    qint16 TbstFreq = 0;        // +34
    qint16 SqlTailElim = 0;     // +36
    qint16 MicSens = 0;         // +38
    qint16 ScramblerAct = 0;    // +40
    qint16 ScramblerBackup = 0; // +42
    qint16 PttIdType = 0;       // +44
    qint16 PttIdMode = 0;       // +46
    FixedText<16> BotCode;      // +48
    FixedText<16> EotCode;      // +64
    qint16 VoxOn = 0;           // +80
    qint16 VoxDelay = 0;        // +82
    qint16 CancelOp = 0;        // +84
    qint16 VoxProceedTone = 0;  // +86
    qint16 VoxInhibitRx = 0;    // +88
    qint16 CloneMode = 0;       // +90
    qint16 CallOn = 0;          // +92
    qint16 BandExt = 0;         // +94
    bool operator==(const OptionBlock &) const = default;
};

struct KeyBlock {
    std::array<qint16, 4> key{}; // P1, P2, P3, PF2_1s
    bool operator==(const KeyBlock &) const = default;
};

struct ScanBlock {
    qint16 priorityMode = 0;
    qint16 priorityChannel = 0; // 255 = none
    qint16 lookBackA = 0;
    qint16 lookBackB = 0;
    qint16 revertChannel = 0;
    qint16 dropoutDelay = 0;
    qint16 txDwell = 0;
    bool operator==(const ScanBlock &) const = default;
};

struct DtmfBlock {
    qint16 DtmfSpeed = 0;       // +0
    qint16 FirstDigitTime = 0;  // +2
    qint16 FirstDigitDelay = 0; // +4
    qint16 StarHashTone = 0;    // +6
    qint16 DCodeAssign = 0;     // +8
    qint16 SideTone = 0;        // +10
    FixedText<10> IdCode;       // +12
    qint16 GroupCode = 0;       // +22
    qint16 AutoResetTime = 0;   // +24
    qint16 CallAlert = 0;       // +26
    qint16 Transpond = 0;       // +28
    qint16 ClearTranspond = 0;  // +30
    FixedText<10> StunCode;     // +32
    qint16 StunType = 0;        // +42
    qint16 DtmfPttId = 0;       // +44
    FixedText<16> DtmfBotCode;  // +46
    FixedText<16> DtmfEotCode;  // +62
    bool operator==(const DtmfBlock &) const = default;
};

struct FleetSyncBlock {
    qint16 OwnFleet = 0; // 255 = none, else fleet - 99
    qint32 OwnId = 0;    // 0 = none, else ID - 999
    qint16 FsBaudRate = 0;
    qint32 DataTxDelay = 0;
    qint32 MsgModeTimer = 0;
    qint16 PttIdSideTone = 0;
    bool operator==(const FleetSyncBlock &) const = default;
};

struct AutodialEntry {
    qint16 memoryNo = 0;
    FixedText<16> code;
    bool operator==(const AutodialEntry &) const = default;
};

struct TestFreqEntry {
    qint16 channelNo = 0;
    FixedText<8> text1;
    FixedText<8> text2;
    qint16 value1 = 0;
    qint16 value2 = 0;
    bool operator==(const TestFreqEntry &) const = default;
};

struct FleetEntry {
    qint16 row = 0;
    qint16 fleet = 0;
    qint32 id = 0;
    bool operator==(const FleetEntry &) const = default;
};

struct MessageBlock {
    FixedText<32> line1;
    FixedText<32> line2;
    bool operator==(const MessageBlock &) const = default;
};

// The radio data image: everything a data file holds, in the order of the file.
struct RadioImage {
    qint16 channelCount = 0;
    std::array<ChannelRecord, kChannelSlots> channels{};
    ModelRecord model;
    OptionBlock option;
    KeyBlock keys;
    ScanBlock scan;
    DtmfBlock dtmf;
    FleetSyncBlock fleetSync;
    qint16 autodialCount = 0;
    std::array<AutodialEntry, kAutodialSlots> autodial{};
    qint16 testFreqCount = 0;
    std::array<TestFreqEntry, kTestFreqSlots> testFreq{};
    MessageBlock message;
    qint16 fleetCount = 0;
    std::array<FleetEntry, kFleetSlots> fleet{};
    std::array<double, kBroadcastPresets> broadcastPresets{};
    qint16 broadcastMode = 0;
    qint16 broadcastEnable = 0;
    qint16 powerSelect = 0;
    FixedText<16> callCode;

    // Counts as a reader may use them: never beyond a region's last slot, never negative.
    int usedChannels() const { return qBound(0, int(channelCount), kChannelSlots); }
    int usedAutodial() const { return qBound(0, int(autodialCount), kAutodialSlots); }
    int usedFleet() const { return qBound(0, int(fleetCount), kFleetSlots); }
    // True when every count lies within its region.
    bool countsValid() const;

    bool operator==(const RadioImage &) const = default;
};

QByteArray serialize(const RadioImage &image);
// Returns nothing when the bytes are not exactly one image.
std::optional<RadioImage> deserialize(const QByteArray &bytes);

// Slot finders: 1-based position of the first used slot with the key, 0 when none.
int findAutodialSlot(const RadioImage &image, int memoryNo);
int findFleetSlot(const RadioImage &image, int row);
// 0-based index of the first used channel slot with that number, or -1.
int findChannelSlot(const RadioImage &image, int channelNo);

} // namespace veltramo
