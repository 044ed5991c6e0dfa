#pragma once

#include "shell/ProgramState.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every value the printed report shows, as text in the current language, with the caption its
// window gives it. The report's only place that turns stored values into texts.
namespace veltramo {

enum class ReportSection { Channels, Scan, Options, Keys, Dtmf, FleetSync, Messages, Broadcast, RadioInfo, TestData };

struct ReportRow {
    QString caption;
    QString value;
};

// The channel table: its column captions and one row of texts per stored channel, in channel order.
QStringList reportChannelColumns(const ProgramState &state);
QList<QStringList> reportChannelRows(const ProgramState &state);

// A settings section as caption/value rows (empty for Channels).
QList<ReportRow> reportSectionRows(const ProgramState &state, ReportSection section);
// The section's heading: the caption of the menu item that opens its window.
QString reportSectionTitle(const ProgramState &state, ReportSection section);

} // namespace veltramo
