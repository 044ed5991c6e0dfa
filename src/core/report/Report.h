#pragma once

#include "report/ReportFields.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace veltramo {

// Every section in report order, and its name on the command line ("channels", "scan", ...).
QList<ReportSection> reportSections();
QString reportSectionName(ReportSection section);
std::optional<ReportSection> reportSectionFromName(const QString &name);
// Radio information only once it has been read from a radio, test data only in test mode.
bool reportSectionAvailable(const ProgramState &state, ReportSection section);

// The report as HTML that QTextDocument lays out: the title block, then each chosen section that
// is available, in report order. `printedAt` is the date the title block names.
QString reportHtml(const ProgramState &state, const QList<ReportSection> &sections, const QDateTime &printedAt);

} // namespace veltramo
