/*
 * Converts the radio image to JSON and back by walking the field tables. On export, each field
 * gives its typed value, plus a hex "Raw" twin when writing that value back would not give the
 * stored bytes. This is tested on a scratch copy of the image. On import, `Importer` dispatches
 * each top-level key to an inline field, a region or a Raw twin, writes each field directly into
 * the image and remembers it. It then checks the slot counts and, unless forced, checks the entry
 * rules of the remembered fields. Errors gather as "path: reason".
 */
#include "data/ImageJson.h"

#include "channels/Codecs.h"
#include "channels/Frequency.h"
#include "data/FieldTable.h"
#include "data/Numeric.h"
#include "features/DtmfCode.h"
#include "features/OptionRules.h"

#include <QJsonArray>

#include <cmath>

namespace veltramo {

namespace {

// The `chopped(3)` calls below strip exactly these three characters.
const QString kRaw = QStringLiteral("Raw");

// The stored bytes read as text, so trailing blanks and everything from the first NUL on are
// dropped; used for frequency, tone, DTMF and text fields.
QByteArray readBack(const FieldDef &f, const void *rec)
{
    const QByteArray b = bytesOf(f, rec);
    return readTextBytes(b.constData(), int(b.size()));
}

// The typed value of a field as JSON.
QJsonValue valueOf(const FieldDef &f, const void *rec)
{
    // A preset that is not finite gives null, and so do frequency digits that do not parse. Tone
    // and text fields fall through to plain Latin-1 text.
    switch (f.codec) {
    case Codec::Number: return QJsonValue(numberOf(f, rec));
    case Codec::Preset: {
        const double v = realOf(f, rec);
        return std::isfinite(v) ? QJsonValue(v) : QJsonValue();
    }
    case Codec::Frequency: {
        const auto hz = Frequency::fromDigits(readBack(f, rec));
        return hz ? QJsonValue(hz->hz) : QJsonValue();
    }
    case Codec::DtmfCode: return StoredToDtmf(fromFieldBytes(readBack(f, rec)));
    case Codec::Tone:
    case Codec::Text: break;
    }
    return fromFieldBytes(readBack(f, rec));
}

// 3.0 counts as whole and 3.5 does not; strings and null never count. An infinity passes here but
// fails the range checks that follow.
bool isWhole(const QJsonValue &v) { return v.isDouble() && v.toDouble() == std::floor(v.toDouble()); }

// Writes `v` into the field by the field's own rule; the reason when the field cannot hold it.
QString store(const FieldDef &f, const QJsonValue &v, void *rec)
{
    // Only the stored form limits a number here; the field's own min..max is checked later by
    // `ruleBreak`.
    switch (f.codec) {
    case Codec::Number: {
        if (!isWhole(v))
            return QStringLiteral("expected a whole number");
        const double d = v.toDouble();
        if (d < double(storageMinimum(f)) || d > double(storageMaximum(f)))
            return QStringLiteral("does not fit in the field (%1 to %2)").arg(storageMinimum(f)).arg(storageMaximum(f));
        setNumber(f, rec, qint64(d));
        return {};
    }
    // Any number is written; the 87.5..108 raster is left to `ruleBreak`.
    case Codec::Preset:
        if (!v.isDouble())
            return QStringLiteral("expected a number");
        setReal(f, rec, v.toDouble());
        return {};
    case Codec::Frequency: {
        // Null writes the "no frequency" digits.
        QByteArray digits(kNoFrequency);
        if (!v.isNull()) {
            if (!isWhole(v) || v.toDouble() < 0 || v.toDouble() >= 1e9)
                return QStringLiteral("expected a whole number of Hz (below 1000 MHz) or null");
            digits = Frequency{qint64(v.toDouble())}.digits();
        }
        setBytes(f, rec, writeTextBytes(digits, f.length, f.textEnd == TextEnd::Nul));
        return {};
    }
    case Codec::Tone:
    case Codec::Text:
    case Codec::DtmfCode: break;
    }
    // A DTMF code is converted to its stored form first, so the length and character checks count
    // stored characters.
    if (!v.isString())
        return QStringLiteral("expected a text");
    const QString text = f.codec == Codec::DtmfCode ? DtmfToStored(v.toString()) : v.toString();
    // Latin-1 storage holds no character above 0xFF.
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return QStringLiteral("the character %1 cannot be stored").arg(c);
    // A text exactly `f.length` long passes; under the NUL rule its NUL is then cut by
    // `writeTextBytes`.
    if (text.size() > f.length)
        return QStringLiteral("longer than %1 characters").arg(f.length);
    setBytes(f, rec, writeTextBytes(toFieldBytes(text), f.length, f.textEnd == TextEnd::Nul));
    return {};
}

bool charAllowed(Chars rule, QChar c)
{
    switch (rule) {
    case Chars::Digits: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A character passes when `DtmfKeyChar` maps it to itself.
    case Chars::DtmfKeys: return DtmfKeyChar(c) == c;
    case Chars::Any: return true;
    }
    return true;
}

// What breaks the rule of typing the stored value in its window; empty when nothing does.
QString ruleBreak(const FieldDef &f, const void *rec, const EntryRules &rules, const RadioImage &img)
{
    // Applied only to fields given in the JSON, and only when the import is not forced.
    switch (f.codec) {
    case Codec::Number: {
        const qint64 v = numberOf(f, rec);
        // A field without a range accepts every value, and a list field reports its positions
        // rather than min..max.
        if (!f.hasRange() || (v >= f.min && v <= f.max))
            return {};
        if (f.items)
            return QStringLiteral("not a position of its list (0 to %1)").arg(f.max);
        return QStringLiteral("outside %1 to %2").arg(f.min).arg(f.max);
    }
    case Codec::Frequency: {
        const QByteArray digits = readBack(f, rec);
        const auto hz = Frequency::fromDigits(digits);
        // Only the receive frequency must be present; any other frequency may be empty or "none".
        const bool receive = f.gridId == kFieldRx;
        if (!hz) {
            if (digits.isEmpty() || digits == kNoFrequency)
                return receive ? QStringLiteral("a channel needs a receive frequency") : QString();
            return QStringLiteral("not a frequency");
        }
        // The upper band edge is extended when the rules allow it and the field is the receive
        // frequency or the option `BandExt` is 1.
        const bool extended = rules.extendable && (receive || img.option.BandExt == 1);
        const FrequencyRange band{Frequency::fromMhz(rules.lowMhz),
                                  Frequency::fromMhz(extended ? kExtendedUpperEdge : rules.highMhz)};
        if (!band.contains(*hz))
            return QStringLiteral("outside %1 - %2 MHz").arg(band.low.mhzText(), band.high.mhzText());
        // The raster is counted from the band's low edge.
        if (!hz->onRaster(band.low))
            return QStringLiteral("not on the 125 Hz raster");
        return {};
    }
    case Codec::Tone:
        return isToneCode(fromFieldBytes(readBack(f, rec))) ? QString() : QStringLiteral("not a tone code of the list");
    case Codec::DtmfCode:
        // Only the stored characters 0-9 and upper-case A-F pass.
        for (char c : readBack(f, rec))
            if (!QByteArrayView("0123456789ABCDEF").contains(c))
                return QStringLiteral("not a DTMF code");
        return {};
    case Codec::Text: {
        // Length is measured after `readBack`, so trailing blanks and bytes after the NUL do not
        // count toward `minLength`.
        const QString text = fromFieldBytes(readBack(f, rec));
        for (QChar c : text)
            if (!charAllowed(f.chars, c))
                return QStringLiteral("the character %1 is not allowed").arg(c);
        if (text.size() < f.minLength)
            return QStringLiteral("shorter than %1 characters").arg(f.minLength);
        return {};
    }
    case Codec::Preset: {
        const double v = realOf(f, rec);
        // Hundredths of a MHz: 87.55 gives c = 8755, which is a multiple of 5 and passes, while
        // 87.52 gives 8752 and fails. A non-finite value gives c = -1 and fails.
        const double c = std::isfinite(v) ? roundHalfEven(v * 100) : -1;
        if (v == 0 || (c >= 8750 && c <= 10800 && std::fabs(v * 100 - c) < 1e-6 && qint64(c) % 5 == 0))
            return {};
        return QStringLiteral("not 0 or 87.50 to 108.00 MHz in steps of 0.05");
    }
    }
    return {};
}

// ---- Export -----------------------------------------------------------------------------------

// The field's value, plus "<name>Raw" when writing the value back would not give the stored bytes.
// `rec` is a record of a scratch copy: the value is written into it and the stored bytes restored.
void putField(QJsonObject &out, const FieldDef &f, void *rec)
{
    // Text "AB" followed by a NUL and stale bytes reads back as "AB". Rewriting "AB" gives a NUL
    // and blanks instead, so the bytes differ and Raw is emitted.
    const QJsonValue value = valueOf(f, rec);
    out.insert(QLatin1String(f.name), value);
    const QByteArray stored = bytesOf(f, rec);
    // A value that `store` rejects, such as a null preset, always needs Raw.
    const bool writable = store(f, value, rec).isEmpty();
    if (!writable || bytesOf(f, rec) != stored)
        out.insert(QLatin1String(f.name) + kRaw, QString::fromLatin1(stored.toHex()));
    // Restores the bytes that `store` may have overwritten, so later fields compare against the
    // untouched copy.
    setBytes(f, rec, stored);
}

QJsonObject recordJson(const RegionDef &r, RadioImage &img, int slot)
{
    QJsonObject out;
    for (const FieldDef &f : r.fields)
        putField(out, f, r.record(img, slot));
    return out;
}

// ---- Import -----------------------------------------------------------------------------------

class Importer {
public:
    // Fields are written into `image` as they are read. Nothing here undoes them when later errors
    // occur.
    Importer(RadioImage &image, const EntryRules &rules) : image(image), rules(rules) {}

    QStringList errors;

    void run(const QJsonObject &json, bool force)
    {
        for (auto it = json.begin(); it != json.end(); ++it) {
            const QString key = it.key();
            if (const auto [r, f] = inlineField(key); f) {
                field(*r, 0, *f, json, key);
            } else if (const RegionDef *region = regionNamed(key)) {
                this->region(*region, it.value(), json);
            } else if (!(key.endsWith(kRaw) && (inlineField(key.chopped(3)).second || regionNamed(key.chopped(3))))) {
                error(key, QStringLiteral("unknown field"));
            }
        }
        // Counts beyond their regions make a file the program refuses, whatever --force says.
        for (const RegionDef &r : imageRegions())
            if (r.count && (image.*r.count < 0 || image.*r.count > r.slotCount))
                error(countName(r), QStringLiteral("outside 0 to %1").arg(r.slotCount));
        // Forcing skips only the entry rules; count errors still stand.
        if (force)
            return;
        // Only fields the JSON gave are checked, so untouched fields that break a rule raise no
        // error.
        for (const Given &g : givenFields) {
            if (g.region->count && g.slot >= usedSlots(*g.region, image))
                continue; // slots behind the count are carried, never read
            const QString why = ruleBreak(*g.field, g.region->record(image, g.slot), rules, image);
            if (!why.isEmpty())
                error(g.path, why);
        }
    }

private:
    // A field written from the JSON, with its record and the path used in messages.
    struct Given {
        const RegionDef *region;
        int slot;
        const FieldDef *field;
        QString path;
    };

    void error(const QString &path, const QString &why) { errors << QStringLiteral("%1: %2").arg(path, why); }

    // The first Inline region holding a field of that name wins.
    static std::pair<const RegionDef *, const FieldDef *> inlineField(const QString &name)
    {
        for (const RegionDef &r : imageRegions())
            if (r.shape == RegionShape::Inline)
                if (const FieldDef *f = fieldNamed(r, name))
                    return {&r, f};
        return {nullptr, nullptr};
    }

    // The name of the top-level field that counts the used slots of `r`.
    QString countName(const RegionDef &r) const
    {
        for (const RegionDef &top : imageRegions())
            if (top.shape == RegionShape::Inline)
                for (const FieldDef &f : top.fields)
                    if (f.at(&image) == &(image.*r.count))
                        return QLatin1String(f.name);
        return {};
    }

    // One field from `object[key]` and its raw bytes `object[key + "Raw"]`.
    void field(const RegionDef &r, int slot, const FieldDef &f, const QJsonObject &object, const QString &key,
               const QString &path = QString())
    {
        // Top-level fields are reported by their bare key.
        const QString at = path.isEmpty() ? key : path;
        fieldValue(r, slot, f, object.value(key), object.value(key + kRaw), at);
    }

    void fieldValue(const RegionDef &r, int slot, const FieldDef &f, const QJsonValue &value, const QJsonValue &raw,
                    const QString &path)
    {
        void *rec = r.record(image, slot);
        if (value.isUndefined()) {
            error(path + kRaw, QStringLiteral("raw bytes without a value"));
            return;
        }
        if (!raw.isUndefined()) {
            const QByteArray hex = raw.toString().toLatin1();
            const QByteArray bytes = QByteArray::fromHex(hex);
            // The hex must be exactly two digits per byte: a 2-byte field needs 4, as in "00ff".
            // Comparing against the re-encoded bytes rejects characters that `fromHex` would skip;
            // upper case passes because the comparison lowercases.
            if (!raw.isString() || hex.size() != 2 * f.length || bytes.toHex() != hex.toLower()) {
                error(path + kRaw, QStringLiteral("expected %1 bytes in hex").arg(f.length));
                return;
            }
            const QByteArray before = bytesOf(f, rec);
            setBytes(f, rec, bytes);
            // Raw bytes are kept only while they still read as the given value. For example, Raw
            // with stale bytes and value "AB" keeps them, but an edited value "ABC" discards them.
            if (valueOf(f, rec) == value) {
                givenFields << Given{&r, slot, &f, path};
                return;
            }
            // Puts the previous bytes back before the value is written by the field's rules.
            setBytes(f, rec, before); // an edited value is written by the field's rules
        }
        const QString why = store(f, value, rec);
        if (!why.isEmpty()) {
            error(path, why);
            return;
        }
        givenFields << Given{&r, slot, &f, path};
    }

    void region(const RegionDef &r, const QJsonValue &value, const QJsonObject &top)
    {
        const QString name = QLatin1String(r.name);
        switch (r.shape) {
        // Inline regions have no key of their own; their fields are read one by one in `run`.
        case RegionShape::Inline: return;
        case RegionShape::Object:
            if (!value.isObject())
                return error(name, QStringLiteral("expected an object"));
            return recordFields(r, 0, value.toObject(), name + QLatin1Char('.'));
        case RegionShape::Slots: {
            if (!value.isArray())
                return error(name, QStringLiteral("expected an array"));
            const QJsonArray entries = value.toArray();
            // Entry i fills slot i; slots beyond the last entry keep their bytes.
            if (entries.size() > r.slotCount)
                return error(name, QStringLiteral("more than %1 entries").arg(r.slotCount));
            for (int i = 0; i < entries.size(); ++i) {
                const QString at = QStringLiteral("%1[%2]").arg(name).arg(i);
                if (!entries[i].isObject())
                    error(at, QStringLiteral("expected an object"));
                else
                    recordFields(r, i, entries[i].toObject(), at + QLatin1Char('.'));
            }
            // A list given without its count: every entry given is used.
            if (!top.contains(countName(r)))
                image.*r.count = qint16(entries.size());
            return;
        }
        case RegionShape::Values: {
            if (!value.isArray())
                return error(name, QStringLiteral("expected an array"));
            const QJsonArray values = value.toArray();
            // A flat array laid out slot by slot: with 2 fields per slot, index 5 is slot 2,
            // second field. Its Raw twins sit in an object keyed by the index as text.
            const int perSlot = int(r.fields.size());
            if (values.size() > r.slotCount * perSlot)
                return error(name, QStringLiteral("more than %1 entries").arg(r.slotCount * perSlot));
            const QJsonObject raw = top.value(name + kRaw).toObject();
            for (int i = 0; i < values.size(); ++i)
                fieldValue(r, i / perSlot, r.fields[i % perSlot], values[i], raw.value(QString::number(i)),
                           QStringLiteral("%1[%2]").arg(name).arg(i));
            return;
        }
        }
    }

    void recordFields(const RegionDef &r, int slot, const QJsonObject &object, const QString &prefix)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            if (const FieldDef *f = fieldNamed(r, key))
                field(r, slot, *f, object, key, prefix + key);
            else if (!(key.endsWith(kRaw) && fieldNamed(r, key.chopped(3)) && object.contains(key.chopped(3))))
                error(prefix + key, key.endsWith(kRaw) && fieldNamed(r, key.chopped(3))
                                        ? QStringLiteral("raw bytes without a value")
                                        : QStringLiteral("unknown field"));
        }
    }

    RadioImage &image;
    const EntryRules &rules;
    // Kept in the order the fields were read, which is also the order of the rule errors.
    QList<Given> givenFields;
};

} // namespace

QJsonObject imageToJson(const RadioImage &image)
{
    RadioImage img = image; // a scratch copy: each value is written back into it to compare
    QJsonObject out;
    for (const RegionDef &r : imageRegions()) {
        const QString name = QLatin1String(r.name);
        switch (r.shape) {
        case RegionShape::Inline:
            for (const FieldDef &f : r.fields)
                putField(out, f, r.record(img, 0));
            break;
        case RegionShape::Object: out.insert(name, recordJson(r, img, 0)); break;
        case RegionShape::Slots: {
            QJsonArray entries;
            // Every slot is exported, including those behind the count, so an import restores them
            // byte for byte.
            for (int i = 0; i < r.slotCount; ++i)
                entries.append(recordJson(r, img, i));
            out.insert(name, entries);
            break;
        }
        case RegionShape::Values: {
            QJsonArray values;
            QJsonObject raw;
            // Raw hex is keyed by array index, and the Raw object is added only when some value
            // needs it.
            for (int slot = 0; slot < r.slotCount; ++slot)
                for (const FieldDef &f : r.fields) {
                    QJsonObject one;
                    putField(one, f, r.record(img, slot));
                    values.append(one.value(QLatin1String(f.name)));
                    if (one.contains(QLatin1String(f.name) + kRaw))
                        raw.insert(QString::number(values.size() - 1), one.value(QLatin1String(f.name) + kRaw));
                }
            out.insert(name, values);
            if (!raw.isEmpty())
                out.insert(name + kRaw, raw);
            break;
        }
        }
    }
    return out;
}

// An empty list means the JSON was accepted. Fields read before an error stay written in `image`
// either way.
QStringList imageFromJson(const QJsonObject &json, RadioImage &image, const EntryRules &rules, bool force)
{
    Importer importer(image, rules);
    importer.run(json, force);
    return importer.errors;
}

} // namespace veltramo
