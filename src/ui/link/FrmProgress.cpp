/*
 * Modal progress window for a read or a write, with a percentage label and a bar. After it is
 * first shown it emits `loaded` once, from the event loop that exec() runs, so the caller can
 * start the transfer there. Escape and the close box raise cancelRequested and do not close the
 * window. The caller closes it with done().
 */
#include "ui/link/FrmProgress.h"

#include "shell/Texts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Placement.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace veltramo::ui {

namespace {
constexpr LangText ReadCaption{"Read data from radio", "从对讲机读取数据"};
constexpr LangText WriteCaption{"Write data to radio", "向对讲机写入数据"};
constexpr LangText CompletionLabel{"Completion percentage:", "完成百分比："};
} // namespace

FrmProgress::FrmProgress(Shell &shell, bool write, QWidget *parent)
    : QDialog(parent), m_label(new QLabel(this)), m_percent(new QLabel(this)), m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    const ProgramState &s = shell.state();
    setWindowTitle(s.text(write ? WriteCaption : ReadCaption));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_percent->setObjectName(QStringLiteral("Label2"));
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_label->setText(s.text(CompletionLabel));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);

    fixSizeTwips(this, 5400, 1900);
    placeTwips(m_percent, 3800, 300, 1000, 300);
    placeTwips(m_bar, 300, 900, 4800, 350);
    // Sets the bar and the label to 0 and "0%" before the first update arrives.
    SetProgressValue(0);
    placeLabel(m_label, m_percent, 150, Qt::AlignTop);
}

void FrmProgress::SetProgressValue(int percent)
{
    // Only the bar is clamped; the label shows the raw number. With 120 the bar shows 100 and the
    // label reads "120%".
    m_bar->setValue(qBound(0, percent, 100));
    m_percent->setText(QStringLiteral("%1%").arg(percent));
}

void FrmProgress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag keeps `loaded` from firing again when the window is hidden and shown a second time.
    if (!m_loaded) {
        m_loaded = true;
        // Start once the window is on screen, from the event loop that exec() runs.
        QTimer::singleShot(0, this, &FrmProgress::loaded);
    }
}

// Skipping QDialog::reject keeps the window open until the caller calls done().
void FrmProgress::reject()
{
    // Escape or the close box stops the transfer; the commands close the window afterwards.
    emit cancelRequested();
}

} // namespace veltramo::ui
