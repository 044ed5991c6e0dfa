#include "data/RadioImage.h"

#include "data/ByteIo.h"

namespace veltramo {

namespace {

// One walk over the image drives both directions so the layout is written down once.
template <typename Io, typename Image>
void walk(Io &io, Image &img)
{
    io.i16(img.channelCount);
    for (auto &c : img.channels) {
        io.i16(c.channelNo);
        io.i16(c.marker);
        io.text(c.rxFreq);
        io.text(c.txFreq);
        io.i16(c.spare);
        io.i16(c.txUnset);
        io.text(c.decodeTone);
        io.text(c.encodeTone);
        for (auto *w : {&c.spacing, &c.scanAdd, &c.busyLock, &c.txPower, &c.optSignal, &c.sqlUnmute,
                        &c.pttId, &c.autodial, &c.reservedA, &c.reservedB, &c.reverse, &c.talkAround})
            io.i16(*w);
    }
    io.text(img.model.name);
    io.i16(img.model.bandCode);

    auto &o = img.option;
    for (auto *w : {&o.SqlLevel, &o.BatterySave, &o.VoxLevel, &o.TotTime, &o.TotWarnTime, &o.Beep,
                    &o.CallResponse, &o.WorkMode, &o.StepIndex, &o.SimKey, &o.VoicePrompt, &o.Sq0, &o.Sq1,
                    &o.CrystalIndex, &o.TailSelect, &o.TotReKeyTime, &o.TotResetTime, &o.TbstFreq,
                    &o.SqlTailElim, &o.MicSens, &o.ScramblerAct, &o.ScramblerBackup, &o.PttIdType,
                    &o.PttIdMode})
        io.i16(*w);
    io.text(o.BotCode);
    io.text(o.EotCode);
    for (auto *w : {&o.VoxOn, &o.VoxDelay, &o.CancelOp, &o.VoxProceedTone, &o.VoxInhibitRx, &o.CloneMode,
                    &o.CallOn, &o.BandExt})
        io.i16(*w);

    for (auto &k : img.keys.key)
        io.i16(k);

    auto &s = img.scan;
    for (auto *w : {&s.priorityMode, &s.priorityChannel, &s.lookBackA, &s.lookBackB, &s.revertChannel,
                    &s.dropoutDelay, &s.txDwell})
        io.i16(*w);

    auto &d = img.dtmf;
    for (auto *w : {&d.DtmfSpeed, &d.FirstDigitTime, &d.FirstDigitDelay, &d.StarHashTone, &d.DCodeAssign,
                    &d.SideTone})
        io.i16(*w);
    io.text(d.IdCode);
    for (auto *w : {&d.GroupCode, &d.AutoResetTime, &d.CallAlert, &d.Transpond, &d.ClearTranspond})
        io.i16(*w);
    io.text(d.StunCode);
    io.i16(d.StunType);
    io.i16(d.DtmfPttId);
    io.text(d.DtmfBotCode);
    io.text(d.DtmfEotCode);

    auto &f = img.fleetSync;
    io.i16(f.OwnFleet);
    io.i32(f.OwnId);
    io.i16(f.FsBaudRate);
    io.i32(f.DataTxDelay);
    io.i32(f.MsgModeTimer);
    io.i16(f.PttIdSideTone);

    io.i16(img.autodialCount);
    for (auto &a : img.autodial) {
        io.i16(a.memoryNo);
        io.text(a.code);
    }
    io.i16(img.testFreqCount);
    for (auto &t : img.testFreq) {
        io.i16(t.channelNo);
        io.text(t.text1);
        io.text(t.text2);
        io.i16(t.value1);
        io.i16(t.value2);
    }
    io.text(img.message.line1);
    io.text(img.message.line2);
    io.i16(img.fleetCount);
    for (auto &e : img.fleet) {
        io.i16(e.row);
        io.i16(e.fleet);
        io.i32(e.id);
    }
    for (auto &p : img.broadcastPresets)
        io.f64(p);
    io.i16(img.broadcastMode);
    io.i16(img.broadcastEnable);
    io.i16(img.powerSelect);
    io.text(img.callCode);
}

struct Out {
    LeWriter w;
    void i16(qint16 v) { w.i16(v); }
    void i32(qint32 v) { w.i32(v); }
    void f64(double v) { w.f64(v); }
    template <int N>
    void text(const FixedText<N> &t) { w.bytes(t.bytes.data(), N); }
};

struct In {
    LeReader r;
    void i16(qint16 &v) { v = r.i16(); }
    void i32(qint32 &v) { v = r.i32(); }
    void f64(double &v) { v = r.f64(); }
    template <int N>
    void text(FixedText<N> &t) { r.bytes(t.bytes.data(), N); }
};

template <typename Slots, typename Key>
int findSlot(const Slots &entries, int used, Key key, int value)
{
    for (int i = 0; i < used; ++i)
        if (key(entries[i]) == value)
            return i + 1;
    return 0;
}

} // namespace

bool RadioImage::countsValid() const
{
    return channelCount >= 0 && channelCount <= kChannelSlots && autodialCount >= 0
        && autodialCount <= kAutodialSlots && testFreqCount >= 0 && testFreqCount <= kTestFreqSlots
        && fleetCount >= 0 && fleetCount <= kFleetSlots;
}

QByteArray serialize(const RadioImage &image)
{
    QByteArray out;
    out.reserve(kImageSize);
    Out o{LeWriter(out)};
    walk(o, image);
    Q_ASSERT(out.size() == kImageSize);
    return out;
}

std::optional<RadioImage> deserialize(const QByteArray &bytes)
{
    if (bytes.size() != kImageSize)
        return std::nullopt;
    RadioImage image;
    In in{LeReader(bytes)};
    walk(in, image);
    return image;
}

int findAutodialSlot(const RadioImage &image, int memoryNo)
{
    return findSlot(image.autodial, image.usedAutodial(), [](auto &e) { return e.memoryNo; }, memoryNo);
}

int findFleetSlot(const RadioImage &image, int row)
{
    return findSlot(image.fleet, image.usedFleet(), [](auto &e) { return e.row; }, row);
}

int findTestFreqSlot(const RadioImage &image, int channelNo)
{
    return findSlot(image.testFreq, image.usedTestFreq(), [](auto &e) { return e.channelNo; }, channelNo);
}

int findChannelSlot(const RadioImage &image, int channelNo)
{
    return findSlot(image.channels, image.usedChannels(), [](auto &e) { return e.channelNo; }, channelNo) - 1;
}

} // namespace veltramo
