#include "cli/Cli.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "data/ImageJson.h"
#include "features/DtmfCode.h"
#include "shell/Texts.h"

#include <QJsonDocument>

namespace veltramo::cli {

namespace {

int runNew(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    s.bandText = BandTextOfCode(args.number(QStringLiteral("band"), BandCodeOfText(s.bandText)));
    s.UpdateBandLimits();
    ResetToDefaults(s);
    if (const Outcome saved = saveDocumentAs(s, args.argument(0)); !saved)
        return fail(ctx, saved.notice());
    ctx.out << mainCaption(s) << Qt::endl;
    return Ok;
}

QString pad(const QString &s, int width) { return s.leftJustified(width); }

void printChannels(Context &ctx)
{
    const ProgramState &s = ctx.state;
    static const struct {
        const char *header;
        int field;
        int width;
    } columns[] = {{"RX", 1, 11},      {"TX", 2, 11},        {"Decode", 3, 7},    {"Encode", 4, 7},
                   {"Power", 5, 6},    {"Scan", 6, 5},       {"Spacing", 9, 14},  {"OptSig", 7, 10},
                   {"Unmute", 10, 19}, {"BusyLock", 11, 18}, {"PTT ID", 8, 7},    {"Autodial", 12, 9},
                   {"Reverse", 16, 8}, {"TalkAround", 17, 10}};
    QString line = pad(QStringLiteral("CH"), 4);
    for (const auto &c : columns)
        line += pad(QLatin1String(c.header), c.width);
    ctx.out << line.trimmed() << '\n';
    // Rows in channel order, as the channel list shows them.
    for (int ch = 0; ch <= 100; ++ch) {
        const int slot = findChannelSlot(s.working, ch);
        if (slot < 0)
            continue;
        const ChannelRecord &r = s.working.channels[slot];
        QString row = pad(ChannelText(ch), 4);
        for (const auto &c : columns) {
            QString text = FieldText(s, r, c.field);
            if (c.field == 4 && !hasFrequency(r.txFreq))
                text.clear();
            row += pad(text, c.width);
        }
        ctx.out << row.trimmed() << '\n';
    }
}

void printSettings(Context &ctx)
{
    const RadioImage &img = ctx.state.working;
    const OptionBlock &o = img.option;
    const DtmfBlock &d = img.dtmf;
    auto kv = [&](const char *name, const QString &value) { ctx.out << "  " << pad(QLatin1String(name), 18) << value << '\n'; };
    auto n = [](int v) { return QString::number(v); };

    ctx.out << "\nOptionBlock\n";
    kv("SqlLevel", n(o.SqlLevel));
    kv("BatterySave", n(o.BatterySave));
    kv("VoxLevel", n(o.VoxLevel));
    kv("TotTime", n(o.TotTime));
    kv("TotWarnTime", n(o.TotWarnTime));
    kv("Beep", n(o.Beep));
    kv("CallResponse", n(o.CallResponse));
    kv("WorkMode", n(o.WorkMode));
    kv("StepIndex", n(o.StepIndex));
    kv("SimKey", n(o.SimKey));
    kv("VoicePrompt", n(o.VoicePrompt));
    kv("Sq0", n(o.Sq0));
    kv("Sq1", n(o.Sq1));
    kv("CrystalIndex", n(o.CrystalIndex));
    kv("TailSelect", n(o.TailSelect));
    kv("TotReKeyTime", n(o.TotReKeyTime));
    kv("TotResetTime", n(o.TotResetTime));
    kv("TbstFreq", n(o.TbstFreq));
    kv("SqlTailElim", n(o.SqlTailElim));
    kv("MicSens", n(o.MicSens));
    kv("ScramblerAct", n(o.ScramblerAct));
    kv("ScramblerBackup", n(o.ScramblerBackup));
    kv("PttIdType", n(o.PttIdType));
    kv("PttIdMode", n(o.PttIdMode));
    kv("BotCode", o.BotCode.text());
    kv("EotCode", o.EotCode.text());
    kv("VoxOn", n(o.VoxOn));
    kv("VoxDelay", n(o.VoxDelay));
    kv("CancelOp", n(o.CancelOp));
    kv("VoxProceedTone", n(o.VoxProceedTone));
    kv("VoxInhibitRx", n(o.VoxInhibitRx));
    kv("CloneMode", n(o.CloneMode));
    kv("CallOn", n(o.CallOn));
    kv("BandExt", n(o.BandExt));
    kv("PowerSelect", n(img.powerSelect));

    ctx.out << "\nKeyBlock\n";
    kv("P1", n(img.keys.key[0]));
    kv("P2", n(img.keys.key[1]));
    kv("P3", n(img.keys.key[2]));
    kv("PF2_1s", n(img.keys.key[3]));

    const ScanBlock &sc = img.scan;
    ctx.out << "\nScanBlock\n";
    kv("PriorityMode", n(sc.priorityMode));
    kv("PriorityChannel", n(sc.priorityChannel));
    kv("LookBackA", n(sc.lookBackA));
    kv("LookBackB", n(sc.lookBackB));
    kv("RevertChannel", n(sc.revertChannel));
    kv("DropoutDelay", n(sc.dropoutDelay));
    kv("TxDwell", n(sc.txDwell));

    ctx.out << "\nDtmfBlock\n";
    kv("DtmfSpeed", n(d.DtmfSpeed));
    kv("FirstDigitTime", n(d.FirstDigitTime));
    kv("FirstDigitDelay", n(d.FirstDigitDelay));
    kv("StarHashTone", n(d.StarHashTone));
    kv("DCodeAssign", n(d.DCodeAssign));
    kv("SideTone", n(d.SideTone));
    kv("IdCode", d.IdCode.text());
    kv("GroupCode", n(d.GroupCode));
    kv("AutoResetTime", n(d.AutoResetTime));
    kv("CallAlert", n(d.CallAlert));
    kv("Transpond", n(d.Transpond));
    kv("ClearTranspond", n(d.ClearTranspond));
    kv("StunCode", d.StunCode.text());
    kv("StunType", n(d.StunType));
    kv("DtmfBotCode", StoredToDtmf(d.DtmfBotCode));
    kv("DtmfEotCode", StoredToDtmf(d.DtmfEotCode));
    kv("CallCode", StoredToDtmf(img.callCode));

    ctx.out << "\nAutodial\n";
    for (int i = 0; i < img.usedAutodial(); ++i)
        kv(qPrintable(QStringLiteral("Memory %1").arg(img.autodial[i].memoryNo)), StoredToDtmf(img.autodial[i].code));

    const FleetSyncBlock &f = img.fleetSync;
    ctx.out << "\nFleetSyncBlock\n";
    kv("OwnFleet", n(f.OwnFleet));
    kv("OwnId", n(f.OwnId));
    kv("FsBaudRate", n(f.FsBaudRate));
    kv("DataTxDelay", n(f.DataTxDelay));
    kv("MsgModeTimer", n(f.MsgModeTimer));
    kv("PttIdSideTone", n(f.PttIdSideTone));

    ctx.out << "\nFleetTable\n";
    for (int i = 0; i < img.usedFleet(); ++i)
        kv(qPrintable(QStringLiteral("Row %1").arg(img.fleet[i].row)),
           QStringLiteral("fleet %1 id %2").arg(img.fleet[i].fleet).arg(img.fleet[i].id));

    ctx.out << "\nTestFreqTable\n";
    for (int i = 0; i < img.usedTestFreq(); ++i) {
        const TestFreqEntry &t = img.testFreq[i];
        kv(qPrintable(QStringLiteral("Channel %1").arg(t.channelNo)),
           QStringLiteral("%1 %2 %3 %4").arg(t.text1.text(), t.text2.text()).arg(t.value1).arg(t.value2));
    }

    ctx.out << "\nMessageBlock\n";
    kv("Line1", img.message.line1.text());
    kv("Line2", img.message.line2.text());

    ctx.out << "\nBroadcast\n";
    QStringList presets;
    for (double p : img.broadcastPresets)
        presets << QString::number(p, 'f', 2);
    kv("Presets", presets.join(QLatin1Char(' ')));
    kv("Mode", n(img.broadcastMode));
    kv("Enable", n(img.broadcastEnable));
}

int runShow(Context &ctx, const Invocation &args)
{
    const bool json = args.isSet(QStringLiteral("json"));
    ProgramState &s = ctx.state;
    if (const Outcome opened = openDocument(s, args.argument(0)); !opened)
        return fail(ctx, opened.notice());
    if (json) {
        ctx.out << QJsonDocument(imageToJson(s.working)).toJson(QJsonDocument::Indented);
        return Ok;
    }
    ctx.out << mainCaption(s) << "\n\n";
    printChannels(ctx);
    printSettings(ctx);
    return Ok;
}

} // namespace

QList<Command> documentCommands()
{
    QStringList bands;
    for (const QString &band : bandTexts())
        bands << QStringLiteral("%1 (%2)").arg(bands.size()).arg(band);
    const QString lastBand = bands.takeLast();
    return {
        {QStringLiteral("new"),
         QStringLiteral("save a new document, the band template with its default settings"),
         {OptionSpec::number(QStringLiteral("band"), QStringLiteral("CODE"), NumberRange{0, int(bandTexts().size()) - 1},
                             QStringLiteral("the band: %1 or %2; default: the start-up band")
                                 .arg(bands.join(QStringLiteral(", ")), lastBand))},
         {{QStringLiteral("OUT.dat"), QStringLiteral("the data file to write")}},
         runNew},
        {QStringLiteral("show"), QStringLiteral("print a data file's channels and settings"),
         {OptionSpec::flag(QStringLiteral("json"), QStringLiteral("every field of the data file by name, as JSON"))},
         {{QStringLiteral("FILE.dat"), QStringLiteral("the data file to show")}},
         runShow},
    };
}

} // namespace veltramo::cli
