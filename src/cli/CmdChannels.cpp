// Channels in and out as CSV.
#include "cli/Cli.h"

#include "channels/ChannelCsv.h"
#include "channels/ChannelTable.h"
#include "data/AtomicFile.h"
#include "data/Document.h"
#include "shell/Texts.h"

namespace veltramo::cli {

namespace {

// Opens FILE.dat and writes its channels as CSV, to standard output when OUT.csv is absent and to
// that file otherwise. An open or write failure is told through fail and gives Failed.
int runExportCsv(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    if (const Outcome opened = openDocument(s, args.argument(0)); !opened)
        return fail(ctx, opened.notice());
    const QString out = args.argument(1);
    if (out.isEmpty()) {
        ctx.out << QString::fromUtf8(writeChannelCsv(s));
        return Ok;
    }
    if (const Outcome written = writeChannelCsvFile(s, out); !written)
        return fail(ctx, written.notice());
    return Ok;
}

// Builds the target document and reads the CSV, then saves OUT.dat only if every row was taken or
// --skip-bad was given.
int runImportCsv(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    const QString into = QStringLiteral("into"), band = QStringLiteral("band");
    // Exactly one of --into and --band must be set; both or neither is a usage error.
    if (args.isSet(into) == args.isSet(band))
        return usageError(ctx, args, QStringLiteral("give either --into BASE.dat or --band CODE"));
    const QString outPath = args.argument(1);
    // The output path is checked before anything is read, so a refused save path fails without
    // opening either input.
    if (const QString why = saveRefusal(outPath); !why.isEmpty())
        return fail(ctx, fileError(s, why));

    if (args.isSet(into)) {
        if (const Outcome opened = openDocument(s, args.value(into)); !opened)
            return fail(ctx, opened.notice());
    } else {
        // The order matters: the band code picks the band text, the limits are recomputed from it,
        // and only then are the defaults applied.
        s.bandText = BandTextOfCode(args.number(band, 0));
        s.UpdateBandLimits();
        ResetToDefaults(s);
    }

    const CsvImport in = readChannelCsvFile(s, args.argument(0));
    if (!in.ok())
        return fail(ctx, fileError(s, in.error));
    QStringList refused;
    for (const CsvRefusal &r : in.refused)
        refused << r.text();
    // With 2 refused and 8 accepted rows this reads "2 of 10 rows refused"; the counts come from
    // refusedLines, while the detail lists every refused entry.
    const QString rows = QStringLiteral("%1 of %2 rows refused")
                             .arg(in.refusedLines().size())
                             .arg(in.refusedLines().size() + in.channels.size());
    if (!in.refused.isEmpty()) {
        // Without --skip-bad a single refused row stops the command before anything is saved.
        if (!args.isSet(QStringLiteral("skip-bad")))
            return fail(ctx, Notice::error(rows + QStringLiteral("; nothing written (--skip-bad takes the others)"),
                                           refused.join(QLatin1Char('\n'))));
        tell(ctx, Notice::warning(rows + QStringLiteral(" and left out"), refused.join(QLatin1Char('\n'))));
    }
    // For a new band document only the locations the CSV names are kept beside the imported ones.
    if (args.isSet(band)) {
        QList<int> named;
        for (const CsvChannel &c : in.channels)
            named << c.location;
        removeChannelsExcept(s, named);
    }
    // A false result here means the table ran out of room; OUT.dat has not been written yet.
    if (!applyChannelCsv(s, in.channels))
        return fail(ctx, Notice::error(QStringLiteral("the channel table has no room for the new channels")));
    if (const Outcome saved = WriteDataFile(s, outPath); !saved)
        return fail(ctx, saved.notice());
    // The count is the accepted rows, not the rows in the file.
    tell(ctx, Notice::result(QStringLiteral("%1 channels imported").arg(in.channels.size())));
    return Ok;
}

} // namespace

QList<Command> channelCsvCommands()
{
    // The highest band code is one less than the number of band texts, so the --band range follows
    // that list.
    const int lastBand = int(bandTexts().size()) - 1;
    // Each entry gives name, description, options, positional arguments and handler; a true third
    // item marks an argument that may be left out, as OUT.csv is.
    return {
        {QStringLiteral("export-csv"),
         QStringLiteral("write a data file's channels as CSV (VFO as Location 0), to standard output without OUT.csv"),
         {},
         {{QStringLiteral("FILE.dat"), QStringLiteral("the data file to read")},
          {QStringLiteral("OUT.csv"), QStringLiteral("the CSV file to write"), true}},
         runExportCsv},
        {QStringLiteral("import-csv"),
         QStringLiteral("store CSV channels into BASE.dat's document or a new document of a band and save it as "
                        "OUT.dat; every refused row is listed with its line, and nothing is written unless "
                        "--skip-bad is given"),
         {OptionDeclaration::value(
              QStringLiteral("into"), QStringLiteral("BASE.dat"),
              QStringLiteral("the document to import into: its settings and the channels the CSV does "
                             "not name are kept")),
          OptionDeclaration::number(QStringLiteral("band"), QStringLiteral("CODE"), NumberRange{0, lastBand},
                                    QStringLiteral("a new document of band 0-%1 (as new --band) holding only the CSV's "
                                                   "channels and its VFO")
                                        .arg(lastBand)),
          OptionDeclaration::flag(QStringLiteral("skip-bad"),
                                  QStringLiteral("take the good rows when some are refused (still listed)"))},
         {{QStringLiteral("IN.csv"), QStringLiteral("the CSV file to read")},
          {QStringLiteral("OUT.dat"), QStringLiteral("the data file to write")}},
         runImportCsv},
    };
}

} // namespace veltramo::cli
