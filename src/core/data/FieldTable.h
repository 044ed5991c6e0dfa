#pragma once

#include "data/RadioImage.h"
#include "shell/LangText.h"

#include <QByteArray>
#include <QStringList>

#include <span>
#include <type_traits>

// Every field of the radio data image declared once: where it lies, how it is stored, what its
// stored form means, its default, where it travels to the radio, its caption and list items.
// The data file, the defaults, the modified test, the JSON form, `show` and the byte fields of the
// radio memory map all walk these tables; adding a field is adding one entry.
namespace veltramo {

// The stored form of a field in the data file.
enum class Storage : quint8 { I16, I32, F64, Text };

// What the stored form means: it decides the typed value, the JSON form and the entry rules.
enum class Codec : quint8 {
    Number,    // an integer; accepted values min..max (a list stores its position)
    Frequency, // frequency digits; the value is integer Hz, none for "FFFFFFFFF" or empty
    Tone,      // tone code text "01nn"/"02nn"/"03nn"; "FFFF" = none
    Text,      // Latin-1 text
    DtmfCode,  // DTMF code text: "*" and "#" stored as "E" and "F"
    Preset,    // broadcast preset in MHz: 0 (none) or 87.5..108 on the 50 kHz raster
};

// How an entered text is written: the general rule (text, one NUL, blanks) or without the NUL.
enum class TextEnd : quint8 { Nul, Blanks };

// Characters an entered text may hold.
enum class Chars : quint8 { Any, Digits, DtmfKeys };

// How the modified test compares the field of the two images.
enum class Compare : quint8 { Bytes, DtmfReadBack, Hundredths };

// What the read from the radio does with a byte above its maximum.
enum class ByteRule : quint8 { Plain, MultipleOf20, PowerSelect };

// One byte of radio memory that carries the field.
struct RadioByte {
    int address = -1; // -1: the field does not travel as a single byte
    int readMaximum = 0;
    int replacement = 0;
    ByteRule rule = ByteRule::Plain;
};

// Where `show` prints a field.
enum class ShowSection : quint8 { None, Option, Key, Scan, Dtmf, FleetSync, Message, Broadcast };

struct FieldDef {
    const char *name = nullptr; // the name in JSON and, unless showName is set, in `show`
    Storage storage = Storage::I16;
    int length = 2;                      // bytes in the data file
    void *(*at)(void *record) = nullptr; // the field within its record
    Codec codec = Codec::Number;
    int min = 0, max = -1; // accepted Number values; max < min: anything the field holds
    TextEnd textEnd = TextEnd::Nul;
    Chars chars = Chars::Any;
    int minLength = 0;
    bool hasDefault = false;
    double defaultValue = 0;           // numbers and presets
    const char *defaultText = nullptr; // texts, written by the field's own rule or `defaultEnd`
    TextEnd defaultEnd = TextEnd::Nul;
    const LangText *caption = nullptr;
    const LangText *items = nullptr; // list items, position = stored value
    int itemCount = 0;
    RadioByte radio;
    Compare compare = Compare::Bytes;
    ShowSection section = ShowSection::None;
    const char *showName = nullptr;
    int controlId = 0;                  // the identifier its window's control stores it by
    int gridId = 0;                     // channel fields: the grid's field number
    const char *columnHeader = nullptr; // channel fields shown by `show`, in column order
    int columnOrder = 0;
    int columnWidth = 0;

    // Entry builders, so that a table row reads as a sentence; kept a builder a line.
    // clang-format off
    constexpr FieldDef range(int lo, int hi) const { FieldDef f = *this; f.min = lo; f.max = hi; return f; }
    constexpr FieldDef as(Codec c) const { FieldDef f = *this; f.codec = c; return f; }
    constexpr FieldDef byDefault(double v) const { FieldDef f = *this; f.hasDefault = true; f.defaultValue = v; return f; }
    constexpr FieldDef byDefault(const char *t, TextEnd end) const
    {
        FieldDef f = *this;
        f.hasDefault = true;
        f.defaultText = t;
        f.defaultEnd = end;
        return f;
    }
    constexpr FieldDef ends(TextEnd e) const { FieldDef f = *this; f.textEnd = e; return f; }
    constexpr FieldDef only(Chars c, int minimumLength = 0) const
    {
        FieldDef f = *this;
        f.chars = c;
        f.minLength = minimumLength;
        return f;
    }
    constexpr FieldDef captioned(const LangText &c) const { FieldDef f = *this; f.caption = &c; return f; }
    template <int N>
    constexpr FieldDef listed(const LangList<N> &l) const
    {
        FieldDef f = *this;
        f.items = l.items;
        f.itemCount = N;
        f.min = 0;
        f.max = N - 1;
        return f;
    }
    constexpr FieldDef radioByte(int address, int readMaximum, int replacement, ByteRule rule = ByteRule::Plain) const
    {
        FieldDef f = *this;
        f.radio = RadioByte{address, readMaximum, replacement, rule};
        return f;
    }
    constexpr FieldDef control(int id) const { FieldDef f = *this; f.controlId = id; return f; }
    constexpr FieldDef compared(Compare c) const { FieldDef f = *this; f.compare = c; return f; }
    constexpr FieldDef shown(ShowSection s, const char *label = nullptr) const
    {
        FieldDef f = *this;
        f.section = s;
        f.showName = label;
        return f;
    }
    constexpr FieldDef column(int id, int order, const char *header, int width) const
    {
        FieldDef f = *this;
        f.gridId = id;
        f.columnOrder = order;
        f.columnHeader = header;
        f.columnWidth = width;
        return f;
    }
    // clang-format on

    bool isText() const { return storage == Storage::Text; }
    bool hasRange() const { return max >= min; }
    const char *label() const { return showName ? showName : name; }
    // The list item of `value` in `language`, empty when the field has no list or the value none.
    QString itemText(int value, int language) const;
};

namespace fielddetail {
template <typename T>
struct StorageOf;
template <>
struct StorageOf<qint16> {
    static constexpr Storage value = Storage::I16;
};
template <>
struct StorageOf<qint32> {
    static constexpr Storage value = Storage::I32;
};
template <>
struct StorageOf<double> {
    static constexpr Storage value = Storage::F64;
};
template <int N>
struct StorageOf<FixedText<N>> {
    static constexpr Storage value = Storage::Text;
};

template <auto Member>
struct MemberOf;
template <typename R, typename T, T R::*M>
struct MemberOf<M> {
    using Record = R;
    using Type = T;
};

template <auto Member>
void *at(void *record)
{
    using M = MemberOf<Member>;
    auto &field = static_cast<typename M::Record *>(record)->*Member;
    if constexpr (StorageOf<typename M::Type>::value == Storage::Text)
        return field.bytes.data();
    else
        return &field;
}
} // namespace fielddetail

// The entry of a record member; its storage and length follow from the member's type.
template <auto Member>
constexpr FieldDef field(const char *name)
{
    using T = typename fielddetail::MemberOf<Member>::Type;
    FieldDef f;
    f.name = name;
    f.storage = fielddetail::StorageOf<T>::value;
    f.length = int(sizeof(T));
    f.at = &fielddetail::at<Member>;
    f.codec = f.storage == Storage::Text ? Codec::Text : f.storage == Storage::F64 ? Codec::Preset : Codec::Number;
    return f;
}

// How a region appears in JSON: its fields at the top level, one object, an array of slot
// objects (every slot, the ones behind the count too), or an array of plain values.
enum class RegionShape : quint8 { Inline, Object, Slots, Values };

struct RegionDef {
    const char *name;
    RegionShape shape;
    std::span<const FieldDef> fields;
    void *(*record)(RadioImage &image, int slot); // slot 0 for single records
    int slotCount = 1;                            // Slots and Values regions: how many
    qint16 RadioImage::*count = nullptr;          // Slots regions: the count of used slots
    // `show`: the heading of a list (the label of a Values line), the label of a row (with the
    // key) and whether the values of a row are printed with their names.
    const char *showTitle = nullptr;
    const char *rowLabel = nullptr;
    bool rowNamed = false;
};

// The used slots of a Slots region: never beyond its last slot, never negative.
inline int usedSlots(const RegionDef &r, const RadioImage &image)
{
    return r.count ? qBound(0, int(image.*r.count), r.slotCount) : r.slotCount;
}

// The regions in the order of the data file.
std::span<const RegionDef> imageRegions();
// The channel record's fields (the ChannelTable region's fields).
std::span<const FieldDef> channelFields();
const FieldDef *channelFieldByGridId(int gridId);
const RegionDef *regionNamed(const QString &name);
const FieldDef *fieldNamed(const RegionDef &region, const QString &name);
// The option block's field that the option window's control `id` stores.
const FieldDef *optionFieldOfControl(int id);
// The caption of the option window's control `id` (power select included), or null.
const LangText *optionCaption(int id);

// Typed access to one field of one record.
qint64 numberOf(const FieldDef &f, const void *record);
void setNumber(const FieldDef &f, void *record, qint64 value); // the caller checked that it fits
double realOf(const FieldDef &f, const void *record);
void setReal(const FieldDef &f, void *record, double value);
QByteArray bytesOf(const FieldDef &f, const void *record); // the stored bytes, little-endian for numbers
void setBytes(const FieldDef &f, void *record, const QByteArray &bytes);
// The smallest and largest number the stored form can hold.
qint64 storageMinimum(const FieldDef &f);
qint64 storageMaximum(const FieldDef &f);

inline const void *recordOf(const RegionDef &r, const RadioImage &image, int slot)
{
    return r.record(const_cast<RadioImage &>(image), slot);
}

// The image's fields with the defaults of a new document (fields without one keep their value).
void applyFieldDefaults(RadioImage &image);
// Fields of single records and the slot lists (matched by key) equal under the modified test.
bool imageFieldsUnchanged(const RadioImage &saved, const RadioImage &working);

// Every field that travels to the radio as one byte, with its record, in table order.
struct RadioByteField {
    const FieldDef *field;
    const RegionDef *region;
};
const QList<RadioByteField> &radioByteFields();

} // namespace veltramo
