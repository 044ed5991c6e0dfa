/*
 * Edits the working state's scan settings block through one column of labelled drop-downs.
 * Activating a combo writes its position or item data straight into the scan block. showRecord and
 * the rebuild methods copy stored values back into the combos under signal blockers. The priority
 * mode decides which revert items are offered and whether the look-back and priority channel
 * combos are enabled. Document signals for channel edits, channel resets and Scan or All settings
 * changes refill the priority channel list, so the form follows changes made elsewhere.
 */
#include "ui/channels/FrmScanInfo.h"

#include "channels/ChannelChoices.h"
#include "channels/ChannelTable.h"
#include "shell/Texts.h"
#include "channels/ScanInfoTexts.h"
#include "ui/shell/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltramo::ui {

// The look-back and delay lists do not depend on the language and are filled once here. They are
// filled before ReShowByLanguage so that its showRecord call has items to select.
FrmScanInfo::FrmScanInfo(Shell &shell, QWidget *parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QLatin1String(formName));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(50));
    for (int i = 0; i < kFields; ++i) {
        m_label[i] = new QLabel(this);
        m_label[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_combo[i] = new QComboBox(this);
        m_combo[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        m_combo[i]->setMinimumWidth(twips(2200));
        m_combo[i]->setMaxVisibleItems(20);
        // The index is captured by value, so each combo reports its own field to onActivated.
        connect(m_combo[i], &QComboBox::activated, this, [this, i] { onActivated(i); });
        grid->addWidget(m_label[i], i, 0);
        grid->addWidget(m_combo[i], i, 1);
    }
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("CommandClose"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    const QStringList lookBack = lookBackItems();
    const QStringList delays = delayItems();
    m_combo[LookBackA]->addItems(lookBack);
    m_combo[LookBackB]->addItems(lookBack);
    m_combo[DropoutDelay]->addItems(delays);
    m_combo[TxDwell]->addItems(delays);
    ReShowByLanguage();
    const Document &document = shell.state().document;
    connect(&document, &Document::channelChanged, this, &FrmScanInfo::channelsChanged);
    connect(&document, &Document::channelsReset, this, &FrmScanInfo::channelsChanged);
    connect(&document, &Document::settingsChanged, this, [this](Region region) {
        if (region == Region::Scan || region == Region::All) {
            rebuildPriorityChannels();
            showRecord();
            applyEnabledStates();
        }
    });
}

void FrmScanInfo::ReShowByLanguage()
{
    const ProgramState &s = m_shell.state();
    setWindowTitle(s.text(txt::scan::Caption));
    const QStringList labels = txt::scan::Labels(s.languageIndex);
    for (int i = 0; i < kFields; ++i)
        m_label[i]->setText(labels[i]);
    m_closeButton->setText(s.text(txt::CloseButton));
    {
        // The blocker keeps the combo's change signals quiet while clear and refill move its
        // current index.
        const QSignalBlocker block(m_combo[Priority]);
        m_combo[Priority]->clear();
        m_combo[Priority]->addItems(txt::scan::PriorityItems(s.languageIndex));
    }
    // Clearing the priority list dropped its selection, so the stored values are shown again
    // afterwards.
    rebuildPriorityChannels();
    showRecord();
    applyEnabledStates();
}

void FrmScanInfo::showRecord()
{
    const ScanBlock &scan = m_shell.state().working.scan;
    auto select = [](QComboBox *c, int index) {
        const QSignalBlocker block(c);
        // An out-of-range index shows a blank combo rather than a clamped, wrong item.
        c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    };
    select(m_combo[Priority], scan.priorityMode);
    // The look-back items start at kLookBackOffset, so the stored value minus the offset gives the
    // item position; onActivated adds the offset back.
    select(m_combo[LookBackA], scan.lookBackA - kLookBackOffset);
    select(m_combo[LookBackB], scan.lookBackB - kLookBackOffset);
    select(m_combo[DropoutDelay], scan.dropoutDelay);
    select(m_combo[TxDwell], scan.txDwell);
    rebuildRevert();
}

void FrmScanInfo::rebuildRevert()
{
    // The item shown is always the stored value; a value the mode does not offer shows no item
    // rather than a different one.
    const ProgramState &s = m_shell.state();
    const QStringList texts = txt::scan::RevertItems(s.languageIndex);
    QComboBox *c = m_combo[Revert];
    const QSignalBlocker block(c);
    c->clear();
    for (int v : revertValuesForMode(s.working.scan.priorityMode))
        c->addItem(texts[v], v);
    // findData returns -1 when the stored revert value is not among this mode's values, which
    // leaves the combo blank.
    c->setCurrentIndex(c->findData(int(s.working.scan.revertChannel)));
}

void FrmScanInfo::applyEnabledStates()
{
    const int mode = m_shell.state().working.scan.priorityMode;
    // The look-back combos are enabled only in modes 1 and 2, and the priority channel combo only
    // in mode 1 with at least one candidate.
    m_combo[LookBackA]->setEnabled(mode == 1 || mode == 2);
    m_combo[LookBackB]->setEnabled(mode == 1 || mode == 2);
    m_combo[PriorityChannel]->setEnabled(mode == 1 && m_combo[PriorityChannel]->count() > 0);
}

void FrmScanInfo::rebuildPriorityChannels()
{
    const ScanBlock &scan = m_shell.state().working.scan;
    QComboBox *c = m_combo[PriorityChannel];
    const QSignalBlocker block(c);
    c->clear();
    for (int ch : priorityChannelCandidates(m_shell.state().working))
        c->addItem(QString::number(ch), ch);
    // If the stored priority channel is no longer a candidate, nothing is selected.
    c->setCurrentIndex(c->findData(int(scan.priorityChannel)));
}

void FrmScanInfo::channelsChanged()
{
    rebuildPriorityChannels();
    QComboBox *c = m_combo[PriorityChannel];
    // Here the combo is enabled only in mode 1 and only when the stored channel is still in the
    // list.
    c->setEnabled(c->currentIndex() >= 0 && m_shell.state().working.scan.priorityMode == 1);
}

void FrmScanInfo::onActivated(int field)
{
    ScanBlock &scan = m_shell.state().working.scan;
    const int pos = m_combo[field]->currentIndex();
    // With no item showing there is nothing to store, so the scan block is left unchanged.
    if (pos < 0)
        return;
    switch (field) {
    case Priority:
        // The priority mode is stored as the item position. The revert list is refilled for the
        // new mode, and the stored revert value may then show blank.
        scan.priorityMode = qint16(pos);
        rebuildRevert();
        applyEnabledStates();
        break;
    // The priority channel and revert lists are filtered, so they store item data rather than
    // positions.
    case PriorityChannel: scan.priorityChannel = qint16(m_combo[field]->currentData().toInt()); break;
    case LookBackA: scan.lookBackA = qint16(pos + kLookBackOffset); break;
    case LookBackB: scan.lookBackB = qint16(pos + kLookBackOffset); break;
    case Revert: scan.revertChannel = qint16(m_combo[field]->currentData().toInt()); break;
    case DropoutDelay: scan.dropoutDelay = qint16(pos); break;
    case TxDwell: scan.txDwell = qint16(pos); break;
    default: break;
    }
}

} // namespace veltramo::ui
