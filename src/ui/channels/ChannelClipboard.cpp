/*
 * Copies channel records to the clipboard and reads them back for a paste. Each copy carries the
 * program's own serialised form and CSV text. When reading, the own form is tried first, and its
 * rows are checked against the document's band; CSV text is used only when the own form is absent.
 */
#include "ui/channels/ChannelClipboard.h"

#include "channels/ChannelRows.h"

#include <QMimeData>

namespace veltramo::ui {

QMimeData *channelsToMimeData(const ProgramState &state, const QList<ChannelRecord> &records)
{
    // A data image holding just these records: the one serialiser of every field, slots in row order.
    RadioImage rows;
    // Records past kChannelSlots are left out, and channelCount is capped to match.
    for (int i = 0; i < records.size() && i < kChannelSlots; ++i)
        rows.channels[i] = records[i];
    rows.channelCount = qint16(qMin(int(records.size()), kChannelSlots));
    auto *data = new QMimeData;
    data->setData(QLatin1String(kChannelMimeType), serialize(rows));
    data->setText(QString::fromUtf8(writeChannelCsv(state, records)));
    return data;
}

PastedRows channelsFromMimeData(const ProgramState &state, const QMimeData *data)
{
    PastedRows out;
    if (!data)
        return out;
    if (data->hasFormat(QLatin1String(kChannelMimeType))) {
        const std::optional<RadioImage> rows = deserialize(data->data(QLatin1String(kChannelMimeType)));
        // Data that fails to deserialise or has invalid counts yields found = false, so the
        // clipboard counts as holding no rows.
        if (!rows || !rows->countsValid())
            return out;
        out.found = true;
        for (int i = 0; i < rows->usedChannels(); ++i) {
            const ChannelRecord &r = rows->channels[i];
            if (const QString problem = channelBandProblem(state, r); !problem.isEmpty()) {
                // Row numbers start at 1, so the first record is "row 1".
                out.refused << QStringLiteral("row %1: %2").arg(i + 1).arg(problem);
                ++out.refusedRows;
            } else {
                out.records << r;
            }
        }
        return out;
    }
    // Reached only when the program's own form is absent.
    if (data->hasText()) {
        const CsvImport in = readChannelCsv(state, data->text().toUtf8(), false);
        if (!in.ok())
            return out;
        out.found = true;
        out.csvRows = in.channels;
        for (const CsvRefusal &r : in.refused)
            out.refused << r.text();
        out.refusedRows = int(in.refusedLines().size());
    }
    return out;
}

} // namespace veltramo::ui
