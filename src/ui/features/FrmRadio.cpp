/*
 * Edits the broadcast receiver settings: preset frequency boxes in columns of ten, a mode list and
 * an on/off box, all written into the working image. SaveRadio parses a preset, stores it and
 * writes it back in its stored form. Presets are saved when editing finishes, or by
 * storePendingInput for boxes still holding unsaved typing. setCaptions can run again for a
 * language change without touching typed presets, and ShowRadio loads all values from the image.
 */
#include "ui/features/FrmRadio.h"

#include "features/Broadcast.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace veltramo::ui {

namespace {
constexpr int kPerColumn = 10;
constexpr int kColumnLeft[2] = {1300, 4300};
constexpr int kTop = 600, kRow = 380, kBoxWidth = 1300;
} // namespace

FrmRadio::FrmRadio(Shell &shell, QWidget *parent) : FeatureWindow(shell, parent, QLatin1String(formName), 3900)
{
    m_channelLabel = addLabel(this, QStringLiteral("Label3"));
    m_presetLabel = addLabel(this, QStringLiteral("Label1"));
    for (int i = 0; i < kBroadcastPresets; ++i) {
        // Preset 13, for example, goes to column 13 / 10 = 1 at left 4300, row 13 % 10 = 3 at top
        // 600 + 3 * 380 = 1740.
        const int left = kColumnLeft[i / kPerColumn], top = kTop + (i % kPerColumn) * kRow;
        m_boxes[i] = addTextBox(this, QStringLiteral("Text1_%1").arg(i), left, top, kBoxWidth);
        installKeyFilter(m_boxes[i], {digitsAndDot, {}, false});
        m_boxes[i]->installEventFilter(this);
        connect(m_boxes[i], &QLineEdit::editingFinished, this, [this, i] { SaveRadio(i); });
        m_numbers[i] = addLabel(this, QStringLiteral("Label4_%1").arg(i));
        m_numbers[i]->setText(QString::number(i + 1));
        placeLabel(m_numbers[i], m_boxes[i], 100);
    }
    // The mode and enable controls go under the ten rows, at 600 + 10 * 380 + 200 = 4600.
    const int bottom = kTop + kPerColumn * kRow + 200;
    m_mode = addCombo(this, QStringLiteral("Combo1"), kColumnLeft[0], bottom, kBoxWidth);
    m_modeLabel = addLabel(this, QStringLiteral("Label2"));
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] {
        // The list item's data (0 or 1) is stored, not its index. With no current item the data is
        // invalid and nothing is stored.
        if (const QVariant mode = m_mode->currentData(); mode.isValid())
            state().working.broadcastMode = qint16(mode.toInt());
    });
    m_enable = addCheck(this, QStringLiteral("Check1"), kColumnLeft[1] - 700, bottom + 15, 3000);
    // clicked comes only from the user, so ShowRadio's setChecked does not write back.
    connect(m_enable, &QCheckBox::clicked, this, [this](bool on) { state().working.broadcastEnable = on ? 1 : 0; });
    addCloseHelp(1900, bottom + 520);
    fixSizeTwips(this, kColumnLeft[1] + kBoxWidth + 900, bottom + 1150);
    setCaptions();
    ShowRadio();
}

QString FrmRadio::radioText(int key) const { return BroadcastText(state(), key); }

void FrmRadio::setCaptions()
{
    setWindowTitle(radioText(radiotext::WindowCaption));
    // Column headings over the first column: the presets' over the boxes, the channels' over the numbers.
    m_presetLabel->setText(radioText(radiotext::PresetLabel));
    placeHeading(m_presetLabel, m_boxes[0], m_boxes[0], Qt::AlignLeft, 60);
    m_channelLabel->setText(radioText(radiotext::ChannelLabel));
    placeHeading(m_channelLabel, m_boxes[0], m_numbers[0], Qt::AlignRight, 60);
    m_modeLabel->setText(radioText(radiotext::ModeLabel));
    placeLabel(m_modeLabel, m_mode, 100);
    {
        // Only the captions change: the boxes may hold typed presets not stored yet.
        const QSignalBlocker block(m_mode);
        // The mode is kept by data across the refill. On the first call the list is empty,
        // findData gives -1, and the list stays unselected until ShowRadio.
        const QVariant mode = m_mode->currentData();
        m_mode->clear();
        m_mode->addItem(radioText(radiotext::PresetMode), 0);
        m_mode->addItem(radioText(radiotext::ManualMode), 1);
        m_mode->setCurrentIndex(m_mode->findData(mode));
    }
    m_enable->setText(radioText(radiotext::EnableCheck));
    // The box is resized so the caption of either language fits.
    m_enable->adjustSize();
    SetCloseHelpCaptions(this, state());
}

void FrmRadio::ShowRadio()
{
    const RadioImage &img = state().working;
    {
        const QSignalBlocker block(m_mode);
        // If the stored mode is neither 0 nor 1, findData gives -1 and no item is shown.
        m_mode->setCurrentIndex(m_mode->findData(int(img.broadcastMode)));
    }
    m_enable->setChecked(img.broadcastEnable != 0);
    for (int i = 0; i < kBroadcastPresets; ++i)
        m_boxes[i]->setText(BroadcastPresetText(img.broadcastPresets[i]));
}

void FrmRadio::SaveRadio(int index)
{
    if (index < 0 || index >= kBroadcastPresets)
        return;
    // The text is parsed into the preset and shown again as formatted from the stored value, so
    // the box always shows what was stored.
    double &preset = state().working.broadcastPresets[index];
    preset = BroadcastPresetFromText(m_boxes[index]->text());
    m_boxes[index]->setText(BroadcastPresetText(preset));
    // Clearing the flag keeps storePendingInput from storing the same text twice.
    m_boxes[index]->setModified(false);
}

void FrmRadio::storePendingInput()
{
    for (int i = 0; i < kBroadcastPresets; ++i)
        if (m_boxes[i]->isModified())
            SaveRadio(i);
}

bool FrmRadio::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    return FeatureWindow::eventFilter(watched, event);
}

} // namespace veltramo::ui
