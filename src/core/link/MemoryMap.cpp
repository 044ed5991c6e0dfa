/*
 * Translates between the radio's memory image and the program's RadioImage and embedded
 * information record. ReadConversion walks the bytes into state.working, WriteConversion writes
 * state.working back, and EmbInfoConversion and EmbInfoToMemory do the same for the embedded
 * record. Tables of digit codes, message lines, embedded texts and radio byte fields feed both
 * directions, so read and write use the same addresses. memoryFieldName, differingAddresses and
 * differingFields turn a verify's byte differences into field names. Multi-byte numbers are stored
 * high byte first.
 */
#include "link/MemoryMap.h"

#include "channels/Codecs.h"
#include "data/Bands.h"
#include "data/FieldTable.h"
#include "data/Numeric.h"

#include <iterator>

namespace veltramo {

using namespace radioaddr;

namespace {

// ---- The memory map as data ---------------------------------------------------------------------

// 16-digit DTMF codes, one digit value per byte.
struct DigitCode {
    int address;
    const char *name;
    FixedText<16> &(*field)(RadioImage &);
};
// Reaches a code nested one member deep, such as dtmf.DtmfBotCode, so nested and top-level codes
// fit the same function pointer type.
template <auto Region, auto Field>
FixedText<16> &codeOf(RadioImage &img)
{
    return (img.*Region).*Field;
}
FixedText<16> &callCode(RadioImage &img) { return img.callCode; }

// Each code spans 16 bytes: 0x08F0 to 0x08FF, 0x0990 to 0x099F, and 0x09A0 to 0x09AF.
constexpr DigitCode kDigitCodes[] = {
    {0x08F0, "CallCode", &callCode},
    {0x0990, "DtmfBotCode", &codeOf<&RadioImage::dtmf, &DtmfBlock::DtmfBotCode>},
    {0x09A0, "DtmfEotCode", &codeOf<&RadioImage::dtmf, &DtmfBlock::DtmfEotCode>},
};
inline constexpr int kDigitCodeSize = 16;

struct MessageLine {
    int address;
    const char *name;
    FixedText<32> MessageBlock::*field;
};
// Two 32-byte lines: 0x0A10 to 0x0A2F and 0x0A30 to 0x0A4F.
constexpr MessageLine kMessageLines[] = {
    {0x0A10, "MessageLine1", &MessageBlock::line1},
    {0x0A30, "MessageLine2", &MessageBlock::line2},
};
inline constexpr int kMessageSize = 32;

// Text fields of the embedded information record.
struct EmbText {
    // The field's address and byte length in memory, plus the converters between those bytes and
    // the record member.
    int address;
    int length;
    void (*store)(EmbInfoRec &, const QByteArray &);
    QByteArray (*load)(const EmbInfoRec &);
};
template <auto Field>
void storeFixed(EmbInfoRec &rec, const QByteArray &text)
{
    (rec.*Field).write(text);
}
template <auto Field>
QByteArray loadFixed(const EmbInfoRec &rec)
{
    return (rec.*Field).read();
}
// QString members are converted as Latin-1 in both directions.
template <auto Field>
void storeString(EmbInfoRec &rec, const QByteArray &text)
{
    rec.*Field = QString::fromLatin1(text);
}
template <auto Field>
QByteArray loadString(const EmbInfoRec &rec)
{
    return (rec.*Field).toLatin1();
}

#define VELTRAMO_EMB_FIXED(field) &storeFixed<&EmbInfoRec::field>, &loadFixed<&EmbInfoRec::field>
#define VELTRAMO_EMB_STRING(field) &storeString<&EmbInfoRec::field>, &loadString<&EmbInfoRec::field>
constexpr EmbText kEmbTexts[] = {
    {0x0A81, 5, VELTRAMO_EMB_STRING(EmgModel)},        {0x0A88, 4, VELTRAMO_EMB_STRING(EmgAreaCode)},
    {0x0A90, 16, VELTRAMO_EMB_FIXED(EmgSerial)},       {0x0AA0, 16, VELTRAMO_EMB_FIXED(EmgProductDate)},
    {0x0AB0, 8, VELTRAMO_EMB_FIXED(EmgBatch)},         {0x0AB8, 4, VELTRAMO_EMB_FIXED(EmgCustomerCode)},
    {0x0AC0, 16, VELTRAMO_EMB_FIXED(EmgMaintainDate)}, {0x0AD0, 16, VELTRAMO_EMB_FIXED(EmgDealerCode)},
    {0x0AE0, 16, VELTRAMO_EMB_FIXED(EmgStockDate)},    {0x0AF0, 16, VELTRAMO_EMB_FIXED(EmgSellDate)},
    {0x0B00, 16, VELTRAMO_EMB_FIXED(EmgSeller)},       {0x0B10, 96, VELTRAMO_EMB_FIXED(EmgMaintainNote)},
};
#undef VELTRAMO_EMB_FIXED
#undef VELTRAMO_EMB_STRING
// The band code sits between the 5-byte model at 0x0A81 to 0x0A85 and the area code at 0x0A88,
// outside the text table.
inline constexpr int kEmbBandCode = 0x0A86;

// Channel entry layout (offsets within the 16 bytes).
inline constexpr int kEntryRx = 0;
// The receive and transmit frequencies take 4 bytes each and the two tones 2 bytes each, followed
// by a flags byte and a PTT ID byte. Bytes 14 and 15 are neither read nor written here.
inline constexpr int kEntryTx = 4;
inline constexpr int kEntryDecode = 8;
inline constexpr int kEntryEncode = 10;
inline constexpr int kEntryFlags = 12;
inline constexpr int kEntryPttId = 13;
// A page has 32 slots but holds 30 channels, in slots 1 to 30. Slots 0 and 31 stay unused, so
// channel 31 starts the second page at slot 1.
inline constexpr int kPageSlots = 32;
inline constexpr int kChannelsPerPage = 30;
inline constexpr int kMaxChannel = 100;

// ---- Byte helpers -------------------------------------------------------------------------------

quint8 byteAt(const QByteArray &m, int a) { return quint8(m.at(a)); }
void setByte(QByteArray &m, int a, int v) { m[a] = char(quint8(v)); }

quint32 u32At(const QByteArray &m, int a)
{
    // High byte first: bytes 01 02 03 04 read as 0x01020304.
    return quint32(byteAt(m, a)) << 24 | quint32(byteAt(m, a + 1)) << 16 | quint32(byteAt(m, a + 2)) << 8 |
           byteAt(m, a + 3);
}
void setU32(QByteArray &m, int a, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        setByte(m, a + i, int(v >> (24 - 8 * i)));
}

// Returns -1 for anything that is not a hex digit, which ends a code in writeDigits.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Digit values: one hex digit per byte, FFh after the end of the text.
void writeDigits(QByteArray &m, int address, const QByteArray &text)
{
    // All 16 bytes are set to FFh first, so a short code leaves FFh after its last digit. For
    // example, "12A" writes 01 02 0A followed by thirteen FFh.
    for (int i = 0; i < kDigitCodeSize; ++i)
        setByte(m, address + i, 0xFF);
    for (int i = 0; i < qMin<int>(text.size(), kDigitCodeSize); ++i) {
        const int v = hexValue(text.at(i));
        if (v < 0)
            break; // a code holds hex digits only; anything else ends it
        setByte(m, address + i, v);
    }
}
QByteArray readDigits(const QByteArray &m, int address)
{
    QByteArray text;
    // Stops at the first byte of 16 or more, so 01 02 0A FF reads back as "12A".
    for (int i = 0; i < kDigitCodeSize; ++i) {
        const quint8 b = byteAt(m, address + i);
        if (b >= 16)
            break;
        text.append("0123456789ABCDEF"[b]);
    }
    return text;
}

// The rewrite a write applies to the text fields it sends.
template <int N>
void cleanText(FixedText<N> &field)
{
    // Each text field is written back from its own read() through writeNoNul before its bytes are
    // sent.
    field.writeNoNul(field.read());
}

// ---- Channels -----------------------------------------------------------------------------------

void writeTone(QByteArray &m, int a, const QByteArray &code)
{
    int hi = 0, lo = 0;
    // Only a 4-character code that is not kNoTone and is all hex digits fills the bytes: "0123"
    // writes 01 23, and anything else writes 00 00.
    if (code.size() == 4 && code != kNoTone) {
        const int d[4] = {hexValue(code[0]), hexValue(code[1]), hexValue(code[2]), hexValue(code[3])};
        if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0 && d[3] >= 0) {
            hi = d[0] * 16 + d[1];
            lo = d[2] * 16 + d[3];
        }
    }
    setByte(m, a, hi);
    setByte(m, a + 1, lo);
}
QByteArray readTone(const QByteArray &m, int a)
{
    const quint8 type = byteAt(m, a);
    // The first byte is a type from 1 to 3, and 0 or anything above 3 reads as no tone. Otherwise
    // both bytes print as two upper-case hex digits, so 02 5A reads "025A", the inverse of
    // writeTone.
    if (type == 0 || type > 3)
        return QByteArray(kNoTone);
    return QByteArray::number(type, 16).rightJustified(2, '0').toUpper() +
           QByteArray::number(byteAt(m, a + 1), 16).rightJustified(2, '0').toUpper();
}

void storeWireFrequency(FixedText<9> &field, quint32 hz) { storeFrequencyDigits(field, frequencyFromWire(hz)); }

void writeChannelEntry(QByteArray &m, const ChannelRecord &c, int a)
{
    setU32(m, a + kEntryRx, frequencyToWire(c.rxFreq.read()));
    setU32(m, a + kEntryTx, frequencyToWire(c.txFreq.read()));
    writeTone(m, a + kEntryDecode, c.decodeTone.read());
    writeTone(m, a + kEntryEncode, c.encodeTone.read());
    // Bit 6 holds spacing, bit 2 power, and bits 0 and 1 busy lock. For example, spacing 1, power
    // 1 and busy lock 2 give 0x46.
    setByte(m, a + kEntryFlags, (c.spacing & 1) << 6 | (c.txPower & 1) << 2 | (c.busyLock & 3));
    setByte(m, a + kEntryPttId, c.pttId);
}

// Channel n uses bit (n - 1) % 8 of byte (n - 1) / 8, so channel 10 is bit 1 of the second byte;
// numbering starts at 1.
bool bitOf(const QByteArray &m, int bitmap, int n) { return byteAt(m, bitmap + (n - 1) / 8) & (1 << ((n - 1) % 8)); }
void setBit(QByteArray &m, int bitmap, int n)
{
    const int a = bitmap + (n - 1) / 8;
    setByte(m, a, byteAt(m, a) | (1 << ((n - 1) % 8)));
}

void readChannels(const QByteArray &m, RadioImage &img)
{
    img.channelCount = 0;
    // Slot 0, the VFO, is always read, while channels 1 to 100 are read only when their present
    // bit is set. A zero or no-frequency receive value skips the slot. The records found are
    // packed in channel order from channels[0].
    for (int n = 0; n <= kMaxChannel; ++n) {
        if (n > 0 && !bitOf(m, kPresentBitmap, n))
            continue;
        const int a = channelAddress(n);
        const quint32 rx = u32At(m, a + kEntryRx);
        if (rx == 0 || rx == kNoFrequencyWire)
            continue;
        // Fields the radio does not keep stay as the slot held them.
        ChannelRecord &c = img.channels[img.channelCount];
        c.channelNo = qint16(n);
        c.marker = 1;
        if (n == 0) {
            const quint8 v = byteAt(m, kVfoScanAdd);
            c.scanAdd = v <= 1 ? v : 1;
        } else {
            c.scanAdd = bitOf(m, kScanBitmap, n) ? 1 : 0;
        }
        storeWireFrequency(c.rxFreq, rx);
        if (n == 0) {
            // The VFO keeps a signed offset instead of a transmit frequency: bit 31 is the sign
            // and the low 31 bits the size. For example, rx 145000000 with 0x80000000 | 600000
            // gives tx 144400000. A result below 0, or at or past the no-frequency value, is
            // stored as no frequency.
            const quint32 off = u32At(m, kVfoOffset);
            if (off == kNoFrequencyWire) {
                storeWireFrequency(c.txFreq, rx);
            } else {
                const qint64 mag = off & 0x7FFFFFFFu;
                const qint64 tx = (off & 0x80000000u) ? qint64(rx) - mag : qint64(rx) + mag;
                storeWireFrequency(c.txFreq, tx >= 0 && tx < kNoFrequencyWire ? quint32(tx) : kNoFrequencyWire);
            }
        } else {
            storeWireFrequency(c.txFreq, u32At(m, a + kEntryTx));
        }
        c.decodeTone.write(readTone(m, a + kEntryDecode));
        c.encodeTone.write(readTone(m, a + kEntryEncode));
        const quint8 flags = byteAt(m, a + kEntryFlags);
        c.spacing = (flags >> 6) & 1;
        c.txPower = (flags >> 2) & 1;
        // A busy lock of 3 reads as 2, and a PTT ID above 3 reads as 0.
        c.busyLock = qMin(flags & 3, 2);
        const quint8 ptt = byteAt(m, a + kEntryPttId);
        c.pttId = ptt > 3 ? 0 : ptt;
        ++img.channelCount;
    }
}

void writeChannels(const RadioImage &img, QByteArray &m)
{
    // Zeroes the 2 * kBitmapSize bytes from kPresentBitmap on, so only channels written below get
    // their bits. Entries of removed channels stay in memory, but readChannels skips them because
    // their present bit is off.
    for (int i = 0; i < 2 * kBitmapSize; ++i)
        setByte(m, kPresentBitmap + i, 0);
    for (int i = 0; i < img.usedChannels(); ++i) {
        const ChannelRecord &c = img.channels[i];
        const int a = channelAddress(c.channelNo);
        if (a < 0)
            continue;
        writeChannelEntry(m, c, a);
        if (c.channelNo >= 1) {
            setBit(m, kPresentBitmap, c.channelNo);
            if (c.scanAdd == 1)
                setBit(m, kScanBitmap, c.channelNo);
            continue;
        }
        setByte(m, kVfoScanAdd, c.scanAdd);
        const quint32 rx = frequencyToWire(c.rxFreq.read());
        const quint32 tx = frequencyToWire(c.txFreq.read());
        // The offset is stored as sign and size, the way readChannels reads it: rx 145000000 and
        // tx 144400000 give 0x80000000 | 600000. A missing rx or tx writes offset 0.
        if (rx == kNoFrequencyWire || tx == kNoFrequencyWire) {
            setU32(m, kVfoOffset, 0);
        } else {
            const qint64 d = qint64(tx) - qint64(rx);
            const quint32 mag = quint32(qAbs(d)) & 0x7FFFFFFFu;
            setU32(m, kVfoOffset, d < 0 ? (mag | 0x80000000u) : mag);
        }
    }
}

} // namespace

// ---- Public -------------------------------------------------------------------------------------

int channelAddress(int n)
{
    // Channel n sits in page (n - 1) / 30 at slot 1 + (n - 1) % 30 of that page's 32 slots. So
    // channel 1 is slot 1, channel 31 is slot 33, and channel 100 is slot 3 * 32 + 10 = 106.
    if (n == 0)
        return kVfoEntry;
    if (n < 1 || n > kMaxChannel)
        return -1;
    return kChannelPages +
           (((n - 1) / kChannelsPerPage) * kPageSlots + 1 + (n - 1) % kChannelsPerPage) * kChannelEntrySize;
}

quint32 frequencyToWire(const QByteArray &digitsIn)
{
    // Empty or no-frequency text, a non-digit anywhere, or a value at or past kNoFrequencyWire all
    // give kNoFrequencyWire. For example, "14500000" becomes 145000000.
    QByteArray digits = digitsIn;
    if (digits.isEmpty() || digits == kNoFrequency)
        return kNoFrequencyWire;
    if (digits.size() % 2 == 0)
        digits.append('0'); // 8 digits in 10 Hz units become 9 in Hz
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, 10);
    for (char c : digits)
        if (c < '0' || c > '9')
            ok = false;
    if (!ok || v >= kNoFrequencyWire)
        return kNoFrequencyWire;
    return quint32(v);
}

QString frequencyFromWire(quint32 hz)
{
    if (hz == kNoFrequencyWire)
        return QString::fromLatin1(kNoFrequency);
    return QString::number(hz);
}

void ReadConversion(const QByteArray &m, ProgramState &state)
{
    // A short image is padded to full size with FFh and read again, so the missing bytes read as
    // FFh.
    if (m.size() < kRadioMemorySize) {
        QByteArray full = m;
        full.resize(kRadioMemorySize, char(0xFF));
        ReadConversion(full, state);
        return;
    }
    RadioImage &img = state.working;
    // Channels are read first, then model and band. UpdateBandLimits runs only after bandText has
    // been set from the band code.
    readChannels(m, img);

    QByteArray model(5, '\0');
    for (int i = 0; i < 5; ++i) {
        const quint8 b = byteAt(m, kModelText + i);
        model[i] = b == 0xFF ? '\0' : char(b);
    }
    img.model.name.setRaw(model);
    img.model.bandCode = byteAt(m, kModelBand);
    state.modelName = QString::fromLatin1(img.model.name.raw()).trimmed();
    state.bandText = BandTextOfCode(img.model.bandCode);
    state.UpdateBandLimits();

    img.autodialCount = 0;
    for (int k = 1; k <= kAutodialSlots; ++k) {
        // Covers memories 1 to kAutodialSlots. An empty code is skipped, but the others keep their
        // memory number, so WriteConversion puts each back in its own slot.
        const QByteArray code = readDigits(m, kAutodial + (k - 1) * kDigitCodeSize);
        if (code.isEmpty())
            continue;
        AutodialEntry &e = img.autodial[img.autodialCount++];
        e.memoryNo = qint16(k);
        e.code.write(code);
    }

    for (const MessageLine &line : kMessageLines) {
        QByteArray text;
        // A line ends at its first FFh or after 32 bytes.
        for (int i = 0; i < kMessageSize && byteAt(m, line.address + i) != 0xFF; ++i)
            text.append(m.at(line.address + i));
        (img.message.*line.field).write(text);
    }

    for (const DigitCode &code : kDigitCodes)
        code.field(img).write(readDigits(m, code.address));

    for (const RadioByteField &b : radioByteFields()) {
        const RadioByte &f = b.field->radio;
        int v = byteAt(m, f.address);
        // A MultipleOf20 byte is rounded down, so 47 reads as 40. Any byte above readMaximum reads
        // as the field's replacement.
        if (f.rule == ByteRule::MultipleOf20)
            v = v > f.readMaximum ? f.replacement : v - v % 20;
        else if (v > f.readMaximum)
            v = f.replacement;
        setNumber(*b.field, b.region->record(img, 0), v);
    }

    for (int i = 0; i < kBroadcastPresets; ++i) {
        const int a = kBroadcastPresetBase + i * 2;
        // Two bytes, high first, counting 0.05 MHz steps from 87.5: 0 reads 87.5 and 410 reads
        // 108.0.
        const int raw = byteAt(m, a) * 256 + byteAt(m, a + 1);
        img.broadcastPresets[i] = (raw * 5 + 8750) / 100.0;
    }
    img.broadcastMode = byteAt(m, kBroadcastMode);
    img.broadcastEnable = qMin<int>(byteAt(m, kBroadcastEnable), 1);
}

void WriteConversion(ProgramState &state, QByteArray &m)
{
    // Missing bytes are added as FFh, and bytes that no field below covers keep what m already
    // held.
    if (m.size() < kRadioMemorySize)
        m.resize(kRadioMemorySize, char(0xFF));
    RadioImage &img = state.working;

    // Text fields are rewritten before any bytes are produced from them.
    cleanText(img.model.name);
    for (int i = 0; i < img.usedAutodial(); ++i)
        cleanText(img.autodial[i].code);
    for (const MessageLine &line : kMessageLines)
        cleanText(img.message.*line.field);
    for (const DigitCode &code : kDigitCodes)
        cleanText(code.field(img));

    writeChannels(img, m);

    const QByteArray model = img.model.name.read();
    for (int i = 0; i < 5; ++i)
        setByte(m, kModelText + i, i < model.size() ? quint8(model[i]) : 0);
    setByte(m, kModelBand, img.model.bandCode);

    for (int i = 0; i < img.usedAutodial(); ++i) {
        const AutodialEntry &e = img.autodial[i];
        // Numbers beyond the nine memories would land on the DTMF codes.
        if (e.memoryNo < 1 || e.memoryNo > kAutodialSlots)
            continue;
        writeDigits(m, kAutodial + (e.memoryNo - 1) * kDigitCodeSize, e.code.read());
    }

    for (const MessageLine &line : kMessageLines) {
        const QByteArray text = (img.message.*line.field).read();
        for (int i = 0; i < kMessageSize; ++i)
            setByte(m, line.address + i, i < text.size() ? quint8(text[i]) : 0xFF);
    }

    for (const DigitCode &code : kDigitCodes)
        writeDigits(m, code.address, code.field(img).read());

    for (const RadioByteField &b : radioByteFields()) {
        int v = int(numberOf(*b.field, b.region->record(img, 0)));
        // Outside the 446 band, the PowerSelect byte is written as 1 whatever value is stored.
        if (b.field->radio.rule == ByteRule::PowerSelect && !state.isBand(kBand446))
            v = 1;
        setByte(m, b.field->radio.address, v & 0xFF);
    }

    for (int i = 0; i < kBroadcastPresets; ++i) {
        const int a = kBroadcastPresetBase + i * 2;
        // Frequencies are rounded half even to 10 kHz units. For example, 100.1 gives 10010, and
        // (10010 - 8750) / 5 = 252 is written as 00 FCh. Anything outside 87.5 to 108.0 writes FF
        // FF.
        const double c = roundHalfEven(img.broadcastPresets[i] * 100);
        if (c >= 8750 && c <= 10800) {
            const int v = roundHalfEvenInt((c - 8750) / 5);
            setByte(m, a, v >> 8);
            setByte(m, a + 1, v);
        } else {
            setByte(m, a, 0xFF);
            setByte(m, a + 1, 0xFF);
        }
    }
    setByte(m, kBroadcastMode, img.broadcastMode);
    setByte(m, kBroadcastEnable, img.broadcastEnable);
}

void mergeWrittenFlags(CapabilityFlags &flags, quint8 byte)
{
    // Only flags that are still 0 take bit k of the byte, so a set flag stays set. For example,
    // flags {1, 0, 0} with byte 110b become {1, 1, 1}.
    for (int k = 0; k < kCapabilityFlags; ++k)
        if (flags[k] == 0)
            flags[k] = qint16((byte >> k) & 1);
}

void EmbInfoConversion(const QByteArray &m, EmbInfoRec &rec, CapabilityFlags &flags)
{
    mergeWrittenFlags(flags, byteAt(m, kEmbInfo));
    for (const EmbText &t : kEmbTexts) {
        QByteArray text;
        // Each text stops at its first 00h or FFh, or at its length, and trailing blanks are
        // dropped.
        for (int i = 0; i < t.length; ++i) {
            const quint8 b = byteAt(m, t.address + i);
            if (b == 0x00 || b == 0xFF)
                break;
            text.append(char(b));
        }
        while (text.endsWith(' '))
            text.chop(1);
        t.store(rec, text);
    }
    rec.EmgBandCode = byteAt(m, kEmbBandCode);
}

void EmbInfoToMemory(const EmbInfoRec &rec, quint8 writtenFlags, QByteArray &m)
{
    setByte(m, kEmbInfo, writtenFlags);
    for (const EmbText &t : kEmbTexts) {
        const QByteArray text = t.load(rec);
        // Texts are cut to the field length and padded with 00h, which the read treats as the end.
        for (int i = 0; i < t.length; ++i)
            setByte(m, t.address + i, i < text.size() ? quint8(text[i]) : 0);
    }
    setByte(m, kEmbBandCode, rec.EmgBandCode);
}

QByteArray encodeTestDataBlock(const TestData &d)
{
    QByteArray b(radioaddr::kTestDataSize, '\0');
    int at = 0;
    // Entries 5 and 8 take two bytes each, high first, and the other twelve take one byte each, 16
    // bytes in all.
    for (int i = 0; i < 14; ++i) {
        if (i == 5 || i == 8)
            b[at++] = char(quint8(quint16(d[i]) >> 8));
        b[at++] = char(quint8(d[i]));
    }
    return b;
}

TestData decodeTestDataBlock(const QByteArray &block)
{
    TestData d{};
    // Bytes past the end of the block read as 0.
    auto at = [&](int i) -> int { return i < block.size() ? quint8(block.at(i)) : 0; };
    int pos = 0;
    for (int i = 0; i < 14; ++i) {
        if (i == 5 || i == 8) {
            d[i] = qint16(at(pos) << 8 | at(pos + 1));
            pos += 2;
        } else {
            d[i] = qint16(at(pos++));
        }
    }
    return d;
}

QString passwordOfReply(const QByteArray &reply)
{
    QByteArray pw;
    // The password is bytes 16 to 19 of the reply, ending early at 00h or FFh.
    for (int i = 16; i < 20 && i < reply.size(); ++i) {
        const quint8 b = quint8(reply.at(i));
        if (b == 0x00 || b == 0xFF)
            break;
        pw.append(char(b));
    }
    // ANSI text, cut at the first NUL and without trailing blanks.
    while (pw.endsWith(' '))
        pw.chop(1);
    return QString::fromLatin1(pw);
}

QString hexAddress(int address)
{
    // Upper-case hex, at least four digits, followed by an h: 0x8F0 gives "08F0h".
    return QString::number(address, 16).toUpper().rightJustified(4, QLatin1Char('0')) + QLatin1Char('h');
}

QString memoryFieldName(int address)
{
    // The slot arithmetic inverts channelAddress: slot 33 is in-page slot 1 of page 1, which is
    // channel 31. Slots 0 and 31 of a page, and slots past channel 100, are reported as unused.
    if (address >= kChannelPages && address < kPresentBitmap) {
        const int slot = (address - kChannelPages) / kChannelEntrySize;
        const int inPage = slot % kPageSlots;
        const int channel = slot / kPageSlots * kChannelsPerPage + inPage;
        if (inPage >= 1 && inPage <= kChannelsPerPage && channel <= kMaxChannel)
            return QStringLiteral("channel %1").arg(channel);
        return QStringLiteral("unused channel slot %1").arg(hexAddress(address));
    }
    if (address >= kPresentBitmap && address < kPresentBitmap + kBitmapSize)
        return QStringLiteral("channel-present bitmap (channels %1-%2)")
            .arg((address - kPresentBitmap) * 8 + 1)
            .arg((address - kPresentBitmap) * 8 + 8);
    if (address >= kScanBitmap && address < kScanBitmap + kBitmapSize)
        return QStringLiteral("scan-add bitmap (channels %1-%2)")
            .arg((address - kScanBitmap) * 8 + 1)
            .arg((address - kScanBitmap) * 8 + 8);
    if (address >= kVfoEntry && address < kVfoEntry + kChannelEntrySize)
        return QStringLiteral("VFO channel");
    if (address >= kVfoOffset && address < kVfoScanAdd)
        return QStringLiteral("VFO offset");
    if (address == kVfoScanAdd)
        return QStringLiteral("VFO scan add");
    // Radio byte fields are matched before the digit codes and the later ranges, so an address
    // that both cover takes the byte field's name.
    for (const RadioByteField &b : radioByteFields())
        if (address == b.field->radio.address)
            return QLatin1String(b.field->name);
    for (const DigitCode &code : kDigitCodes)
        if (address >= code.address && address < code.address + kDigitCodeSize)
            return QLatin1String(code.name);
    if (address >= kAutodial && address < kAutodial + kAutodialSlots * kDigitCodeSize)
        return QStringLiteral("autodial memory %1").arg((address - kAutodial) / kDigitCodeSize + 1);
    if (address >= kBroadcastPresetBase && address < kBroadcastPresetBase + kBroadcastPresets * 2)
        return QStringLiteral("broadcast preset %1").arg((address - kBroadcastPresetBase) / 2 + 1);
    if (address == kBroadcastMode)
        return QStringLiteral("BroadcastMode");
    if (address == kBroadcastEnable)
        return QStringLiteral("BroadcastEnable");
    for (const MessageLine &line : kMessageLines)
        if (address >= line.address && address < line.address + kMessageSize)
            return QLatin1String(line.name);
    return QStringLiteral("address %1").arg(hexAddress(address));
}

QList<int> differingAddresses(const QByteArray &expected, const QByteArray &actual)
{
    QList<int> out;
    // An address past the end of actual counts as differing, and extra bytes in actual are not
    // looked at.
    for (int a = 0; a < expected.size(); ++a)
        if (a >= actual.size() || expected.at(a) != actual.at(a))
            out << a;
    return out;
}

QStringList differingFields(const QList<int> &addresses)
{
    QStringList names;
    for (int a : addresses)
        if (const QString n = memoryFieldName(a); !names.contains(n))
            names << n;
    return names;
}

} // namespace veltramo
