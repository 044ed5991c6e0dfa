#pragma once

#include "ui/features/FeatureWindow.h"

#include <QHash>

class QGroupBox;

namespace veltramo::ui {

// Optional features. Control names: Combo1_0..Combo1_14 (the main lists: TOT, TOT warning,
// squelch, mic sensitivity, voice prompt, work mode, step, simulation key, SQ0, SQ1, crystal,
// TOT re-key, TOT reset, tail select, TBST), Check1_0..Check1_3 (battery save, beep, scrambler
// activation and backup), Combo2 PTT ID type, Combo3 PTT ID, Text1_0/Text1_1 begin/end of TX,
// Combo4 VOX level, Combo5 VOX delay, Combo6 call response (full list, hidden), Combo7 call
// response (shown), Check2 clone mode, Check3 squelch tail elimination, Check4 Radio (Call),
// Check5 band extension, Check6 power select, Check7_0..Check7_3 VOX function, cancel operation,
// VOX proceed tone, VOX inhibit on receive. Each label is "Label_" + its control's name.
class FrmOptFeatures : public FeatureWindow, public PendingInput {
public:
    static constexpr char formName[] = "FrmOptFeatures"; // objectName, as tests and help know it
    void showDocument() override { showBlock(); }
    FrmOptFeatures(Shell &shell, QWidget *parent);

    // Stores the field of one identifier from its control.
    void SaveOptFeat(int identifier);
    void EnableVOX(int rShow);
    void storePendingInput() override;

protected:
    void setCaptions() override;

private:
    struct Control {
        QWidget *widget = nullptr;
        QLabel *label = nullptr;
        const LangText *caption = nullptr;
    };
    void buildControls();
    void showBlock();
    void showCallResponse();
    void enablePttIdBoxes(int mode);
    void callResponseChosen(int shownPosition);

    QComboBox *combo(int identifier) const;
    QHash<int, Control> m_controls; // by field identifier
    QVector<int> m_offered;         // full call-response positions in the shown list
    QGroupBox *m_voxGroup = nullptr;
    QGroupBox *m_modeGroup = nullptr;
    QGroupBox *m_pttGroup = nullptr;
    QComboBox *m_callShown = nullptr;
    QLabel *m_callShownLabel = nullptr;
};

} // namespace veltramo::ui
