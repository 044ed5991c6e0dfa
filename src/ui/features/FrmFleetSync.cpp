/*
 * Shows and edits the FleetSync block of the working image and its fleet table. The settings tab
 * has five lists that store on every index change, plus a side tone check. The list tab is an
 * eight-row grid whose fleet and ID cells are edited through one floating editor that commitCell
 * writes back. Own fleet and own ID show a blank first entry while no own fleet is stored, and
 * showOwn adds or removes it. setCaptions redraws the table because the All text in cells follows
 * the language.
 */
#include "ui/features/FrmFleetSync.h"

#include "features/FleetSync.h"
#include "features/FleetSyncTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/WindowCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace veltramo::ui {

namespace {
constexpr int kLabelGap = 100;
constexpr int kGridRows = 8;
// Indexes into m_lists and m_labels, in the order the lists are placed from top to bottom.
constexpr int kOwnFleet = 0, kOwnId = 1, kBaud = 2, kDelay = 3, kTimer = 4;
// Text of the blank entry. The entry is recognised by having no item data, not by this text.
const QString kBlank = QStringLiteral(" ");

// Texts of every number from `from` to `to` inclusive: numbers(1, 3) gives 1, 2, 3.
QStringList numbers(int from, int to)
{
    QStringList l;
    l.reserve(to - from + 1);
    for (int n = from; n <= to; ++n)
        l << QString::number(n);
    return l;
}

// Keeps at most one blank first entry: a second call with the same flag changes nothing. Callers
// block the list's signals.
void setBlankEntry(QComboBox *list, bool present)
{
    const bool has = list->count() > 0 && !list->itemData(0).isValid(); // the one entry without a number
    if (present && !has)
        list->insertItem(0, kBlank);
    else if (!present && has)
        list->removeItem(0);
}
} // namespace

FrmFleetSync::FrmFleetSync(Shell &shell, QWidget *parent) : FeatureWindow(shell, parent, QLatin1String(formName), 3600)
{
    build();
    setCaptions();
    showData();
}

void FrmFleetSync::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(m_tabs, 120, 120, 7400, 4200);
    auto *settings = new QWidget;
    settings->setObjectName(QStringLiteral("TabFleetSync"));
    auto *table = new QWidget;
    table->setObjectName(QStringLiteral("TabFleetList"));
    m_tabs->addTab(settings, QString());
    m_tabs->addTab(table, QString());

    // List i sits at top 240 + i * 450 twips, so the timer list (4) is at 2040.
    for (int i = 0; i < 5; ++i) {
        m_lists[i] = addCombo(settings, QStringLiteral("Combo1_%1").arg(i), 4600, 240 + i * 450, 1500);
        m_labels[i] = addLabel(settings, QStringLiteral("Label_Combo1_%1").arg(i));
    }
    setComboItems(m_lists[kOwnFleet], numbers(kFleetLow, kFleetHigh));
    setComboItems(m_lists[kOwnId], numbers(kIdLow, kIdHigh));
    // The own fleet and ID items carry their number; the blank entry carries none.
    for (QComboBox *list : {m_lists[kOwnFleet], m_lists[kOwnId]})
        for (int i = 0; i < list->count(); ++i)
            list->setItemData(i, list->itemText(i).toInt());
    setComboItems(m_lists[kBaud], {QStringLiteral("1200"), QStringLiteral("2400")});
    // One item per value from 0 to 6000, so position n is value n, and that position is what gets
    // stored.
    setComboItems(m_lists[kDelay], numbers(0, 6000));
    // Connected once filled: filling a list must not store anything.
    for (int i = 0; i < 5; ++i)
        connect(m_lists[i], &QComboBox::currentIndexChanged, this, [this, i] { storeOwn(i); });
    // The side tone check takes the sixth row, below the five lists.
    m_sideTone = addCheck(settings, QStringLiteral("Check1"), 4600, 240 + 5 * 450, 2600);
    connect(m_sideTone, &QCheckBox::clicked, this,
            [this](bool on) { state().working.fleetSync.PttIdSideTone = on ? 1 : 0; });

    m_grid = new QTableWidget(kGridRows, 3, table);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    placeTwips(m_grid, 240, 200, 6800, 3500);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(twips(330));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid as it leaves any control, so an open cell editor commits (as with Enter)
    // instead of staying behind while the grid moves its current cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->setColumnWidth(0, twips(800));
    // The fleet and ID columns share the width left of the number column equally.
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int r = 0; r < kGridRows; ++r) {
        auto *number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(r, 0, number);
        m_grid->setItem(r, 1, new QTableWidgetItem);
        m_grid->setItem(r, 2, new QTableWidgetItem);
    }
    for (int c = 0; c < 3; ++c)
        m_grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // At most 4 characters. Keys go through editorKey, which knows the column being edited.
    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setObjectName(QStringLiteral("Text1"));
    m_editor->setMaxLength(4);
    m_editor->hide();
    protectTextBox(m_editor);
    installKeyFilter(m_editor, {[this](QChar c) { return editorKey(c); }, {}, false});
    m_editor->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, &FrmFleetSync::openCell);

    addCloseHelp(2700, 4500);
    fixSizeTwips(this, 7700, 5100);
}

void FrmFleetSync::setCaptions()
{
    static constexpr const LangText *captions[] = {&fstxt::OwnFleet, &fstxt::OwnId, &fstxt::BaudRate, &fstxt::TxDelay,
                                                   &fstxt::MsgTimer};
    setWindowTitle(text(fstxt::Title));
    m_tabs->setTabText(0, text(fstxt::TabSettings));
    m_tabs->setTabText(1, text(fstxt::TabList));
    // Refilled per language because its first item is a text. Position 0 is Off and position n is
    // n, and setComboItems keeps the position.
    setComboItems(m_lists[kTimer], QStringList{text(fstxt::Off)} + numbers(1, 300));
    for (int i = 0; i < 5; ++i) {
        m_labels[i]->setText(text(*captions[i]));
        // Each label is placed kLabelGap twips from its list.
        placeLabel(m_labels[i], m_lists[i], kLabelGap);
    }
    m_sideTone->setText(text(fstxt::SideTone));
    m_grid->horizontalHeaderItem(0)->setText(text(fstxt::GridNo));
    m_grid->horizontalHeaderItem(1)->setText(text(fstxt::GridFleet));
    m_grid->horizontalHeaderItem(2)->setText(QString());
    // "All" follows the language: redraw the table.
    if (m_grid->item(0, 1))
        showData();
    SetCloseHelpCaptions(this, state());
}

void FrmFleetSync::showOwn()
{
    // Both own lists are blocked while being rebuilt, so the index changes made here do not call
    // storeOwn.
    const FleetSyncBlock &b = state().working.fleetSync;
    const QSignalBlocker blockFleet(m_lists[kOwnFleet]);
    const QSignalBlocker blockId(m_lists[kOwnId]);
    // kNoOwnFleet in OwnFleet gives both lists the blank entry and selects it.
    const bool blank = b.OwnFleet == kNoOwnFleet;
    setBlankEntry(m_lists[kOwnFleet], blank);
    setBlankEntry(m_lists[kOwnId], blank);
    if (blank) {
        m_lists[kOwnFleet]->setCurrentIndex(0);
        m_lists[kOwnId]->setCurrentIndex(0);
    } else {
        // Otherwise the index is the stored number minus 1, so OwnFleet 5 selects index 4. A value
        // outside the list selects nothing (-1).
        const int fleet = b.OwnFleet - 1, id = int(b.OwnId) - 1;
        m_lists[kOwnFleet]->setCurrentIndex(fleet >= 0 && fleet < m_lists[kOwnFleet]->count() ? fleet : -1);
        m_lists[kOwnId]->setCurrentIndex(id >= 0 && id < m_lists[kOwnId]->count() ? id : -1);
    }
}

void FrmFleetSync::showData()
{
    const RadioImage &img = state().working;
    const FleetSyncBlock &b = img.fleetSync;
    showOwn();
    // Baud, delay and timer are stored as positions and shown as they are; a value out of range
    // falls back to item 0.
    const std::array<qint32, 3> positions{b.FsBaudRate, b.DataTxDelay, b.MsgModeTimer};
    for (int i = 0; i < 3; ++i) {
        QComboBox *list = m_lists[kBaud + i];
        const QSignalBlocker block(list);
        list->setCurrentIndex(positions[i] >= 0 && positions[i] < list->count() ? int(positions[i]) : 0);
    }
    m_sideTone->setChecked(b.PttIdSideTone != 0);

    // All cells are cleared, then each used entry with row 1..8 writes both of its cells.
    // FleetCellText gets the column, the value and this language's All text.
    const QString all = text(fstxt::All);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 1; c <= 2; ++c)
            m_grid->item(r, c)->setText(QString());
    for (int i = 0; i < img.usedFleet(); ++i) {
        const FleetEntry &e = img.fleet[i];
        if (e.row < 1 || e.row > kGridRows)
            continue;
        m_grid->item(e.row - 1, kFleetColumn)->setText(FleetCellText(kFleetColumn, e.fleet, all));
        m_grid->item(e.row - 1, kIdColumn)->setText(FleetCellText(kIdColumn, e.id, all));
    }
}

// Ignores a list with no selection. Own fleet and own ID pass the item's number, or nullopt for
// the blank entry, and showOwn then redraws both lists from the block, adding or dropping the
// blank entry.
void FrmFleetSync::storeOwn(int list)
{
    FleetSyncBlock &b = state().working.fleetSync;
    const int position = m_lists[list]->currentIndex();
    if (position < 0)
        return;
    const QVariant value = m_lists[list]->currentData();
    const std::optional<int> number = value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
    switch (list) {
    case kOwnFleet:
        StoreOwnFleet(b, number);
        showOwn();
        break;
    case kOwnId:
        StoreOwnId(b, number);
        showOwn();
        break;
    // Baud, delay and timer store the list position itself; the baud rate is narrowed to qint16.
    case kBaud: b.FsBaudRate = qint16(position); break;
    case kDelay: b.DataTxDelay = position; break;
    case kTimer: b.MsgModeTimer = position; break;
    }
}

// FleetEditorKeyChar gets both the full text and the text with the selection removed, which is
// what remains if the key replaces the selection: 1234 with 23 selected leaves 14.
QChar FrmFleetSync::editorKey(QChar c) const
{
    QString unselected = m_editor->text();
    if (m_editor->hasSelectedText())
        unselected.remove(m_editor->selectionStart(), m_editor->selectedText().size());
    return FleetEditorKeyChar(c, m_editColumn, m_editor->text(), unselected);
}

// Any open cell is committed first; clicks on the number column stop there.
void FrmFleetSync::openCell(int row, int column)
{
    commitCell();
    if (column < 1 || column > 2 || row < 0 || row >= kGridRows)
        return;
    m_editRow = row;
    m_editColumn = column;
    const QRect cell = m_grid->visualItemRect(m_grid->item(row, column));
    m_editor->setText(m_grid->item(row, column)->text());
    m_editor->setGeometry(cell);
    m_editor->show();
    m_editor->setFocus();
    // Text is selected only when the cell has some.
    if (!m_editor->text().isEmpty())
        m_editor->selectAll();
}

void FrmFleetSync::commitCell()
{
    if (m_editRow < 0)
        return;
    const int row = m_editRow, column = m_editColumn;
    // Cleared before hide(), so a focus-out raised while hiding re-enters and returns at once.
    m_editRow = m_editColumn = -1;
    m_editor->hide();
    RadioImage &img = state().working;
    const QString all = text(fstxt::All);
    // CommitFleetCell turns the typed text into the cell text; an empty result deletes the row's
    // entry.
    const QString cell = CommitFleetCell(column, m_editor->text(), all);
    const int other = column == kFleetColumn ? kIdColumn : kFleetColumn;
    if (cell.isEmpty()) {
        // The row's entry goes, so both of its cells are cleared: the grid shows what is stored.
        m_grid->item(row, column)->setText(QString());
        m_grid->item(row, other)->setText(QString());
        DeleteFleetRow(img, row + 1);
        return;
    }
    m_grid->item(row, column)->setText(cell);
    // When the row is new, the other cell gets All, so both values are set before storing.
    if (m_grid->item(row, other)->text().isEmpty())
        m_grid->item(row, other)->setText(all);
    // Table row row + 1 is stored with the texts of both cells.
    SetFleetRow(img, row + 1, m_grid->item(row, kFleetColumn)->text(), m_grid->item(row, kIdColumn)->text(), all);
}

bool FrmFleetSync::eventFilter(QObject *watched, QEvent *event)
{
    // Commits on focus loss or on a cell-moving event, as in the DTMF window.
    if (watched == m_editor && m_editor->isVisible() && (event->type() == QEvent::FocusOut || movesGridCell(event)))
        commitCell();
    return FeatureWindow::eventFilter(watched, event);
}

// On close only the open cell can be pending; the lists and the check store at once.
void FrmFleetSync::storePendingInput() { commitCell(); }

} // namespace veltramo::ui
