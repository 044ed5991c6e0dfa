/*
 * Describes the radio image as constant tables. Each field description gives the field's storage,
 * length, limits, default, list of item texts and where it is shown. Region descriptions group
 * these fields, and each region has a shape and a function that finds a record in the image by
 * slot. The functions below find a field's address through its accessor and read or write it as a
 * number, a real or file bytes. Walking the region list fills defaults, compares a saved image
 * with a working one and gathers the fields mapped to radio bytes.
 */
#include "data/FieldTable.h"

#include "channels/ChannelTexts.h"
#include "channels/ScanInfoTexts.h"
#include "data/Numeric.h"
#include "features/DtmfCode.h"
#include "features/DtmfTexts.h"
#include "features/FleetSyncTexts.h"
#include "features/KeyAssignmTexts.h"
#include "features/OptFeaturesTexts.h"
#include "features/OptionRules.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace veltramo {

namespace {

using S = ShowSection;

// The keys region's record is the KeyBlock itself, reached through single, so each key field
// reaches its array element through this accessor instead of through a member pointer.
template <int K>
void *keyAt(void *record)
{
    return &static_cast<KeyBlock *>(record)->key[K];
}

// Builds a key field from a name and an accessor. Every key field lists the key functions,
// defaults to value 0 and takes its caption from that list's first item.
constexpr FieldDef keyField(const char *name, void *(*at)(void *))
{
    FieldDef f;
    f.name = name;
    f.at = at;
    return f.listed(keytxt::Functions).byDefault(0).captioned(keytxt::Functions.items[0]).shown(S::Key);
}

// The preset region's record, from slotOf, is already the address of broadcastPresets[slot], so
// the field's own address is that record unchanged.
void *sameRecord(void *record) { return record; }

// ---- The channel record ---------------------------------------------------------------------

// The tables keep one entry a line, however long: a field is read across, not down.
// clang-format off
constexpr FieldDef kChannelFields[] = {
    field<&ChannelRecord::channelNo>("channelNo").range(0, 100),
    field<&ChannelRecord::marker>("marker"),
    field<&ChannelRecord::rxFreq>("rxFreq").as(Codec::Frequency).ends(TextEnd::Blanks).column(1, 0, "RX", 11),
    field<&ChannelRecord::txFreq>("txFreq").as(Codec::Frequency).ends(TextEnd::Blanks).column(2, 1, "TX", 11),
    field<&ChannelRecord::spare>("spare"),
    field<&ChannelRecord::txUnset>("txUnset").range(0, 1),
    field<&ChannelRecord::decodeTone>("decodeTone").as(Codec::Tone).column(3, 2, "Decode", 7),
    field<&ChannelRecord::encodeTone>("encodeTone").as(Codec::Tone).column(4, 3, "Encode", 7),
    field<&ChannelRecord::spacing>("spacing").listed(txt::SpacingItems).column(9, 6, "Spacing", 14),
    field<&ChannelRecord::scanAdd>("scanAdd").range(0, 1).column(6, 5, "Scan", 5), // 1 Add, 0 Del
    field<&ChannelRecord::busyLock>("busyLock").listed(txt::BusyLockItems).column(11, 9, "BusyLock", 18),
    field<&ChannelRecord::txPower>("txPower").listed(txt::TxPowerItems).column(5, 4, "Power", 6),
    field<&ChannelRecord::optSignal>("optSignal").listed(txt::OptSignalItems).column(7, 7, "OptSig", 10),
    field<&ChannelRecord::sqlUnmute>("sqlUnmute").range(0, 2).column(10, 8, "Unmute", 19),
    field<&ChannelRecord::pttId>("pttId").listed(txt::PttIdItems).column(8, 10, "PTT ID", 7),
    field<&ChannelRecord::autodial>("autodial").range(0, kAutodialSlots - 1).column(12, 11, "Autodial", 9),
    field<&ChannelRecord::reservedA>("reservedA").column(13, 0, nullptr, 0),
    field<&ChannelRecord::reservedB>("reservedB").column(14, 0, nullptr, 0),
    field<&ChannelRecord::reverse>("reverse").range(0, 1).column(16, 12, "Reverse", 8),
    field<&ChannelRecord::talkAround>("talkAround").range(0, 1).column(17, 13, "TalkAround", 10),
};

// bandCode allows 0..3, the codes BandCodeOfText and BandTextOfCode use.
constexpr FieldDef kModelFields[] = {
    field<&ModelRecord::name>("name"),
    field<&ModelRecord::bandCode>("bandCode").range(0, 3),
};

// ---- Settings blocks --------------------------------------------------------------------------

constexpr FieldDef opt(FieldDef f) { return f.shown(S::Option); }

// Each option field is tied to a dialog control id, which optionFieldOfControl searches by. Only
// the entries given radioByte carry a radio byte address, and radioByteFields collects only those.
constexpr FieldDef kOptionFields[] = {
    opt(field<&OptionBlock::SqlLevel>("SqlLevel").control(opt::SqlLevel).range(0, 9).byDefault(4).radioByte(0x08A4, 9, 4).captioned(optxt::SqlLevel)),
    opt(field<&OptionBlock::BatterySave>("BatterySave").control(opt::BatterySave).range(0, 1).byDefault(0).radioByte(0x08A5, 1, 0).captioned(optxt::BatterySave)),
    opt(field<&OptionBlock::VoxLevel>("VoxLevel").control(opt::VoxLevel).range(0, 9).byDefault(3).radioByte(0x08AA, 9, 0).captioned(optxt::VoxLevel)),
    opt(field<&OptionBlock::TotTime>("TotTime").control(opt::TotTime).range(0, 10).byDefault(4).radioByte(0x08A0, 10, 2).captioned(optxt::TotTime)),
    opt(field<&OptionBlock::TotWarnTime>("TotWarnTime").control(opt::TotWarnTime).range(0, 10).byDefault(0).radioByte(0x08A1, 10, 0).captioned(optxt::TotWarnTime)),
    opt(field<&OptionBlock::Beep>("Beep").control(opt::Beep).range(0, 1).byDefault(0).radioByte(0x08A6, 1, 1).captioned(optxt::Beep)),
    opt(field<&OptionBlock::CallResponse>("CallResponse").control(opt::CallResponse).listed(optxt::CallResponseList).radioByte(0x08AF, 4, 0).captioned(optxt::CallResponse)),
    opt(field<&OptionBlock::WorkMode>("WorkMode").control(opt::WorkMode).listed(optxt::WorkModeList).byDefault(0).radioByte(0x08CD, 2, 0).captioned(optxt::WorkMode)),
    opt(field<&OptionBlock::StepIndex>("StepIndex").control(opt::StepIndex).range(0, 3).byDefault(2).radioByte(0x08CE, 3, 0).captioned(optxt::Step)),
    opt(field<&OptionBlock::SimKey>("SimKey").control(opt::SimKey).listed(optxt::SimKeyList).byDefault(3).radioByte(0x08CF, 3, 3).captioned(optxt::SimKey)),
    opt(field<&OptionBlock::VoicePrompt>("VoicePrompt").control(opt::VoicePrompt).listed(optxt::VoicePromptList).byDefault(1).radioByte(0x08A2, 1, 1).captioned(optxt::VoicePrompt)),
    opt(field<&OptionBlock::Sq0>("Sq0").control(opt::Sq0).range(0, 255).byDefault(0).captioned(optxt::Sq0)),
    opt(field<&OptionBlock::Sq1>("Sq1").control(opt::Sq1).range(0, 255).byDefault(0).captioned(optxt::Sq1)),
    opt(field<&OptionBlock::CrystalIndex>("CrystalIndex").control(opt::CrystalIndex).range(0, 1).byDefault(0).captioned(optxt::Crystal)),
    opt(field<&OptionBlock::TailSelect>("TailSelect").control(opt::TailSelect).range(0, 2).byDefault(0).radioByte(0x08A7, 2, 0).captioned(optxt::TailSelect)),
    opt(field<&OptionBlock::TotReKeyTime>("TotReKeyTime").control(opt::TotReKeyTime).range(0, 60).byDefault(0).radioByte(0x08A3, 60, 0).captioned(optxt::TotReKey)),
    opt(field<&OptionBlock::TotResetTime>("TotResetTime").control(opt::TotResetTime).range(0, 15).byDefault(0).radioByte(0x08AD, 15, 0).captioned(optxt::TotReset)),
    opt(field<&OptionBlock::TbstFreq>("TbstFreq").control(opt::TbstFreq).range(0, 3).byDefault(0).radioByte(0x08AB, 3, 0).captioned(optxt::Tbst)),
    opt(field<&OptionBlock::SqlTailElim>("SqlTailElim").control(opt::SqlTailElim).range(0, 1).captioned(optxt::SqlTailElim)),
    opt(field<&OptionBlock::MicSens>("MicSens").control(opt::MicSens).listed(optxt::MicSensList).byDefault(0).captioned(optxt::MicSens)),
    opt(field<&OptionBlock::ScramblerAct>("ScramblerAct").control(opt::ScramblerAct).range(0, 1).byDefault(0).captioned(optxt::ScramblerAct)),
    opt(field<&OptionBlock::ScramblerBackup>("ScramblerBackup").control(opt::ScramblerBackup).range(0, 1).byDefault(0).captioned(optxt::ScramblerBackup)),
    opt(field<&OptionBlock::PttIdType>("PttIdType").control(opt::PttIdType).listed(optxt::PttIdTypeList).byDefault(0).captioned(optxt::PttIdType)),
    opt(field<&OptionBlock::PttIdMode>("PttIdMode").control(opt::PttIdMode).listed(optxt::PttIdList).byDefault(0).captioned(optxt::PttId)),
    opt(field<&OptionBlock::BotCode>("BotCode").control(opt::BotCode).ends(TextEnd::Blanks).only(Chars::DtmfKeys).byDefault("12345", TextEnd::Nul).captioned(optxt::BeginOfTx)),
    opt(field<&OptionBlock::EotCode>("EotCode").control(opt::EotCode).ends(TextEnd::Blanks).only(Chars::DtmfKeys).byDefault("", TextEnd::Nul).captioned(optxt::EndOfTx)),
    opt(field<&OptionBlock::VoxOn>("VoxOn").control(opt::VoxOn).range(0, 1).byDefault(1).captioned(optxt::VoxFunction)),
    opt(field<&OptionBlock::VoxDelay>("VoxDelay").control(opt::VoxDelay).range(0, 27).byDefault(17).captioned(optxt::VoxDelay)),
    opt(field<&OptionBlock::CancelOp>("CancelOp").control(opt::CancelOp).range(0, 1).byDefault(0).captioned(optxt::CancelOp)),
    opt(field<&OptionBlock::VoxProceedTone>("VoxProceedTone").control(opt::VoxProceedTone).range(0, 1).byDefault(0).captioned(optxt::VoxProceedTone)),
    opt(field<&OptionBlock::VoxInhibitRx>("VoxInhibitRx").control(opt::VoxInhibitRx).range(0, 1).byDefault(0).captioned(optxt::VoxInhibitRx)),
    opt(field<&OptionBlock::CloneMode>("CloneMode").control(opt::CloneMode).range(0, 1).byDefault(0).captioned(optxt::CloneMode)),
    opt(field<&OptionBlock::CallOn>("CallOn").control(opt::CallOn).range(0, 1).captioned(optxt::CallOn)),
    opt(field<&OptionBlock::BandExt>("BandExt").control(opt::BandExt).range(0, 1).byDefault(0).radioByte(0x08CC, 1, 0).captioned(optxt::BandExt)),
};

// P1 to P3 map to consecutive radio bytes 0x08D0 to 0x08D2. PF2_1s has no radioByte entry, so
// radioByteFields leaves it out.
constexpr FieldDef kKeyFields[] = {
    keyField("P1", &keyAt<0>).radioByte(0x08D0, 7, 0),
    keyField("P2", &keyAt<1>).radioByte(0x08D1, 7, 0),
    keyField("P3", &keyAt<2>).radioByte(0x08D2, 7, 0),
    keyField("PF2_1s", &keyAt<3>),
};

// Puts a field in the Scan section under the given label, with its caption taken from the scan
// label list by index. For example, caption 2 picks the third label for lookBackA.
constexpr FieldDef scan(FieldDef f, const char *label, int caption)
{
    return f.shown(S::Scan, label).captioned(txt::scan::Labels.items[caption]);
}

// No field of this block has a radioByte entry, so none of them appears in radioByteFields.
constexpr FieldDef kScanFields[] = {
    scan(field<&ScanBlock::priorityMode>("priorityMode").listed(txt::scan::PriorityItems).byDefault(0), "PriorityMode", 0),
    // 1..100, 255 = none; 0 (the default) matches no channel either
    scan(field<&ScanBlock::priorityChannel>("priorityChannel").range(0, 255).byDefault(0), "PriorityChannel", 1),
    scan(field<&ScanBlock::lookBackA>("lookBackA").range(5, 50).byDefault(20), "LookBackA", 2),
    scan(field<&ScanBlock::lookBackB>("lookBackB").range(5, 50).byDefault(20), "LookBackB", 3),
    scan(field<&ScanBlock::revertChannel>("revertChannel").listed(txt::scan::RevertItems).byDefault(1), "RevertChannel", 4),
    scan(field<&ScanBlock::dropoutDelay>("dropoutDelay").range(0, 50).byDefault(30), "DropoutDelay", 5),
    scan(field<&ScanBlock::txDwell>("txDwell").range(0, 50).byDefault(30), "TxDwell", 6),
};

// Puts a field in the Dtmf section.
constexpr FieldDef dtmf(FieldDef f) { return f.shown(S::Dtmf); }

// DtmfBotCode and DtmfEotCode are compared with Compare::DtmfReadBack, so sameField treats two
// stored codes as equal when they decode to the same DTMF text, even if their bytes differ.
constexpr FieldDef kDtmfFields[] = {
    dtmf(field<&DtmfBlock::DtmfSpeed>("DtmfSpeed").range(0, 2).byDefault(0).radioByte(0x08E0, 3, 0).captioned(dtmftxt::DtmfSpeed)),
    dtmf(field<&DtmfBlock::FirstDigitTime>("FirstDigitTime").range(0, 3).byDefault(0).radioByte(0x08E5, 3, 0).captioned(dtmftxt::FirstDigitTime)),
    // 0 = Off, else milliseconds / 5 (100..1000 ms)
    dtmf(field<&DtmfBlock::FirstDigitDelay>("FirstDigitDelay").range(0, 200).byDefault(20).radioByte(0x08E1, 200, 0, ByteRule::MultipleOf20).captioned(dtmftxt::FirstDigitDelay)),
    dtmf(field<&DtmfBlock::StarHashTone>("StarHashTone").range(0, 3).byDefault(0).radioByte(0x08E6, 3, 0).captioned(dtmftxt::StarHashTone)),
    dtmf(field<&DtmfBlock::DCodeAssign>("DCodeAssign").range(0, 16).byDefault(0).radioByte(0x08E2, 16, 0).captioned(dtmftxt::DCodeAssign)),
    dtmf(field<&DtmfBlock::SideTone>("SideTone").range(0, 1).byDefault(1).radioByte(0x08E4, 1, 1).captioned(dtmftxt::SideTone)),
    dtmf(field<&DtmfBlock::IdCode>("IdCode").ends(TextEnd::Blanks).only(Chars::Digits, 3).byDefault("000", TextEnd::Blanks).captioned(dtmftxt::IdCode)),
    // 0 = Off, else the character code of A, B, C, D, # or *
    dtmf(field<&DtmfBlock::GroupCode>("GroupCode").range(0, 'D').byDefault(0).captioned(dtmftxt::GroupCode)),
    dtmf(field<&DtmfBlock::AutoResetTime>("AutoResetTime").range(0, 15).byDefault(10).captioned(dtmftxt::AutoResetTime)),
    dtmf(field<&DtmfBlock::CallAlert>("CallAlert").listed(dtmftxt::CallAlertList).byDefault(0).captioned(dtmftxt::CallAlert)),
    dtmf(field<&DtmfBlock::Transpond>("Transpond").listed(dtmftxt::TranspondList).byDefault(0).captioned(dtmftxt::Transpond)),
    dtmf(field<&DtmfBlock::ClearTranspond>("ClearTranspond").range(0, 1).byDefault(0).captioned(dtmftxt::ClearTranspond)),
    dtmf(field<&DtmfBlock::StunCode>("StunCode").only(Chars::DtmfKeys).byDefault("", TextEnd::Nul).captioned(dtmftxt::StunCode)),
    dtmf(field<&DtmfBlock::StunType>("StunType").listed(dtmftxt::StunTypeList).byDefault(0).captioned(dtmftxt::StunType)),
    dtmf(field<&DtmfBlock::DtmfPttId>("DtmfPttId").listed(txt::PttIdItems).byDefault(0).radioByte(0x08E3, 3, 0).captioned(dtmftxt::PttId)),
    dtmf(field<&DtmfBlock::DtmfBotCode>("DtmfBotCode").as(Codec::DtmfCode).ends(TextEnd::Blanks).byDefault("", TextEnd::Nul).compared(Compare::DtmfReadBack).captioned(dtmftxt::BotCode)),
    dtmf(field<&DtmfBlock::DtmfEotCode>("DtmfEotCode").as(Codec::DtmfCode).ends(TextEnd::Blanks).byDefault("", TextEnd::Nul).compared(Compare::DtmfReadBack).captioned(dtmftxt::EotCode)),
};

// Puts a field in the FleetSync section.
constexpr FieldDef fs(FieldDef f) { return f.shown(S::FleetSync); }

// OwnFleet defaults to 255, the "none" value in its own range of 1..255.
constexpr FieldDef kFleetSyncFields[] = {
    // 255 = none, else fleet - 99 (1..250)
    fs(field<&FleetSyncBlock::OwnFleet>("OwnFleet").range(1, 255).byDefault(255).captioned(fstxt::OwnFleet)),
    // 0 = none, else ID - 999 (1..4000)
    fs(field<&FleetSyncBlock::OwnId>("OwnId").range(0, 4000).byDefault(0).captioned(fstxt::OwnId)),
    fs(field<&FleetSyncBlock::FsBaudRate>("FsBaudRate").range(0, 1).byDefault(0).captioned(fstxt::BaudRate)),
    fs(field<&FleetSyncBlock::DataTxDelay>("DataTxDelay").range(0, 6000).byDefault(400).captioned(fstxt::TxDelay)),
    fs(field<&FleetSyncBlock::MsgModeTimer>("MsgModeTimer").range(0, 300).byDefault(10).captioned(fstxt::MsgTimer)),
    fs(field<&FleetSyncBlock::PttIdSideTone>("PttIdSideTone").range(0, 1).byDefault(1).captioned(fstxt::SideTone)),
};

// ---- Lists with a count -----------------------------------------------------------------------

constexpr FieldDef kChannelCount[] = {field<&RadioImage::channelCount>("channelCount").range(0, kChannelSlots)};
// Each count bounds the used slots of the Slots region after it in kRegions, from 0 up to that
// region's slot count.
constexpr FieldDef kAutodialCount[] = {field<&RadioImage::autodialCount>("autodialCount").range(0, kAutodialSlots).byDefault(0)};
constexpr FieldDef kTestFreqCount[] = {field<&RadioImage::testFreqCount>("testFreqCount").range(0, kTestFreqSlots)};
constexpr FieldDef kFleetCount[] = {field<&RadioImage::fleetCount>("fleetCount").range(0, kFleetSlots).byDefault(0)};

// memoryNo comes first, so slotsUnchanged uses it as the key that pairs saved and working autodial
// slots.
constexpr FieldDef kAutodialFields[] = {
    field<&AutodialEntry::memoryNo>("memoryNo").range(1, kAutodialSlots),
    field<&AutodialEntry::code>("code").as(Codec::DtmfCode),
};

// channelNo comes first and is the pairing key in slotsUnchanged. No field here has a range or a
// default.
constexpr FieldDef kTestFreqFields[] = {
    field<&TestFreqEntry::channelNo>("channelNo"),
    field<&TestFreqEntry::text1>("text1"),
    field<&TestFreqEntry::text2>("text2"),
    field<&TestFreqEntry::value1>("value1"),
    field<&TestFreqEntry::value2>("value2"),
};

// Both message lines default to empty text written with the Nul ending.
constexpr FieldDef kMessageFields[] = {
    field<&MessageBlock::line1>("line1").byDefault("", TextEnd::Nul).shown(S::Message, "Line1"),
    field<&MessageBlock::line2>("line2").byDefault("", TextEnd::Nul).shown(S::Message, "Line2"),
};

// row is the key for slotsUnchanged. fleet and id both use 0 for All, as the notes beside them
// show.
constexpr FieldDef kFleetFields[] = {
    field<&FleetEntry::row>("row").range(1, kFleetSlots),
    field<&FleetEntry::fleet>("fleet").range(0, 255), // 0 All, 1..250 fleet - 99, 255 none
    field<&FleetEntry::id>("id").range(0, 4000),     // 0 All, 1..4000 ID - 999, 255 none
};

// Built at run time rather than with field<>, because a preset is a bare double with no enclosing
// member. The field is an 8-byte F64 with the Preset codec. It defaults to 88.8 and is compared in
// hundredths.
FieldDef presetField()
{
    FieldDef f;
    f.name = "broadcastPresets";
    f.storage = Storage::F64;
    f.length = 8;
    f.at = &sameRecord;
    f.codec = Codec::Preset;
    return f.byDefault(88.8).compared(Compare::Hundredths).shown(S::Broadcast);
}
// A plain const array, because presetField is not constexpr.
const FieldDef kPresetFields[] = {presetField()};

// These fields live directly in RadioImage. powerSelect is stored here but shown in the Option
// section with its own control, and optionCaption finds its caption only through this table.
constexpr FieldDef kTailFields[] = {
    field<&RadioImage::broadcastMode>("broadcastMode").byDefault(0).shown(S::Broadcast, "Mode"),
    field<&RadioImage::broadcastEnable>("broadcastEnable").range(0, 1).byDefault(1).shown(S::Broadcast, "Enable"),
    field<&RadioImage::powerSelect>("powerSelect").range(0, 1).byDefault(0).radioByte(0x08AC, 1, 1, ByteRule::PowerSelect)
        .control(opt::PowerSelect).shown(S::Option, "PowerSelect").captioned(optxt::PowerSelect),
    field<&RadioImage::callCode>("callCode").as(Codec::DtmfCode).ends(TextEnd::Blanks).byDefault("", TextEnd::Nul)
        .compared(Compare::DtmfReadBack).shown(S::Dtmf, "CallCode").captioned(dtmftxt::CallCode),
};

// Record accessor for a region held in one member of the image. The slot argument is ignored.
template <auto Member>
void *single(RadioImage &img, int) { return &(img.*Member); }
// Record accessor for an array member, giving the address of element `slot`.
template <auto Member>
void *slotOf(RadioImage &img, int slot) { return &(img.*Member)[slot]; }
// Inline regions' fields point straight at RadioImage members, so their record is the whole image.
void *wholeImage(RadioImage &img, int) { return &img; }

// Defaults, comparison and radioByteFields all walk regions in this order. Each count's Inline
// region comes just before the Slots region it counts, and channels use channelCount as theirs.
// Inline regions have an empty name, so regionNamed cannot find them.
const RegionDef kRegions[] = {
    {"", RegionShape::Inline, kChannelCount, &wholeImage},
    {"channels", RegionShape::Slots, kChannelFields, &slotOf<&RadioImage::channels>, kChannelSlots,
     &RadioImage::channelCount},
    {"model", RegionShape::Object, kModelFields, &single<&RadioImage::model>},
    {"option", RegionShape::Object, kOptionFields, &single<&RadioImage::option>},
    {"keys", RegionShape::Values, kKeyFields, &single<&RadioImage::keys>},
    {"scan", RegionShape::Object, kScanFields, &single<&RadioImage::scan>},
    {"dtmf", RegionShape::Object, kDtmfFields, &single<&RadioImage::dtmf>},
    {"fleetSync", RegionShape::Object, kFleetSyncFields, &single<&RadioImage::fleetSync>},
    {"", RegionShape::Inline, kAutodialCount, &wholeImage},
    {"autodial", RegionShape::Slots, kAutodialFields, &slotOf<&RadioImage::autodial>, kAutodialSlots,
     &RadioImage::autodialCount, "Autodial", "Memory %1", false},
    {"", RegionShape::Inline, kTestFreqCount, &wholeImage},
    {"testFreq", RegionShape::Slots, kTestFreqFields, &slotOf<&RadioImage::testFreq>, kTestFreqSlots,
     &RadioImage::testFreqCount, "TestFreqTable", "Channel %1", false},
    {"message", RegionShape::Object, kMessageFields, &single<&RadioImage::message>},
    {"", RegionShape::Inline, kFleetCount, &wholeImage},
    {"fleet", RegionShape::Slots, kFleetFields, &slotOf<&RadioImage::fleet>, kFleetSlots,
     &RadioImage::fleetCount, "FleetTable", "Row %1", true},
    {"broadcastPresets", RegionShape::Values, kPresetFields, &slotOf<&RadioImage::broadcastPresets>, kBroadcastPresets,
     nullptr, "Presets"},
    {"", RegionShape::Inline, kTailFields, &wholeImage},
};
// clang-format on

template <typename T>
T load(const void *p)
{
    // memcpy reads a value of type T from any address, whatever its alignment, without breaking
    // type-aliasing rules.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T>
void store(void *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Chooses how one field of two records is compared, as set by the field's compare rule.
bool sameField(const FieldDef &f, const void *a, const void *b)
{
    switch (f.compare) {
    // Both sides go through readTextBytes, fromFieldBytes and StoredToDtmf, and the decoded codes
    // are compared, not the raw bytes.
    case Compare::DtmfReadBack: {
        const QByteArray x = bytesOf(f, a), y = bytesOf(f, b);
        return StoredToDtmf(fromFieldBytes(readTextBytes(x.constData(), int(x.size())))) ==
               StoredToDtmf(fromFieldBytes(readTextBytes(y.constData(), int(y.size()))));
    }
    // Values are scaled to hundredths and rounded half to even before comparing. For example, 88.8
    // and 88.801 give 8880 and 8880.1, both round to 8880, and the two count as equal.
    case Compare::Hundredths: {
        const double x = roundHalfEven(realOf(f, a) * 100), y = roundHalfEven(realOf(f, b) * 100);
        // A damaged preset (not a number) equals itself, so an untouched file never counts as modified.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    // Falls through to the byte comparison below.
    case Compare::Bytes: break;
    }
    // Compares file-form bytes: raw text, or numbers in little-endian order.
    return bytesOf(f, a) == bytesOf(f, b);
}

// Two records match only when every field of the region matches under sameField. The first
// difference ends the check.
bool recordsEqual(const RegionDef &r, const void *a, const void *b)
{
    for (const FieldDef &f : r.fields)
        if (!sameField(f, a, b))
            return false;
    return true;
}

// Used slots compared by key (the first field): a slot that moved still matches its saved twin.
bool slotsUnchanged(const RegionDef &r, const RadioImage &saved, const RadioImage &working)
{
    // Only the saved image's used slots are checked, and matches are looked for only among the
    // working image's first `used` slots.
    const int used = usedSlots(r, saved);
    const FieldDef &key = r.fields.front();
    for (int i = 0; i < used; ++i) {
        const void *s = recordOf(r, saved, i);
        const void *match = recordOf(r, working, i);
        // Fast path: the working slot at the same position already has the same key. Otherwise the
        // working slots are searched for that key. For example, saved keys 5,7 and working keys
        // 7,5: slot 0 fails the fast path and finds key 5 at j = 1.
        if (numberOf(key, match) != numberOf(key, s)) {
            match = nullptr;
            for (int j = 0; j < used && !match; ++j)
                if (numberOf(key, recordOf(r, working, j)) == numberOf(key, s))
                    match = recordOf(r, working, j);
        }
        // A saved key with no working twin, or a twin whose fields differ, means the document has
        // changed.
        if (!match || !recordsEqual(r, s, match))
            return false;
    }
    return true;
}

} // namespace

// Gives an empty string when the field has no item list or the value is outside 0..itemCount-1.
QString FieldDef::itemText(int value, int language) const
{
    return items && value >= 0 && value < itemCount ? items[value](language) : QString();
}

std::span<const RegionDef> imageRegions() { return kRegions; }
std::span<const FieldDef> channelFields() { return kChannelFields; }

// Linear search of the channel table. The first field with the grid id wins, and nullptr means no
// field has that id.
const FieldDef *channelFieldByGridId(int gridId)
{
    for (const FieldDef &f : kChannelFields)
        if (f.gridId == gridId)
            return &f;
    return nullptr;
}

// The name must match exactly. Inline regions are skipped, so the empty name finds nothing.
const RegionDef *regionNamed(const QString &name)
{
    for (const RegionDef &r : kRegions)
        if (r.shape != RegionShape::Inline && name == QLatin1String(r.name))
            return &r;
    return nullptr;
}

// Exact-name search within one region. Gives nullptr when no field has that name.
const FieldDef *fieldNamed(const RegionDef &region, const QString &name)
{
    for (const FieldDef &f : region.fields)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

// Searches only the option table. Controls whose fields live elsewhere, such as powerSelect,
// return nullptr here.
const FieldDef *optionFieldOfControl(int id)
{
    for (const FieldDef &f : kOptionFields)
        if (f.controlId == id)
            return &f;
    return nullptr;
}

// Falls back to the tail fields, so the PowerSelect control still gets a caption. Gives nullptr
// when no field has the control id.
const LangText *optionCaption(int id)
{
    if (const FieldDef *f = optionFieldOfControl(id))
        return f->caption;
    for (const FieldDef &f : kTailFields)
        if (f.controlId == id)
            return f.caption;
    return nullptr;
}

// The accessor only computes an address, so const is cast away to call it. Only I16 and I32 fields
// give their value; F64 and text fields give 0.
qint64 numberOf(const FieldDef &f, const void *record)
{
    const void *p = f.at(const_cast<void *>(record));
    switch (f.storage) {
    case Storage::I16: return load<qint16>(p);
    case Storage::I32: return load<qint32>(p);
    default: return 0;
    }
}

// The value is cut to the storage width by the cast. For example, 70000 stored in an I16 field
// reads back as 4464 (70000 - 65536). Fields of other storage are left untouched.
void setNumber(const FieldDef &f, void *record, qint64 value)
{
    void *p = f.at(record);
    if (f.storage == Storage::I16)
        store(p, qint16(value));
    else if (f.storage == Storage::I32)
        store(p, qint32(value));
}

// Gives 0.0 for any field that is not F64.
double realOf(const FieldDef &f, const void *record)
{
    return f.storage == Storage::F64 ? load<double>(f.at(const_cast<void *>(record))) : 0.0;
}

// Does nothing for fields that are not F64.
void setReal(const FieldDef &f, void *record, double value)
{
    if (f.storage == Storage::F64)
        store(f.at(record), value);
}

// The result always has the field's length in bytes. Text is copied as stored, with no trimming.
QByteArray bytesOf(const FieldDef &f, const void *record)
{
    const char *p = static_cast<const char *>(f.at(const_cast<void *>(record)));
    if (f.isText())
        return QByteArray(p, f.length);
    // Numbers as the data file holds them: little-endian.
    QByteArray out(f.length, '\0');
    switch (f.storage) {
    case Storage::I16: qToLittleEndian(load<qint16>(p), out.data()); break;
    case Storage::I32: qToLittleEndian(load<qint32>(p), out.data()); break;
    // A double is copied as its 64-bit pattern, so two values match only when their bits are
    // identical, NaN included.
    case Storage::F64: qToLittleEndian(load<quint64>(p), out.data()); break;
    case Storage::Text: break;
    }
    return out;
}

// The inverse of bytesOf. The caller must pass exactly f.length bytes, which only Q_ASSERT checks.
void setBytes(const FieldDef &f, void *record, const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() == f.length);
    char *p = static_cast<char *>(f.at(record));
    switch (f.storage) {
    case Storage::Text: std::memcpy(p, bytes.constData(), f.length); break;
    case Storage::I16: store(p, qFromLittleEndian<qint16>(bytes.constData())); break;
    case Storage::I32: store(p, qFromLittleEndian<qint32>(bytes.constData())); break;
    case Storage::F64: store(p, qFromLittleEndian<quint64>(bytes.constData())); break;
    }
}

// Any storage that is not I32 gets the 16-bit bounds, including F64 and text.
qint64 storageMinimum(const FieldDef &f) { return f.storage == Storage::I32 ? INT32_MIN : INT16_MIN; }
qint64 storageMaximum(const FieldDef &f) { return f.storage == Storage::I32 ? INT32_MAX : INT16_MAX; }

// Slots regions get zero iterations here, so no list entry is reset. applyImageDefaults sets the
// channel count and builds the first channels itself. Fields without a default keep whatever the
// image already held.
void applyFieldDefaults(RadioImage &image)
{
    for (const RegionDef &r : kRegions)
        for (int slot = 0; slot < (r.shape == RegionShape::Slots ? 0 : r.slotCount); ++slot)
            for (const FieldDef &f : r.fields) {
                if (!f.hasDefault)
                    continue;
                void *rec = r.record(image, slot);
                if (f.isText()) {
                    const QByteArray text(f.defaultText);
                    // Text defaults are fitted to the field length by writeTextBytes. A Nul ending
                    // is chosen when defaultEnd says so, for example StunCode's empty default, and
                    // other defaults, such as IdCode's "000", use the other ending.
                    setBytes(f, rec, writeTextBytes(text, f.length, f.defaultEnd == TextEnd::Nul));
                } else if (f.storage == Storage::F64) {
                    setReal(f, rec, f.defaultValue);
                } else {
                    // Integer fields receive the default truncated to a whole number, then cut to
                    // their storage width by setNumber.
                    setNumber(f, rec, qint64(f.defaultValue));
                }
            }
}

// Slots regions are compared by key, so reordered entries still match. Every other region is
// compared slot by slot at the same positions.
bool imageFieldsUnchanged(const RadioImage &saved, const RadioImage &working)
{
    for (const RegionDef &r : kRegions) {
        if (r.shape == RegionShape::Slots) {
            if (!slotsUnchanged(r, saved, working))
                return false;
            continue;
        }
        for (int slot = 0; slot < r.slotCount; ++slot)
            if (!recordsEqual(r, recordOf(r, saved, slot), recordOf(r, working, slot)))
                return false;
    }
    return true;
}

// Built on the first call and kept in a function-local static. The pointers it holds refer to the
// constant tables, so they stay valid for the whole run.
const QList<RadioByteField> &radioByteFields()
{
    static const QList<RadioByteField> fields = [] {
        QList<RadioByteField> out;
        for (const RegionDef &r : kRegions)
            for (const FieldDef &f : r.fields)
                if (f.radio.address >= 0)
                    out << RadioByteField{&f, &r};
        return out;
    }();
    return fields;
}

} // namespace veltramo
