/*
 * A modal dialog that applies one batch edit to a range of channels or to all of them. Two pages
 * sit in a stacked widget: the values page, with one frame per batch function, and the functions
 * page, with one tick box per function that acts on the data. Ticking a function stores its flag
 * in ProgramState::batchFlags, saves the flags and shows or hides that function's frame. The
 * constructor must build the widgets before it fills the lists, sets the captions, shows the
 * chosen frames and loads the start values. Apply turns the controls into a BatchRequest, runs
 * applyBatch on it and shows the request's texts as they come back.
 */
#include "ui/channels/FrmCHBatch.h"

#include "shell/ShellTexts.h"

#include "channels/BatchTexts.h"
#include "channels/Codecs.h"
#include "data/Numeric.h"
#include "shell/Settings.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

namespace bt = batchtext;

constexpr int kHelpContext = 3100; // the channel topic of the help pages
// Functions 4 to 12 are edited with a drop-down, and functions 13 up to kBatchFlags - 1 with a
// tick box.
constexpr int kFirstComboFunction = 4;
constexpr int kLastComboFunction = 12;
constexpr int kFirstCheckFunction = 13;

// First item number and item count of the drop-down of functions 4..12.
struct ComboItems {
    int first;
    int count;
};
// Function 9, for example, gives {Function9Items, PlainDropDownCount}. Any number that no case
// names falls to function 12's items.
ComboItems comboItemsOf(int function)
{
    switch (function) {
    case kBatchTxPower: return {bt::TxPowerItems, bt::TxPowerCount};
    case 5: return {bt::Function5Items, bt::PlainDropDownCount};
    case kBatchPttId: return {bt::PttIdItems, bt::PttIdCount};
    case kBatchSpacing: return {bt::SpacingItems, bt::SpacingCount};
    case kBatchBusyLock: return {bt::BusyLockItems, bt::BusyLockCount};
    case 9: return {bt::Function9Items, bt::PlainDropDownCount};
    case 10: return {bt::Function10Items, bt::PlainDropDownCount};
    case 11: return {bt::Function11Items, bt::PlainDropDownCount};
    default: return {bt::Function12Items, bt::PlainDropDownCount};
    }
}

// Decides both which tick boxes the functions page offers and which flags SetShowData loads.
bool isActing(int function)
{
    for (int f : kActingBatchFunctions)
        if (f == function)
            return true;
    return false;
}

// Digits, the point and ASCII letters pass unchanged; every other character becomes a null QChar,
// which is what the key filter gets for it.
QChar toneStepChar(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || (c.unicode() < 128 && c.isLetter()) ? c : QChar();
}

// The parent owns the widget. Panels made with a null parent get one when the stacked widget adds
// them.
template <typename W>
W *named(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

// ChangShowByLanguage calls InitShowList again, and that second fill keeps the indexes that the
// first fill chose.
FrmCHBatch::FrmCHBatch(Shell &shell, QWidget *parent) : QDialog(parent), m_shell(shell)
{
    setObjectName(QLatin1String(formName));
    setModal(true);
    build();
    InitShowList();
    ChangShowByLanguage();
    ShowBatchFun();
    SetShowData();
}

QString FrmCHBatch::text(int number) const { return bt::text(m_shell.state(), number); }

void FrmCHBatch::build()
{
    // Channel selection.
    m_channelFrame = named<QGroupBox>(this, QStringLiteral("FrameChannels"));
    m_all = named<QRadioButton>(m_channelFrame, QStringLiteral("OptAll"));
    m_range = named<QRadioButton>(m_channelFrame, QStringLiteral("OptRange"));
    m_from = named<QLineEdit>(m_channelFrame, QStringLiteral("TextFrom"));
    m_to = named<QLineEdit>(m_channelFrame, QStringLiteral("TextTo"));
    m_fromLabel = named<QLabel>(m_channelFrame, QStringLiteral("LabelFrom"));
    m_toLabel = named<QLabel>(m_channelFrame, QStringLiteral("LabelTo"));
    m_deleteOutside = named<QCheckBox>(m_channelFrame, QStringLiteral("CheckDelete"));
    // Grouping the two makes them exclusive of each other alone. Other radio buttons in the dialog
    // are kept out of this set.
    auto *selection = new QButtonGroup(this);
    selection->addButton(m_all);
    selection->addButton(m_range);
    // toggled fires only when the state changes, so SetShowData calls updateRangeEnabled itself
    // once it has set the buttons.
    connect(m_all, &QRadioButton::toggled, this, [this] { updateRangeEnabled(); });
    for (QLineEdit *box : {m_from, m_to}) {
        box->setMaximumWidth(twips(800));
        protectTextBox(box);
        installKeyFilter(box, {digitsOnly, {}});
        // textEdited comes only from typing, so the setText below does not call this handler
        // again.
        connect(box, &QLineEdit::textEdited, this, [box](const QString &t) {
            const QString n = NormalizeRangeText(t);
            if (n != t)
                box->setText(n);
        });
    }
    auto *channelLayout = new QHBoxLayout(m_channelFrame);
    channelLayout->addWidget(m_all);
    channelLayout->addWidget(m_range);
    channelLayout->addWidget(m_fromLabel);
    channelLayout->addWidget(m_from);
    channelLayout->addWidget(m_toLabel);
    channelLayout->addWidget(m_to);
    channelLayout->addWidget(m_deleteOutside);
    channelLayout->addStretch();

    m_panels = new QStackedWidget(this);
    m_panels->addWidget(buildValuesPanel());
    m_panels->addWidget(buildFunctionPanel());

    m_functionButton = named<QPushButton>(this, QStringLiteral("CommandFun"));
    m_applyButton = named<QPushButton>(this, QStringLiteral("CommandApply"));
    m_closeButton = named<QPushButton>(this, QStringLiteral("CommandClose"));
    m_helpButton = named<QPushButton>(this, QStringLiteral("CommandHelp"));
    // Enter moves between the controls; it never presses a button of the dialog by itself.
    for (QPushButton *b : {m_functionButton, m_applyButton, m_closeButton, m_helpButton})
        b->setAutoDefault(false);
    // After the switch, the button is named after the page that is now hidden. It leads back to
    // that page.
    connect(m_functionButton, &QPushButton::clicked, this, [this] {
        m_panels->setCurrentIndex(functionPanelShown() ? 0 : 1);
        m_functionButton->setText(
            text(functionPanelShown() ? bt::FunctionButtonToValues : bt::FunctionButtonToFunctions));
    });
    connect(m_applyButton, &QPushButton::clicked, this, &FrmCHBatch::apply);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpContext); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_functionButton);
    buttons->addStretch();
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_helpButton);

    auto *layout = new QVBoxLayout(this);
    // The dialog takes the size of the functions it shows, growing and shrinking as they change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_channelFrame);
    layout->addWidget(m_panels, 1);
    layout->addLayout(buttons);

    // Every number and frequency box runs the filter of its kind and is normalised on leaving.
    const QList<QLineEdit *> freqBoxes{m_rxStart, m_rxStep, m_txOffsetBox, m_txStart, m_txStep};
    // These boxes are created in buildValuesPanel, so this loop has to run after the panels are
    // added above.
    for (QLineEdit *box : freqBoxes) {
        protectTextBox(box);
        installKeyFilter(box, {digitsAndDot, {}});
        box->installEventFilter(this);
    }
    // The tone step boxes take letters as well as digits and a point. They are normalised through
    // eventFilter like the frequency boxes.
    for (Tone &t : m_tone) {
        protectTextBox(t.step);
        installKeyFilter(t.step, {toneStepChar, {}});
        t.step->installEventFilter(this);
    }
}

QWidget *FrmCHBatch::buildValuesPanel()
{
    m_valuesFrame = named<QGroupBox>(nullptr, QStringLiteral("FrameValues"));
    // Each frequency or tone frame goes into m_freqFrame, where captions are set, and into
    // m_frame, where visibility is switched.
    auto freqFrame = [this](int function) {
        auto *g = named<QGroupBox>(m_valuesFrame, QStringLiteral("Frame_%1").arg(function));
        m_freqFrame[function] = g;
        m_frame[function] = g;
        return g;
    };
    // Each frequency and step box is between 1400 and 1600 twips wide.
    auto box = [](QWidget *parent, const QString &name) {
        auto *b = named<QLineEdit>(parent, name);
        b->setMinimumWidth(twips(1400));
        b->setMaximumWidth(twips(1600));
        return b;
    };

    // RX frequency.
    QGroupBox *rx = freqFrame(kBatchRx);
    m_rxStartLabel = named<QLabel>(rx, QStringLiteral("LabelRxStart"));
    m_rxStart = box(rx, QStringLiteral("TextRxStart"));
    m_rxStepLabel = named<QLabel>(rx, QStringLiteral("LabelRxStep"));
    m_rxStep = box(rx, QStringLiteral("TextRxStep"));
    m_rxUp = named<QRadioButton>(rx, QStringLiteral("OptRxUp"));
    m_rxDown = named<QRadioButton>(rx, QStringLiteral("OptRxDown"));
    auto *rxLayout = new QGridLayout(rx);
    rxLayout->addWidget(m_rxStartLabel, 0, 0);
    rxLayout->addWidget(m_rxStart, 0, 1);
    rxLayout->addWidget(m_rxStepLabel, 1, 0);
    rxLayout->addWidget(m_rxStep, 1, 1);
    rxLayout->addWidget(m_rxUp, 0, 2);
    rxLayout->addWidget(m_rxDown, 1, 2);

    // TX frequency: same as RX, RX +/- offset, or its own start and step.
    QGroupBox *tx = freqFrame(kBatchTx);
    m_txSame = named<QRadioButton>(tx, QStringLiteral("OptTxSame"));
    m_txOffset = named<QRadioButton>(tx, QStringLiteral("OptTxOffset"));
    m_txOwn = named<QRadioButton>(tx, QStringLiteral("OptTxOwn"));
    m_txOffsetBox = box(tx, QStringLiteral("TextTxOffset"));
    m_offsetPlus = named<QRadioButton>(tx, QStringLiteral("OptOffsetPlus"));
    m_offsetMinus = named<QRadioButton>(tx, QStringLiteral("OptOffsetMinus"));
    m_txStartLabel = named<QLabel>(tx, QStringLiteral("LabelTxStart"));
    m_txStart = box(tx, QStringLiteral("TextTxStart"));
    m_txStepLabel = named<QLabel>(tx, QStringLiteral("LabelTxStep"));
    m_txStep = box(tx, QStringLiteral("TextTxStep"));
    m_txUp = named<QRadioButton>(tx, QStringLiteral("OptTxUp"));
    m_txDown = named<QRadioButton>(tx, QStringLiteral("OptTxDown"));
    // All radio buttons of the TX frame share one parent. Without these three groups, Qt's
    // auto-exclusivity would let only one of the seven be on at a time.
    auto *txModes = new QButtonGroup(tx);
    for (QRadioButton *b : {m_txSame, m_txOffset, m_txOwn})
        txModes->addButton(b);
    auto *sign = new QButtonGroup(tx);
    sign->addButton(m_offsetPlus);
    sign->addButton(m_offsetMinus);
    auto *txDirection = new QButtonGroup(tx);
    txDirection->addButton(m_txUp);
    txDirection->addButton(m_txDown);
    auto *txLayout = new QGridLayout(tx);
    txLayout->addWidget(m_txSame, 0, 0, 1, 2);
    txLayout->addWidget(m_txOffset, 1, 0);
    txLayout->addWidget(m_txOffsetBox, 1, 1);
    txLayout->addWidget(m_offsetPlus, 1, 2);
    txLayout->addWidget(m_offsetMinus, 1, 3);
    txLayout->addWidget(m_txOwn, 2, 0, 1, 2);
    txLayout->addWidget(m_txStartLabel, 3, 0);
    txLayout->addWidget(m_txStart, 3, 1);
    txLayout->addWidget(m_txUp, 3, 2);
    txLayout->addWidget(m_txStepLabel, 4, 0);
    txLayout->addWidget(m_txStep, 4, 1);
    txLayout->addWidget(m_txDown, 4, 2);

    // Decode and encode tones.
    for (int i = 0; i < 2; ++i) {
        // The decode frame is m_tone[0] and the encode frame is m_tone[1]. request() and showTexts
        // depend on this order.
        const int function = kBatchDecode + i;
        QGroupBox *g = freqFrame(function);
        Tone &t = m_tone[i];
        t.comboLabel = named<QLabel>(g, QStringLiteral("LabelTone_%1").arg(function));
        t.combo = named<QComboBox>(g, QStringLiteral("ComboTone_%1").arg(function));
        t.combo->setMaxVisibleItems(20);
        t.stepLabel = named<QLabel>(g, QStringLiteral("LabelToneStep_%1").arg(function));
        t.step = box(g, QStringLiteral("TextToneStep_%1").arg(function));
        t.tick = named<QCheckBox>(g, QStringLiteral("CheckToneStep_%1").arg(function));
        t.ascending = named<QRadioButton>(g, QStringLiteral("OptToneAsc_%1").arg(function));
        t.descending = named<QRadioButton>(g, QStringLiteral("OptToneDesc_%1").arg(function));
        t.fixed = named<QRadioButton>(g, QStringLiteral("OptToneFixed_%1").arg(function));
        // Each tone frame has its own group of ascending, descending and fixed.
        auto *order = new QButtonGroup(g);
        for (QRadioButton *b : {t.ascending, t.descending, t.fixed})
            order->addButton(b);
        auto *l = new QGridLayout(g);
        l->addWidget(t.comboLabel, 0, 0);
        l->addWidget(t.combo, 0, 1);
        l->addWidget(t.stepLabel, 1, 0);
        l->addWidget(t.step, 1, 1);
        l->addWidget(t.tick, 2, 0, 1, 2);
        auto *radios = new QHBoxLayout;
        radios->addWidget(t.ascending);
        radios->addWidget(t.descending);
        radios->addWidget(t.fixed);
        l->addLayout(radios, 3, 0, 1, 2);
    }

    // Drop-down functions and check-box functions.
    auto *combos = new QGridLayout;
    // A row per function, so function 4 sits in row 0 and function 12 in row 8.
    for (int f = kFirstComboFunction; f <= kLastComboFunction; ++f) {
        auto *frame = named<QWidget>(m_valuesFrame, QStringLiteral("Frame_%1").arg(f));
        m_comboLabel[f] = named<QLabel>(frame, QStringLiteral("LabelFun_%1").arg(f));
        m_combo[f] = named<QComboBox>(frame, QStringLiteral("ComboFun_%1").arg(f));
        auto *l = new QHBoxLayout(frame);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_comboLabel[f], 1);
        l->addWidget(m_combo[f], 1);
        m_frame[f] = frame;
        combos->addWidget(frame, f - kFirstComboFunction, 0);
    }
    auto *checks = new QVBoxLayout;
    // Each tick-box function is its own frame, so hiding the box hides the whole function.
    for (int f = kFirstCheckFunction; f < kBatchFlags; ++f) {
        m_check[f] = named<QCheckBox>(m_valuesFrame, QStringLiteral("CheckFun_%1").arg(f));
        m_frame[f] = m_check[f];
        checks->addWidget(m_check[f], 0, Qt::AlignLeft);
    }
    checks->addStretch();
    // Talk around and reverse exclude each other.
    connect(m_check[kBatchTalkAround], &QCheckBox::clicked, this, [this](bool on) {
        // The handlers listen to clicked, which only the user causes. The setChecked(false) on the
        // other box therefore does not come back here.
        if (on)
            m_check[kBatchReverse]->setChecked(false);
    });
    connect(m_check[kBatchReverse], &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_check[kBatchTalkAround]->setChecked(false);
    });

    // Frequencies on the left, tones on the right, the plain settings below them.
    auto *layout = new QGridLayout(m_valuesFrame);
    // ShowBatchFun may hide any of these frames later, and the fixed-size layout then shrinks the
    // dialog.
    layout->addWidget(m_frame[kBatchRx], 0, 0);
    layout->addWidget(m_frame[kBatchTx], 1, 0);
    layout->addWidget(m_frame[kBatchDecode], 0, 1);
    layout->addWidget(m_frame[kBatchEncode], 1, 1);
    layout->addLayout(combos, 2, 0, Qt::AlignTop);
    layout->addLayout(checks, 2, 1, Qt::AlignTop);
    layout->setRowStretch(3, 1);
    return m_valuesFrame;
}

QWidget *FrmCHBatch::buildFunctionPanel()
{
    m_functionsFrame = named<QGroupBox>(nullptr, QStringLiteral("FrameFunctions"));
    auto *grid = new QGridLayout;
    int n = 0;
    // A tick box is made for every function, so that m_select can be indexed by any number. Only
    // the acting ones are shown and placed.
    for (int f = 0; f < kBatchFlags; ++f) {
        m_select[f] = named<QCheckBox>(m_functionsFrame, QStringLiteral("CheckSel_%1").arg(f));
        // Only the functions that act on the data are offered.
        m_select[f]->setVisible(isActing(f));
        if (isActing(f)) {
            // Six boxes go in each column, filling it downwards. The eighth acting box (n = 7)
            // lands in row 1 of column 1.
            grid->addWidget(m_select[f], n % 6, n / 6, Qt::AlignLeft);
            ++n;
        }
        // Connected for every function, hidden ones too. Each toggle saves the flags through
        // setFunction.
        connect(m_select[f], &QCheckBox::toggled, this, [this, f](bool on) { setFunction(f, on); });
    }
    m_selectAll = named<QPushButton>(m_functionsFrame, QStringLiteral("CommandSelectAll"));
    m_selectNone = named<QPushButton>(m_functionsFrame, QStringLiteral("CommandSelectNone"));
    m_selectAll->setAutoDefault(false);
    m_selectNone->setAutoDefault(false);
    // isVisibleTo is judged against the frame, so this works even while the functions page is
    // hidden. Each change fires setFunction, which saves the flags once per box.
    auto tickAll = [this](bool on) {
        for (QCheckBox *c : m_select)
            if (c->isVisibleTo(m_functionsFrame))
                c->setChecked(on);
    };
    connect(m_selectAll, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
    connect(m_selectNone, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addWidget(m_selectNone);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(m_functionsFrame);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addStretch();
    return m_functionsFrame;
}

void FrmCHBatch::InitShowList()
{
    const ProgramState &s = m_shell.state();
    // On first fill the default index is used. On a refill, such as a language change, the current
    // index is kept and clamped to the new list. A kept index of 5 in a three-item list becomes 2,
    // and an empty list gives -1.
    auto refill = [](QComboBox *c, const QStringList &items, int defaultIndex) {
        const int keep = c->count() > 0 ? c->currentIndex() : defaultIndex;
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(qBound(-1, keep, c->count() - 1));
    };
    const QStringList tones = toneList(s.languageIndex);
    for (Tone &t : m_tone) {
        refill(t.combo, tones, 0);
        // request() reads currentData, so the chosen tone stays the same whichever language the
        // captions are in.
        for (int i = 0; i < t.combo->count(); ++i)
            t.combo->setItemData(i, toneCodeAt(i)); // the tone is stored by its code, whatever the caption
    }
    const BatchRequest defaults;
    for (int f = kFirstComboFunction; f <= kLastComboFunction; ++f) {
        const ComboItems items = comboItemsOf(f);
        // TX power and spacing start at the default values of BatchRequest, and every other
        // drop-down starts at item 0.
        const int def = f == kBatchTxPower ? defaults.txPower : f == kBatchSpacing ? defaults.spacing : 0;
        refill(m_combo[f], bt::items(s, items.first, items.count), def);
    }
}

void FrmCHBatch::ChangShowByLanguage()
{
    // The lists are refilled first so that their items are in the new language before the captions
    // follow.
    InitShowList();
    setWindowTitle(text(bt::WindowCaption));
    m_channelFrame->setTitle(text(bt::ChannelFrame));
    m_all->setText(text(bt::AllChannels));
    m_range->setText(text(bt::ChannelRange));
    m_fromLabel->setText(text(bt::RangeFrom));
    m_toLabel->setText(text(bt::RangeTo));
    m_deleteOutside->setText(text(bt::DeleteOutside));
    m_valuesFrame->setTitle(text(bt::ValuesFrame));
    m_functionsFrame->setTitle(text(bt::FunctionsFrame));
    // Functions below 4 are captioned on their frames, 4 to 12 on their drop-down labels, and the
    // rest on their tick boxes. Every function also names its selector box.
    for (int f = 0; f < kBatchFlags; ++f) {
        const QString caption = text(bt::functionCaption(f));
        m_select[f]->setText(caption);
        if (f < 4)
            m_freqFrame[f]->setTitle(caption);
        else if (f <= kLastComboFunction)
            m_comboLabel[f]->setText(caption);
        else
            m_check[f]->setText(caption);
    }
    m_rxStartLabel->setText(text(bt::StartFrequency));
    m_txStartLabel->setText(text(bt::StartFrequency));
    m_rxStepLabel->setText(text(bt::StepKhz));
    m_txStepLabel->setText(text(bt::StepKhz));
    m_rxUp->setText(text(bt::DirectionUp));
    m_txUp->setText(text(bt::DirectionUp));
    m_rxDown->setText(text(bt::DirectionDown));
    m_txDown->setText(text(bt::DirectionDown));
    m_txSame->setText(text(bt::TxSameAsRx));
    m_txOffset->setText(text(bt::TxOffset));
    m_offsetPlus->setText(text(bt::OffsetPlus));
    m_offsetMinus->setText(text(bt::OffsetMinus));
    m_txOwn->setText(text(bt::TxOwnStart));
    for (Tone &t : m_tone) {
        t.comboLabel->setText(text(bt::ToneLabel));
        t.stepLabel->setText(text(bt::ToneStep));
        t.tick->setText(text(bt::ToneStepTick));
        t.ascending->setText(text(bt::ToneAscending));
        t.descending->setText(text(bt::ToneDescending));
        t.fixed->setText(text(bt::ToneFixed));
    }
    m_applyButton->setText(text(bt::ApplyButton));
    m_closeButton->setText(text(bt::CloseButton));
    m_helpButton->setText(text(bt::HelpButton));
    m_selectAll->setText(text(bt::SelectAll));
    m_selectNone->setText(text(bt::SelectNone));
    // The button names the other page, as in the click handler.
    m_functionButton->setText(text(functionPanelShown() ? bt::FunctionButtonToValues : bt::FunctionButtonToFunctions));
}

void FrmCHBatch::ShowBatchFun()
{
    const auto &flags = m_shell.state().batchFlags;
    // Every function, acting or not, shows or hides its frame by its stored flag.
    for (int f = 0; f < kBatchFlags; ++f)
        m_frame[f]->setVisible(flags[f] != 0);
    relayout();
}

void FrmCHBatch::relayout()
{
    // Hiding controls of a window not shown yet leaves the cached layout sizes stale.
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    adjustSize();
}

void FrmCHBatch::SetShowData()
{
    const ProgramState &s = m_shell.state();
    for (int f : kActingBatchFunctions) {
        // Without the blocker, each setChecked here would fire setFunction and save the flags back
        // while they are only being shown.
        const QSignalBlocker block(m_select[f]);
        m_select[f]->setChecked(s.batchFlags[f] != 0);
    }
    const BatchRequest q = initialBatchRequest(s);
    showTexts(q);
    // Every tone frame starts on the fixed order, whatever request came back.
    for (Tone &t : m_tone)
        t.fixed->setChecked(true);
    m_all->setChecked(q.allChannels);
    m_rxUp->setChecked(q.rxUp);
    m_txSame->setChecked(q.txMode == BatchTxMode::SameAsRx);
    m_offsetPlus->setChecked(q.txOffsetPlus);
    m_txUp->setChecked(q.txUp);
    m_check[kBatchScanAdd]->setChecked(q.scanAdd);
    // Called by hand because toggled does not fire when m_all is already in the state it is given.
    updateRangeEnabled();
}

void FrmCHBatch::showTexts(const BatchRequest &q)
{
    m_rxStart->setText(q.rxStartText);
    m_rxStep->setText(q.rxStepText);
    m_txStart->setText(q.txStartText);
    m_txStep->setText(q.txStepText);
    m_txOffsetBox->setText(q.txOffsetText);
    m_tone[0].step->setText(q.decodeStepText);
    m_tone[1].step->setText(q.encodeStepText);
    m_from->setText(q.fromText);
    m_to->setText(q.toText);
}

bool FrmCHBatch::functionPanelShown() const { return m_panels->currentIndex() == 1; }

void FrmCHBatch::setFunction(int index, bool on)
{
    ProgramState &s = m_shell.state();
    // The flag is changed in the shared state before the save, so request() and ShowBatchFun see
    // it even if saving fails.
    s.batchFlags[index] = on ? 1 : 0;
    saveBatchFlags(s); // a failed write leaves the flags in memory as they are
    m_frame[index]->setVisible(on);
    relayout();
}

void FrmCHBatch::updateRangeEnabled()
{
    // The range boxes, their labels and the delete-outside box are usable only when All channels
    // is not chosen.
    const bool range = !m_all->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(m_from), static_cast<QWidget *>(m_to), static_cast<QWidget *>(m_deleteOutside),
          static_cast<QWidget *>(m_fromLabel), static_cast<QWidget *>(m_toLabel)})
        w->setEnabled(range);
}

void FrmCHBatch::normalizeBox(QLineEdit *box)
{
    const ProgramState &s = m_shell.state();
    QString t = box->text();
    // Start boxes are normalised against the band's range for RX or TX. Step and offset boxes go
    // through StepData. An empty tone step becomes "0" through DefaultData.
    if (box == m_rxStart)
        t = NormalizeStartText(s, t, kFieldRx);
    else if (box == m_txStart)
        t = NormalizeStartText(s, t, kFieldTx);
    else if (box == m_rxStep || box == m_txStep || box == m_txOffsetBox)
        t = StepData(t);
    else if (box == m_tone[0].step || box == m_tone[1].step)
        t = DefaultData(t, QStringLiteral("0"));
    if (t != box->text())
        box->setText(t);
}

bool FrmCHBatch::eventFilter(QObject *watched, QEvent *event)
{
    // Only boxes that installed this filter in build reach here, so losing focus is what
    // normalises a box.
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            normalizeBox(box);
    }
    // The event is passed on, so the box still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

BatchRequest FrmCHBatch::request() const
{
    BatchRequest q;
    q.allChannels = m_all->isChecked();
    q.fromText = m_from->text();
    q.toText = m_to->text();
    q.deleteOutside = m_deleteOutside->isChecked();
    q.setFunctions(m_shell.state().batchFlags);
    q.rxStartText = m_rxStart->text();
    q.rxStepText = m_rxStep->text();
    q.rxUp = m_rxUp->isChecked();
    // If neither the offset nor the own-start button is on, TX follows RX.
    q.txMode = m_txOffset->isChecked() ? BatchTxMode::Offset
               : m_txOwn->isChecked()  ? BatchTxMode::OwnStart
                                       : BatchTxMode::SameAsRx;
    q.txOffsetText = m_txOffsetBox->text();
    q.txOffsetPlus = m_offsetPlus->isChecked();
    q.txStartText = m_txStart->text();
    q.txStepText = m_txStep->text();
    q.txUp = m_txUp->isChecked();
    q.decodeTone = m_tone[0].combo->currentData().toString();
    q.decodeStepText = m_tone[0].step->text();
    q.encodeTone = m_tone[1].combo->currentData().toString();
    q.encodeStepText = m_tone[1].step->text();
    // currentIndex is -1 while a drop-down has no selection, so each index is raised to at least
    // 0.
    q.txPower = qMax(0, m_combo[kBatchTxPower]->currentIndex());
    q.pttId = qMax(0, m_combo[kBatchPttId]->currentIndex());
    q.spacing = qMax(0, m_combo[kBatchSpacing]->currentIndex());
    q.busyLock = qMax(0, m_combo[kBatchBusyLock]->currentIndex());
    q.scanAdd = m_check[kBatchScanAdd]->isChecked();
    q.talkAround = m_check[kBatchTalkAround]->isChecked();
    q.reverse = m_check[kBatchReverse]->isChecked();
    return q;
}

void FrmCHBatch::apply()
{
    // applyBatch runs on the shared state before the step is recorded. The returned request's
    // texts are put back into the boxes, so what applyBatch changed in them is shown.
    const BatchRequest done = applyBatch(m_shell.state(), request());
    m_shell.recordStep({&shelltxt::StepBatch});
    showTexts(done);
}

} // namespace veltramo::ui
