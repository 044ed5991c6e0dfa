// Channels in and out as CSV.
#include "cli/Cli.h"

#include "channels/ChannelCsv.h"
#include "channels/ChannelTable.h"
#include "data/Document.h"
#include "shell/Texts.h"

namespace veltramo::cli {

namespace {

int runExportCsv(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    QString reason;
    if (!openDocument(s, args.argument(0), &reason))
        return fail(ctx, s.text(txt::FileError), reason);
    const QString out = args.argument(1);
    if (out.isEmpty()) {
        ctx.out << QString::fromUtf8(writeChannelCsv(s));
        return Ok;
    }
    if (!writeChannelCsvFile(s, out, &reason))
        return fail(ctx, s.text(txt::FileError), reason);
    return Ok;
}

int runImportCsv(Context &ctx, const Invocation &args)
{
    ProgramState &s = ctx.state;
    const QString into = QStringLiteral("into"), band = QStringLiteral("band");
    if (args.isSet(into) == args.isSet(band))
        return usageError(ctx, args, QStringLiteral("give either --into BASE.dat or --band CODE"));
    const QString outPath = args.argument(1);
    if (const QString why = unsavableReason(outPath); !why.isEmpty())
        return fail(ctx, s.text(txt::FileError), why);

    QString reason;
    if (args.isSet(into)) {
        if (!openDocument(s, args.value(into), &reason))
            return fail(ctx, s.text(txt::FileError), reason);
    } else {
        s.bandText = BandTextOfCode(args.number(band, 0));
        s.UpdateBandLimits();
        ResetToDefaults(s);
    }

    const CsvImport in = readChannelCsvFile(s, args.argument(0));
    if (!in.ok())
        return fail(ctx, s.text(txt::FileError), in.error);
    for (const CsvRefusal &r : in.refused)
        ctx.err << r.text() << '\n';
    if (!in.refused.isEmpty() && !args.isSet(QStringLiteral("skip-bad"))) {
        ctx.err << QStringLiteral("%1 of %2 rows refused; nothing written (--skip-bad takes the others)")
                       .arg(in.refusedLines().size())
                       .arg(in.refusedLines().size() + in.channels.size())
                << Qt::endl;
        return Failed;
    }
    if (args.isSet(band)) {
        QList<int> named;
        for (const CsvChannel &c : in.channels)
            named << c.location;
        removeChannelsExcept(s, named);
    }
    if (!applyChannelCsv(s, in.channels))
        return fail(ctx, QStringLiteral("the channel table has no room for the new channels"));
    if (!WriteDataFile(s, outPath, &reason))
        return fail(ctx, s.text(txt::FileError), reason);
    ctx.err.flush();
    ctx.out << QStringLiteral("%1 channels imported").arg(in.channels.size()) << Qt::endl;
    return Ok;
}

} // namespace

QList<Command> channelCsvCommands()
{
    const int lastBand = int(bandTexts().size()) - 1;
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
         {OptionSpec::value(QStringLiteral("into"), QStringLiteral("BASE.dat"),
                            QStringLiteral("the document to import into: its settings and the channels the CSV does "
                                           "not name are kept")),
          OptionSpec::number(QStringLiteral("band"), QStringLiteral("CODE"), NumberRange{0, lastBand},
                             QStringLiteral("a new document of band 0-%1 (as new --band) holding only the CSV's "
                                            "channels and its VFO")
                                 .arg(lastBand)),
          OptionSpec::flag(QStringLiteral("skip-bad"),
                           QStringLiteral("take the good rows when some are refused (still listed)"))},
         {{QStringLiteral("IN.csv"), QStringLiteral("the CSV file to read")},
          {QStringLiteral("OUT.dat"), QStringLiteral("the data file to write")}},
         runImportCsv},
    };
}

} // namespace veltramo::cli
