#pragma once

#include <QPageSize>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <optional>

namespace veltramo {

enum class Paper { A4, Letter };
// "a4" or "letter".
std::optional<Paper> paperFromName(const QString &name);
QPageSize pageSizeOf(Paper paper);

// The report's HTML as a document whose fonts cover both languages. Left unpaginated, so that
// QTextDocument::print() breaks it into the printer's pages, repeats table headers and numbers
// the pages.
std::unique_ptr<QTextDocument> reportDocument(const QString &html);

// Writes the report as PDF; the file is replaced only once it is complete. On failure returns
// false with the system's reason in `error`.
bool writeReportPdf(const QString &html, const QString &path, Paper paper, QString *error);

} // namespace veltramo
