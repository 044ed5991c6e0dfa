/*
 * Converts between the stored forms of channel fields and the texts and values the windows use.
 * Frequencies are digit strings with the decimal point implied after the third digit, and
 * conversions clamp them to the band and snap them to a 125 Hz raster counted from the low limit.
 * Tones share one text list (none, CTCSS, DCS normal, DCS inverted) and four-digit hex codes whose
 * first byte names the family and whose second gives the index within it. Setters apply per-field
 * limits and then adjust dependent fields.
 */
#include "channels/Codecs.h"

#include "channels/ChannelTexts.h"
#include "data/AtomicFile.h"
#include "data/FieldTable.h"
#include "data/Numeric.h"
#include "shell/Texts.h"

#include <QDir>

#include <cmath>

namespace veltramo {

namespace {

// The 50 CTCSS tones in list order; a tone's index here is the low byte of its 01xx code.
constexpr double kCtcss[50] = {67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,
                               94.8,  97.4,  100.0, 103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3,
                               131.8, 136.5, 141.3, 146.2, 151.4, 156.7, 159.8, 162.2, 165.5, 167.9,
                               171.3, 173.8, 177.3, 179.9, 183.5, 186.2, 189.9, 192.8, 196.6, 199.5,
                               203.5, 206.5, 210.7, 218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1};

constexpr const char *kDcs[116] = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054", "055", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "135", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "217", "223", "225", "226", "243", "244",
    "245", "246", "251", "252", "254", "255", "261", "263", "265", "266", "271", "274", "305", "306", "311",
    "315", "325", "331", "332", "343", "345", "346", "351", "356", "364", "365", "371", "411", "412", "413",
    "423", "425", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506",
    "516", "523", "526", "532", "534", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654",
    "662", "664", "703", "712", "723", "731", "732", "734", "743", "754", "765"};

// Tone list starts: 0 is none, 1..50 CTCSS, 51..166 DCS normal and 167 onward DCS inverted, since
// 1 + 50 = 51 and 51 + 116 = 167.
constexpr int kCtcssFirst = 1;
constexpr int kDcsNormalFirst = 51;
constexpr int kDcsInvertedFirst = 167;

const QStringList &toneTexts()
{
    // Built once on first use. Entry 0 stays empty here and is replaced by a language's none
    // caption only in toneList.
    static const QStringList list = [] {
        QStringList l;
        l << QString();
        for (double t : kCtcss)
            l << formatFixed(t, 1, 1);
        for (const char *d : kDcs)
            l << QStringLiteral("D%1N").arg(QLatin1String(d));
        for (const char *d : kDcs)
            l << QStringLiteral("D%1I").arg(QLatin1String(d));
        return l;
    }();
    return list;
}

// Searches only from..to, bounded by the list size, so a text is looked up within one family.
int indexOfIn(const QStringList &list, const QString &text, int from, int to)
{
    for (int i = from; i <= to && i < list.size(); ++i)
        if (list[i] == text)
            return i;
    return -1;
}

int indexOf(const QStringList &items, const QString &text) { return items.indexOf(text); }

QString itemAt(const QStringList &items, int value)
{
    return value >= 0 && value < items.size() ? items[value] : QString();
}

// Chooses between the two unmute lists in FieldText and SetFieldFromText.
bool hasDecodeTone(const ChannelRecord &r) { return r.decodeTone.read() != kNoTone; }

} // namespace

QString ChannelText(int channelNo) { return channelNo == 0 ? QStringLiteral("VFO") : QString::number(channelNo); }

int FindChannel(const ProgramState &state, int channelNo)
{
    // Returns the number itself when present and -1 otherwise, so a present VFO channel returns 0.
    return findChannelSlot(state.working, channelNo) >= 0 ? channelNo : -1;
}

QString FrequencyDigitsFromText(const ProgramState &state, const QString &text)
{
    // Empty stays empty and non-numeric text becomes the low limit. The integer part is taken as
    // three characters: "430.125000" gives "430125000".
    if (text.isEmpty())
        return QString();
    QString t = text;
    if (!isNumeric(t))
        t = formatFixed(state.lowLimit, 3, 6);
    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return t;
    return t.left(3) + t.mid(dot + 1);
}

QString FrequencyTextFromDigits(const ProgramState &state, const QString &digits)
{
    // Reverses FrequencyDigitsFromText by putting the point after the third digit and formatting
    // with six decimals. Digits that are not numeric raise a warning and give the low limit.
    if (digits.isEmpty() || digits == QLatin1String(kNoFrequency))
        return QString();
    const QString asNumber = digits.left(3) + QLatin1Char('.') + digits.mid(3);
    if (!isNumeric(digits) || !isNumeric(asNumber)) {
        state.notify(Notice::warning(QString::fromLatin1(txt::NotIsNumeric)));
        return formatFixed(state.lowLimit, 3, 6);
    }
    return formatFixed(numericValue(asNumber), 3, 6);
}

double SnapFrequency(const ProgramState &state, double mhz)
{
    // Works in whole hertz with half-even rounding, then snaps down onto the raster from the low
    // limit. With a low limit of 400, 430.0126 gives an offset of 30012600, a remainder of 100,
    // and so 430.0125.
    qint64 n = qint64(roundHalfEven(mhz * 1000000.0));
    const qint64 m = qint64(roundHalfEven(state.lowLimit * 1000000.0));
    const qint64 r = (n - m) % 125;
    if (r != 0)
        n -= r;
    return double(n) / 1000000.0;
}

double upperEdge(const ProgramState &state, int field)
{
    // On the 400 band, RX always reaches the extended edge, while TX does only when BandExt is 1;
    // every other band stops at highLimit.
    if (state.isBand(kBand400) && (field == kFieldRx || state.working.option.BandExt == 1))
        return kExtendedUpperEdge;
    return state.highLimit;
}

FrequencyRange bandRange(const ProgramState &state, int field)
{
    return {Frequency::fromMhz(state.lowLimit), Frequency::fromMhz(upperEdge(state, field))};
}

namespace {
// "Frequency is out of range." with the range the field accepts.
Notice outOfRange(const ProgramState &state, int field)
{
    static constexpr LangText kRange{"Allowed: %1 - %2 MHz", "允许范围：%1 - %2 MHz"};
    return Notice::warning(
        state.text(txt::OutOfRange),
        state.text(kRange).arg(formatFixed(state.lowLimit, 3, 6), formatFixed(upperEdge(state, field), 3, 6)));
}
} // namespace

double ClampFrequency(const ProgramState &state, double mhz, int field, bool showMessages)
{
    const double upper = upperEdge(state, field);
    // An out-of-range value goes to the edge it passed, unsnapped; an in-range value is snapped.
    if (mhz < state.lowLimit || mhz > upper) {
        if (showMessages)
            state.notify(outOfRange(state, field));
        return mhz < state.lowLimit ? state.lowLimit : upper;
    }
    return SnapFrequency(state, mhz);
}

QString CheckedFrequencyText(const ProgramState &state, const QString &text, int field, bool showMessages)
{
    // Non-numeric text counts as out of range and yields the low limit.
    if (!isNumeric(text)) {
        if (showMessages)
            state.notify(outOfRange(state, field));
        return formatFixed(state.lowLimit, 3, 6);
    }
    return formatFixed(ClampFrequency(state, numericValue(text), field, showMessages), 3, 6);
}

QString FrequencyText5(const ProgramState &state, double mhz, int field)
{
    // Five decimals give eight digits, which storeFrequencyDigits keeps as they are.
    return formatFixed(ClampFrequency(state, mhz, field, false), 3, 5);
}

void storeFrequencyDigits(FixedText<9> &field, const QString &digits)
{
    // Frequency digits are stored blank-padded without a NUL, so 8 digits read back unchanged.
    field.writeNoNul(digits);
}

bool hasFrequency(const FixedText<9> &field)
{
    // A field is empty when blank or when it holds kNoFrequency, which a cleared TX receives.
    const QByteArray d = field.read();
    return !d.isEmpty() && d != kNoFrequency;
}

QStringList toneList(int languageIndex)
{
    // Positions in this copy match the stored tone positions, with the none caption in the given
    // language at 0.
    QStringList l = toneTexts();
    l[0] = txt::NoneText(languageIndex);
    return l;
}

QString ToneCodeFromText(const ProgramState &state, const QString &text)
{
    if (text.isEmpty())
        return QString();
    // The none caption of the current language maps to kNoTone.
    if (text == state.text(txt::NoneText))
        return QString::fromLatin1(kNoTone);
    const QStringList &list = toneTexts();
    int code = -1;
    // The suffix picks the family to search. For example, "D023N" is list index 52, so the code is
    // 0x200 + 1, written "0201".
    if (text.endsWith(QLatin1Char('N'))) {
        const int i = indexOfIn(list, text, kDcsNormalFirst, kDcsInvertedFirst - 1);
        if (i >= 0)
            code = 0x200 + i - kDcsNormalFirst;
    } else if (text.endsWith(QLatin1Char('I'))) {
        const int i = indexOfIn(list, text, kDcsInvertedFirst, kToneListSize - 1);
        if (i >= 0)
            code = 0x300 + i - kDcsInvertedFirst;
    } else {
        const int i = indexOfIn(list, text, kCtcssFirst, kDcsInvertedFirst - 1);
        if (i >= 0)
            code = 0x100 + i - kCtcssFirst;
    }
    if (code < 0)
        return QString(); // not a tone of the list: the caller leaves the field as it was
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

int tonePositionOfCode(const QString &code)
{
    if (code == QLatin1String(kNoTone))
        return 0;
    bool ok = false;
    // The first two hex digits name the family and the last two give the index within it, so
    // "0201" maps to 1 + 51 = 52; any family but 02 or 03 is counted from the CTCSS start.
    const int nn = code.right(2).toInt(&ok, 16);
    if (!ok || code.size() != 4)
        return -1;
    const QString family = code.left(2);
    int pos = nn + kCtcssFirst;
    if (family == QLatin1String("02"))
        pos = nn + kDcsNormalFirst;
    else if (family == QLatin1String("03"))
        pos = nn + kDcsInvertedFirst;
    // A position outside the list gives -1.
    return pos > 0 && pos < toneTexts().size() ? pos : -1;
}

QString ToneTextFromCode(const ProgramState &state, const QString &code)
{
    const int pos = tonePositionOfCode(code);
    // An unknown code gives empty text.
    if (pos == 0)
        return state.text(txt::NoneText);
    return pos > 0 ? toneTexts()[pos] : QString();
}

QString toneCodeAt(int position)
{
    if (position == 0)
        return QString::fromLatin1(kNoTone);
    int code = -1;
    // The reverse of tonePositionOfCode: position 52 gives 0x200 + 1, "0201".
    if (position >= kDcsInvertedFirst && position < kToneListSize)
        code = 0x300 + position - kDcsInvertedFirst;
    else if (position >= kDcsNormalFirst && position < kDcsInvertedFirst)
        code = 0x200 + position - kDcsNormalFirst;
    else if (position >= kCtcssFirst && position < kDcsNormalFirst)
        code = 0x100 + position - kCtcssFirst;
    return code < 0 ? QString() : QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

bool isToneCode(const QString &code)
{
    if (code == QLatin1String(kNoTone))
        return true;
    // Requires a leading 0 and four uppercase hex digits, then an index that fits its family:
    // "0131" (49) is CTCSS and "0132" (50) is not.
    if (code.size() != 4 || code.at(0) != QLatin1Char('0'))
        return false;
    for (QChar c : code)
        if (!QStringLiteral("0123456789ABCDEF").contains(c))
            return false;
    bool ok = false;
    const int family = code.left(2).toInt(&ok, 16);
    const int nn = ok ? code.right(2).toInt(&ok, 16) : -1;
    if (!ok)
        return false;
    switch (family) {
    case 1: return nn < kDcsNormalFirst - kCtcssFirst;
    case 2: return nn < kDcsInvertedFirst - kDcsNormalFirst;
    case 3: return nn < kToneListSize - kDcsInvertedFirst;
    default: return false;
    }
}

ToneParts toneParts(const QString &code)
{
    // isToneCode has limited the family to 1..3, so the lookup in families stays within the array.
    if (!isToneCode(code) || code == QLatin1String(kNoTone))
        return {};
    static constexpr ToneFamily families[] = {ToneFamily::None, ToneFamily::Ctcss, ToneFamily::DcsNormal,
                                              ToneFamily::DcsInverted};
    return {families[code.left(2).toInt(nullptr, 16)], code.right(2).toInt(nullptr, 16)};
}

QString toneCode(ToneParts parts)
{
    // The family is written as two decimal digits and the index as two hex digits, the layout
    // toneParts reads.
    if (parts.family == ToneFamily::None)
        return QString::fromLatin1(kNoTone);
    return QStringLiteral("%1%2")
        .arg(int(parts.family), 2, 10, QLatin1Char('0'))
        .arg(parts.index, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QStringList ctcssTexts() { return toneTexts().mid(kCtcssFirst, kDcsNormalFirst - kCtcssFirst); }

QStringList dcsNumbers()
{
    QStringList l;
    for (const char *d : kDcs)
        l << QLatin1String(d);
    return l;
}

QStringList unmuteTexts(int languageIndex, bool decode)
{
    return decode ? txt::UnmuteDecodeItems(languageIndex) : txt::UnmuteNoDecodeItems(languageIndex);
}

namespace {

// A stored power of 2 is shown as High, the same as 1.
int shownTxPower(const ChannelRecord &r) { return r.txPower == 2 ? 1 : r.txPower; }

} // namespace

QString FieldText(const ProgramState &state, const ChannelRecord &r, int fieldId)
{
    const int lang = state.languageIndex;
    switch (fieldId) {
    case 1: return FrequencyTextFromDigits(state, r.rxFreq.text());
    case 2: return FrequencyTextFromDigits(state, r.txFreq.text());
    case 3: return ToneTextFromCode(state, r.decodeTone.text());
    case 4: return ToneTextFromCode(state, r.encodeTone.text());
    case 5: return itemAt(txt::TxPowerItems(lang), shownTxPower(r));
    case 6:
        // scanAdd stores 1 for Add and 0 for Del, the reverse of the list order; any other value
        // shows nothing.
        return r.scanAdd == 1   ? txt::ScanAddItems.items[0](lang)
               : r.scanAdd == 0 ? txt::ScanAddItems.items[1](lang)
                                : QString();
    case 7: return itemAt(txt::OptSignalItems(lang), r.optSignal);
    case 8: return itemAt(txt::PttIdItems(lang), r.pttId);
    case 9: return itemAt(txt::SpacingItems(lang), r.spacing);
    // The unmute list depends on the decode tone, so the same stored value can read differently
    // once the decode tone changes.
    case 10: return itemAt(unmuteTexts(lang, hasDecodeTone(r)), r.sqlUnmute);
    case 11: return itemAt(txt::BusyLockItems(lang), r.busyLock);
    // Autodial is stored zero-based and shown one-based.
    case 12: return QString::number(r.autodial + 1);
    case 13: return QString::number(r.reservedA);
    case 14: return QString::number(r.reservedB);
    case 15: return QString::number(r.scanAdd);
    case 16: return QString::number(r.reverse);
    case 17: return QString::number(r.talkAround);
    default: return QString();
    }
}

QVariant channelChoice(const ChannelRecord &r, int fieldId)
{
    if (fieldId == kFieldDecode || fieldId == kFieldEncode) {
        // A tone code is normalised through its position, so an unknown code gives an invalid
        // QVariant.
        const int pos = tonePositionOfCode((fieldId == kFieldDecode ? r.decodeTone : r.encodeTone).text());
        return pos < 0 ? QVariant() : QVariant(toneCodeAt(pos));
    }
    if (fieldId == kFieldPower)
        return shownTxPower(r);
    const FieldDef *f = channelFieldByGridId(fieldId);
    // A field yields a number only when the field table marks it as Number-coded.
    return f && f->codec == Codec::Number ? QVariant(int(numberOf(*f, &r))) : QVariant();
}

namespace {

// A repeater lock-out needs a decode tone.
void repeaterNeedsDecode(ChannelRecord &r)
{
    // Busy lock 2 is Repeater; without a decode tone it falls back to 1, Carrier.
    if (r.decodeTone.read() == kNoTone && r.busyLock == 2)
        r.busyLock = 1;
}

// Rounds half-even and clamps to 16 bits, so "70000" becomes 32767.
int numberOfText(const QString &text) { return qBound(-32768, roundHalfEvenInt(numericValue(text)), 32767); }

} // namespace

bool SetChannelNumber(ProgramState &state, ChannelRecord &r, int fieldId, int value)
{
    // The scan number field uses the scan field's definition and limits.
    const FieldDef *f = channelFieldByGridId(fieldId == kFieldScanNumber ? kFieldScan : fieldId);
    if (!f || f->codec != Codec::Number || value < -32768 || value > 32767)
        return false;
    // Lists take their positions only; the plain number fields take what the grid enters.
    if ((f->items || fieldId == kFieldScan || fieldId == kFieldUnmute || fieldId == kFieldAutodial) &&
        (value < f->min || value > f->max))
        return false;
    setNumber(*f, &r, value);
    switch (fieldId) {
    case kFieldPower:
        // On the 446 band with power select cleared, any power just stored is set back to low.
        if (state.isBand(kBand446) && state.working.powerSelect == 0)
            r.txPower = 0;
        break;
    case kFieldSignalling:
        // Turning option signalling off resets choices that name it: busy lock 3 and unmute 1 and
        // 2 go back to 0.
        if (value == 0) {
            if (r.busyLock == 3)
                r.busyLock = 0;
            if (r.sqlUnmute == 1 || r.sqlUnmute == 2)
                r.sqlUnmute = 0;
        }
        repeaterNeedsDecode(r);
        break;
    default: break;
    }
    return true;
}

bool SetChannelTone(ChannelRecord &r, int fieldId, const QString &code)
{
    if ((fieldId != kFieldDecode && fieldId != kFieldEncode) || !isToneCode(code))
        return false;
    (fieldId == kFieldDecode ? r.decodeTone : r.encodeTone).write(code);
    // Only a decode change can make a repeater lock-out lose its decode tone.
    if (fieldId == kFieldDecode)
        repeaterNeedsDecode(r);
    return true;
}

bool SetChannelFrequency(ChannelRecord &r, int fieldId, std::optional<Frequency> frequency)
{
    if (fieldId == kFieldRx) {
        if (!frequency)
            return false; // a channel without RX is deleted, which is the channel table's business
        storeFrequencyDigits(r.rxFreq, QString::fromLatin1(frequency->digits()));
        return true;
    }
    if (fieldId != kFieldTx)
        return false;
    if (frequency) {
        storeFrequencyDigits(r.txFreq, QString::fromLatin1(frequency->digits()));
        r.txUnset = 0;
        return true;
    }
    // Clearing TX also removes the encode tone and turns reverse off.
    storeFrequencyDigits(r.txFreq, QString::fromLatin1(kNoFrequency));
    r.txUnset = 1;
    if (r.encodeTone.read() != kNoTone)
        r.encodeTone.write(QByteArray(kNoTone));
    r.reverse = 0;
    return true;
}

bool SetFieldFromText(ProgramState &state, ChannelRecord &r, int fieldId, const QString &text)
{
    const int lang = state.languageIndex;
    switch (fieldId) {
    case kFieldRx:
        // The digits of the text as it stands: a 5-decimal text keeps its 8 digits.
        storeFrequencyDigits(r.rxFreq, FrequencyDigitsFromText(state, text));
        return true;
    case kFieldTx:
        // RX and TX text were already clamped by ApplyChannelEdit, so here the digits are only
        // stored.
        if (text.isEmpty())
            return SetChannelFrequency(r, kFieldTx, std::nullopt);
        storeFrequencyDigits(r.txFreq, FrequencyDigitsFromText(state, text));
        r.txUnset = 0;
        return true;
    case kFieldDecode:
    case kFieldEncode: return SetChannelTone(r, fieldId, ToneCodeFromText(state, text));
    case kFieldScan: {
        // Add is listed first but stored as 1, so position 0 stores 1.
        const int position = indexOf(txt::ScanAddItems(lang), text);
        return position >= 0 && SetChannelNumber(state, r, fieldId, position == 0 ? 1 : 0);
    }
    case kFieldUnmute: {
        const int position = indexOf(unmuteTexts(lang, hasDecodeTone(r)), text);
        return position >= 0 && SetChannelNumber(state, r, fieldId, position);
    }
    case kFieldAutodial: return isNumeric(text) && SetChannelNumber(state, r, fieldId, numberOfText(text) - 1);
    default: break;
    }
    const FieldDef *f = channelFieldByGridId(fieldId);
    // Other list fields are matched by caption in the current language, and the position found is
    // the stored value.
    if (f && f->items) {
        for (int i = 0; i < f->itemCount; ++i)
            if (f->itemText(i, lang) == text)
                return SetChannelNumber(state, r, fieldId, i);
        return false; // a caption the list does not have is refused, never taken for an entry
    }
    return isNumeric(text) && SetChannelNumber(state, r, fieldId, numberOfText(text));
}

bool LoadDcsTable(ProgramState &state)
{
    QByteArray bytes;
    // At least 107 bytes are needed; on failure the table is emptied and an error notice is shown.
    if (!readWholeFile(QDir(state.appDir).filePath(QStringLiteral("dec.tbl")), &bytes, 107) || bytes.size() < 107) {
        state.dcsTable.clear();
        state.notify(Notice::error(QString::fromLatin1(txt::DecTableError)));
        return false;
    }
    state.dcsTable.clear();
    // Only the first 83 bytes are kept, with 256 added to each from index 50 on.
    for (int i = 0; i < 83; ++i)
        state.dcsTable << quint8(bytes[i]) + (i >= 50 ? 256 : 0);
    return true;
}

} // namespace veltramo
