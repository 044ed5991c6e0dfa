/*
 * Edits every setting of one channel in a single form: a channel picker, RX and TX frequency
 * boxes, nine drop-downs and three check boxes. SetGridEditData loads all controls from the
 * working image's record for the picked channel, or blanks and disables them when that channel has
 * no record. It runs again after each document signal, each language change and each stored edit,
 * so the form always shows what the channel rules actually kept. Drop-downs store the data their
 * item carries through ApplyChannelValue; ticks and typed frequencies go through ApplyChannelEdit.
 * Frequencies are stored only on focus loss or close, and only when the text differs from what was
 * last loaded.
 */
#include "ui/channels/FrmCHInfoEdit.h"

#include "channels/ChannelChoices.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTexts.h"
#include "channels/Codecs.h"
#include "shell/Texts.h"
#include "channels/ChannelEditTexts.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

// Field numbers of drop-downs 0..8 and check boxes 0..2.
constexpr int kComboField[FrmCHInfoEdit::kCombos] = {3, 4, 7, 10, 5, 9, 11, 8, 12};
constexpr int kCheckField[FrmCHInfoEdit::kChecks] = {15, 16, 17};
// The enum order must match kComboField, kCheckField and the order of the label lists; build
// places and chains the widgets by these names.
enum Combo { Decode, Encode, OptSignal, Unmute, TxPower, Spacing, BusyLock, PttId, Autodial };
enum Check { ScanAdd, Reverse, TalkAround };
constexpr int kHelpContext = 3100;
// A single space, not an empty string, because fillCombo adds the `shown` item only when it is
// non-empty; this gives an empty list one visible item with no data, which onComboActivated
// ignores.
const QString kBlank = QStringLiteral(" ");

} // namespace

FrmCHInfoEdit::FrmCHInfoEdit(Shell &shell, QWidget *parent) : QWidget(parent), m_shell(shell)
{
    // build runs first because ReShowByLanguage and SetGridEditData write into the controls it
    // creates; the final load passes true so the picker starts on the channel list's row.
    setObjectName(QLatin1String(formName));
    build();
    const Document &document = shell.state().document;
    // Document changes reload without following the list, so an edit made elsewhere never moves
    // this form to another channel.
    connect(&document, &Document::channelChanged, this, [this] { SetGridEditData(false); });
    connect(&document, &Document::channelsReset, this, [this] { SetGridEditData(false); });
    ReShowByLanguage();
    SetGridEditData(true);
}

void FrmCHInfoEdit::build()
{
    auto label = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("ComboChannel"));
    // Channels 0 to 100, so the picker's index is the channel number and channelNumber() + 1 is
    // the one-based row number the list and the store calls use.
    for (int ch = 0; ch <= 100; ++ch)
        m_channel->addItem(ChannelText(ch));
    m_channel->setMaxVisibleItems(20);
    // activated fires only for a user's choice, not for the setCurrentIndex calls made while
    // loading.
    connect(m_channel, &QComboBox::activated, this, [this] { SetGridEditData(false); });
    m_channelLabel = label(QStringLiteral("LabelChannel"));

    m_rx = new QLineEdit(this);
    m_rx->setObjectName(QStringLiteral("Text1_0"));
    m_tx = new QLineEdit(this);
    m_tx->setObjectName(QStringLiteral("Text1_1"));
    for (QLineEdit *box : {m_rx, m_tx}) {
        protectTextBox(box);
        installKeyFilter(box, {digitsAndDot, {}});
        box->installEventFilter(this);
    }
    m_rxLabel = label(QStringLiteral("LabelRx"));
    m_txLabel = label(QStringLiteral("LabelTx"));

    for (int i = 0; i < kCombos; ++i) {
        m_combo[i] = new QComboBox(this);
        m_combo[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        m_combo[i]->setMaxVisibleItems(20);
        installKeyFilter(m_combo[i], {nullptr, {}});
        connect(m_combo[i], &QComboBox::activated, this, [this, i] { onComboActivated(i); });
        m_comboLabel[i] = label(QStringLiteral("Label1_%1").arg(i));
    }
    for (int i = 0; i < kChecks; ++i) {
        m_check[i] = new QCheckBox(this);
        m_check[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // clicked rather than toggled, so the setChecked calls made while loading store nothing.
        connect(m_check[i], &QCheckBox::clicked, this, [this, i](bool on) { onCheckClicked(i, on); });
    }
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("CommandClose"));
    m_helpButton = new QPushButton(this);
    m_helpButton->setObjectName(QStringLiteral("CommandHelp"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpContext); });

    // Two columns of label + control, in the order the Tab and Enter keys walk them.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(100));
    const int controlWidth = twips(1900);
    // Each logical column takes two grid columns, label then control: column 1 puts the label in
    // grid column 2 and the control in grid column 3.
    auto put = [&](QLabel *l, QWidget *w, int row, int column) {
        grid->addWidget(l, row, column * 2);
        grid->addWidget(w, row, column * 2 + 1);
        w->setMinimumWidth(controlWidth);
    };
    put(m_channelLabel, m_channel, 0, 0);
    put(m_rxLabel, m_rx, 1, 0);
    put(m_txLabel, m_tx, 2, 0);
    put(m_comboLabel[Decode], m_combo[Decode], 3, 0);
    put(m_comboLabel[Encode], m_combo[Encode], 4, 0);
    put(m_comboLabel[OptSignal], m_combo[OptSignal], 5, 0);
    put(m_comboLabel[Unmute], m_combo[Unmute], 0, 1);
    put(m_comboLabel[TxPower], m_combo[TxPower], 1, 1);
    put(m_comboLabel[Spacing], m_combo[Spacing], 2, 1);
    put(m_comboLabel[BusyLock], m_combo[BusyLock], 3, 1);
    put(m_comboLabel[PttId], m_combo[PttId], 4, 1);
    put(m_comboLabel[Autodial], m_combo[Autodial], 5, 1);
    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : m_check)
        checks->addWidget(c);
    checks->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_helpButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(checks);
    layout->addLayout(buttons);

    // On this band the spacing list and its label are only hidden; SetGridEditData still fills and
    // enables the list.
    const bool noSpacing = m_shell.state().isBand(kBand200);
    m_combo[Spacing]->setVisible(!noSpacing);
    m_comboLabel[Spacing]->setVisible(!noSpacing);

    setTabOrder(m_channel, m_rx);
    setTabOrder(m_rx, m_tx);
    QWidget *prev = m_tx;
    for (int w : {Decode, Encode, OptSignal, Unmute, TxPower, Spacing, BusyLock, PttId, Autodial}) {
        setTabOrder(prev, m_combo[w]);
        prev = m_combo[w];
    }
    for (QCheckBox *c : m_check) {
        setTabOrder(prev, c);
        prev = c;
    }
}

void FrmCHInfoEdit::ReShowByLanguage()
{
    const ProgramState &s = m_shell.state();
    const int lang = s.languageIndex;
    setWindowTitle(s.text(txt::chedit::Caption));
    m_channelLabel->setText(s.text(txt::chedit::Channel));
    m_rxLabel->setText(s.text(txt::chedit::RxFrequency));
    m_txLabel->setText(s.text(txt::chedit::TxFrequency));
    // The label lists must hold at least kCombos and kChecks entries, in enum order.
    const QStringList comboLabels = txt::chedit::ComboLabels(lang);
    for (int i = 0; i < kCombos; ++i)
        m_comboLabel[i]->setText(comboLabels[i]);
    const QStringList checkLabels = txt::chedit::CheckLabels(lang);
    for (int i = 0; i < kChecks; ++i)
        m_check[i]->setText(checkLabels[i]);
    SetCloseHelpCaptions(this, s);
    // Reloading rebuilds every drop-down with items in the new language.
    SetGridEditData(false);
}

// qMax turns an index of -1 (nothing picked) into channel 0.
int FrmCHInfoEdit::channelNumber() const { return qMax(0, m_channel->currentIndex()); }

namespace {

QVariantList positions(const QStringList &items)
{
    // Each item stores its own position; three items store 0, 1 and 2.
    QVariantList out;
    for (int i = 0; i < items.size(); ++i)
        out << i;
    return out;
}

QVariantList toneCodes(const QStringList &tones)
{
    // Tones are stored by tone code, not by caption, so a store does not depend on the language.
    QVariantList out;
    for (int i = 0; i < tones.size(); ++i)
        out << toneCodeAt(i);
    return out;
}

// Busy lock-out stores its position in the full list, whichever of its items are offered.
QVariantList busyLockValues(bool hasDecodeTone, bool signalling)
{
    // With a decode tone and no signalling the values are {0, 1, 2}; with signalling and no decode
    // tone they are {0, 1, 3}, so the third item still stores 3.
    QVariantList out{0, 1};
    if (hasDecodeTone)
        out << 2;
    if (signalling)
        out << 3;
    return out;
}

} // namespace

void FrmCHInfoEdit::fillCombo(QComboBox *combo, const QStringList &items, const QVariantList &values,
                              const QVariant &chosen, const QString &shown)
{
    // Blocked so that clearing and refilling emit no signals from the list.
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], values.value(i));
    int index = chosen.isValid() ? combo->findData(chosen) : -1;
    if (index < 0 && !shown.isEmpty()) {
        // A stored value outside the list is shown as it is rather than as another value.
        combo->addItem(shown);
        index = combo->count() - 1;
    }
    // An index of -1 (no match and no `shown`) leaves the list with nothing selected.
    combo->setCurrentIndex(index);
}

void FrmCHInfoEdit::SetGridEditData(bool follow)
{
    ProgramState &s = m_shell.state();
    const int lang = s.languageIndex;
    auto *list = m_shell.openWindow<frmCommChInfo>();
    if (follow && list) {
        const QSignalBlocker block(m_channel);
        // editRow is one-based, so row 1 picks channel 0; the clamp keeps the index in 0..100 and
        // the write-back makes the list agree with what was actually picked.
        m_channel->setCurrentIndex(qBound(0, list->editRow() - 1, 100));
        list->setEditRow(channelNumber() + 1);
    }
    const int slot = findChannelSlot(s.working, channelNumber());
    // No record for this channel: the RX box is the only control left enabled; every list shows
    // the blank item and every tick is cleared.
    if (slot < 0) {
        m_rx->setText(QString());
        m_rx->setEnabled(true);
        m_tx->setText(QString());
        m_tx->setEnabled(false);
        for (QComboBox *c : m_combo) {
            fillCombo(c, {}, {}, {}, kBlank);
            c->setEnabled(false);
        }
        for (QCheckBox *c : m_check) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    } else {
        const ChannelRecord &r = s.working.channels[slot];
        // Without a TX frequency the TX box is empty, the encode list blank and disabled, and
        // Reverse is cleared and disabled.
        const bool tx = hasFrequency(r.txFreq);
        // These two flags decide which unmute and busy lock-out items are offered.
        const bool decode = r.decodeTone.read() != kNoTone;
        const bool signalling = r.optSignal != 0;
        m_rx->setText(FieldText(s, r, kFieldRx));
        m_rx->setEnabled(true);
        m_tx->setText(tx ? FieldText(s, r, kFieldTx) : QString());
        m_tx->setEnabled(true);
        // Each list shows the stored value's item; a value outside it is shown by its text.
        const auto fill = [&](int combo, const QStringList &items, const QVariantList &values) {
            const int field = kComboField[combo];
            fillCombo(m_combo[combo], items, values, channelChoice(r, field), FieldText(s, r, field));
        };
        const QStringList tones = toneList(lang);
        fill(Decode, tones, toneCodes(tones));
        if (tx)
            fill(Encode, tones, toneCodes(tones));
        else
            fillCombo(m_combo[Encode], {}, {}, {}, kBlank);
        const QStringList optSignal = txt::OptSignalItems(lang);
        fill(OptSignal, optSignal, positions(optSignal));
        const QStringList unmute = unmuteChoices(lang, decode, signalling);
        fill(Unmute, unmute, positions(unmute));
        const QStringList power = txt::TxPowerItems(lang);
        fill(TxPower, power, positions(power));
        const QStringList spacing = txt::SpacingItems(lang);
        fill(Spacing, spacing, positions(spacing));
        fill(BusyLock, busyLockChoices(lang, decode, signalling), busyLockValues(decode, signalling));
        const QStringList ptt = txt::PttIdItems(lang);
        // A PTT ID outside the list shows as its first item.
        fillCombo(m_combo[PttId], ptt, positions(ptt), r.pttId >= 0 && r.pttId < ptt.size() ? r.pttId : 0, {});
        fill(Autodial, {QStringLiteral("1")}, {0});
        for (QComboBox *c : m_combo)
            c->setEnabled(true);
        m_combo[Encode]->setEnabled(tx);
        // TX power is locked on this band while the image's powerSelect is 0.
        m_combo[TxPower]->setEnabled(!(s.isBand(kBand446) && s.working.powerSelect == 0));
        const qint16 checks[kChecks] = {r.scanAdd, r.reverse, r.talkAround};
        for (int i = 0; i < kChecks; ++i) {
            m_check[i]->setEnabled(true);
            m_check[i]->setChecked(checks[i] != 0);
        }
        if (!tx) {
            m_check[Reverse]->setChecked(false);
            m_check[Reverse]->setEnabled(false);
        }
    }
    // Kept as the texts last loaded, so commitText stores only a box whose text has since changed.
    m_loadedRx = m_rx->text();
    m_loadedTx = m_tx->text();
}

void FrmCHInfoEdit::rebuildDependentLists()
{
    const ProgramState &s = m_shell.state();
    // Read from the current lists rather than the record, so the dependent lists follow a choice
    // not yet stored.
    const bool decode = m_combo[Decode]->currentData().toString() != QLatin1String(kNoTone);
    const bool signalling = m_combo[OptSignal]->currentData().toInt() != 0;
    // The chosen values carry over; their captions may be of another language than the new lists'.
    const auto refill = [this](QComboBox *combo, const QStringList &items, const QVariantList &values) {
        fillCombo(combo, items, values, combo->currentData(), combo->currentText());
    };
    const QStringList unmute = unmuteChoices(s.languageIndex, decode, signalling);
    refill(m_combo[Unmute], unmute, positions(unmute));
    refill(m_combo[BusyLock], busyLockChoices(s.languageIndex, decode, signalling), busyLockValues(decode, signalling));
}

void FrmCHInfoEdit::onComboActivated(int index)
{
    const QVariant value = m_combo[index]->currentData();
    // The blank item and an out-of-list value shown by its text carry no data and store nothing.
    if (!value.isValid())
        return;
    if (index == Decode || index == OptSignal)
        rebuildDependentLists();
    ApplyChannelValue(m_shell.state(), channelNumber() + 1, kComboField[index], value);
    SetGridEditData(false);
}

void FrmCHInfoEdit::onCheckClicked(int index, bool checked)
{
    // Each store reloads the whole form, so after ticking Reverse (field 16 set to 1, then field
    // 17 set to 0) Talk Around shows unticked.
    store(kCheckField[index], checked ? QStringLiteral("1") : QStringLiteral("0"));
    // Reverse and Talk Around exclude each other.
    if (checked && index == Reverse)
        store(kCheckField[TalkAround], QStringLiteral("0"));
    else if (checked && index == TalkAround)
        store(kCheckField[Reverse], QStringLiteral("0"));
}

void FrmCHInfoEdit::store(int field, const QString &value)
{
    ApplyChannelEdit(m_shell.state(), channelNumber() + 1, field, value);
    SetGridEditData(false);
}

void FrmCHInfoEdit::commitText(QLineEdit *box)
{
    // The TX box is disabled when the channel has no record; its text is then never stored.
    if (m_committing || !box->isEnabled())
        return;
    const QString text = box->text();
    if (text == (box == m_rx ? m_loadedRx : m_loadedTx))
        return;
    m_committing = true; // a range message taking the focus must not store the box twice
    // store reloads the form, which also resets m_loadedRx and m_loadedTx to the texts the rules
    // kept.
    store(box == m_rx ? kFieldRx : kFieldTx, text);
    m_committing = false;
}

void FrmCHInfoEdit::storePendingInput()
{
    commitText(m_rx);
    commitText(m_tx);
}

bool FrmCHInfoEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // An empty TX box starts from the RX text; this differs from the empty loaded text, so
        // leaving the box stores it unless it is cleared first.
        if (box == m_tx && m_tx->text().isEmpty())
            m_tx->setText(m_rx->text());
        box->selectAll();
        // A mouse press would undo the selection made now; select again once it is handled.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        commitText(box);
    }
    // Returning false lets the box handle every event as usual.
    return false;
}

void FrmCHInfoEdit::closeEvent(QCloseEvent *event)
{
    // Typed frequencies not yet stored are stored before the form closes.
    storePendingInput();
    QWidget::closeEvent(event);
}

} // namespace veltramo::ui
