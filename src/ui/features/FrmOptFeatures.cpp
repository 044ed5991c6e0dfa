/*
 * Edits the optional-feature fields of the working image, with one control per field identifier
 * kept in m_controls together with its label and caption. buildControls creates every control,
 * including hidden ones that still load and store their fields. setCaptions fills the lists and
 * texts for the current language, and showBlock then loads values with list signals blocked. Every
 * change goes through SaveOptFeat to veltramo::SaveOptFeat, which also refreshes which VOX and
 * PTT-ID controls are enabled. The call response has a hidden full list (Combo6) and a shown list
 * (Combo7) that holds only the offered positions, and m_offered maps each shown position to its
 * full one.
 */
#include "ui/features/FrmOptFeatures.h"

#include "data/Bands.h"
#include "data/FieldTable.h"
#include "data/Numeric.h"
#include "features/ItemLists.h"
#include "features/Message.h"
#include "features/OptionRules.h"
#include "features/OptFeaturesTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <tuple>
#include <utility>

namespace veltramo::ui {

namespace {

constexpr int kLabelGap = 100;
// Row pitch: row(r) is kTop + r * kRow, so row(5) is 240 + 5 * 420 = 2340.
constexpr int kRow = 420;
constexpr int kTop = 240;
constexpr int kLeftList = 3500, kLeftWidth = 1500;
constexpr int kRightList = 8000, kRightWidth = 2200;
constexpr int kRightCheck = 6000, kCheckWidth = 3600;

} // namespace

FrmOptFeatures::FrmOptFeatures(Shell &shell, QWidget *parent)
    : FeatureWindow(shell, parent, QLatin1String(formName), 3200)
{
    buildControls();
    // Open: call-check flag, band switches, lists and captions, the block, then the hidden parts.
    ProgramState &s = state();
    m_controls[opt::CallOn].widget->setVisible(s.capabilityFlags[1] >= 1);
    m_controls[opt::BandExt].widget->setVisible(s.isBand(kBand400));
    m_controls[opt::PowerSelect].widget->setVisible(s.isBand(kBand446));
    setCaptions();
    // showBlock must follow setCaptions: setCaptions fills the lists, and OptionShowPosition picks
    // a position against each list's item count.
    showBlock();
    m_controls[opt::ScramblerAct].widget->hide();
    m_controls[opt::ScramblerBackup].widget->hide();
    m_pttGroup->hide();
    m_controls[opt::MicSens].widget->hide();
    m_controls[opt::MicSens].label->hide();
}

void FrmOptFeatures::buildControls()
{
    // Captions are the fields' own, from the field table.
    auto list = [this](QWidget *parent, const char *name, int id, int left, int top, int width) {
        // Each list is registered under its identifier, and its label is named "Label_" plus the
        // list's name. Any change of index stores that one field.
        QComboBox *c = addCombo(parent, QString::fromLatin1(name), left, top, width);
        QLabel *l = addLabel(parent, QStringLiteral("Label_") + c->objectName());
        m_controls.insert(id, {c, l, optionCaption(id)});
        connect(c, &QComboBox::currentIndexChanged, this, [this, id] { SaveOptFeat(id); });
        return c;
    };
    // Check boxes get no separate label; setCaptions writes the caption onto the box itself.
    // clicked fires only on user action, so showBlock's setChecked stores nothing.
    auto check = [this](QWidget *parent, const char *name, int id, int left, int top) {
        QCheckBox *c = addCheck(parent, QString::fromLatin1(name), left, top, kCheckWidth);
        m_controls.insert(id, {c, nullptr, optionCaption(id)});
        connect(c, &QCheckBox::clicked, this, [this, id] { SaveOptFeat(id); });
        return c;
    };
    auto row = [](int r) { return kTop + r * kRow; };

    // Shown, left column.
    list(this, "Combo1_0", opt::TotTime, kLeftList, row(0), kLeftWidth);
    list(this, "Combo1_1", opt::TotWarnTime, kLeftList, row(1), kLeftWidth);
    list(this, "Combo1_11", opt::TotReKeyTime, kLeftList, row(2), kLeftWidth);
    list(this, "Combo1_12", opt::TotResetTime, kLeftList, row(3), kLeftWidth);
    list(this, "Combo1_2", opt::SqlLevel, kLeftList, row(4), kLeftWidth);
    // Combo7 is not in m_controls, so the generic loops in setCaptions and showBlock pass it by;
    // showCallResponse and callResponseChosen handle it instead.
    m_callShown = addCombo(this, QStringLiteral("Combo7"), kLeftList, row(5), kLeftWidth + 500);
    m_callShownLabel = addLabel(this, QStringLiteral("Label_Combo7"));
    connect(m_callShown, &QComboBox::currentIndexChanged, this, &FrmOptFeatures::callResponseChosen);
    list(this, "Combo4", opt::VoxLevel, kLeftList, row(6), kLeftWidth);
    list(this, "Combo1_13", opt::TailSelect, kLeftList, row(7), kLeftWidth);

    // Shown, right column.
    list(this, "Combo1_5", opt::WorkMode, kRightList, row(0), kRightWidth);
    list(this, "Combo1_7", opt::SimKey, kRightList, row(1), kRightWidth);
    list(this, "Combo1_14", opt::TbstFreq, kRightList, row(2), kRightWidth);
    check(this, "Check1_0", opt::BatterySave, kRightCheck, row(3) + 30);
    check(this, "Check1_1", opt::Beep, kRightCheck, row(4) + 30);
    // Only one band switch is ever visible, so both take the same place.
    check(this, "Check5", opt::BandExt, kRightCheck, row(5) + 30);
    check(this, "Check6", opt::PowerSelect, kRightCheck, row(5) + 30);

    // Hidden one by one: they still load and store their fields.
    const int hiddenTop = row(9);
    // The mic-sensitivity list is not hidden here; the constructor hides it and its label after
    // setCaptions has run.
    list(this, "Combo1_3", opt::MicSens, kLeftList, hiddenTop, kLeftWidth);
    for (auto [name, id] : {std::pair{"Combo1_4", opt::VoicePrompt}, std::pair{"Combo1_6", opt::StepIndex},
                            std::pair{"Combo1_8", opt::Sq0}, std::pair{"Combo1_9", opt::Sq1},
                            std::pair{"Combo1_10", opt::CrystalIndex}, std::pair{"Combo6", opt::CallResponse}}) {
        QComboBox *c = list(this, name, id, kLeftList, hiddenTop, kLeftWidth);
        c->hide();
        // The hidden lists stay in m_controls, so setCaptions still fills them and showBlock still
        // loads them.
        m_controls[id].label->hide();
    }
    for (auto [name, id] : {std::pair{"Check1_2", opt::ScramblerAct}, std::pair{"Check1_3", opt::ScramblerBackup},
                            std::pair{"Check3", opt::SqlTailElim}})
        check(this, name, id, kRightCheck, hiddenTop)->hide();

    // Hidden groups.
    m_voxGroup = new QGroupBox(this);
    m_voxGroup->setObjectName(QStringLiteral("FrameVox"));
    check(m_voxGroup, "Check7_0", opt::VoxOn, 120, 240);
    list(m_voxGroup, "Combo5", opt::VoxDelay, 2600, 600, 900);
    check(m_voxGroup, "Check7_1", opt::CancelOp, 120, 1000);
    check(m_voxGroup, "Check7_2", opt::VoxProceedTone, 120, 1320);
    check(m_voxGroup, "Check7_3", opt::VoxInhibitRx, 120, 1640);
    m_voxGroup->hide();

    m_modeGroup = new QGroupBox(this);
    m_modeGroup->setObjectName(QStringLiteral("FrameMode"));
    // The constructor's setVisible on this box cannot show it while m_modeGroup stays hidden.
    check(m_modeGroup, "Check4", opt::CallOn, 120, 240);
    check(m_modeGroup, "Check2", opt::CloneMode, 120, 560);
    m_modeGroup->hide();

    m_pttGroup = new QGroupBox(this);
    m_pttGroup->setObjectName(QStringLiteral("FramePttId"));
    list(m_pttGroup, "Combo2", opt::PttIdType, 1800, 240, 1400);
    list(m_pttGroup, "Combo3", opt::PttIdMode, 1800, 640, 1400);
    // The begin and end of TX codes take at most 16 characters that pass DtmfKeyChar. Each one is
    // stored when editing finishes.
    for (auto [name, id, top] :
         {std::tuple{"Text1_0", opt::BotCode, 1040}, std::tuple{"Text1_1", opt::EotCode, 1440}}) {
        QLineEdit *e = addTextBox(m_pttGroup, QString::fromLatin1(name), 1800, top, 2000);
        e->setMaxLength(16);
        installKeyFilter(e, {DtmfKeyChar, {}, false});
        connect(e, &QLineEdit::editingFinished, this, [this, id = id] { SaveOptFeat(id); });
        m_controls.insert(id, {e, addLabel(m_pttGroup, QStringLiteral("Label_") + e->objectName()), optionCaption(id)});
    }

    addCloseHelp(kRightList - 1200, row(7), 1100, 375);
    // The window is kRightList + kRightWidth + 300 = 10500 wide and row(8) + 300 = 3900 high.
    fixSizeTwips(this, kRightList + kRightWidth + 300, row(8) + 300);
}

QComboBox *FrmOptFeatures::combo(int identifier) const
{
    // An unknown identifier yields a Control with a null widget, so the cast returns null.
    return qobject_cast<QComboBox *>(m_controls.value(identifier).widget);
}

void FrmOptFeatures::setCaptions()
{
    const int lang = state().languageIndex;
    setWindowTitle(text(optxt::Title));
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        if (auto *list = qobject_cast<QComboBox *>(it->widget))
            setComboItems(list, OptionItems(it.key(), lang));
    // The offered positions are computed again on every caption pass from capability flag 3. The
    // shown list is then rebuilt from them, in m_offered order.
    m_offered = CallResponseOffered(state().capabilityFlags[3]);
    QStringList shown;
    for (int position : m_offered)
        shown << optxt::CallResponseList.items[position](lang);
    setComboItems(m_callShown, shown);

    // Check boxes take the caption as their text; labelled controls get it on the label, which is
    // then placed beside the control.
    for (const Control &c : std::as_const(m_controls)) {
        if (auto *box = qobject_cast<QCheckBox *>(c.widget))
            box->setText(text(*c.caption));
        if (c.label) {
            c.label->setText(text(*c.caption));
            placeLabel(c.label, c.widget, kLabelGap);
        }
    }
    m_callShownLabel->setText(text(optxt::CallResponse));
    placeLabel(m_callShownLabel, m_callShown, kLabelGap);
    m_voxGroup->setTitle(text(optxt::VoxGroup));
    m_modeGroup->setTitle(text(optxt::ModeGroup));
    m_pttGroup->setTitle(text(optxt::PttIdGroup));
    SetCloseHelpCaptions(this, state());
}

void FrmOptFeatures::showBlock()
{
    const ProgramState &s = state();
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        const int id = it.key();
        if (auto *c = qobject_cast<QComboBox *>(it->widget)) {
            const QSignalBlocker block(c);
            // Combo boxes are blocked because their index signal stores the field. Check boxes
            // need no blocker, since setChecked does not emit clicked.
            c->setCurrentIndex(OptionShowPosition(s, id, c->count()));
        } else if (auto *box = qobject_cast<QCheckBox *>(it->widget)) {
            box->setChecked(OptionValue(s, id) != 0);
        }
    }
    showCallResponse();
    // QLineEdit::setText also clears the modified flag, so storePendingInput does not store loaded
    // text again.
    qobject_cast<QLineEdit *>(m_controls[opt::BotCode].widget)->setText(TextBeforeNul(s.working.option.BotCode));
    qobject_cast<QLineEdit *>(m_controls[opt::EotCode].widget)->setText(TextBeforeNul(s.working.option.EotCode));
    // The enabled states follow the loaded values, because showBlock's updates store nothing and
    // so never reach SaveOptFeat.
    EnableVOX(s.working.option.VoxOn);
    enablePttIdBoxes(s.working.option.PttIdMode);
}

void FrmOptFeatures::showCallResponse()
{
    const QSignalBlocker block(m_callShown);
    // The stored full value is translated into its place in the shown list with the same
    // capability flag that built m_offered.
    m_callShown->setCurrentIndex(
        CallResponseShownPosition(state().working.option.CallResponse, state().capabilityFlags[3]));
}

void FrmOptFeatures::callResponseChosen(int shownPosition)
{
    // A -1 (no selection) or a position past m_offered is ignored.
    if (shownPosition < 0 || shownPosition >= m_offered.size())
        return;
    // Setting the hidden full list may already store through its own signal. The explicit
    // SaveOptFeat still stores when that list already had this index, because setCurrentIndex
    // emits nothing then.
    combo(opt::CallResponse)->setCurrentIndex(m_offered[shownPosition]);
    SaveOptFeat(opt::CallResponse);
}

void FrmOptFeatures::SaveOptFeat(int identifier)
{
    const Control c = m_controls.value(identifier);
    // Text fields store their text and clear the modified flag, so storePendingInput skips them
    // until the next edit.
    if (auto *edit = qobject_cast<QLineEdit *>(c.widget)) {
        SaveOptFeatText(state(), identifier, edit->text());
        edit->setModified(false);
        return;
    }
    // A check box stores 1 or 0 and a list stores its index. An unknown identifier or a list with
    // no selection returns without storing or changing enabled states.
    if (auto *box = qobject_cast<QCheckBox *>(c.widget))
        veltramo::SaveOptFeat(state(), identifier, box->isChecked() ? 1 : 0);
    else if (auto *list = qobject_cast<QComboBox *>(c.widget); list && list->currentIndex() >= 0)
        veltramo::SaveOptFeat(state(), identifier, list->currentIndex());
    else
        return;
    // The dependent enabled states are computed from the value just stored, not from the control.
    if (identifier == opt::PttIdMode)
        enablePttIdBoxes(state().working.option.PttIdMode);
    else if (identifier == opt::VoxOn)
        EnableVOX(state().working.option.VoxOn);
}

void FrmOptFeatures::EnableVOX(int rShow)
{
    // Only the value 1 enables the VOX controls; 0, 2 or any other value disables all five.
    const bool on = rShow == 1;
    for (int id : {opt::VoxLevel, opt::VoxDelay, opt::CancelOp, opt::VoxProceedTone, opt::VoxInhibitRx})
        m_controls[id].widget->setEnabled(on);
}

void FrmOptFeatures::enablePttIdBoxes(int mode)
{
    bool begin = false, end = false;
    // When PttIdBoxesEnabled returns false, both boxes keep their current enabled state.
    if (!PttIdBoxesEnabled(mode, &begin, &end))
        return;
    m_controls[opt::BotCode].widget->setEnabled(begin);
    m_controls[opt::EotCode].widget->setEnabled(end);
}

void FrmOptFeatures::storePendingInput()
{
    // This stores only boxes with typing that editingFinished has not yet stored, for example
    // while a box still has focus.
    for (int id : {opt::BotCode, opt::EotCode})
        if (auto *edit = qobject_cast<QLineEdit *>(m_controls[id].widget); edit->isModified())
            SaveOptFeat(id);
}

} // namespace veltramo::ui
