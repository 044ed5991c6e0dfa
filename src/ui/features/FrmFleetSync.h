#pragma once

#include "ui/features/FeatureWindow.h"

#include <array>

class QTabWidget;
class QTableWidget;

namespace veltramo::ui {

// FleetSync. Control names: SSTab1 (tabs FleetSync, Fleet List); Combo1_0 own fleet, Combo1_1
// own ID, Combo1_2 baud rate, Combo1_3 modulation delay, Combo1_4 message mode timer, Check1
// PTT ID side tone; MSFlexGrid1 (rows 1..8 as table rows 0..7, columns No., Fleet, ID) with the
// cell editor Text1. Labels are "Label_" + the control's name.
class FrmFleetSync : public FeatureWindow, public PendingInput {
public:
    static constexpr char formName[] = "FrmFleetSync"; // objectName, as tests and help know it
    void showDocument() override { showData(); }
    FrmFleetSync(Shell &shell, QWidget *parent);
    void storePendingInput() override;

protected:
    void setCaptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showOwn();
    void showData();
    void storeOwn(int list);
    void openCell(int row, int column);
    void commitCell();
    QChar editorKey(QChar c) const;

    QTabWidget *m_tabs = nullptr;
    std::array<QComboBox *, 5> m_lists{};
    std::array<QLabel *, 5> m_labels{};
    QCheckBox *m_sideTone = nullptr;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_editor = nullptr;
    int m_editRow = -1, m_editColumn = -1;
};

} // namespace veltramo::ui
