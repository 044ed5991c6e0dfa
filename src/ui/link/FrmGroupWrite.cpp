/*
 * Writes the working image to several radios at once, one for each checked serial port. The port
 * list is rebuilt once a second when the system's ports change, and the user's checks carry over
 * by port name. Start makes one grid row per checked port and hands the ports to GroupTransfer.
 * Its signals then update progress bars and result cells by the same index that numbers the grid
 * rows. Retry Failed runs the unsuccessful radios again, each finished operation is logged, and
 * closing stops the timer and cancels the transfer.
 */
#include "ui/link/FrmGroupWrite.h"

#include "link/ProgrammingLog.h"
#include "link/QtSerialLine.h"
#include "shell/Texts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

constexpr LangText Caption{"Write to Group of Radios", "成批向对讲机写入数据"};
constexpr LangText PortsLabel{"Ports found", "找到的串口"};
constexpr LangText RadiosLabel{"Radios", "对讲机"};
constexpr LangText PortColumn{"Port", "串口"};
constexpr LangText DescriptionColumn{"Description", "描述"};
constexpr LangText RadioColumn{"Radio", "对讲机"};
constexpr LangText ProgressColumn{"Progress", "进度"};
constexpr LangText ResultColumn{"Result", "结果"};
constexpr LangText StartButton{"&Start", "开始(&S)"};
constexpr LangText RetryButton{"&Retry Failed", "重试失败的(&R)"};
constexpr LangText Writing{"Writing...", "正在写入……"};
constexpr LangText Failed{"failed: %1", "失败：%1"};
constexpr LangText NoPortChecked{"Check the ports of the radios to write.", "请勾选要写入的对讲机的串口。"};

// A radio that does not answer is given up after this many retries; Retry Failed tries again.
constexpr int kGroupRetries = 2;

// Column indexes of radioGrid.
enum RadioCol { ColPort, ColRadio, ColProgress, ColResult };

// The C locale always gives a dot: 12.34 becomes "12.3 s".
QString seconds(double s) { return QLocale::c().toString(s, 'f', 1) + QStringLiteral(" s"); }

QTableWidgetItem *readOnly(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Only the editable flag is cleared; callers may add others, such as the check flag for port
    // names.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

FrmGroupWrite::FrmGroupWrite(Shell &owner, QWidget *parent, PortDescriber found, GroupTransfer::LineFactory lines,
                             int replyTimeoutMs)
    : QDialog(parent), shell(owner), describer(found ? std::move(found) : PortDescriber(describePorts))
{
    setObjectName(QStringLiteral("FrmGroupWrite"));
    ProgramState &s = shell.state();
    setWindowTitle(s.text(Caption));
    if (!lines)
        lines = [](const QString &, QObject *owner) { return new QtSerialLine(owner); };
    groupTransfer = std::make_unique<GroupTransfer>(s, std::move(lines), kGroupRetries, replyTimeoutMs);

    // The widgets start without a parent; adding them to the layout on this dialog gives them one.
    auto *portsLabel = new QLabel(s.text(PortsLabel));
    portsLabel->setObjectName(QStringLiteral("Label1"));
    portList = new QTableWidget(0, 2);
    portList->setObjectName(QStringLiteral("ListPorts"));
    portList->setHorizontalHeaderLabels({s.text(PortColumn), s.text(DescriptionColumn)});
    portList->horizontalHeader()->setStretchLastSection(true);
    portList->verticalHeader()->hide();
    portList->setSelectionMode(QAbstractItemView::NoSelection);
    portList->setMinimumSize(twips(7200), twips(1800));

    auto *radiosLabel = new QLabel(s.text(RadiosLabel));
    radiosLabel->setObjectName(QStringLiteral("Label2"));
    radioGrid = new QTableWidget(0, 4);
    radioGrid->setObjectName(QStringLiteral("GridRadios"));
    radioGrid->setHorizontalHeaderLabels(
        {s.text(PortColumn), s.text(RadioColumn), s.text(ProgressColumn), s.text(ResultColumn)});
    radioGrid->horizontalHeader()->setStretchLastSection(true);
    radioGrid->verticalHeader()->hide();
    radioGrid->setSelectionMode(QAbstractItemView::NoSelection);
    radioGrid->setColumnWidth(ColPort, twips(2200));
    radioGrid->setColumnWidth(ColRadio, twips(1500));
    radioGrid->setColumnWidth(ColProgress, twips(2000));
    radioGrid->setMinimumSize(twips(9000), twips(2400));

    auto button = [](const char *name, const QString &text) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    startButton = button("CommandStart", s.text(StartButton));
    retryButton = button("CommandRetry", s.text(RetryButton));
    closeButton = button("CommandClose", s.text(txt::CloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(startButton);
    buttons->addWidget(retryButton);
    buttons->addWidget(closeButton);
    auto *col = new QVBoxLayout(this);
    col->addWidget(portsLabel);
    col->addWidget(portList);
    col->addWidget(radiosLabel);
    col->addWidget(radioGrid, 1);
    col->addLayout(buttons);

    // Ports come and go as cables are plugged in, as in Set COM.
    refreshPorts();
    refresh = new QTimer(this);
    refresh->setObjectName(QStringLiteral("ReShowComPortTimer"));
    refresh->setInterval(1000);
    connect(refresh, &QTimer::timeout, this, &FrmGroupWrite::refreshPorts);
    refresh->start();

    // The progress and verifying signals carry the radio's index, which is also its grid row. The
    // progress bar is cast with a null check.
    connect(groupTransfer.get(), &GroupTransfer::progress, this, [this](int i, int percent) {
        if (auto *bar = qobject_cast<QProgressBar *>(radioGrid->cellWidget(i, ColProgress)))
            bar->setValue(percent);
    });
    connect(groupTransfer.get(), &GroupTransfer::verifying, this,
            [this](int i) { radioGrid->item(i, ColResult)->setText(shell.state().text(txt::VerifyCaption)); });
    connect(groupTransfer.get(), &GroupTransfer::radioFinished, this, &FrmGroupWrite::showRadio);
    connect(groupTransfer.get(), &GroupTransfer::finished, this, &FrmGroupWrite::updateButtons);
    connect(groupTransfer.get(), &GroupTransfer::operationEnded, this, [this](const TransferOutcome &o) {
        const ProgramState &st = shell.state();
        // An untitled document is logged with an empty path.
        logOutcome(st, o, LoggedFile{st.untitled ? QString() : st.documentPath, {}});
    });
    connect(startButton, &QPushButton::clicked, this, &FrmGroupWrite::CommandStart_Click);
    connect(retryButton, &QPushButton::clicked, this, &FrmGroupWrite::CommandRetry_Click);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // There are no results yet, so Retry Failed starts disabled.
    updateButtons();
}

FrmGroupWrite::~FrmGroupWrite() = default;

void FrmGroupWrite::refreshPorts()
{
    // The list is taken again on each timer tick.
    QList<PortDescription> found = describer();
    // The port of the settings stays offered when the system does not list it (a pseudo-terminal).
    const QString current = shell.state().port;
    QStringList names;
    for (const PortDescription &p : found)
        names << p.name;
    // The configured port is added at the front only when the system does not list it but
    // portExists still confirms it.
    if (!current.isEmpty() && !names.contains(current) && portExists(current, names))
        found.prepend(PortDescription{current, {}, {}, {}, {}});
    // The checks are read before any rebuild, so they can be restored by name onto the new rows.
    const QStringList checked = checkedPorts();
    QStringList shown;
    for (int r = 0; r < portList->rowCount(); ++r)
        shown << portList->item(r, 0)->text();
    QStringList now;
    for (const PortDescription &p : found)
        now << p.name;
    // With the same names in the same order the table is left alone, so checks and scrolling stay.
    // Shown [COM3] against found [COM3, COM4], for example, rebuilds the table, and COM3 stays
    // checked if it was.
    if (now == shown)
        return;
    portList->setRowCount(int(found.size()));
    for (int r = 0; r < found.size(); ++r) {
        auto *name = readOnly(found.at(r).name);
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        name->setCheckState(checked.contains(found.at(r).name) ? Qt::Checked : Qt::Unchecked);
        portList->setItem(r, 0, name);
        portList->setItem(r, 1, readOnly(found.at(r).description));
    }
    portList->resizeColumnToContents(0);
}

bool FrmGroupWrite::checkPort(const QString &port, bool checked)
{
    for (int r = 0; r < portList->rowCount(); ++r) {
        // Only the first row with that name changes; false means the port is not listed.
        if (portList->item(r, 0)->text() == port) {
            portList->item(r, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    }
    return false;
}

QStringList FrmGroupWrite::checkedPorts() const
{
    QStringList out;
    for (int r = 0; r < portList->rowCount(); ++r)
        if (portList->item(r, 0)->checkState() == Qt::Checked)
            out << portList->item(r, 0)->text();
    return out;
}

void FrmGroupWrite::CommandStart_Click()
{
    const QStringList ports = checkedPorts();
    ProgramState &s = shell.state();
    if (ports.isEmpty()) {
        shell.dialogs().notice(this, Notice::information(s.text(NoPortChecked)));
        return;
    }
    // With fewer than two used channels the write is refused with the NoVfoChannel notice.
    if (s.working.usedChannels() < 2) {
        shell.dialogs().notice(this, Notice::information(s.text(txt::NoVfoChannel)));
        return;
    }
    // The grid is rebuilt for the new run, and rows from any earlier run are discarded.
    radioGrid->setRowCount(int(ports.size()));
    for (int i = 0; i < ports.size(); ++i) {
        radioGrid->setItem(i, ColPort, readOnly(ports.at(i)));
        radioGrid->setItem(i, ColRadio, readOnly(QString()));
        radioGrid->setItem(i, ColResult, readOnly(s.text(Writing)));
        auto *bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(0);
        radioGrid->setCellWidget(i, ColProgress, bar);
    }
    // updateButtons reads running() after start, so its answer covers the new run.
    groupTransfer->start(ports, TransferMode::Write);
    updateButtons();
}

void FrmGroupWrite::CommandRetry_Click()
{
    // Only failed rows are reset to "Writing..." with an empty bar. Rows that succeeded keep their
    // results through the retry.
    for (int i = 0; i < groupTransfer->size(); ++i) {
        if (groupTransfer->result(i).success)
            continue;
        radioGrid->item(i, ColResult)->setText(shell.state().text(Writing));
        if (auto *bar = qobject_cast<QProgressBar *>(radioGrid->cellWidget(i, ColProgress)))
            bar->setValue(0);
    }
    groupTransfer->retryFailed();
    updateButtons();
}

void FrmGroupWrite::showRadio(int i)
{
    const GroupResult &r = groupTransfer->result(i);
    // Trimming leaves the cell empty, not a lone space, when both model and version are empty.
    radioGrid->item(i, ColRadio)->setText((r.model + QLatin1Char(' ') + r.version).trimmed());
    QString message = r.message;
    // Line breaks in the message become spaces so the result fits on one line of the cell.
    message.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const QString text = r.success ? QStringLiteral("ok") : shell.state().text(Failed).arg(message);
    radioGrid->item(i, ColResult)->setText(text + QStringLiteral("  ") + seconds(r.seconds));
    // A failed radio's bar keeps the percentage it reached; only success fills it to 100.
    if (auto *bar = qobject_cast<QProgressBar *>(radioGrid->cellWidget(i, ColProgress)); bar && r.success)
        bar->setValue(100);
}

void FrmGroupWrite::updateButtons()
{
    const bool running = groupTransfer->running();
    startButton->setEnabled(!running);
    bool anyFailed = false;
    for (int i = 0; i < groupTransfer->size(); ++i)
        anyFailed = anyFailed || !groupTransfer->result(i).success;
    // Retry is offered only when idle and at least one radio of the last run failed.
    retryButton->setEnabled(!running && anyFailed);
    // The port list is locked during a run so the checks cannot change under it.
    portList->setEnabled(!running);
}

void FrmGroupWrite::done(int result)
{
    // The timer is stopped first, so no port refresh runs while the dialog closes.
    refresh->stop();
    // Closing stops the radios still being written; each is logged as failed.
    groupTransfer->cancel();
    QDialog::done(result);
}

} // namespace veltramo::ui
