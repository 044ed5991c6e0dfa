/*
 * Builds the printed report as one HTML string: a title block with model, band, file name, print
 * date and, once read, radio information, followed by a heading and a table for each chosen
 * section. The section table here fixes both the report order and the command-line names. Channels
 * get a multi-column table whose header row repeats on each page; every other section gets a
 * two-column caption/value table from reportSectionRows.
 */
#include "report/Report.h"

#include "data/Bands.h"
#include "data/Document.h"
#include "report/ReportTexts.h"
#include "shell/Texts.h"

#include <QLocale>

namespace veltramo {

namespace {

struct SectionName {
    ReportSection section;
    const char *name;
};

// The order of entries is the order reportSections returns and reportHtml prints; each name must
// be unique for reportSectionFromName to find its section.
constexpr SectionName sectionNames[] = {
    {ReportSection::Channels, "channels"},   {ReportSection::Scan, "scan"},
    {ReportSection::Options, "options"},     {ReportSection::Keys, "keys"},
    {ReportSection::Dtmf, "dtmf"},           {ReportSection::FleetSync, "fleetsync"},
    {ReportSection::Messages, "messages"},   {ReportSection::Broadcast, "broadcast"},
    {ReportSection::RadioInfo, "radioinfo"}, {ReportSection::TestData, "testdata"},
};

QString esc(const QString &text) { return text.toHtmlEscaped(); }

// An empty cell keeps a space, so that its row is as tall as the others.
QString cell(const char *tag, const QString &text, const char *attributes = "")
{
    // All three values are substituted in one pass, so a %1 inside the escaped text is not taken
    // for a placeholder; with no attributes the tag is written as <td >.
    return QStringLiteral("<%1 %3>%2</%1>")
        .arg(QLatin1String(tag), text.isEmpty() ? QStringLiteral("&nbsp;") : esc(text), QLatin1String(attributes));
}

QString titleBlock(const ProgramState &s, const QDateTime &printedAt)
{
    // The C locale keeps the date format the same whatever locale the user runs.
    QList<ReportRow> rows{
        {s.text(txt::ModelLabel), s.modelIdentifier},
        {s.text(txt::BandLabel), s.bandText},
        {s.text(txt::FileNameLabel), documentFileName(s.documentPath)},
        {s.text(reporttxt::Date), QLocale::c().toString(printedAt, QStringLiteral("yyyy-MM-dd HH:mm"))},
    };
    if (s.embInfoRead) {
        const EmbInfoRec &e = s.embInfo;
        // simplified() collapses the gaps left by empty parts, e.g. model X, an empty serial and
        // V1 give "X V1".
        rows << ReportRow{
            reportSectionTitle(s, ReportSection::RadioInfo),
            QStringList{e.EmgModel, e.EmgSerial.text(), e.EmgVersion}.join(QLatin1Char(' ')).simplified()};
    }
    QString html = QStringLiteral("<h1>%1</h1>\n<table class=\"title\" cellspacing=\"0\" cellpadding=\"2\">\n")
                       .arg(QLatin1String(kProductName));
    for (const ReportRow &r : rows)
        html += QStringLiteral("<tr>%1%2</tr>\n")
                    .arg(cell("td", r.caption, "style=\"font-weight:bold\""), cell("td", r.value));
    return html + QStringLiteral("</table>\n");
}

QString channelTable(const ProgramState &s)
{
    // <thead> makes the layout repeat the header row on every page the table runs over.
    static const char *const widths[] = {"5%", "11%", "11%", "8%", "8%", "7%", "6%", "12%", "32%"};
    QString html = QStringLiteral("<table class=\"channels\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\" style=\"font-size:7pt\">\n<thead><tr>");
    const QStringList columns = reportChannelColumns(s);
    // widths has nine entries indexed by column, so reportChannelColumns must return no more than
    // nine captions.
    for (int i = 0; i < columns.size(); ++i)
        html += QStringLiteral("<th width=\"%1\" style=\"background-color:#e0e0e0\">%2</th>")
                    .arg(QLatin1String(widths[i]), esc(columns[i]));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    // Cells are escaped by cell(), and an empty cell such as a missing TX frequency prints as a
    // non-breaking space.
    for (const QStringList &row : reportChannelRows(s)) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < row.size(); ++i)
            html += cell("td", row[i]);
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody></table>\n");
}

QString settingsTable(const QList<ReportRow> &rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"70%\">\n");
    for (const ReportRow &r : rows)
        html += QStringLiteral("<tr>%1%2</tr>\n").arg(cell("td", r.caption, "width=\"50%\""), cell("td", r.value));
    return html + QStringLiteral("</table>\n");
}

} // namespace

QList<ReportSection> reportSections()
{
    QList<ReportSection> all;
    for (const SectionName &n : sectionNames)
        all << n.section;
    return all;
}

QString reportSectionName(ReportSection section)
{
    for (const SectionName &n : sectionNames)
        if (n.section == section)
            return QLatin1String(n.name);
    // An unknown section gives a null QString.
    return {};
}

std::optional<ReportSection> reportSectionFromName(const QString &name)
{
    // Matching is exact and case-sensitive, so "Channels" or a name with a trailing space is not
    // found.
    for (const SectionName &n : sectionNames)
        if (name == QLatin1String(n.name))
            return n.section;
    return std::nullopt;
}

bool reportSectionAvailable(const ProgramState &s, ReportSection section)
{
    switch (section) {
    case ReportSection::RadioInfo: return s.embInfoRead;
    case ReportSection::TestData: return s.testMode;
    default: return true;
    }
}

QString reportHtml(const ProgramState &s, const QList<ReportSection> &sections, const QDateTime &printedAt)
{
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n").arg(esc(mainCaption(s)));
    html += titleBlock(s, printedAt);
    // Walking reportSections rather than the caller's list keeps report order and prints each
    // section once, whatever order or duplicates the list holds.
    for (ReportSection section : reportSections()) {
        if (!sections.contains(section) || !reportSectionAvailable(s, section))
            continue;
        html += QStringLiteral("<h2 style=\"margin-top:14px\">%1</h2>\n").arg(esc(reportSectionTitle(s, section)));
        // Channels is the one section with its own table; reportSectionRows gives it no rows.
        html += section == ReportSection::Channels ? channelTable(s) : settingsTable(reportSectionRows(s, section));
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace veltramo
