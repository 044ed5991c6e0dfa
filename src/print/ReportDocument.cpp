/*
 * Maps paper names to page sizes and turns the report HTML into a PDF. writeReportPdf builds the
 * document through reportDocument, prints it into a QPdfWriter on a QSaveFile and commits the file
 * only once printing is done.
 */
#include "print/ReportDocument.h"

#include <QFont>
#include <QPdfWriter>
#include <QSaveFile>

namespace veltramo {

std::optional<Paper> paperFromName(const QString &name)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return Paper::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return Paper::Letter;
    return std::nullopt;
}

QPageSize pageSizeOf(Paper paper) { return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4); }

std::unique_ptr<QTextDocument> reportDocument(const QString &html)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont font;
    // Latin text in a sans face; Chinese falls through to the CJK face, which the PDF then embeds.
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC")});
    font.setPointSize(8);
    doc->setDefaultFont(font);
    doc->setHtml(html);
    return doc;
}

bool writeReportPdf(const QString &html, const QString &path, Paper paper, QString *error)
{
    // QSaveFile writes to a temporary file, so a failure leaves any existing file at the path as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        // The writer is scoped to this block, so its output is finished before commit renames the
        // file into place.
        QPdfWriter writer(&file);
        writer.setPageSize(pageSizeOf(paper));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("VELTRAMO"));
        reportDocument(html)->print(&writer);
    }
    // If commit fails, nothing has been written to the path and the reason is passed back.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace veltramo
