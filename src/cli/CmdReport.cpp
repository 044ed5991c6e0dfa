/*
 * Implements the "report" command: it checks that exactly one of --pdf and --html is given, turns
 * --sections and --paper into a section list and a paper size, opens the data file, builds the
 * report as HTML and writes it out either as PDF or as HTML. reportCommands declares the options
 * that arrive in runReport through the Invocation, and marks the command as needing a GUI
 * application. Sections that a data file cannot supply are left out both of the default list and
 * of the names the command accepts.
 */
#include "cli/Cli.h"

#include "data/Document.h"
#include "print/ReportDocument.h"
#include "report/Report.h"
#include "report/ReportTexts.h"
#include "shell/Texts.h"

#include <QFile>
#include <QSaveFile>

namespace veltramo::cli {

namespace {

const QString sectionsOption = QStringLiteral("sections");
const QString paperOption = QStringLiteral("paper");
const QString pdfOption = QStringLiteral("pdf");
const QString htmlOption = QStringLiteral("html");

// The sections the command line offers: what a data file holds (radio information and test data
// come from a radio or a test bench, not from FILE.dat).
QList<ReportSection> fileSections()
{
    QList<ReportSection> out;
    for (ReportSection s : reportSections())
        if (s != ReportSection::RadioInfo && s != ReportSection::TestData)
            out << s;
    return out;
}

QStringList fileSectionNames()
{
    QStringList names;
    for (ReportSection s : fileSections())
        names << reportSectionName(s);
    return names;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any existing file at path as it was; error must not be null and receives the file's error
// text.
bool writeHtml(const QString &html, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

int runReport(Context &ctx, const Invocation &args)
{
    // Comparing the two isSet results rejects both "neither given" and "both given" in one test.
    if (args.isSet(pdfOption) == args.isSet(htmlOption))
        return usageError(ctx, args, QStringLiteral("give one of --pdf OUT.pdf and --html OUT.html"));
    QList<ReportSection> sections = fileSections();
    if (args.isSet(sectionsOption)) {
        sections.clear();
        // SkipEmptyParts drops empty items, so a trailing or doubled comma is not taken as an
        // unknown section; each name is trimmed, so "a, b" works too. The given order is kept and
        // repeats are not removed.
        for (const QString &name : args.value(sectionsOption).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto section = reportSectionFromName(name.trimmed());
            // A name that parses but is not among fileSections, such as radio information, is
            // refused just like an unknown one.
            if (!section || !fileSections().contains(*section))
                return usageError(ctx, args,
                                  QStringLiteral("unknown section %1 (known: %2)")
                                      .arg(name.trimmed(), fileSectionNames().join(QLatin1Char(','))));
            sections << *section;
        }
    }
    // Without --paper the name "a4" is looked up, so the default goes through the same
    // paperFromName as a given value.
    const auto paper = paperFromName(args.isSet(paperOption) ? args.value(paperOption) : QStringLiteral("a4"));
    if (!paper)
        return usageError(ctx, args, QStringLiteral("--paper must be a4 or letter"));

    ProgramState &s = ctx.state;
    // The data file is opened only after every option has been checked, so a usage error never
    // reads it.
    if (const Outcome opened = openDocument(s, args.argument(0)); !opened)
        return fail(ctx, opened.notice());
    QString reason;
    const QString html = reportHtml(s, sections, QDateTime::currentDateTime());
    const bool pdf = args.isSet(pdfOption);
    const QString out = args.value(pdf ? pdfOption : htmlOption);
    // The error title depends on the format: a PDF failure uses the report's own text, an HTML
    // failure the general file error; the detail names the output path and the reason.
    if (!(pdf ? writeReportPdf(html, out, *paper, &reason) : writeHtml(html, out, &reason)))
        return fail(ctx, Notice::error(s.text(pdf ? reporttxt::PdfFailed : txt::FileError),
                                       QStringLiteral("%1: %2").arg(out, reason)));
    return Ok;
}

} // namespace

QList<Command> reportCommands()
{
    Command report{
        QStringLiteral("report"),
        QStringLiteral("a printable report of a data file's channels and settings, as PDF or HTML, in the "
                       "language of the system"),
        {OptionDeclaration::value(pdfOption, QStringLiteral("OUT.pdf"), QStringLiteral("write the report as PDF")),
         OptionDeclaration::value(htmlOption, QStringLiteral("OUT.html"), QStringLiteral("write the report as HTML")),
         OptionDeclaration::value(sectionsOption, QStringLiteral("LIST"),
                                  QStringLiteral("the sections, comma-separated: %1 (default: all)")
                                      .arg(fileSectionNames().join(QLatin1Char(',')))),
         OptionDeclaration::value(paperOption, QStringLiteral("SIZE"), QStringLiteral("a4 or letter (default: a4)"))},
        {{QStringLiteral("FILE.dat"), QStringLiteral("the data file to report")}},
        runReport};
    // main starts an offscreen GUI application for commands with needsGui, which the report's
    // layout needs for fonts.
    report.needsGui = true;
    return {report};
}

} // namespace veltramo::cli
