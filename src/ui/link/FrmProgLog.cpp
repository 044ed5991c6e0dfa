/*
 * Shows the programming log in a read-only table and exports it as a CSV file. The log file is
 * read once when the dialog is built, giving one row per entry and one column per logColumns()
 * name under the translated Headers. Export asks the shell's dialogs for a file name, reads the
 * log again and writes it atomically, with an error notice if the write fails.
 */
#include "ui/link/FrmProgLog.h"

#include "data/AtomicFile.h"
#include "link/ProgrammingLog.h"
#include "shell/Texts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

constexpr LangText Caption{"Programming Log", "编程记录"};
constexpr LangText ExportButton{"&Export...", "导出(&E)..."};
constexpr LangText CsvFilter{"CSV File (*.csv)|*.csv", "CSV 文件 (*.csv)|*.csv"};
// In the order of logColumns().
constexpr LangText Headers[] = {
    {"Time (UTC)", "时间 (UTC)"}, {"Operation", "操作"}, {"Port", "串口"},  {"Model", "机型"},
    {"Version", "版本"},          {"Band", "频段"},      {"File", "文件"},  {"SHA-256", "SHA-256"},
    {"Result", "结果"},           {"Message", "信息"},   {"Seconds", "秒"},
};

} // namespace

FrmProgLog::FrmProgLog(Shell &owner, QWidget *parent) : QDialog(parent), shell(owner)
{
    setObjectName(QLatin1String(formName));
    const ProgramState &s = shell.state();
    setWindowTitle(s.text(Caption));
    const QStringList columns = logColumns();
    // Headers is matched to logColumns() by position, so the two lists must keep the same length
    // and order. The check runs in debug builds only.
    Q_ASSERT(columns.size() == int(std::size(Headers)));
    QStringList headers;
    for (const LangText &h : Headers)
        headers << s.text(h);

    const QList<LogEntry> entries = readLog(programmingLogPath(s));
    // The table is built without a parent; adding it to the layout below places it in this dialog.
    grid = new QTableWidget(int(entries.size()), int(columns.size()));
    grid->setObjectName(QStringLiteral("GridLog"));
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // A row with fewer cells than columns leaves its remaining columns empty.
    for (int r = 0; r < entries.size(); ++r) {
        const QStringList cells = logCells(entries.at(r));
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    grid->resizeColumnsToContents();
    // The last rows, the newest entries, are visible when the dialog opens.
    grid->scrollToBottom();
    grid->setMinimumSize(twips(12000), twips(4500));

    auto *exportButton = new QPushButton(s.text(ExportButton));
    exportButton->setObjectName(QStringLiteral("CommandExport"));
    auto *close = new QPushButton(s.text(txt::CloseButton));
    close->setObjectName(QStringLiteral("CommandClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(close);
    auto *col = new QVBoxLayout(this);
    col->addWidget(grid, 1);
    col->addLayout(buttons);
    connect(exportButton, &QPushButton::clicked, this, &FrmProgLog::CommandExport_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmProgLog::CommandExport_Click()
{
    const QString path = shell.dialogs().saveFileName(this, shell.state().text(CsvFilter));
    // An empty path means the person cancelled the file dialog, so nothing is written.
    if (!path.isEmpty())
        exportTo(path);
}

bool FrmProgLog::exportTo(const QString &path)
{
    QList<LogEntry> entries;
    // What the table shows is what the file holds now; read it again so the export is complete.
    entries = readLog(programmingLogPath(shell.state()));
    QString error;
    // The CSV text is encoded as UTF-8. On failure `error` holds the reason, which the notice
    // below shows under the file-error title.
    if (writeFileAtomically(path, logCsv(entries).toUtf8(), &error))
        return true;
    shell.dialogs().notice(this, Notice::error(shell.state().text(txt::FileError), error));
    return false;
}

} // namespace veltramo::ui
