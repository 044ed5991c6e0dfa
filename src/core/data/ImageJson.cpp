#include "data/ImageJson.h"

#include <QJsonArray>

namespace veltramo {

namespace {

template <int N>
QJsonValue textValue(const FixedText<N> &t)
{
    // The stored bytes with NULs shown as \0, so padding differences are visible in a diff.
    QString s;
    for (char c : t.bytes) {
        if (c == '\0')
            s += QStringLiteral("\\0");
        else if (c == '\\')
            s += QStringLiteral("\\\\"); // so a stored backslash-zero stays apart from a NUL
        else
            s += QChar::fromLatin1(c);
    }
    return s;
}

QJsonObject channelJson(const ChannelRecord &c)
{
    return QJsonObject{{QStringLiteral("channelNo"), c.channelNo},   {QStringLiteral("marker"), c.marker},
                       {QStringLiteral("rxFreq"), textValue(c.rxFreq)}, {QStringLiteral("txFreq"), textValue(c.txFreq)},
                       {QStringLiteral("spare"), c.spare},           {QStringLiteral("txUnset"), c.txUnset},
                       {QStringLiteral("decodeTone"), textValue(c.decodeTone)},
                       {QStringLiteral("encodeTone"), textValue(c.encodeTone)},
                       {QStringLiteral("spacing"), c.spacing},       {QStringLiteral("scanAdd"), c.scanAdd},
                       {QStringLiteral("busyLock"), c.busyLock},     {QStringLiteral("txPower"), c.txPower},
                       {QStringLiteral("optSignal"), c.optSignal},   {QStringLiteral("sqlUnmute"), c.sqlUnmute},
                       {QStringLiteral("pttId"), c.pttId},           {QStringLiteral("autodial"), c.autodial},
                       {QStringLiteral("reservedA"), c.reservedA},   {QStringLiteral("reservedB"), c.reservedB},
                       {QStringLiteral("reverse"), c.reverse},       {QStringLiteral("talkAround"), c.talkAround}};
}

} // namespace

QJsonObject imageToJson(const RadioImage &img)
{
    QJsonArray channels;
    for (int i = 0; i < img.usedChannels(); ++i)
        channels.append(channelJson(img.channels[i]));

    const OptionBlock &o = img.option;
    QJsonObject option{{QStringLiteral("SqlLevel"), o.SqlLevel},       {QStringLiteral("BatterySave"), o.BatterySave},
                       {QStringLiteral("VoxLevel"), o.VoxLevel},       {QStringLiteral("TotTime"), o.TotTime},
                       {QStringLiteral("TotWarnTime"), o.TotWarnTime}, {QStringLiteral("Beep"), o.Beep},
                       {QStringLiteral("CallResponse"), o.CallResponse}, {QStringLiteral("WorkMode"), o.WorkMode},
                       {QStringLiteral("StepIndex"), o.StepIndex},     {QStringLiteral("SimKey"), o.SimKey},
                       {QStringLiteral("VoicePrompt"), o.VoicePrompt}, {QStringLiteral("Sq0"), o.Sq0},
                       {QStringLiteral("Sq1"), o.Sq1},                 {QStringLiteral("CrystalIndex"), o.CrystalIndex},
                       {QStringLiteral("TailSelect"), o.TailSelect},   {QStringLiteral("TotReKeyTime"), o.TotReKeyTime},
                       {QStringLiteral("TotResetTime"), o.TotResetTime}, {QStringLiteral("TbstFreq"), o.TbstFreq},
                       {QStringLiteral("SqlTailElim"), o.SqlTailElim}, {QStringLiteral("MicSens"), o.MicSens},
                       {QStringLiteral("ScramblerAct"), o.ScramblerAct},
                       {QStringLiteral("ScramblerBackup"), o.ScramblerBackup},
                       {QStringLiteral("PttIdType"), o.PttIdType},     {QStringLiteral("PttIdMode"), o.PttIdMode},
                       {QStringLiteral("BotCode"), textValue(o.BotCode)}, {QStringLiteral("EotCode"), textValue(o.EotCode)},
                       {QStringLiteral("VoxOn"), o.VoxOn},             {QStringLiteral("VoxDelay"), o.VoxDelay},
                       {QStringLiteral("CancelOp"), o.CancelOp},       {QStringLiteral("VoxProceedTone"), o.VoxProceedTone},
                       {QStringLiteral("VoxInhibitRx"), o.VoxInhibitRx}, {QStringLiteral("CloneMode"), o.CloneMode},
                       {QStringLiteral("CallOn"), o.CallOn},           {QStringLiteral("BandExt"), o.BandExt}};

    QJsonArray keys;
    for (qint16 k : img.keys.key)
        keys.append(k);

    const ScanBlock &s = img.scan;
    QJsonObject scan{{QStringLiteral("priorityMode"), s.priorityMode}, {QStringLiteral("priorityChannel"), s.priorityChannel},
                     {QStringLiteral("lookBackA"), s.lookBackA},       {QStringLiteral("lookBackB"), s.lookBackB},
                     {QStringLiteral("revertChannel"), s.revertChannel}, {QStringLiteral("dropoutDelay"), s.dropoutDelay},
                     {QStringLiteral("txDwell"), s.txDwell}};

    const DtmfBlock &d = img.dtmf;
    QJsonObject dtmf{{QStringLiteral("DtmfSpeed"), d.DtmfSpeed},       {QStringLiteral("FirstDigitTime"), d.FirstDigitTime},
                     {QStringLiteral("FirstDigitDelay"), d.FirstDigitDelay}, {QStringLiteral("StarHashTone"), d.StarHashTone},
                     {QStringLiteral("DCodeAssign"), d.DCodeAssign},   {QStringLiteral("SideTone"), d.SideTone},
                     {QStringLiteral("IdCode"), textValue(d.IdCode)},  {QStringLiteral("GroupCode"), d.GroupCode},
                     {QStringLiteral("AutoResetTime"), d.AutoResetTime}, {QStringLiteral("CallAlert"), d.CallAlert},
                     {QStringLiteral("Transpond"), d.Transpond},       {QStringLiteral("ClearTranspond"), d.ClearTranspond},
                     {QStringLiteral("StunCode"), textValue(d.StunCode)}, {QStringLiteral("StunType"), d.StunType},
                     {QStringLiteral("DtmfPttId"), d.DtmfPttId},
                     {QStringLiteral("DtmfBotCode"), textValue(d.DtmfBotCode)},
                     {QStringLiteral("DtmfEotCode"), textValue(d.DtmfEotCode)}};

    const FleetSyncBlock &f = img.fleetSync;
    QJsonObject fleetSync{{QStringLiteral("OwnFleet"), f.OwnFleet},       {QStringLiteral("OwnId"), f.OwnId},
                          {QStringLiteral("FsBaudRate"), f.FsBaudRate},   {QStringLiteral("DataTxDelay"), f.DataTxDelay},
                          {QStringLiteral("MsgModeTimer"), f.MsgModeTimer}, {QStringLiteral("PttIdSideTone"), f.PttIdSideTone}};

    QJsonArray autodial;
    for (int i = 0; i < img.usedAutodial(); ++i)
        autodial.append(QJsonObject{{QStringLiteral("memoryNo"), img.autodial[i].memoryNo},
                                    {QStringLiteral("code"), textValue(img.autodial[i].code)}});
    QJsonArray testFreq;
    for (int i = 0; i < img.usedTestFreq(); ++i) {
        const TestFreqEntry &t = img.testFreq[i];
        testFreq.append(QJsonObject{{QStringLiteral("channelNo"), t.channelNo}, {QStringLiteral("text1"), textValue(t.text1)},
                                    {QStringLiteral("text2"), textValue(t.text2)}, {QStringLiteral("value1"), t.value1},
                                    {QStringLiteral("value2"), t.value2}});
    }
    QJsonArray fleet;
    for (int i = 0; i < img.usedFleet(); ++i)
        fleet.append(QJsonObject{{QStringLiteral("row"), img.fleet[i].row}, {QStringLiteral("fleet"), img.fleet[i].fleet},
                                 {QStringLiteral("id"), img.fleet[i].id}});
    QJsonArray presets;
    for (double p : img.broadcastPresets)
        presets.append(p);

    return QJsonObject{
        {QStringLiteral("channelCount"), img.channelCount},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("model"), QJsonObject{{QStringLiteral("name"), textValue(img.model.name)},
                                              {QStringLiteral("bandCode"), img.model.bandCode}}},
        {QStringLiteral("option"), option},
        {QStringLiteral("keys"), keys},
        {QStringLiteral("scan"), scan},
        {QStringLiteral("dtmf"), dtmf},
        {QStringLiteral("fleetSync"), fleetSync},
        {QStringLiteral("autodialCount"), img.autodialCount},
        {QStringLiteral("autodial"), autodial},
        {QStringLiteral("testFreqCount"), img.testFreqCount},
        {QStringLiteral("testFreq"), testFreq},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("line1"), textValue(img.message.line1)},
                                                {QStringLiteral("line2"), textValue(img.message.line2)}}},
        {QStringLiteral("fleetCount"), img.fleetCount},
        {QStringLiteral("fleet"), fleet},
        {QStringLiteral("broadcastPresets"), presets},
        {QStringLiteral("broadcastMode"), img.broadcastMode},
        {QStringLiteral("broadcastEnable"), img.broadcastEnable},
        {QStringLiteral("powerSelect"), img.powerSelect},
        {QStringLiteral("callCode"), textValue(img.callCode)},
    };
}

} // namespace veltramo
