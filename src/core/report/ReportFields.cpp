/*
 * Turns the working radio image held in ProgramState into the texts of the printed report, in the
 * current language. Each settings section has its own row builder, reached through
 * reportSectionRows, and each looks stored indices up in lists of item texts. The channel table is
 * built separately by reportChannelColumns and reportChannelRows, which share the moreFields table
 * so header and cells keep one order. reportSectionTitle supplies the headings.
 */
#include "report/ReportFields.h"

#include "channels/ChannelChoices.h"
#include "channels/ChannelEditTexts.h"
#include "channels/ChannelListTexts.h"
#include "channels/Codecs.h"
#include "channels/ScanInfoTexts.h"
#include "data/Bands.h"
#include "data/FieldTable.h"
#include "features/Broadcast.h"
#include "features/DtmfCode.h"
#include "features/DtmfRules.h"
#include "features/DtmfTexts.h"
#include "features/EmbMsgTexts.h"
#include "features/FleetSync.h"
#include "features/FleetSyncTexts.h"
#include "features/ItemLists.h"
#include "features/KeyAssignmTexts.h"
#include "features/OptFeaturesTexts.h"
#include "features/OptionRules.h"
#include "link/EmbInfoFields.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"
#include "testdata/TestDataTexts.h"

#include <QRegularExpression>

namespace veltramo {

namespace {

// Channel fields by their number in the codecs.
constexpr int decodeField = 3, encodeField = 4, powerField = 5, scanField = 6, optSignalField = 7;
constexpr int pttIdField = 8, spacingField = 9, unmuteField = 10, busyLockField = 11, autodialField = 12;

// A check box's state; the same marks in both languages.
QString checkText(int stored) { return stored != 0 ? QStringLiteral("\u2611") : QStringLiteral("\u2610"); }

// QStringList::value returns an empty string for a position outside the list, so a stored value
// with no matching item prints as a blank cell.
QString itemText(const QStringList &items, int position) { return items.value(position); }

// A menu caption without its access key: "&Key Setting" -> "Key Setting", "键设置(&K)" -> "键设置".
QString plainCaption(QString caption)
{
    // The pattern strips a trailing parenthesised access key such as (&K); the second remove then
    // drops the & left in captions like &Key Setting.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
    return caption.remove(accessKey).remove(QLatin1Char('&'));
}

QList<ReportRow> scanRows(const ProgramState &s)
{
    const int lang = s.languageIndex;
    const ScanBlock &sc = s.working.scan;
    const QStringList labels = txt::scan::Labels(lang);
    // Look-back values are stored with kLookBackOffset added, so it is subtracted to get the list
    // position; the dropout and dwell rows share one delay list.
    return {
        {labels[0], itemText(txt::scan::PriorityItems(lang), sc.priorityMode)},
        // A priority channel without a channel behind it shows no entry, as in the window.
        {labels[1], priorityChannelCandidates(s.working).contains(sc.priorityChannel)
                        ? QString::number(sc.priorityChannel)
                        : QString()},
        {labels[2], itemText(lookBackItems(), sc.lookBackA - kLookBackOffset)},
        {labels[3], itemText(lookBackItems(), sc.lookBackB - kLookBackOffset)},
        {labels[4], itemText(txt::scan::RevertItems(lang), sc.revertChannel)},
        {labels[5], itemText(delayItems(), sc.dropoutDelay)},
        {labels[6], itemText(delayItems(), sc.txDwell)},
    };
}

QList<ReportRow> optionRows(const ProgramState &s)
{
    const int lang = s.languageIndex;
    auto caption = [&](int id) { return (*optionCaption(id))(lang); };
    auto list = [&](int id) {
        const QStringList items = OptionItems(id, lang);
        return ReportRow{caption(id), itemText(items, OptionShowPosition(s, id, int(items.size())))};
    };
    auto check = [&](int id) { return ReportRow{caption(id), checkText(OptionValue(s, id))}; };
    // The offered call-response choices depend on capabilityFlags[3]; the shown position is turned
    // into an index into CallResponseList through offered, and value() falls back to 0, the list's
    // first entry, when that position is out of range.
    const QVector<int> offered = CallResponseOffered(s.capabilityFlags[3]);
    const int callResponse =
        offered.value(CallResponseShownPosition(s.working.option.CallResponse, s.capabilityFlags[3]));

    // The controls the window shows, in its order.
    QList<ReportRow> rows{
        list(opt::TotTime),      list(opt::TotWarnTime),
        list(opt::TotReKeyTime), list(opt::TotResetTime),
        list(opt::SqlLevel),     {caption(opt::CallResponse), optxt::CallResponseList.items[callResponse](lang)},
        list(opt::VoxLevel),     list(opt::TailSelect),
        list(opt::WorkMode),     list(opt::SimKey),
        list(opt::TbstFreq),     check(opt::BatterySave),
        check(opt::Beep)};
    // BandExt is listed only for the 400 band and PowerSelect only for the 446 band, after the
    // common rows.
    if (s.isBand(kBand400))
        rows << check(opt::BandExt);
    if (s.isBand(kBand446))
        rows << check(opt::PowerSelect);
    return rows;
}

QList<ReportRow> keyRows(const ProgramState &s)
{
    QList<ReportRow> rows;
    const QStringList functions = keytxt::Functions(s.languageIndex);
    // Three keys, labelled P1 to P3; a function position outside the list prints blank.
    for (int k = 0; k < 3; ++k)
        rows << ReportRow{QStringLiteral("P%1").arg(k + 1),
                          functions.value(KeyFunctionPosition(s.working.keys.key[k]))};
    return rows;
}

QList<ReportRow> dtmfRows(const ProgramState &s)
{
    const int lang = s.languageIndex;
    const RadioImage &img = s.working;
    const DtmfBlock &d = img.dtmf;
    auto list = [&](int which, const LangText &caption, int position) {
        const QStringList items = DtmfItems(which, lang);
        // Unlike itemText, an out-of-range position here falls back to the first item instead of a
        // blank.
        return ReportRow{caption(lang), items.value(position >= 0 && position < items.size() ? position : 0)};
    };
    // The encode page as the window shows it; the decode page is not offered.
    QList<ReportRow> rows{
        list(dtmflist::Speed, dtmftxt::DtmfSpeed, d.DtmfSpeed),
        list(dtmflist::FirstDelay, dtmftxt::FirstDigitDelay, FirstDigitDelayPosition(d.FirstDigitDelay)),
        list(dtmflist::DCode, dtmftxt::DCodeAssign, d.DCodeAssign),
        list(dtmflist::StarHash, dtmftxt::StarHashTone, d.StarHashTone),
        list(dtmflist::FirstTime, dtmftxt::FirstDigitTime, d.FirstDigitTime),
        {dtmftxt::SideTone(lang), checkText(d.SideTone)},
        {dtmftxt::CallCode(lang), StoredToDtmf(img.callCode)},
        {dtmftxt::BotCode(lang), StoredToDtmf(d.DtmfBotCode)},
        {dtmftxt::EotCode(lang), StoredToDtmf(d.DtmfEotCode)}};
    // Memories are numbered from 1; findAutodialSlot gives a 1-based slot, and a result of 0 or
    // less prints a blank entry.
    for (int memory = 1; memory <= kAutodialSlots; ++memory) {
        const int slot = findAutodialSlot(img, memory);
        rows << ReportRow{QStringLiteral("%1 %2").arg(dtmftxt::GridCode(lang)).arg(memory),
                          slot > 0 ? StoredToDtmf(img.autodial[slot - 1].code) : QString()};
    }
    return rows;
}

QList<ReportRow> fleetSyncRows(const ProgramState &s)
{
    const int lang = s.languageIndex;
    const RadioImage &img = s.working;
    const FleetSyncBlock &f = img.fleetSync;
    // Stored fleet and ID values are shown with kFleetOffset and kIdOffset added; kNoOwnFleet and
    // an ID of 0 print blank, baud value 1 prints 2400 and any other 1200, and a message timer of
    // 0 prints the Off text.
    QList<ReportRow> rows{
        {fstxt::OwnFleet(lang), f.OwnFleet == kNoOwnFleet ? QString() : QString::number(f.OwnFleet + kFleetOffset)},
        {fstxt::OwnId(lang), f.OwnId == 0 ? QString() : QString::number(f.OwnId + kIdOffset)},
        {fstxt::BaudRate(lang), f.FsBaudRate == 1 ? QStringLiteral("2400") : QStringLiteral("1200")},
        {fstxt::TxDelay(lang), QString::number(f.DataTxDelay)},
        {fstxt::MsgTimer(lang), f.MsgModeTimer == 0 ? fstxt::Off(lang) : QString::number(f.MsgModeTimer)},
        {fstxt::SideTone(lang), checkText(f.PttIdSideTone)}};
    const QString all = fstxt::All(lang);
    // Only the first usedFleet() entries are listed, each under its own row number rather than its
    // place in the array.
    for (int i = 0; i < img.usedFleet(); ++i) {
        const FleetEntry &e = img.fleet[i];
        rows << ReportRow{QStringLiteral("%1 %2").arg(fstxt::GridNo(lang)).arg(e.row),
                          QStringLiteral("%1 %2 / ID %3")
                              .arg(fstxt::GridFleet(lang), FleetCellText(kFleetColumn, e.fleet, all),
                                   FleetCellText(kIdColumn, e.id, all))};
    }
    return rows;
}

QList<ReportRow> broadcastRows(const ProgramState &s)
{
    auto text = [&](int key) { return BroadcastText(s, key); };
    const RadioImage &img = s.working;
    const QStringList modes{text(radiotext::PresetMode), text(radiotext::ManualMode)};
    // A broadcast mode other than 0 or 1 gives an empty value.
    QList<ReportRow> rows{{text(radiotext::ModeLabel), modes.value(img.broadcastMode)},
                          {text(radiotext::EnableCheck), checkText(img.broadcastEnable)}};
    // Presets are numbered from 1 to kBroadcastPresets.
    for (int i = 0; i < kBroadcastPresets; ++i)
        rows << ReportRow{QStringLiteral("%1 %2").arg(text(radiotext::PresetLabel)).arg(i + 1),
                          BroadcastPresetText(img.broadcastPresets[i])};
    return rows;
}

} // namespace

namespace {

// The More fields of the channel editor that the table gathers in its last column, in this order.
struct MoreField {
    int comboLabel; // index into the editor's drop-down labels
    int field;      // channel field number
};
// Both reportChannelColumns and reportChannelRows walk this array, so reordering it moves the
// header names and the cell values together.
constexpr MoreField moreFields[] = {
    {2, optSignalField}, {7, pttIdField}, {3, unmuteField}, {6, busyLockField}, {8, autodialField}};

} // namespace

// Nine captions, one per width in the report's channel table; header entries 7 and 8 are not used,
// and the last caption is h[10], a colon, and the five combo labels joined by " / ".
QStringList reportChannelColumns(const ProgramState &s)
{
    const int lang = s.languageIndex;
    const QStringList h = txt::chlist::Headers(lang);
    const QStringList combos = txt::chedit::ComboLabels(lang);
    // The More column names its fields once, in the header, and the rows give only the values.
    QStringList more;
    for (const MoreField &m : moreFields)
        more << combos[m.comboLabel];
    // CH, RX, TX, decode, encode, power, scan, spacing, then the rest of the record in one column.
    return {h[0], h[1], h[2],
            h[3], h[4], h[5],
            h[6], h[9], QStringLiteral("%1: %2").arg(h[10], more.join(QStringLiteral(" / ")))};
}

QList<QStringList> reportChannelRows(const ProgramState &s)
{
    const QStringList checks = txt::chedit::CheckLabels(s.languageIndex);
    QList<QStringList> rows;
    // Channel numbers 0 to 100 inclusive are tried in order and those with no stored slot are
    // skipped, so rows come out in channel order with the gaps closed.
    for (int ch = 0; ch <= 100; ++ch) {
        const int slot = findChannelSlot(s.working, ch);
        if (slot < 0)
            continue;
        const ChannelRecord &r = s.working.channels[slot];
        auto field = [&](int id) { return FieldText(s, r, id); };
        QStringList more;
        for (const MoreField &m : moreFields)
            more << field(m.field);
        // The two check boxes only when set, by their captions.
        if (r.reverse)
            more << checks[1];
        if (r.talkAround)
            more << checks[2];
        // TX and encode stay blank when the channel has no TX frequency.
        rows << QStringList{ChannelText(ch),
                            field(kFieldRx),
                            hasFrequency(r.txFreq) ? field(kFieldTx) : QString(),
                            field(decodeField),
                            hasFrequency(r.txFreq) ? field(encodeField) : QString(),
                            field(powerField),
                            field(scanField),
                            field(spacingField),
                            more.join(QStringLiteral(" / "))};
    }
    return rows;
}

QList<ReportRow> reportSectionRows(const ProgramState &s, ReportSection section)
{
    switch (section) {
    // Channels has no caption/value rows; its table comes from reportChannelColumns and
    // reportChannelRows.
    case ReportSection::Channels: return {};
    case ReportSection::Scan: return scanRows(s);
    case ReportSection::Options: return optionRows(s);
    case ReportSection::Keys: return keyRows(s);
    case ReportSection::Dtmf: return dtmfRows(s);
    case ReportSection::FleetSync: return fleetSyncRows(s);
    case ReportSection::Messages:
        return {{QStringLiteral("1"), s.working.message.line1.text()},
                {QStringLiteral("2"), s.working.message.line2.text()}};
    case ReportSection::Broadcast: return broadcastRows(s);
    case ReportSection::RadioInfo: {
        QList<ReportRow> rows;
        // The radio information rows come from embInfoFields, which takes the capability flags as
        // well as the stored record.
        for (const EmbInfoField &f : embInfoFields(s.embInfo, s.capabilityFlags))
            rows << ReportRow{f.caption(s.languageIndex), f.value};
        return rows;
    }
    case ReportSection::TestData: {
        QList<ReportRow> rows;
        // Only the first testtxt::kShownValues test values are shown, each as a plain number under
        // a Latin-1 label.
        for (int i = 0; i < testtxt::kShownValues; ++i)
            rows << ReportRow{QString::fromLatin1(testtxt::kLabels[i]), QString::number(s.testDataWorking[i])};
        return rows;
    }
    }
    // Reached only for a value outside the enum.
    return {};
}

QString reportSectionTitle(const ProgramState &s, ReportSection section)
{
    const int lang = s.languageIndex;
    // The window's own title where it has a plain one, else the menu item that opens the window.
    switch (section) {
    // Channels and RadioInfo take a menu caption, so its access key is stripped first.
    case ReportSection::Channels: return plainCaption(shelltxt::ChannelInformation(lang));
    case ReportSection::Scan: return txt::scan::Caption(lang);
    case ReportSection::Options: return optxt::Title(lang);
    case ReportSection::Keys: return keytxt::Title(lang);
    case ReportSection::Dtmf: return dtmftxt::Title(lang);
    case ReportSection::FleetSync: return fstxt::Title(lang);
    case ReportSection::Messages: return msgtxt::Title(lang);
    case ReportSection::Broadcast: return BroadcastText(s, radiotext::WindowCaption);
    case ReportSection::RadioInfo: return plainCaption(shelltxt::RadioInformation(lang));
    case ReportSection::TestData: return testtxt::Caption(lang);
    }
    return {};
}

} // namespace veltramo
