#pragma once

#include "ui/shell/Shell.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace veltramo::ui {

// The channel list: one grid row per channel number with in-place editors over the current cell. Rows and columns in
// the public operations are those of the grid: row 0 is the header, row 1 the VFO channel, row n + 1 channel n; column
// 0 the channel text, 10 "More".
class frmCommChInfo : public QWidget, public PendingInput, public RowEditing {
    Q_OBJECT
public:
    static constexpr char formName[] = "frmCommChInfo"; // objectName, as tests and help know it
    static constexpr int kRows = 102;
    static constexpr int kCols = 11;
    static constexpr int kColMore = 10;

    frmCommChInfo(Shell &shell, QWidget *parent = nullptr);

    void ReShowChInfoByLanguage();
    void SetGridData();
    void ShowAllFredata();
    void reShowGrid(int row);
    void SetGridDataByValue(int rRow, int rCol, const QString &rValue);
    void EnterGridEdit();
    bool FlexConcludeRx();
    void GridNextCol();
    void GridNextLine();

    // The Channel menu's commands on the selected rows (the current row when none is selected).
    void runRowCommand(Command command) override;
    // Channel numbers of the whole rows selected in the CH column; the current row's when none is.
    QList<int> selectedChannels() const;
    // Selects the rows of these channels as whole rows, with no cell editor open.
    void selectChannels(const QList<int> &channels);

    // Commits the in-place editor that is showing (the write command asks for this).
    void storePendingInput() override;

    QString cellText(int row, int col) const;
    // Selects in a drop-down over the open cell the item of the value stored there.
    void selectStoredItem(QComboBox *combo);
    int currentRow() const;
    int currentCol() const;
    // Moves the grid's current cell, running the cell-change rules.
    void setCurrentCell(int row, int col);
    // The row whose in-place editor was last shown; the channel editor follows it.
    int editRow() const { return m_editRow; }
    void setEditRow(int row) { m_editRow = row; }
    // The in-place editor that is showing, or null.
    QWidget *openEditor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void applyLayout();
    // The header as tall as its tallest wrapped caption needs.
    void fitHeader();
    void onCellChanged(int row, int col);
    void commitEditor();
    void onComboActivated(QComboBox *combo);
    QWidget *editorOfColumn(int col) const;
    void placeEditor(QWidget *editor, int row, int col);
    void hideEditors();
    void updateCaption();
    void onEditorEnter();
    void writeRow(int row, const ChannelRecord *record);
    void wholeRowsSelected();
    void copyRows();
    void pasteRows();
    void deleteRows(const QList<int> &channels);

    Shell &m_shell;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_text = nullptr; // RX and TX frequency
    QComboBox *m_tone = nullptr; // decode and encode tone
    QComboBox *m_power = nullptr;
    QComboBox *m_scanAdd = nullptr;
    QComboBox *m_spacing = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_closeButton = nullptr;

    int m_currentChannel = 0;
    int m_editRow = 1;
    int m_editCol = 1;
    int m_prevEditRow = 0;
    int m_prevEditCol = 0;
    bool m_skip = false;
    bool m_rxFirst = false;
    bool m_activatePending = true;
    bool m_editorOpen = false;
    bool m_selectingRows = false;
};

} // namespace veltramo::ui
