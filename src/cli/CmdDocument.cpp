/*
 * Implements the new, show and import document commands and the table that registers them. new
 * resets the shared ProgramState to the chosen band's defaults and saves it. show opens a data
 * file and prints either its image as JSON or a channel grid followed by settings grouped by
 * section. import lays a JSON object over the band template and writes the serialized image
 * atomically. new and import both set bandText and call UpdateBandLimits before ResetToDefaults,
 * so the defaults match the chosen band.
 */
#include "cli/Cli.h"

#include "channels/Codecs.h"
#include "data/Document.h"
#include "data/ImageJson.h"
#include "features/DtmfCode.h"
#include "shell/Texts.h"

#include "data/AtomicFile.h"
#include "data/FieldTable.h"

#include <QJsonDocument>

#include <algorithm>

namespace veltramo::cli {

namespace {

// The size limit handed to readWholeFile for import's JSON input: 64 * 1024 * 1024 = 67,108,864
// bytes.
constexpr qint64 kMaxJsonSize = 64 * 1024 * 1024;

int runNew(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    // The --band default is the current band's own code, so without the option the text goes text
    // to code to text and the band stays as it was.
    s.bandText = BandTextOfCode(args.number(QStringLiteral("band"), BandCodeOfText(s.bandText)));
    s.UpdateBandLimits();
    // Runs after the band change, so the saved document carries the defaults of the band just
    // chosen.
    ResetToDefaults(s);
    // On a failed save the notice goes to fail and no caption is printed.
    if (const Outcome saved = saveDocumentAs(s, args.argument(0)); !saved)
        return fail(ctx, saved.notice());
    ctx.out << mainCaption(s) << Qt::endl;
    return Ok;
}

// Columns of the printout in terminal cells: CJK characters take two.
int displayWidth(const QString &s)
{
    // Counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts as two
    // narrow cells, one per surrogate.
    int width = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        // Example: "CH频道" gives 1 + 1 + 2 + 2 = 6 cells.
        width += wide ? 2 : 1;
    }
    return width;
}

// Pads to the width in cells, not characters: pad("频", 4) adds two spaces. Text already at or over
// the width gets no padding, so the next column starts right after it.
QString pad(const QString &s, int width) { return s + QString(qMax(0, width - displayWidth(s)), QLatin1Char(' ')); }

void printChannels(Context &ctx)
{
    const ProgramState &s = ctx.state;
    // Only fields with a column header appear in the grid, left to right by columnOrder.
    QList<const FieldDef *> columns;
    for (const FieldDef &f : channelFields())
        if (f.columnHeader)
            columns << &f;
    std::sort(columns.begin(), columns.end(), [](auto *a, auto *b) { return a->columnOrder < b->columnOrder; });

    // The leading column holds the channel number, padded to 4 cells.
    QString line = pad(QStringLiteral("CH"), 4);
    for (const FieldDef *c : columns)
        line += pad(QLatin1String(c->columnHeader), c->columnWidth);
    // trimmed() drops the padding after the last column so lines carry no trailing spaces.
    ctx.out << line.trimmed() << '\n';
    // Rows in channel order, as the channel list shows them.
    for (int ch = 0; ch <= 100; ++ch) {
        // A channel number with no slot in the working image is skipped, so the grid lists only
        // channels that exist.
        const int slot = findChannelSlot(s.working, ch);
        if (slot < 0)
            continue;
        const ChannelRecord &r = s.working.channels[slot];
        QString row = pad(ChannelText(ch), 4);
        for (const FieldDef *c : columns) {
            QString text = FieldText(s, r, c->gridId);
            if (c->gridId == 4 && !hasFrequency(r.txFreq))
                text.clear(); // no encode tone without a TX frequency
            row += pad(text, c->columnWidth);
        }
        ctx.out << row.trimmed() << '\n';
    }
}

// A settings value as `show` prints it: numbers in decimal, texts as they read back, DTMF codes
// with "*" and "#".
QString shownValue(const FieldDef &f, const void *record)
{
    // The bytes are decoded as text for every codec, but only the DtmfCode, Frequency, Tone and
    // Text cases use that text.
    const QByteArray bytes = bytesOf(f, record);
    const QString text = fromFieldBytes(readTextBytes(bytes.constData(), int(bytes.size())));
    switch (f.codec) {
    case Codec::Number: return QString::number(numberOf(f, record));
    // Preset values print with two decimals: 12.5 shows as "12.50".
    case Codec::Preset: return QString::number(realOf(f, record), 'f', 2);
    case Codec::DtmfCode: return StoredToDtmf(text);
    case Codec::Frequency:
    case Codec::Tone:
    case Codec::Text: break;
    }
    return text;
}

void printSettings(Context &ctx)
{
    RadioImage &img = ctx.state.working;
    // Each settings line is indented two spaces, with the name padded to 18 cells so the values
    // line up.
    auto kv = [&](const QString &name, const QString &value) { ctx.out << "  " << pad(name, 18) << value << '\n'; };

    // The printout's order; fields come from the table by their section, lists by their region.
    static const struct {
        const char *title;
        ShowSection section;
        const char *list;
    } parts[] = {{"OptionBlock", ShowSection::Option, nullptr},   {"KeyBlock", ShowSection::Key, nullptr},
                 {"ScanBlock", ShowSection::Scan, nullptr},       {"DtmfBlock", ShowSection::Dtmf, nullptr},
                 {nullptr, ShowSection::None, "autodial"},        {"FleetSyncBlock", ShowSection::FleetSync, nullptr},
                 {nullptr, ShowSection::None, "fleet"},           {nullptr, ShowSection::None, "testFreq"},
                 {"MessageBlock", ShowSection::Message, nullptr}, {"Broadcast", ShowSection::Broadcast, nullptr}};

    for (const auto &part : parts) {
        if (part.list) {
            const RegionDef &r = *regionNamed(QLatin1String(part.list));
            ctx.out << '\n' << r.showTitle << '\n';
            // One line per used slot. The first field's number fills rowLabel's %1 (a value of 3
            // makes "%1" read "3"), and the remaining fields follow, joined by spaces.
            for (int i = 0; i < usedSlots(r, img); ++i) {
                const void *rec = r.record(img, i);
                QStringList values;
                for (const FieldDef &f : r.fields.subspan(1))
                    values << (r.rowNamed ? QLatin1String(f.name) + QLatin1Char(' ') : QString()) + shownValue(f, rec);
                kv(QString::fromLatin1(r.rowLabel).arg(numberOf(r.fields.front(), rec)), values.join(QLatin1Char(' ')));
            }
            continue;
        }
        ctx.out << '\n' << part.title << '\n';
        for (const RegionDef &r : imageRegions()) {
            // Slot-shaped regions print only through the list entries above, never under a section
            // title.
            if (r.shape == RegionShape::Slots)
                continue;
            for (const FieldDef &f : r.fields) {
                if (f.section != part.section)
                    continue;
                // A single-record region gives one line per field, under the field's label. A
                // multi-slot region gives one line per field under the region's showTitle, with
                // all slots' values: three slots print "a b c".
                if (r.slotCount == 1) {
                    kv(QLatin1String(f.label()), shownValue(f, r.record(img, 0)));
                    continue;
                }
                QStringList values;
                for (int i = 0; i < r.slotCount; ++i)
                    values << shownValue(f, r.record(img, i));
                kv(QLatin1String(r.showTitle), values.join(QLatin1Char(' ')));
            }
        }
    }
}

int runShow(Context &ctx, const Invocation &args)
{
    // The flag is read before opening, but either way the file is opened first, and a failed open
    // prints nothing but the notice.
    const bool json = args.isSet(QStringLiteral("json"));
    ProgramState &s = ctx.state;
    if (const Outcome opened = openDocument(s, args.argument(0)); !opened)
        return fail(ctx, opened.notice());
    if (json) {
        // The JSON branch prints the image alone, with no caption. This is the form import reads
        // back.
        ctx.out << QJsonDocument(imageToJson(s.working)).toJson(QJsonDocument::Indented);
        return Ok;
    }
    ctx.out << mainCaption(s) << "\n\n";
    printChannels(ctx);
    printSettings(ctx);
    return Ok;
}

int runImport(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    QByteArray text;
    QString reason;
    // The file is read whole, up to kMaxJsonSize; on failure the notice carries readWholeFile's
    // reason.
    if (!readWholeFile(args.argument(0), &text, kMaxJsonSize, &reason))
        return fail(ctx, Notice::error(s.text(txt::FileError), reason));
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parse);
    // A parse error reports Qt's message and byte offset. Valid JSON that is not an object, such
    // as an array, is reported as "not a JSON object".
    if (!doc.isObject())
        return fail(ctx,
                    Notice::error(s.text(txt::FileError),
                                  parse.error != QJsonParseError::NoError
                                      ? QStringLiteral("%1 at offset %2").arg(parse.errorString()).arg(parse.offset)
                                      : QStringLiteral("not a JSON object")));
    const QJsonObject json = doc.object();

    // Fields the file leaves out keep the values of its band's template.
    const QJsonValue band = json.value(QStringLiteral("model")).toObject().value(QStringLiteral("bandCode"));
    // QJsonValue::toInt returns the default -1 for non-whole numbers, so a bandCode such as 2.5 is
    // rejected like an out-of-range one, and the current band stays.
    if (band.isDouble() && band.toInt(-1) >= 0 && band.toInt(-1) < bandTexts().size()) {
        s.bandText = BandTextOfCode(band.toInt());
        s.UpdateBandLimits();
    }
    ResetToDefaults(s);
    // A copy of the freshly reset defaults, which imageFromJson overwrites field by field.
    RadioImage image = s.working;
    // The entry rules use the limits of the band just selected; --force is passed along for
    // imageFromJson to apply.
    const QStringList errors = imageFromJson(json, image, EntryRules{s.lowLimit, s.highLimit, s.isBand(kBand400)},
                                             args.isSet(QStringLiteral("force")));
    // Every error is printed, one per line, on stderr, and nothing is written: the output file is
    // left as it was.
    if (!errors.isEmpty()) {
        for (const QString &e : errors)
            ctx.err << e << '\n';
        ctx.err.flush();
        return Failed;
    }
    // The bytes as built: the model record too comes from the file, not from the program's band.
    if (!writeFileAtomically(args.argument(1), serialize(image), &reason))
        return fail(ctx, Notice::error(s.text(txt::FileError), reason));
    return Ok;
}

} // namespace

QList<Command> documentCommands()
{
    // bands.size() is read before the append, so entries are numbered from 0: bands A and B give
    // "0 (A)" and "1 (B)".
    QStringList bands;
    for (const QString &band : bandTexts())
        bands << QStringLiteral("%1 (%2)").arg(bands.size()).arg(band);
    // The last entry is taken out so the help reads "0 (A), 1 (B) or 2 (C)".
    const QString lastBand = bands.takeLast();
    // Each entry gives the name, the help text, the options, the positional arguments and the
    // handler.
    return {
        {QStringLiteral("new"),
         QStringLiteral("save a new document, the band template with its default settings"),
         {OptionDeclaration::number(QStringLiteral("band"), QStringLiteral("CODE"),
                                    NumberRange{0, int(bandTexts().size()) - 1},
                                    QStringLiteral("the band: %1 or %2; default: the start-up band")
                                        .arg(bands.join(QStringLiteral(", ")), lastBand))},
         {{QStringLiteral("OUT.dat"), QStringLiteral("the data file to write")}},
         runNew},
        {QStringLiteral("show"),
         QStringLiteral("print a data file's channels and settings"),
         {OptionDeclaration::flag(QStringLiteral("json"),
                                  QStringLiteral("every field of the data file by name, as JSON"))},
         {{QStringLiteral("FILE.dat"), QStringLiteral("the data file to show")}},
         runShow},
        {QStringLiteral("import"),
         QStringLiteral("build a data file from JSON as show --json prints it; fields left out keep the band "
                        "template's values; every broken field is listed and nothing is written"),
         {OptionDeclaration::flag(
             QStringLiteral("force"),
             QStringLiteral("store values that break an entry rule as long as the field can hold them"))},
         {{QStringLiteral("FILE.json"), QStringLiteral("the JSON to read")},
          {QStringLiteral("OUT.dat"), QStringLiteral("the data file to write")}},
         runImport},
    };
}

} // namespace veltramo::cli
