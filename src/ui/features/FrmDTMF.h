#pragma once

#include "features/ItemLists.h"

#include "ui/features/FeatureWindow.h"

#include <QHash>

class QGroupBox;
class QTabWidget;
class QTableWidget;

namespace veltramo::ui {

// DTMF. Control names: SSTab1 (tabs Encode, Decode (switched off), Autodial Memory);
// Encode: Combo1_0 DTMF speed, Combo1_1 first digit time, Combo1_2 first digit delay,
// Combo1_3 "* and #" tone, Combo1_4 D code assignment, Combo1_5 PTT ID (hidden), Check1 side
// tone, Text1_0 begin of TX code, Text1_1 end of TX code, Text1_2 call code; Decode: Text2 ID
// code, Combo2_0 group code, Combo2_1 auto reset timer, Combo2_2 call alert, Combo2_3 transpond,
// Check2 clear to transpond, Frame1 "Stun" with Text3 stun code and Combo2_4 stun type;
// Autodial: MSFlexGrid1 with the cell editor Text4. Labels are "Label_" + the control's name.
class FrmDTMF : public FeatureWindow, public PendingInput {
public:
    static constexpr char formName[] = "FrmDTMF"; // objectName, as tests and help know it
    void showDocument() override { showData(); }
    FrmDTMF(Shell &shell, QWidget *parent);
    void storePendingInput() override;

protected:
    void setCaptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Field = dtmflist::List;
    using enum dtmflist::List;
    void build();
    void fillLists();
    void showData();
    void storeList(Field field);
    void storeIdCode(const QString &text);
    void storeStunCode();
    void openCell(int row, int column);
    void commitCell();

    QTabWidget *m_tabs = nullptr;
    QHash<int, QComboBox *> m_lists;
    QHash<QWidget *, QLabel *> m_labels;
    QHash<QWidget *, const LangText *> m_captions;
    QCheckBox *m_sideTone = nullptr;
    QCheckBox *m_clearTranspond = nullptr;
    QLineEdit *m_bot = nullptr;
    QLineEdit *m_eot = nullptr;
    QLineEdit *m_call = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_stun = nullptr;
    QGroupBox *m_stunGroup = nullptr;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_editor = nullptr;
    int m_editRow = -1; // grid row under the editor; -1 when no edit is open
};

} // namespace veltramo::ui
