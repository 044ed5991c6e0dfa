/*
 * Shows and edits the DTMF block of the working radio image, along with the call code and the
 * autodial memories kept beside it. The constructor builds three tabs, disables the decode tab,
 * captions and fills the lists, then shows the stored values. Every list change is written at once
 * through storeList, with two fields mapped through position helpers. Code boxes store on each
 * edit and the stun code on editingFinished. Autodial cells are edited in one floating editor that
 * commitCell writes back. storePendingInput commits the open cell and an unstored stun code when
 * the window closes.
 */
#include "ui/features/FrmDTMF.h"

#include "features/Autodial.h"
#include "features/DtmfCode.h"
#include "features/DtmfRules.h"
#include "features/ItemLists.h"
#include "features/Message.h"
#include "features/OptionRules.h"
#include "shell/Texts.h"
#include "features/DtmfTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace veltramo::ui {

namespace {
// Twips between a label and its control, passed to placeLabel.
constexpr int kLabelGap = 50;
// Lists and code boxes share left edge 3000. Row r sits at kTop + r * kRow twips, so row 5 is at
// 200 + 5 * 420 = 2300.
constexpr int kListLeft = 3000, kListWidth = 1600, kRow = 420, kTop = 200;
// The autodial grid shows memories 1 to 9; entries with other memory numbers are not shown.
constexpr int kGridRows = 9;

// The field each list stores, in the order of FrmDTMF::Field.
constexpr qint16 DtmfBlock::*kListFields[] = {
    &DtmfBlock::DtmfSpeed,   &DtmfBlock::FirstDigitTime, &DtmfBlock::FirstDigitDelay, &DtmfBlock::StarHashTone,
    &DtmfBlock::DCodeAssign, &DtmfBlock::DtmfPttId,      &DtmfBlock::GroupCode,       &DtmfBlock::AutoResetTime,
    &DtmfBlock::CallAlert,   &DtmfBlock::Transpond,      &DtmfBlock::StunType};
} // namespace

// 3500 goes to the base as the help context that the Help button hands to the shell.
FrmDTMF::FrmDTMF(Shell &shell, QWidget *parent) : FeatureWindow(shell, parent, QLatin1String(formName), 3500)
{
    build();
    m_tabs->setTabEnabled(1, false); // the decoder settings are not offered
    // setCaptions fills the lists, so it must run before showData, whose range check compares
    // against each list's count.
    setCaptions();
    showData();
}

void FrmDTMF::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(m_tabs, 120, 120, 7000, 4900);
    // The pages are made without a parent; addTab reparents them to the tab widget.
    auto *encode = new QWidget;
    encode->setObjectName(QStringLiteral("TabEncode"));
    auto *decode = new QWidget;
    decode->setObjectName(QStringLiteral("TabDecode"));
    auto *autodial = new QWidget;
    autodial->setObjectName(QStringLiteral("TabAutodial"));
    m_tabs->addTab(encode, QString());
    m_tabs->addTab(decode, QString());
    m_tabs->addTab(autodial, QString());

    // The label name is built from the control's objectName, so that name must already be set.
    // Label and caption are both keyed by the control, and setCaptions later sets the text and
    // places the label beside it.
    auto labelled = [this](QWidget *control, QWidget *parent, const LangText &caption) {
        m_labels.insert(control, addLabel(parent, QStringLiteral("Label_") + control->objectName()));
        m_captions.insert(control, &caption);
    };
    // Registers a list under its Field so fillLists, showData and storeList can find it. The lists
    // are still empty here; their items arrive in setCaptions with signals blocked, so filling
    // stores nothing.
    auto list = [&](QWidget *parent, const QString &name, Field field, const LangText &caption, int top) {
        QComboBox *c = addCombo(parent, name, kListLeft, top, kListWidth);
        m_lists.insert(field, c);
        labelled(c, parent, caption);
        connect(c, &QComboBox::currentIndexChanged, this, [this, field] { storeList(field); });
        return c;
    };
    auto code = [&](QWidget *parent, const QString &name, const LangText &caption, int top, int width) {
        QLineEdit *e = addTextBox(parent, name, kListLeft, top, width);
        labelled(e, parent, caption);
        e->installEventFilter(this); // entering a code box selects its text
        return e;
    };
    // Row r in twips: row(6) is 200 + 6 * 420 = 2720.
    auto row = [](int r) { return kTop + r * kRow; };

    // Encode.
    list(encode, QStringLiteral("Combo1_0"), Speed, dtmftxt::DtmfSpeed, row(0));
    list(encode, QStringLiteral("Combo1_2"), FirstDelay, dtmftxt::FirstDigitDelay, row(1));
    list(encode, QStringLiteral("Combo1_4"), DCode, dtmftxt::DCodeAssign, row(2));
    list(encode, QStringLiteral("Combo1_3"), StarHash, dtmftxt::StarHashTone, row(3));
    list(encode, QStringLiteral("Combo1_1"), FirstTime, dtmftxt::FirstDigitTime, row(4));
    QComboBox *pttId = list(encode, QStringLiteral("Combo1_5"), PttId, dtmftxt::PttId, row(5));
    // The PTT ID list is still built, filled and set from the record; only it and its label are
    // hidden, and the side tone check takes its row.
    pttId->hide();
    m_labels[pttId]->hide();
    m_sideTone = addCheck(encode, QStringLiteral("Check1"), kListLeft, row(5) + 40, 2800);
    connect(m_sideTone, &QCheckBox::clicked, this, [this](bool on) { state().working.dtmf.SideTone = on ? 1 : 0; });
    m_call = code(encode, QStringLiteral("Text1_2"), dtmftxt::CallCode, row(6) + 100, 2800);
    m_bot = code(encode, QStringLiteral("Text1_0"), dtmftxt::BotCode, row(7) + 100, 2800);
    m_eot = code(encode, QStringLiteral("Text1_1"), dtmftxt::EotCode, row(8) + 100, 2800);
    // The three encode codes take at most 16 characters, filtered through DtmfKeyChar.
    for (QLineEdit *e : {m_call, m_bot, m_eot}) {
        e->setMaxLength(16);
        installKeyFilter(e, {DtmfKeyChar, {}, false});
    }
    // These codes are stored on every edit, so storePendingInput has nothing to do for them.
    connect(m_call, &QLineEdit::textEdited, this,
            [this](const QString &t) { StoreDtmfCodeText(state().working.callCode, t); });
    connect(m_bot, &QLineEdit::textEdited, this,
            [this](const QString &t) { StoreDtmfCodeText(state().working.dtmf.DtmfBotCode, t); });
    connect(m_eot, &QLineEdit::textEdited, this,
            [this](const QString &t) { StoreDtmfCodeText(state().working.dtmf.DtmfEotCode, t); });

    // Decode.
    m_id = code(decode, QStringLiteral("Text2"), dtmftxt::IdCode, row(0), kListWidth);
    // The ID code takes at most 10 characters. Each edit goes through storeIdCode, which can
    // refuse it and reset the box.
    m_id->setMaxLength(10);
    installKeyFilter(m_id, {IdCodeKeyChar, {}, false});
    connect(m_id, &QLineEdit::textEdited, this, &FrmDTMF::storeIdCode);
    list(decode, QStringLiteral("Combo2_0"), Group, dtmftxt::GroupCode, row(1));
    list(decode, QStringLiteral("Combo2_1"), AutoReset, dtmftxt::AutoResetTime, row(2));
    list(decode, QStringLiteral("Combo2_2"), Alert, dtmftxt::CallAlert, row(3));
    list(decode, QStringLiteral("Combo2_3"), Transpond, dtmftxt::Transpond, row(4));
    m_clearTranspond = addCheck(decode, QStringLiteral("Check2"), kListLeft, row(5) + 40, 2800);
    connect(m_clearTranspond, &QCheckBox::clicked, this,
            [this](bool on) { state().working.dtmf.ClearTranspond = on ? 1 : 0; });
    m_stunGroup = new QGroupBox(decode);
    m_stunGroup->setObjectName(QStringLiteral("Frame1"));
    // The stun controls are children of this group box, so their positions (kListLeft - 240, 300,
    // 700) are relative to it.
    placeTwips(m_stunGroup, 240, row(6) + 100, 6300, 1150);
    m_stun = addTextBox(m_stunGroup, QStringLiteral("Text3"), kListLeft - 240, 300, kListWidth);
    labelled(m_stun, m_stunGroup, dtmftxt::StunCode);
    installKeyFilter(m_stun, {StunKeyChar, {}, false});
    // Unlike the other codes, the stun code is stored only when editing finishes. The modified
    // flag lets storePendingInput catch text that was typed but not finished.
    connect(m_stun, &QLineEdit::editingFinished, this, &FrmDTMF::storeStunCode);
    QComboBox *stunType = addCombo(m_stunGroup, QStringLiteral("Combo2_4"), kListLeft - 240, 700, kListWidth);
    // Registered by hand because it lives in the group box, not through the list helper; it still
    // stores through storeList.
    m_lists.insert(StunType, stunType);
    labelled(stunType, m_stunGroup, dtmftxt::StunType);
    connect(stunType, &QComboBox::currentIndexChanged, this, [this] { storeList(StunType); });

    // Autodial memories: row r of the grid is memory r + 1.
    m_grid = new QTableWidget(kGridRows, 2, autodial);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    placeTwips(m_grid, 240, 240, 6400, 4200);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(twips(375));
    // No built-in editing: column 1 is edited only through m_editor, which openCell opens on a
    // click.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid as it leaves any control, so an open cell editor commits (as with Enter)
    // instead of staying behind while the grid moves its current cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, twips(900));
    // Column 0 holds the fixed memory number, enabled but neither selectable nor editable. Column
    // 1 always gets an item so that showData and commitCell can call item(row, 1) on every row.
    for (int r = 0; r < kGridRows; ++r) {
        auto *number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        number->setForeground(QColor(0, 0, 255));
        number->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(r, 0, number);
        m_grid->setItem(r, 1, new QTableWidgetItem);
    }
    for (int c = 0; c < 2; ++c) {
        auto *header = new QTableWidgetItem;
        header->setForeground(QColor(0, 0, 155));
        m_grid->setHorizontalHeaderItem(c, header);
    }
    // A child of the viewport, so its geometry uses the same coordinates as visualItemRect. It
    // accepts at most 16 characters, filtered through StunKeyChar.
    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setObjectName(QStringLiteral("Text4"));
    m_editor->setMaxLength(16);
    m_editor->hide();
    protectTextBox(m_editor);
    installKeyFilter(m_editor, {StunKeyChar, {}, false});
    // The window's eventFilter commits the editor when it loses focus or when a key moves the
    // grid's cell.
    m_editor->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, &FrmDTMF::openCell);

    addCloseHelp(2600, 5200);
    fixSizeTwips(this, 7300, 5800);
}

// Each list, keyed by its Field, gets the items for the current language from DtmfItems.
// setComboItems keeps the index where it is still in range and raises no signal, so nothing is
// stored.
void FrmDTMF::fillLists()
{
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        setComboItems(it.value(), DtmfItems(it.key(), state().languageIndex));
}

void FrmDTMF::setCaptions()
{
    setWindowTitle(text(dtmftxt::Title));
    fillLists();
    m_tabs->setTabText(0, text(dtmftxt::TabEncode));
    m_tabs->setTabText(1, text(dtmftxt::TabDecode));
    m_tabs->setTabText(2, text(dtmftxt::TabAutodial));
    m_grid->horizontalHeaderItem(0)->setText(text(dtmftxt::GridNo));
    m_grid->horizontalHeaderItem(1)->setText(text(dtmftxt::GridCode));
    m_stunGroup->setTitle(text(dtmftxt::Stun));
    m_sideTone->setText(text(dtmftxt::SideTone));
    m_clearTranspond->setText(text(dtmftxt::ClearTranspond));
    // Each label gets the caption stored for the same control, then is placed kLabelGap twips from
    // it; the hidden PTT ID label is captioned too.
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it) {
        it.value()->setText(text(*m_captions.value(it.key())));
        placeLabel(it.value(), it.key(), kLabelGap);
    }
    SetCloseHelpCaptions(this, state());
}

void FrmDTMF::showData()
{
    // Everything is read from the working image. Signals are blocked on each list, so showing
    // writes nothing back.
    const RadioImage &img = state().working;
    const DtmfBlock &d = img.dtmf;
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        // Stored values are list positions, except first digit delay and group code, which their
        // helpers map to positions.
        const int stored = d.*kListFields[it.key()];
        int position = stored;
        if (it.key() == FirstDelay)
            position = FirstDigitDelayPosition(stored);
        else if (it.key() == Group)
            position = GroupCodePosition(stored);
        const QSignalBlocker block(it.value());
        // A position outside the list falls back to item 0. For example, a stored 7 in a 4-item
        // list shows item 0, while the record keeps 7 until a choice is made.
        it.value()->setCurrentIndex(position >= 0 && position < it.value()->count() ? position : 0);
    }
    m_sideTone->setChecked(d.SideTone != 0);
    m_clearTranspond->setChecked(d.ClearTranspond != 0);
    m_bot->setText(StoredToDtmf(d.DtmfBotCode));
    m_eot->setText(StoredToDtmf(d.DtmfEotCode));
    m_call->setText(StoredToDtmf(img.callCode));
    m_stun->setText(TextBeforeNul(d.StunCode));
    const QString id = d.IdCode.text().trimmed();
    m_id->setText(id);
    if (!IdCodeValid(id))
        storeIdCode(id); // showing counts as a change: the short code is refused as typed would be

    // All code cells are cleared first, so a memory removed since the last show leaves no text
    // behind.
    for (int r = 0; r < kGridRows; ++r)
        m_grid->item(r, 1)->setText(QString());
    // Only used entries are read, and a memory number outside 1..9 is skipped. A later entry for
    // the same memory overwrites the cell.
    for (int i = 0; i < img.usedAutodial(); ++i) {
        const int memory = img.autodial[i].memoryNo;
        if (memory >= 1 && memory <= kGridRows)
            m_grid->item(memory - 1, 1)->setText(StoredToDtmf(img.autodial[i].code));
    }
}

// Writes the list's position, or its mapped value, to the DTMF field that kListFields names for
// this Field.
void FrmDTMF::storeList(Field field)
{
    const int position = m_lists[field]->currentIndex();
    // A list with no selection (-1) stores nothing.
    if (position < 0)
        return;
    int value = position;
    if (field == FirstDelay)
        value = FirstDigitDelayFromPosition(position);
    else if (field == Group)
        value = GroupCodeFromPosition(position);
    state().working.dtmf.*kListFields[field] = qint16(value);
}

void FrmDTMF::storeIdCode(const QString &typed)
{
    // StoreIdCode decides and stores. On refusal an InvalidData error is shown and the box is
    // reset. setText raises no textEdited, so the reset does not call back here.
    if (StoreIdCode(state().working.dtmf, typed))
        return;
    shell().dialogs().message(this, text(txt::InvalidData), QMessageBox::Critical);
    m_id->setText(QString::fromLatin1(kDefaultIdCode));
}

void FrmDTMF::storeStunCode()
{
    StoreStunCode(state().working.dtmf, m_stun->text());
    // Clearing the flag keeps storePendingInput from storing the same text again on close.
    m_stun->setModified(false);
}

void FrmDTMF::openCell(int row, int column)
{
    // Any open cell is committed first, so clicking another cell saves the previous one; clicks on
    // the number column only close the editor.
    commitCell();
    if (column != 1 || row < 0 || row >= kGridRows)
        return;
    m_editRow = row;
    const QRect cell = m_grid->visualItemRect(m_grid->item(row, 1));
    m_editor->setText(m_grid->item(row, 1)->text());
    // The editor is 50 twips narrower than the cell, but never narrower than 10.
    m_editor->setGeometry(cell.left(), cell.top(), qMax(10, cell.width() - twips(50)), cell.height());
    m_editor->show();
    m_editor->setFocus();
    m_editor->selectAll();
}

void FrmDTMF::commitCell()
{
    if (m_editRow < 0)
        return;
    const int row = m_editRow;
    // Cleared before hide(), so a focus-out raised while hiding re-enters here and returns at
    // once.
    m_editRow = -1;
    const QString code = m_editor->text();
    m_editor->hide();
    // A cell only looked at is not an edit: committing it unchanged would add an entry with an
    // empty code for every empty cell clicked.
    if (code == m_grid->item(row, 1)->text())
        return;
    m_grid->item(row, 1)->setText(code);
    // Grid row r is memory r + 1; SetAutodial writes the code for that memory into the working
    // image.
    SetAutodial(state().working, row + 1, code);
}

bool FrmDTMF::eventFilter(QObject *watched, QEvent *event)
{
    // Entering any code box except the cell editor selects its text. The selection is queued so it
    // runs after the focus-in event has been handled.
    if (event->type() == QEvent::FocusIn && watched != m_editor) {
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    // The open cell editor commits when it loses focus or when movesGridCell reports a cell-moving
    // event.
    if (watched == m_editor && m_editor->isVisible() && (event->type() == QEvent::FocusOut || movesGridCell(event)))
        commitCell();
    return FeatureWindow::eventFilter(watched, event);
}

// Called on close to store the open cell and an unfinished stun code; the other boxes already
// store on each edit.
void FrmDTMF::storePendingInput()
{
    commitCell();
    if (m_stun->isModified())
        storeStunCode();
}

} // namespace veltramo::ui
