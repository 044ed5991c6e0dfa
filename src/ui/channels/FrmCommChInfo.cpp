/*
 * Shows the working image's channels as a grid, one row per channel number with grid row r showing
 * channel r, and edits cells in place by floating one of five hidden editors over the current
 * cell: a line edit for the frequency columns 1 and 2 and drop-downs for the tones (3, 4), power
 * (5), scan add (6) and spacing (9). The public row API is one-based, so row r + 1 is grid row r.
 * Moving the current cell stores the open editor through commitEditor, then EnterGridEdit opens
 * the editor of the new cell; each store redraws the row from the image. A selection made in
 * column 0 is widened to whole rows, which the copy, cut, paste, insert, delete and move commands
 * act on. FrmCHInfoEdit is kept on the same channel through editRow and SetGridEditData(true).
 */
#include "ui/channels/FrmCommChInfo.h"

#include "channels/ChannelRows.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTexts.h"
#include "channels/Codecs.h"
#include "shell/Texts.h"
#include "channels/ChannelListTexts.h"
#include "ui/channels/ChannelClipboard.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "shell/ShellTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/Twips.h"
#include "ui/shell/WindowCaptions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veltramo::ui {

namespace {

// Widths in twips by column; a zero hides the column (7 and 8 here), and applyLayout also hides
// column 9 on kBand200.
constexpr int kColWidths[frmCommChInfo::kCols] = {500, 1200, 1200, 1500, 1500, 1000, 1000, 0, 0, 1000, 1000};
constexpr int kHelpWindow = 3100;
// The line edit and the tone drop-down take this base plus their column as help context, so each
// frequency or tone column has its own.
constexpr int kHelpTextBase = 3101; // + column
constexpr char kHelpProperty[] = "helpContext";
// Highest one-based row number; the grid's rows are indexed 0 to kRows − 2.
constexpr int kLastRow = frmCommChInfo::kRows - 1;

QComboBox *makeCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaxVisibleItems(20);
    // Hidden until EnterGridEdit places it over a cell.
    c->hide();
    return c;
}

} // namespace

frmCommChInfo::frmCommChInfo(Shell &shell, QWidget *parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QLatin1String(formName));
    buildGrid();
    ReShowChInfoByLanguage();
    // Set before currentCellChanged is connected, so the first placement opens no editor.
    m_grid->setCurrentCell(0, 1);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onCellChanged(row + 1, col); });
    const Document &document = shell.state().document;
    // channelChanged redraws one row; channelsReset redraws the whole grid.
    connect(&document, &Document::channelChanged, this, &frmCommChInfo::reShowGrid);
    connect(&document, &Document::channelsReset, this, &frmCommChInfo::SetGridData);
    updateCaption();
}

void frmCommChInfo::buildGrid()
{
    m_grid = new QTableWidget(kRows - 1, kCols, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The table's own editing is off; all editing goes through the overlay editors.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected in the CH column, extended with Shift and Ctrl.
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setFixedHeight(twips(500));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The column widths are the radio program's own; a slightly smaller type lets the texts fit them.
    QFont small = m_grid->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_grid->setFont(small);
    m_grid->setWordWrap(false);
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &frmCommChInfo::wholeRowsSelected);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *menu = m_shell.rowEditMenu())
            menu->exec(m_grid->viewport()->mapToGlobal(at));
    });

    // Children of the viewport, so the rectangles from visualItemRect place them over their cells
    // directly.
    m_text = new QLineEdit(m_grid->viewport());
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->hide();
    protectTextBox(m_text);
    // Enter in any editor moves on through onEditorEnter; the text box accepts only digits and
    // dots.
    installKeyFilter(m_text, {digitsAndDot, [this] { onEditorEnter(); }});
    m_tone = makeCombo(m_grid->viewport(), "Combo1");
    m_power = makeCombo(m_grid->viewport(), "Combo2");
    m_scanAdd = makeCombo(m_grid->viewport(), "Combo3");
    m_spacing = makeCombo(m_grid->viewport(), "Combo4");
    // F1 in eventFilter shows the help context held in this property.
    m_power->setProperty(kHelpProperty, 3106);
    m_scanAdd->setProperty(kHelpProperty, 3109);
    m_spacing->setProperty(kHelpProperty, 3107);
    for (QComboBox *c : {m_tone, m_power, m_scanAdd, m_spacing}) {
        installKeyFilter(c, {nullptr, [this] { onEditorEnter(); }});
        connect(c, &QComboBox::activated, this, [this, c] { onComboActivated(c); });
    }
    m_text->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(m_tone), static_cast<QWidget *>(m_power),
                       static_cast<QWidget *>(m_scanAdd), static_cast<QWidget *>(m_spacing)})
        w->installEventFilter(this);

    // Rows as tall as the editors that sit on them.
    const int rowHeight = qMax(m_tone->sizeHint().height(), m_text->sizeHint().height());
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);

    for (int r = 0; r < kRows - 1; ++r) {
        for (int c = 0; c < kCols; ++c) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The two tone columns are left-aligned; every other column is centred.
            item->setTextAlignment((c == 3 || c == 4 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
            m_grid->setItem(r, c, item);
        }
        m_grid->item(r, 0)->setText(ChannelText(r));
        m_grid->item(r, kColMore)->setText(QLatin1String(txt::chlist::MoreMark));
    }

    auto moveEditor = [this] {
        // Scrolling moves the cells under an open editor, so it is placed again over its cell.
        if (QWidget *e = openEditor())
            placeEditor(e, m_editRow, m_editCol);
    };
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, moveEditor);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, moveEditor);

    m_editButton = new QPushButton(this);
    m_editButton->setObjectName(QStringLiteral("CommandEdit"));
    m_helpButton = new QPushButton(this);
    m_helpButton->setObjectName(QStringLiteral("CommandHelp"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("CommandClose"));
    connect(m_editButton, &QPushButton::clicked, this, [this] {
        commitEditor();
        // Recording the current row as the edit row lets SetGridEditData(true) in the form pick
        // the same channel through editRow.
        m_editRow = currentRow();
        auto *editor = m_shell.openWindow<FrmCHInfoEdit>();
        if (editor)
            editor->SetGridEditData(true);
        m_shell.showWindow<FrmCHInfoEdit>();
    });
    connect(m_helpButton, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpWindow); });
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_editButton);
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(100), twips(100), twips(100), twips(100));
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    applyLayout();
}

void frmCommChInfo::applyLayout()
{
    // The spacing column does not exist on the 200 - 260 MHz radio; the window is narrower by it.
    const bool narrow = m_shell.state().isBand(kBand200);
    for (int c = 0; c < kCols; ++c) {
        // A width of zero both hides the column and skips setting its width.
        const int w = (c == 9 && narrow) ? 0 : kColWidths[c];
        m_grid->setColumnHidden(c, w == 0);
        if (w > 0)
            m_grid->setColumnWidth(c, twips(w));
    }
    m_grid->setMinimumWidth(twips(narrow ? 9200 : 10200));
    resize(twips(narrow ? 9400 : 10400), twips(6000));
    fitHeader();
}

void frmCommChInfo::fitHeader()
{
    // The header is as tall as the form gives it, or taller where a caption wraps to lines that
    // would otherwise lose their descenders (another font, another language).
    QHeaderView *header = m_grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = twips(500);
    for (int c = 0; c < kCols; ++c) {
        const QTableWidgetItem *item = m_grid->horizontalHeaderItem(c);
        if (!item || m_grid->isColumnHidden(c))
            continue;
        // The section's grid lines take a pixel on each side besides the margins.
        const QRect room(0, 0, qMax(1, m_grid->columnWidth(c) - 2 * margin - 2), QWIDGETSIZE_MAX);
        const QRect text = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, item->text());
        // Height grows to the tallest wrapped caption plus the same margins and lines, never below
        // twips(500).
        height = qMax(height, text.height() + 2 * margin + 2);
    }
    header->setFixedHeight(height);
}

void frmCommChInfo::ReShowChInfoByLanguage()
{
    const ProgramState &s = m_shell.state();
    const int lang = s.languageIndex;
    m_grid->setHorizontalHeaderLabels(txt::chlist::Headers(lang));
    fitHeader();
    // Each item carries the value it stores, so that a store never depends on the language of its caption.
    auto refill = [](QComboBox *c, const QStringList &items, auto valueAt) {
        // Blocked so that clearing and refilling emit no signals from the drop-down.
        const QSignalBlocker block(c);
        c->clear();
        for (int i = 0; i < items.size(); ++i)
            c->addItem(items[i], valueAt(i));
    };
    refill(m_tone, toneList(lang), [](int i) { return QVariant(toneCodeAt(i)); });
    const auto position = [](int i) { return QVariant(i); };
    refill(m_power, txt::TxPowerItems(lang), position);
    // The first item stores 1 and every other item stores 0.
    refill(m_scanAdd, txt::ScanAddItems(lang), [](int i) { return QVariant(i == 0 ? 1 : 0); }); // "Add" stores 1
    refill(m_spacing, txt::SpacingItems(lang), position);
    m_editButton->setText(s.text(txt::chlist::EditorButton));
    SetCloseHelpCaptions(this, s);
    updateCaption();
    SetGridData();
}

void frmCommChInfo::updateCaption()
{
    // The title is the caption text, a space, the current channel's text and a closing bracket.
    setWindowTitle(m_shell.state().text(txt::chlist::Caption) + QLatin1Char(' ') + ChannelText(m_currentChannel) +
                   QLatin1Char(']'));
}

void frmCommChInfo::SetGridData()
{
    // Every row is cleared first so a channel without a record shows empty, then ShowAllFredata
    // fills the channels that have one; an open editor is then refreshed from its cell or the
    // stored value.
    for (int row = 1; row <= kLastRow; ++row)
        writeRow(row, nullptr);
    ShowAllFredata();
    if (QWidget *e = openEditor()) {
        if (e == m_text)
            m_text->setText(cellText(m_editRow, m_editCol));
        else if (auto *c = qobject_cast<QComboBox *>(e))
            selectStoredItem(c);
    }
}

void frmCommChInfo::ShowAllFredata()
{
    RadioImage &img = m_shell.state().working;
    for (int i = 0; i < img.usedChannels(); ++i) {
        ChannelRecord &r = img.channels[i];
        // Records whose channel number lies outside 0..100 have no row and are skipped.
        if (r.channelNo < 0 || r.channelNo > 100)
            continue;
        // An optSignal above 2 is written back as 0 in the working image itself, not only in the
        // display.
        if (r.optSignal > 2)
            r.optSignal = 0;
        writeRow(r.channelNo + 1, &r);
    }
}

void frmCommChInfo::reShowGrid(int row)
{
    if (row < 1 || row > kLastRow)
        return;
    const RadioImage &img = m_shell.state().working;
    // A one-based row shows channel row − 1; no record clears the row.
    const int slot = findChannelSlot(img, row - 1);
    writeRow(row, slot >= 0 ? &img.channels[slot] : nullptr);
}

void frmCommChInfo::writeRow(int row, const ChannelRecord *r)
{
    if (!r) {
        for (int c = 1; c <= 9; ++c)
            SetGridDataByValue(row, c, QString());
        return;
    }
    const ProgramState &s = m_shell.state();
    const bool tx = hasFrequency(r->txFreq);
    for (int c = 1; c <= 9; ++c)
        SetGridDataByValue(row, c, (c == 2 || c == 4) && !tx ? QString() : FieldText(s, *r, c));
}

void frmCommChInfo::SetGridDataByValue(int rRow, int rCol, const QString &rValue)
{
    // rRow is one-based; a row outside the grid has no item and is ignored.
    if (QTableWidgetItem *item = m_grid->item(rRow - 1, rCol))
        item->setText(rValue);
}

void frmCommChInfo::selectStoredItem(QComboBox *combo)
{
    // The value stored under the open cell; an empty cell (no channel, the encode tone of a
    // channel without TX) selects nothing.
    const RadioImage &img = m_shell.state().working;
    const int slot = findChannelSlot(img, m_editRow - 1);
    QVariant value;
    if (slot >= 0 && (m_editCol != kFieldEncode || hasFrequency(img.channels[slot].txFreq)))
        value = channelChoice(img.channels[slot], m_editCol);
    const QSignalBlocker block(combo);
    // findData gives -1 for a value the list does not hold, which leaves the drop-down blank;
    // signals are blocked so the selection stores nothing.
    combo->setCurrentIndex(value.isValid() ? combo->findData(value) : -1);
}

QString frmCommChInfo::cellText(int row, int col) const
{
    const QTableWidgetItem *item = m_grid->item(row - 1, col);
    return item ? item->text() : QString();
}

int frmCommChInfo::currentRow() const { return m_grid->currentRow() + 1; }
int frmCommChInfo::currentCol() const { return m_grid->currentColumn(); }

void frmCommChInfo::setCurrentCell(int row, int col) { m_grid->setCurrentCell(row - 1, col); }

QWidget *frmCommChInfo::editorOfColumn(int col) const
{
    switch (col) {
    case 1:
    case 2: return m_text;
    case 3:
    case 4: return m_tone;
    case 5: return m_power;
    case 6: return m_scanAdd;
    case 9: return m_spacing;
    // Column 0, the hidden columns 7 and 8 and any column past 9 have no editor.
    default: return nullptr;
    }
}

QWidget *frmCommChInfo::openEditor() const
{
    QWidget *e = editorOfColumn(m_editCol);
    // Open only while the flag is set and the editor is visible; either alone counts as closed.
    return m_editorOpen && e && e->isVisible() ? e : nullptr;
}

void frmCommChInfo::placeEditor(QWidget *editor, int row, int col)
{
    editor->setGeometry(m_grid->visualItemRect(m_grid->item(row - 1, col)));
}

void frmCommChInfo::hideEditors()
{
    m_editorOpen = false;
    for (QWidget *w : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_tone), static_cast<QWidget *>(m_power),
                       static_cast<QWidget *>(m_scanAdd), static_cast<QWidget *>(m_spacing)})
        w->hide();
}

void frmCommChInfo::onCellChanged(int row, int col)
{
    // m_skip swallows exactly one change event, the one GridNextCol causes when it moves quietly
    // to column 1.
    if (m_skip) {
        m_skip = false;
        return;
    }
    m_currentChannel = row - 1;
    updateCaption();
    // For example clicking the power cell of an empty row: the open editor is stored,
    // FlexConcludeRx finds column 1 empty, sets m_rxFirst and moves to column 1; the nested change
    // event skips these checks, clears the flag and opens the RX box there.
    if (!m_rxFirst) {
        commitEditor();
        // The hidden columns 7 and 8 send the cursor on to the more column.
        if (col == 7 || col == 8) {
            setCurrentCell(row, kColMore);
            return;
        }
        if (col >= 2 && col <= 9 && FlexConcludeRx())
            return;
        // The encode tone cannot be set before a TX frequency exists, so the cursor goes to the TX
        // column.
        if (col == 4 && cellText(row, 2).isEmpty()) {
            setCurrentCell(row, 2);
            return;
        }
    } else {
        m_rxFirst = false;
    }
    // The previous cell lets EnterGridEdit tell a move from RX to TX within the same row.
    m_prevEditRow = m_editRow;
    m_prevEditCol = m_editCol;
    EnterGridEdit();
}

bool frmCommChInfo::FlexConcludeRx()
{
    const int row = currentRow();
    // A row whose RX cell has text needs no redirect.
    if (!cellText(row, 1).isEmpty())
        return false;
    m_rxFirst = true;
    setCurrentCell(row, 1);
    return true;
}

void frmCommChInfo::EnterGridEdit()
{
    const int row = currentRow();
    const int col = currentCol();
    // currentRow() is 0 when the grid has no current cell.
    if (row < 1)
        return;
    hideEditors();
    m_editRow = row;
    m_editCol = col;
    // The form is reloaded on this row whenever openWindow returns it.
    if (auto *editor = m_shell.openWindow<FrmCHInfoEdit>())
        editor->SetGridEditData(true);

    // The more column opens FrmCHInfoEdit instead of an in-cell editor.
    if (col == kColMore) {
        m_shell.showWindow<FrmCHInfoEdit>();
        return;
    }
    QWidget *editor = editorOfColumn(col);
    if (!editor) {
        m_grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_grid->scrollToItem(m_grid->item(row - 1, col));
    if (editor == m_text) {
        // Moving from RX to an empty TX in the same row copies the RX text into the TX cell, so a
        // channel whose TX equals its RX needs only Enter; it is stored when the TX box is
        // committed.
        if (col == 2 && cellText(row, 2).isEmpty() && m_prevEditRow == row && m_prevEditCol == 1)
            SetGridDataByValue(row, 2, cellText(row, 1));
        m_text->setProperty(kHelpProperty, kHelpTextBase + col);
        m_text->setText(cellText(row, col));
    } else {
        auto *combo = static_cast<QComboBox *>(editor);
        if (combo == m_tone)
            combo->setProperty(kHelpProperty, kHelpTextBase + col);
        selectStoredItem(combo);
    }
    placeEditor(editor, row, col);
    editor->setEnabled(true);
    editor->show();
    m_editorOpen = true;
    editor->setFocus(Qt::OtherFocusReason);
    // The whole text is selected, so typing replaces the stored frequency.
    if (editor == m_text)
        m_text->selectAll();
}

void frmCommChInfo::commitEditor()
{
    QWidget *editor = openEditor();
    if (!editor) {
        m_editorOpen = false;
        return;
    }
    const int row = m_editRow;
    const int col = m_editCol;
    // The typed text goes to the range check as typed: shortening it to five decimals first would
    // move a valid frequency such as 446.006375 off its raster point.
    const QString text = m_text->text();
    const QVariant value = editor == m_text ? QVariant() : static_cast<QComboBox *>(editor)->currentData();
    // Closed before storing, so that a message box taking the focus cannot commit it a second time.
    m_editorOpen = false;
    editor->hide();
    if (editor == m_text) {
        // The cell shows the typed text at once; reShowGrid then replaces it with what the rules
        // kept.
        SetGridDataByValue(row, col, text);
        ApplyChannelEdit(m_shell.state(), row, col, text);
    } else if (value.isValid()) {
        ApplyChannelValue(m_shell.state(), row, col, value);
    }
    reShowGrid(row);
}

void frmCommChInfo::onComboActivated(QComboBox *combo)
{
    // Ignores a drop-down that is not the open editor for the current edit cell.
    if (openEditor() != combo)
        return;
    const QVariant value = combo->currentData();
    if (!value.isValid())
        return;
    // Stored at once; the drop-down stays over the cell so the keyboard can carry on from it.
    ApplyChannelValue(m_shell.state(), m_editRow, m_editCol, value);
    reShowGrid(m_editRow);
    // Selecting the stored item again shows the value the rules kept rather than the one clicked.
    selectStoredItem(combo);
}

void frmCommChInfo::onEditorEnter()
{
    const int col = currentCol();
    // Enter on an empty RX box moves down a row instead of along it, leaving the empty channel
    // empty.
    if (col == 1 && m_text->isVisible() && m_text->text().isEmpty())
        GridNextLine();
    else if (col >= 1 && col <= 9)
        GridNextCol();
}

void frmCommChInfo::GridNextCol()
{
    const int row = currentRow();
    const int col = currentCol() + 1;
    // Past column 6 the cursor wraps to the next row: Enter in column 6 of row 5 moves quietly to
    // column 1 of row 5, then GridNextLine opens column 1 of row 6.
    if (col > 6) {
        m_skip = true;
        setCurrentCell(row, 1);
        m_skip = false; // no change event when the cursor already stood in column 1
        GridNextLine();
    } else {
        setCurrentCell(row, col);
    }
}

void frmCommChInfo::GridNextLine()
{
    int row = currentRow() + 1;
    // Past the last row the cursor wraps to row 1.
    if (row > kLastRow)
        row = 1;
    setCurrentCell(row, currentCol());
}

// --- whole rows -------------------------------------------------------------------------------

void frmCommChInfo::wholeRowsSelected()
{
    // m_selectingRows stops the selection this method makes from running it again; selections
    // outside column 0 stay cell selections.
    if (m_selectingRows || m_grid->currentColumn() != 0)
        return;
    // A selection made in the CH column takes in the whole of each row.
    const QSignalBlocker block(m_grid);
    m_selectingRows = true;
    const QList<int> channels = selectedChannels();
    QItemSelection rows;
    for (int n : channels)
        rows.select(m_grid->model()->index(n, 0), m_grid->model()->index(n, kCols - 1));
    m_grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    m_selectingRows = false;
    m_grid->viewport()->update();
}

QList<int> frmCommChInfo::selectedChannels() const
{
    QList<int> channels;
    for (const QModelIndex &i : m_grid->selectionModel()->selectedIndexes())
        if (i.column() == 0 && !channels.contains(i.row()))
            channels << i.row();
    std::sort(channels.begin(), channels.end());
    // With nothing selected the current row stands in; the list is empty only when the grid has no
    // current cell.
    if (channels.isEmpty() && m_grid->currentRow() >= 0)
        channels << m_grid->currentRow();
    return channels;
}

void frmCommChInfo::selectChannels(const QList<int> &channels)
{
    if (channels.isEmpty())
        return;
    // Stored before the edit cell is replaced, so an open editor's value is not lost.
    commitEditor();
    hideEditors();
    {
        const QSignalBlocker block(m_grid);
        // NoUpdate moves the current cell without changing the selection, and the blocked signals
        // keep onCellChanged from opening an editor.
        m_grid->setCurrentCell(channels.first(), 0, QItemSelectionModel::NoUpdate);
        m_prevEditRow = m_editRow;
        m_prevEditCol = m_editCol;
        m_editRow = channels.first() + 1;
        // Column 0 has no editor, so openEditor reports nothing open.
        m_editCol = 0;
        m_currentChannel = channels.first();
        updateCaption();
    }
    QItemSelection rows;
    for (int n : channels)
        rows.select(m_grid->model()->index(n, 0), m_grid->model()->index(n, kCols - 1));
    m_selectingRows = true;
    m_grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    m_selectingRows = false;
    m_grid->setFocus(Qt::OtherFocusReason);
}

void frmCommChInfo::runRowCommand(Command command)
{
    using namespace shelltxt;
    commitEditor();
    ProgramState &state = m_shell.state();
    const QList<int> channels = selectedChannels();
    const QList<int> rows = memoryRows(channels);
    // Shows the outcome's notice when it failed and returns true in that case, so the caller
    // stops.
    auto refused = [&state](const Outcome &done) {
        if (!done)
            state.notify(done.notice());
        return !done;
    };
    switch (command) {
    case Command::Copy: copyRows(); return;
    case Command::Cut:
        copyRows();
        if (refused(deleteChannelRows(state, rows)))
            return;
        m_shell.recordStep({&StepCut, int(rows.size())});
        break;
    case Command::Paste: pasteRows(); return;
    case Command::Insert:
        // Channel 0 is never an insert target; inserting there inserts at channel 1.
        if (refused(insertChannelRow(state, qMax(1, channels.first()))))
            return;
        m_shell.recordStep({&StepInsert});
        break;
    case Command::Delete:
        if (rows.isEmpty() || refused(deleteChannelRows(state, rows)))
            return;
        m_shell.recordStep({&StepDelete, int(rows.size())});
        break;
    case Command::MoveUp:
    case Command::MoveDown: {
        const bool up = command == Command::MoveUp;
        const QList<int> moved = moveChannelRows(state, rows, up ? -1 : 1);
        m_shell.recordStep({up ? &StepMoveUp : &StepMoveDown});
        // Moved rows stay selected at their new positions.
        selectChannels(moved);
        return;
    }
    }
    // The selection goes to the first affected row, or back to the selected channels when no row
    // was affected.
    selectChannels(rows.isEmpty() ? channels : QList<int>{rows.first()});
}

void frmCommChInfo::copyRows()
{
    const RadioImage &img = m_shell.state().working;
    QList<ChannelRecord> records;
    for (int n : selectedChannels())
        if (const int slot = findChannelSlot(img, n); slot >= 0)
            records << img.channels[slot];
    if (!records.isEmpty())
        QApplication::clipboard()->setMimeData(channelsToMimeData(m_shell.state(), records));
}

void frmCommChInfo::pasteRows()
{
    using namespace shelltxt;
    ProgramState &state = m_shell.state();
    const PastedRows rows = channelsFromMimeData(state, QApplication::clipboard()->mimeData());
    if (!rows.found)
        return;
    // The VFO is no paste target: rows go from channel 1 down at the earliest.
    const int first = qMax(1, selectedChannels().first());
    const int count = rows.count();
    if (!rows.refused.isEmpty()) {
        // The first argument is the number of refused rows and the second the total rows found.
        const QString text = state.text(RowsRefused).arg(rows.refusedRows).arg(count + rows.refusedRows);
        if (!m_shell.dialogs().listQuestion(this, state.text(PasteTitle), text, rows.refused, state.text(PasteOthers),
                                            state.text(txt::CancelButton), count > 0))
            return;
    }
    if (count == 0)
        return;
    // Pasting 5 rows at channel 98 needs channels 98 to 102; if that passes kLastChannel, nothing
    // is pasted and the message reports kLastChannel − 98 + 1 free places.
    if (first + count - 1 > kLastChannel) {
        state.notify(Notice::warning(state.text(PasteBeyond100).arg(kLastChannel - first + 1)));
        return;
    }
    int used = 0;
    // Counts the target channels that already hold a record; only then is the overwrite question
    // asked.
    for (int n = first; n < first + count; ++n)
        used += FindChannel(state, n) >= 0 ? 1 : 0;
    if (used > 0 && m_shell.dialogs().message(this, state.text(OverwriteChannels).arg(used), QMessageBox::Question,
                                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (rows.records.isEmpty()) {
        // A spreadsheet's rows go where the person pastes them, whatever their Location says.
        QList<CsvChannel> placed = rows.csvRows;
        for (int i = 0; i < placed.size(); ++i)
            placed[i].location = first + i;
        if (!applyChannelCsv(state, placed)) {
            state.notify(Notice::error(state.text(NoRoomForChannels)));
            return;
        }
    } else {
        // Copied records go in from the first target channel on.
        pasteChannelRecords(state, first, rows.records);
    }
    m_shell.recordStep({&StepPaste, count});
    QList<int> pasted;
    for (int n = first; n < first + count; ++n)
        pasted << n;
    // The pasted channels end up selected, as whole rows.
    selectChannels(pasted);
}

void frmCommChInfo::storePendingInput() { commitEditor(); }

bool frmCommChInfo::eventFilter(QObject *watched, QEvent *event)
{
    // Focus taken by a popup such as the text box's context menu does not store the text.
    if (event->type() == QEvent::FocusOut && watched == m_text) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && openEditor() == m_text)
            commitEditor();
        return false;
    }
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && watched == m_grid) {
        // The grid's own copy of one cell's text gives way to the row commands.
        auto *key = static_cast<QKeyEvent *>(event);
        // The key press is swallowed as well as the override, so the table never copies one cell's
        // text itself.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste))
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride && watched != m_grid) {
        // An open cell editor keeps the keys to itself: the row commands act on whole rows, which are
        // selected with no editor open (Ctrl+C/V/X stay discarded in a frequency box). Undo and Redo
        // stay the document's.
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo))
            event->accept();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_grid) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter on the grid opens the editor of the current cell, for example after a row
            // selection left none open.
            EnterGridEdit();
            return true;
        }
        if (key->key() == Qt::Key_F1) {
            m_shell.showHelp(kHelpWindow);
            return true;
        }
        return false;
    }
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    if (key->key() == Qt::Key_F1) {
        // Each editor's help context comes from its property; an editor without the property gives
        // 0.
        m_shell.showHelp(w->property(kHelpProperty).toInt());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Back to the stored value without leaving the cell.
        if (w == m_text) {
            m_text->setText(cellText(m_editRow, m_editCol));
            m_text->selectAll();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            selectStoredItem(c);
        }
        return true;
    }
    if (w == m_text && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        // Up and down walk a frequency column the way Enter walks a row.
        const int row = currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
        // The cursor stops at the first and last rows; the key is consumed either way.
        if (row >= 1 && row <= kLastRow)
            setCurrentCell(row, currentCol());
        return true;
    }
    return false;
}

void frmCommChInfo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The cell activation waits until the window is shown, then runs once as if the current cell
    // had just changed.
    if (m_activatePending) {
        m_activatePending = false;
        onCellChanged(currentRow(), currentCol());
    }
}

void frmCommChInfo::closeEvent(QCloseEvent *event)
{
    commitEditor(); // nothing typed is lost by closing the window
    QWidget::closeEvent(event);
}

} // namespace veltramo::ui
