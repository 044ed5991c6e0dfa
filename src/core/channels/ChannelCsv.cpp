/*
 * Exports the working channels as a comma-separated channel plan and imports such a plan back,
 * column by column. Writing turns each channel record into one row through channelRow, which
 * derives duplex, offset and the tone columns from the stored frequencies and tone codes. Reading
 * splits the text into records, maps header names to file positions, then checks each data row
 * with a RowReader that gathers refusals. Only rows without any refusal become CsvChannel values.
 * applyChannelCsv then stores those values into the image, creating missing channels first, and
 * changes nothing when the slots would run out.
 */
#include "channels/ChannelCsv.h"

#include "channels/ChannelTable.h"
#include "data/AtomicFile.h"
#include "data/Document.h"
#include "features/OptionRules.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace veltramo {

namespace {

// The column order in which rows are written; each value is also the index into kColumnNames and
// the key of the header map built on reading.
enum Column {
    Location,
    Name,
    FrequencyCol,
    Duplex,
    Offset,
    ToneMode,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    ColumnCount
};

const char *const kColumnNames[ColumnCount] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// Far more than 101 rows of any sensible spelling; a larger file is not a channel plan.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// A TX this close to RX is a repeater pair written as a shift; farther away it is a split.
constexpr qint64 kLargestShiftHz = 70'000'000;
// A power in watts at or above this reads as High, so the written 5.0W reads back High and 1.0W or
// 0.5W read back Low.
constexpr double kHighFromWatts = 2.5;

// Quotes a field only when it holds a comma, a quote or a line end; inner quotes are doubled, so
// the field a"b is written as "a""b".
QString quoted(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\r')) &&
        !value.contains(QLatin1Char('\n')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QStringList q;
    for (const QString &f : fields)
        q << quoted(f);
    // Each row ends in CR LF, which splitRecords consumes as a single line end.
    return q.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// ---- tones --------------------------------------------------------------------------------

QString sideName(ToneParts t)
{
    // No tone gives an empty side, which produces the one-sided cross spellings such as Tone-> and
    // ->DTCS.
    return t.family == ToneFamily::Ctcss ? QStringLiteral("Tone") : t.isDcs() ? QStringLiteral("DTCS") : QString();
}

// Every tone that is not inverted DCS, including no tone, writes N.
QChar polarityLetter(ToneParts t) { return t.family == ToneFamily::DcsInverted ? QLatin1Char('R') : QLatin1Char('N'); }

// The tone columns of one row; what a row does not use keeps the format's fillers.
struct ToneColumns {
    QString mode;
    QString rTone = QStringLiteral("88.5");
    QString cTone = QStringLiteral("88.5");
    QString dtcs = QStringLiteral("023");
    QString polarity = QStringLiteral("NN");
    QString rxDtcs = QStringLiteral("023");
    QString cross = QStringLiteral("Tone->Tone");
};

// Chooses the plainest spelling of the pair. No tone at all keeps every filler with an empty mode.
// A CTCSS encode alone is Tone, and the same CTCSS both ways is TSQL. The same DCS code both ways
// is DTCS, even with differing polarities. Anything else is Cross, which fills only the columns
// each side uses, so a CTCSS decode alone is written as ->Tone.
ToneColumns toneColumns(ToneParts encode, ToneParts decode)
{
    const QStringList ctcss = ctcssTexts();
    const QStringList dcs = dcsNumbers();
    ToneColumns c;
    if (encode.family == ToneFamily::None && decode.family == ToneFamily::None)
        return c;
    if (encode.family == ToneFamily::Ctcss && decode.family == ToneFamily::None) {
        c.mode = QStringLiteral("Tone");
        c.rTone = ctcss[encode.index];
    } else if (encode.family == ToneFamily::Ctcss && encode == decode) {
        c.mode = QStringLiteral("TSQL");
        c.cTone = ctcss[encode.index];
    } else if (encode.isDcs() && decode.isDcs() && encode.index == decode.index) {
        c.mode = QStringLiteral("DTCS");
        c.dtcs = dcs[encode.index];
        // Encode normal and decode inverted gives NR.
        c.polarity = QString(polarityLetter(encode)) + polarityLetter(decode);
    } else {
        c.mode = QStringLiteral("Cross");
        c.cross = sideName(encode) + QStringLiteral("->") + sideName(decode);
        if (encode.family == ToneFamily::Ctcss)
            c.rTone = ctcss[encode.index];
        if (decode.family == ToneFamily::Ctcss)
            c.cTone = ctcss[decode.index];
        if (encode.isDcs())
            c.dtcs = dcs[encode.index];
        if (decode.isDcs())
            c.rxDtcs = dcs[decode.index];
        c.polarity = QString(polarityLetter(encode)) + polarityLetter(decode);
    }
    return c;
}

QString stepText(const ProgramState &state)
{
    const int i = state.working.option.StepIndex;
    // An index outside kStepKhz falls back to 12.5 kHz; the step is a radio-wide option, so every
    // row carries the same TStep.
    const double khz = i >= 0 && i < int(std::size(kStepKhz)) ? kStepKhz[i] : 12.5;
    return QString::number(khz, 'f', 2);
}

QStringList channelRow(const ProgramState &state, const ChannelRecord &r)
{
    const std::optional<Frequency> rx = Frequency::fromDigits(r.rxFreq.read());
    const std::optional<Frequency> tx = Frequency::fromDigits(r.txFreq.read());
    // Neither frequency readable: duplex stays off with an offset of 0.
    QString duplex = QStringLiteral("off");
    qint64 offset = 0;
    if (tx && rx) {
        // Worked: RX 145.5 MHz and TX 144.9 MHz give a shift of -600000 Hz, so the row gets duplex
        // - and offset 0.6. A TX of 435.0 MHz against that RX lies 289.5 MHz away, beyond 70 MHz,
        // so the row gets split with the TX frequency itself as the offset.
        const qint64 shift = tx->hz - rx->hz;
        // Equal frequencies leave duplex empty, the simplex spelling.
        if (shift == 0)
            duplex.clear();
        else if (shift >= -kLargestShiftHz && shift <= kLargestShiftHz) {
            duplex = shift > 0 ? QStringLiteral("+") : QStringLiteral("-");
            offset = shift > 0 ? shift : -shift;
        } else {
            duplex = QStringLiteral("split");
            offset = tx->hz;
        }
    } else if (tx) {
        duplex = QStringLiteral("split");
        offset = tx->hz;
    }
    // Without a TX frequency there is nothing to encode on, as the grid shows it.
    const ToneParts encode = tx ? toneParts(r.encodeTone.text()) : ToneParts{};
    const ToneColumns t = toneColumns(encode, toneParts(r.decodeTone.text()));
    const bool high = r.txPower > 0;
    // Low is written as 0.5W on the 446 band and as 1.0W elsewhere; both read back below
    // kHighFromWatts.
    const QString low = state.isBand(kBand446) ? QStringLiteral("0.5W") : QStringLiteral("1.0W");
    // The values follow the Column order; Name, Comment and the last four columns are always
    // empty.
    return {QString::number(r.channelNo),
            QString(),
            rx ? rx->plainMhzText() : QString(),
            duplex,
            Frequency{offset}.plainMhzText(),
            t.mode,
            t.rTone,
            t.cTone,
            t.dtcs,
            t.polarity,
            t.rxDtcs,
            t.cross,
            r.spacing == 0 ? QStringLiteral("NFM") : QStringLiteral("FM"),
            stepText(state),
            r.scanAdd == 0 ? QStringLiteral("S") : QString(),
            high ? QStringLiteral("5.0W") : low,
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

// ---- reading ------------------------------------------------------------------------------

struct Record {
    // The line on which the record starts, which refusals report even when a quoted field spans
    // several lines.
    int line = 0;
    QStringList fields;
};

// Records of the text with their first line; comment lines and empty lines left out. Quoted
// fields may hold separators, doubled quotes and line ends.
QList<Record> splitRecords(const QString &text, QChar separator)
{
    QList<Record> records;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    auto atLineEnd = [&](qsizetype k) { return text[k] == QLatin1Char('\r') || text[k] == QLatin1Char('\n'); };
    // A CR LF pair counts as one line end, and so does a lone CR or LF; each one advances the line
    // counter.
    auto skipLineEnd = [&] {
        if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        Record r{line, {}};
        // A # marks a comment only at the very start of a record; the line is skipped up to and
        // including its end.
        if (text[i] == QLatin1Char('#')) {
            while (i < n && !atLineEnd(i))
                ++i;
            if (i < n)
                skipLineEnd();
            continue;
        }
        QString field;
        bool inQuotes = false;
        while (i < n) {
            const QChar c = text[i];
            // Inside quotes a doubled quote yields one quote, and a line end is kept in the field
            // exactly as written while the line counter still advances.
            if (inQuotes) {
                if (c == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += c;
                        i += 2;
                        continue;
                    }
                    inQuotes = false;
                    ++i;
                    continue;
                }
                if (atLineEnd(i)) {
                    const qsizetype from = i;
                    skipLineEnd();
                    field += text.mid(from, i - from);
                    continue;
                }
                field += c;
                ++i;
            } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
                field.clear();
                inQuotes = true;
                ++i;
            } else if (c == separator) {
                // Every field is trimmed, so blanks around separators vanish; the trim also
                // applies to text that came from inside quotes.
                r.fields << field.trimmed();
                field.clear();
                ++i;
            } else if (atLineEnd(i)) {
                skipLineEnd();
                break;
            } else {
                field += c;
                ++i;
            }
        }
        // The last field ends at a line end or at the end of the text. A record holding one empty
        // field is an empty line and is dropped.
        r.fields << field.trimmed();
        if (r.fields.size() > 1 || !r.fields.first().isEmpty())
            records << r;
    }
    return records;
}

// One data row being checked.
class RowReader {
public:
    // The reader keeps references to the state, the record and the header map, so it must not
    // outlive them. Its refusals decide whether the row is taken.
    RowReader(const ProgramState &s, const Record &r, const QHash<int, int> &c) : state(s), record(r), columns(c) {}

    bool has(Column c) const { return columns.contains(c); }
    // The cell's text; empty when the row is short or the column is missing.
    QString cell(Column c) const { return record.fields.value(columns.value(c, -1)); }
    // An empty or missing cell reads as `fallback`.
    QString cellOr(Column c, const QString &fallback) const { return cell(c).isEmpty() ? fallback : cell(c); }

    void refuse(Column c, const QString &reason)
    {
        // The column is named by its canonical header spelling, whatever case the file used.
        refusals << CsvRefusal{record.line, QLatin1String(kColumnNames[c]), reason};
    }

    // A frequency that the band and its raster allow for `field`; the reason otherwise.
    QString frequencyProblem(Frequency f, int field) const
    {
        // The band comes from the state for the given field, and the raster check is made relative
        // to the band's lower edge.
        const FrequencyRange band = bandRange(state, field);
        if (!band.contains(f))
            return QStringLiteral("%1 is outside %2").arg(f.plainMhzText(), state.bandText);
        if (!f.onRaster(band.low))
            return QStringLiteral("%1 is not on the 125 Hz raster").arg(f.plainMhzText());
        return {};
    }

    std::optional<Frequency> megahertz(Column c, const QString &text)
    {
        // Empty text is refused as missing and any other unreadable text as not a number of MHz;
        // in both cases the caller gets no value.
        const std::optional<Frequency> f = Frequency::fromMhzText(text);
        if (!f)
            refuse(c,
                   text.isEmpty() ? QStringLiteral("missing") : QStringLiteral("%1 is not a number of MHz").arg(text));
        return f;
    }

    std::optional<ToneParts> ctcss(Column c)
    {
        // An empty or missing cell reads as 88.5, the writer's filler. The number matches a table
        // tone within 0.05 Hz, so 88.50 and 88.49 both find 88.5; text that does not parse skips
        // the loop and is refused.
        const QString text = cellOr(c, QStringLiteral("88.5"));
        bool ok = false;
        const double hz = text.toDouble(&ok);
        const QStringList list = ctcssTexts();
        for (int i = 0; ok && i < list.size(); ++i)
            if (qAbs(list[i].toDouble() - hz) < 0.05)
                return ToneParts{ToneFamily::Ctcss, i};
        refuse(c, QStringLiteral("%1 is not a CTCSS tone").arg(text));
        return std::nullopt;
    }

    // polarity: 'N' normal, 'R' inverted.
    std::optional<ToneParts> dcs(Column c, const QString &fallback, QChar polarity)
    {
        const QString text = cellOr(c, fallback);
        bool ok = false;
        // The code is read as a decimal number and padded to three digits before the table lookup,
        // so 23 and 023 both find 023; negative or non-numeric text is refused.
        const int number = text.toInt(&ok, 10);
        const int i = ok && number >= 0
                          ? int(dcsNumbers().indexOf(QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))))
                          : -1;
        if (i < 0) {
            refuse(c, QStringLiteral("%1 is not a DCS code").arg(text));
            return std::nullopt;
        }
        return ToneParts{polarity == QLatin1Char('R') ? ToneFamily::DcsInverted : ToneFamily::DcsNormal, i};
    }

    const QList<CsvRefusal> &problems() const { return refusals; }

private:
    const ProgramState &state;
    const Record &record;
    const QHash<int, int> &columns;
    QList<CsvRefusal> refusals;
};

// Called only with an RX that passed its checks and only when the file has a Duplex column. TX
// counts as carried even if the row is then refused, because a refusal drops the whole row.
void readTx(RowReader &row, Frequency rx, CsvChannel &ch)
{
    ch.txCarried = true;
    const QString duplex = row.cell(Duplex).toLower();
    // Off clears TX, so applying the row removes the channel's TX frequency.
    if (duplex == QLatin1String("off")) {
        ch.tx.reset();
        return;
    }
    // A TX problem is blamed on Offset when an offset produced it, and on Duplex when an empty
    // duplex copied RX.
    Column blamed = Offset;
    std::optional<Frequency> tx;
    if (duplex.isEmpty()) {
        tx = rx;
        blamed = Duplex;
    } else if (duplex == QLatin1String("+") || duplex == QLatin1String("-") || duplex == QLatin1String("split")) {
        // An empty Offset reads as 0, so + or - without an offset gives TX equal to RX, and split
        // without an offset gives a TX of 0 MHz that must still pass the band check.
        const std::optional<Frequency> offset = row.megahertz(Offset, row.cellOr(Offset, QStringLiteral("0")));
        if (!offset)
            return;
        // Worked: RX 145.5 MHz with duplex - and offset 0.6 gives TX 144.9 MHz; with split and
        // offset 435.0 the TX is 435.0 MHz.
        tx = duplex == QLatin1String("split")
                 ? *offset
                 : Frequency{rx.hz + (duplex == QLatin1String("+") ? offset->hz : -offset->hz)};
    } else {
        row.refuse(Duplex, QStringLiteral("%1 is not \"\", +, -, split or off").arg(row.cell(Duplex)));
        return;
    }
    if (const QString problem = row.frequencyProblem(*tx, kFieldTx); !problem.isEmpty()) {
        row.refuse(blamed, QStringLiteral("TX ") + problem);
        return;
    }
    ch.tx = tx;
}

// Marks the tones as carried before looking at the mode, so an empty mode still makes applying
// write the CsvChannel's starting tones over the channel's tones. A refused part leaves its side
// untouched, but the refusal drops the row anyway.
void readTones(RowReader &row, CsvChannel &ch)
{
    ch.tonesCarried = true;
    const QString mode = row.cell(ToneMode).toLower();
    // Polarity is read once for every mode but checked only by the DCS modes through needPolarity,
    // so a bad polarity on a Tone row passes.
    const QString polarity = row.cellOr(DtcsPolarity, QStringLiteral("NN")).toUpper();
    const bool polarityOk = polarity.size() == 2 && std::all_of(polarity.begin(), polarity.end(), [](QChar c) {
                                return c == QLatin1Char('N') || c == QLatin1Char('R');
                            });
    auto needPolarity = [&] {
        if (!polarityOk)
            row.refuse(DtcsPolarity, QStringLiteral("%1 is not NN, NR, RN or RR").arg(polarity));
        return polarityOk;
    };
    auto take = [](std::optional<ToneParts> t, ToneParts &into) {
        if (t)
            into = *t;
    };

    if (mode.isEmpty())
        return;
    if (mode == QLatin1String("tone")) {
        take(row.ctcss(RToneFreq), ch.encode);
    } else if (mode == QLatin1String("tsql")) {
        take(row.ctcss(CToneFreq), ch.encode);
        ch.decode = ch.encode;
    } else if (mode == QLatin1String("tsql-r")) {
        take(row.ctcss(RToneFreq), ch.decode);
    } else if (mode == QLatin1String("dtcs")) {
        // One code serves both sides; the first polarity letter goes to encode and the second to
        // decode, so NR means normal out and inverted in.
        const std::optional<ToneParts> code =
            needPolarity() ? row.dcs(DtcsCode, QStringLiteral("023"), polarity[0]) : std::nullopt;
        if (code) {
            ch.encode = *code;
            ch.decode = {polarity[1] == QLatin1Char('R') ? ToneFamily::DcsInverted : ToneFamily::DcsNormal,
                         code->index};
        }
    } else if (mode == QLatin1String("dtcs-r")) {
        // DTCS-R sets only the decode side, using the second polarity letter.
        if (needPolarity())
            take(row.dcs(DtcsCode, QStringLiteral("023"), polarity[1]), ch.decode);
    } else if (mode == QLatin1String("cross")) {
        // Without the CrossMode column a cross row takes the column's own filler, Tone->Tone.
        const QString cross = row.cellOr(CrossMode, QStringLiteral("Tone->Tone"));
        const QStringList sides = cross.toLower().split(QStringLiteral("->"));
        auto known = [](const QString &s) {
            return s.isEmpty() || s == QLatin1String("tone") || s == QLatin1String("dtcs");
        };
        // Each side must be tone, dtcs or empty, and the two sides may not both be empty. For
        // example, Tone->DTCS gives a CTCSS encode from rToneFreq and a DCS decode.
        if (sides.size() != 2 || !known(sides[0]) || !known(sides[1]) || (sides[0].isEmpty() && sides[1].isEmpty())) {
            row.refuse(CrossMode, QStringLiteral("%1 is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->DTCS, "
                                                 "Tone->, DTCS->, ->Tone, ->DTCS")
                                      .arg(cross));
            return;
        }
        // Polarity is demanded only when a DCS side is present, so a bad polarity on Tone->Tone
        // passes.
        const bool dcsUsed = sides[0] == QLatin1String("dtcs") || sides[1] == QLatin1String("dtcs");
        if (dcsUsed && !needPolarity())
            return;
        if (sides[0] == QLatin1String("tone"))
            take(row.ctcss(RToneFreq), ch.encode);
        else if (sides[0] == QLatin1String("dtcs"))
            take(row.dcs(DtcsCode, QStringLiteral("023"), polarity[0]), ch.encode);
        if (sides[1] == QLatin1String("tone"))
            take(row.ctcss(CToneFreq), ch.decode);
        else if (sides[1] == QLatin1String("dtcs")) // older files have no RxDtcsCode: one code both ways
            take(row.dcs(RxDtcsCode, row.cellOr(DtcsCode, QStringLiteral("023")), polarity[1]), ch.decode);
    } else {
        row.refuse(ToneMode, QStringLiteral("%1 is not a tone mode").arg(row.cell(ToneMode)));
    }
}

// Each setting is read only when its column exists. Mode and Power also need a non-empty cell,
// while an empty Skip cell means the channel is scanned. Settings a row does not give stay unset
// and are not applied.
void readSettings(RowReader &row, CsvChannel &ch)
{
    if (row.has(Mode) && !row.cell(Mode).isEmpty()) {
        const QString mode = row.cell(Mode).toUpper();
        if (mode == QLatin1String("FM"))
            ch.spacing = 1;
        else if (mode == QLatin1String("NFM"))
            ch.spacing = 0;
        else
            row.refuse(Mode, QStringLiteral("%1 is not FM or NFM").arg(row.cell(Mode)));
    }
    if (row.has(Skip)) {
        const QString skip = row.cell(Skip).toUpper();
        if (skip.isEmpty())
            ch.scanAdd = 1;
        else if (skip == QLatin1String("S"))
            ch.scanAdd = 0;
        else
            row.refuse(Skip, QStringLiteral("%1 is not \"\" or S").arg(row.cell(Skip)));
    }
    if (row.has(Power) && !row.cell(Power).isEmpty()) {
        const QString power = row.cell(Power);
        QString watts = power;
        if (watts.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
            watts.chop(1);
        bool ok = false;
        const double w = watts.trimmed().toDouble(&ok);
        // The words High and Low are tried first. Otherwise a trailing W is dropped and the number
        // decides: 5.0W is High, 1.0W is Low, 2.5 W is High. A negative or unreadable power is
        // refused.
        if (power.compare(QLatin1String("high"), Qt::CaseInsensitive) == 0)
            ch.high = true;
        else if (power.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
            ch.high = false;
        else if (ok && w >= 0)
            ch.high = w >= kHighFromWatts;
        else
            row.refuse(Power, QStringLiteral("%1 is not a power in W, High or Low").arg(power));
    }
}

} // namespace

QString CsvRefusal::text() const { return QStringLiteral("line %1, %2: %3").arg(line).arg(column, reason); }

// Refusals of one row sit together and rows come in file order, so skipping a repeat of the
// previous line lists each refused line once, in ascending order.
QList<int> CsvImport::refusedLines() const
{
    QList<int> lines;
    for (const CsvRefusal &r : refused)
        if (lines.isEmpty() || lines.last() != r.line)
            lines << r.line;
    return lines;
}

QByteArray writeChannelCsv(const ProgramState &state)
{
    QList<ChannelRecord> records;
    // Numbers 0 to 100 are looked up one by one, so rows come out in number order whatever the
    // slot order; numbers without a record are left out.
    for (int ch = 0; ch <= 100; ++ch)
        if (const int slot = findChannelSlot(state.working, ch); slot >= 0)
            records << state.working.channels[slot];
    return writeChannelCsv(state, records);
}

QByteArray writeChannelCsv(const ProgramState &state, const QList<ChannelRecord> &records)
{
    QStringList header;
    for (const char *name : kColumnNames)
        header << QLatin1String(name);
    QString out = csvLine(header);
    for (const ChannelRecord &r : records)
        out += csvLine(channelRow(state, r));
    return out.toUtf8();
}

Outcome writeChannelCsvFile(const ProgramState &state, const QString &path)
{
    QString reason;
    if (!writeFileAtomically(path, writeChannelCsv(state), &reason))
        return fileError(state, reason);
    return {};
}

CsvImport readChannelCsvFile(const ProgramState &state, const QString &path)
{
    QByteArray bytes;
    CsvImport result;
    // The read allows one byte beyond kMaxFileSize, so the check below can tell an oversized file
    // from one exactly at the limit.
    if (!readWholeFile(path, &bytes, kMaxFileSize + 1, &result.error))
        return result;
    // Cut short, the last rows would be lost without a word.
    if (bytes.size() > kMaxFileSize) {
        result.error = QStringLiteral("%1 is larger than %2 MB").arg(path).arg(kMaxFileSize >> 20);
        return result;
    }
    return readChannelCsv(state, bytes);
}

CsvImport readChannelCsv(const ProgramState &state, const QByteArray &bytes, bool locationsGiven)
{
    CsvImport result;
    QString text = QString::fromUtf8(bytes);
    // A leading byte-order mark would otherwise stick to the first header name and hide the
    // Location column.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Spreadsheets put copied cells on the clipboard separated by tabs.
    const QString firstLine = text.left(text.indexOf(QLatin1Char('\n')));
    // Only the first line decides: one tab in it makes the whole text tab-separated.
    const QChar separator = firstLine.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    const QList<Record> records = splitRecords(text, separator);
    if (records.isEmpty()) {
        result.error = QStringLiteral("no header line");
        return result;
    }
    QHash<int, int> columns; // column -> position in the file
    const QStringList &header = records.first().fields;
    // Header names match regardless of case, and for each known column the first matching position
    // wins. Unknown headers are ignored, so columns may come in any order.
    for (int c = 0; c < ColumnCount; ++c)
        for (int i = 0; i < header.size(); ++i)
            if (header[i].compare(QLatin1String(kColumnNames[c]), Qt::CaseInsensitive) == 0) {
                columns.insert(c, i);
                break;
            }
    // Frequency is always required. Location is required only when locations are given; otherwise
    // no row's location is read from the file.
    for (Column required : {Location, FrequencyCol})
        if (!columns.contains(required) && (required != Location || locationsGiven)) {
            result.error = QStringLiteral("the header has no %1 column").arg(QLatin1String(kColumnNames[required]));
            return result;
        }

    // Maps each accepted location to its line, so a later row with the same number is refused and
    // the message names the earlier line.
    QHash<int, int> lineOfLocation;
    for (const Record &record : records.mid(1)) {
        RowReader row(state, record, columns);
        CsvChannel ch;
        ch.line = record.line;
        if (locationsGiven) {
            bool ok = false;
            ch.location = row.cell(Location).toInt(&ok);
            if (!ok || ch.location < 0 || ch.location > 100)
                row.refuse(Location, QStringLiteral("%1 is not a channel number 0 - 100").arg(row.cell(Location)));
            else if (lineOfLocation.contains(ch.location))
                row.refuse(
                    Location,
                    QStringLiteral("%1 is given twice (line %2)").arg(ch.location).arg(lineOfLocation[ch.location]));
            else
                lineOfLocation.insert(ch.location, record.line);
        }

        // Tones and settings are read even when RX fails, so one pass reports every problem of the
        // row. TX is read only after RX passed its band check.
        if (const std::optional<Frequency> rx = row.megahertz(FrequencyCol, row.cell(FrequencyCol))) {
            ch.rx = *rx;
            if (const QString problem = row.frequencyProblem(*rx, kFieldRx); !problem.isEmpty())
                row.refuse(FrequencyCol, problem);
            else if (row.has(Duplex))
                readTx(row, *rx, ch);
        }
        if (row.has(ToneMode))
            readTones(row, ch);
        readSettings(row, ch);

        if (row.problems().isEmpty())
            result.channels << ch;
        else
            result.refused << row.problems();
    }
    return result;
}

// Counts the locations that have no record yet; if adding them would exceed kChannelSlots, nothing
// is changed and false is returned.
bool applyChannelCsv(ProgramState &state, const QList<CsvChannel> &channels)
{
    RadioImage &img = state.working;
    int added = 0;
    for (const CsvChannel &ch : channels)
        if (findChannelSlot(img, ch.location) < 0)
            ++added;
    if (img.usedChannels() + added > kChannelSlots)
        return false;

    // Each value is stored only where it changes the channel, so that what is already there keeps
    // its stored form (5-decimal digits, a TX-unset flag).
    for (const CsvChannel &ch : channels) {
        int slot = findChannelSlot(img, ch.location);
        if (slot < 0) {
            NewChannel(state, ch.location, ch.rx.mhzText(6));
            // The code takes the record NewChannel made to be in the last used slot.
            slot = img.usedChannels() - 1;
        }
        ChannelRecord &r = img.channels[slot];
        if (Frequency::fromDigits(r.rxFreq.read()) != ch.rx)
            SetChannelFrequency(r, kFieldRx, ch.rx);
        if (ch.tonesCarried) {
            if (toneParts(r.decodeTone.text()) != ch.decode)
                SetChannelTone(r, kFieldDecode, toneCode(ch.decode));
            if (toneParts(r.encodeTone.text()) != ch.encode)
                SetChannelTone(r, kFieldEncode, toneCode(ch.encode));
        }
        // After the tones: clearing TX clears the encode tone with it.
        if (ch.txCarried &&
            (Frequency::fromDigits(r.txFreq.read()) != ch.tx || (!ch.tx && r.encodeTone.read() != kNoTone)))
            SetChannelFrequency(r, kFieldTx, ch.tx);
        // Spacing and scan are stored only when the row gave them and they differ from the stored
        // value.
        if (ch.spacing && r.spacing != *ch.spacing)
            SetChannelNumber(state, r, kFieldSpacing, *ch.spacing);
        if (ch.scanAdd && r.scanAdd != *ch.scanAdd)
            SetChannelNumber(state, r, kFieldScan, *ch.scanAdd);
        if (ch.high) {
            // The power rule decides (Low on 446 - 447 MHz without power select); a stored value
            // that already means the result is kept.
            ChannelRecord probe = r;
            // The rule runs on a copy so its result can be compared; only a change between low and
            // high is written back, and a stored non-zero value stays as it is when High results.
            SetChannelNumber(state, probe, kFieldPower, *ch.high ? 1 : 0);
            if ((probe.txPower > 0) != (r.txPower > 0))
                r.txPower = probe.txPower;
        }
    }
    // New channels kept the priority channel consistent as they came (NewChannel); replacing a
    // channel's values leaves it alone, as in the grid.
    state.document.channelsRewritten();
    return true;
}

} // namespace veltramo
