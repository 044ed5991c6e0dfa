#pragma once

#include "ui/features/FeatureWindow.h"

#include <array>

namespace veltramo::ui {

// Key setting: Combo1_0..Combo1_2 for the keys P1..P3 (labels Label1_0..Label1_2). The fourth key
// field (PF2_1s) has no control and is never written here.
class FrmKeyAssignm : public FeatureWindow {
public:
    static constexpr char formName[] = "FrmKeyAssignm"; // objectName, as tests and help know it
    void showDocument() override { SetShowData(); }
    FrmKeyAssignm(Shell &shell, QWidget *parent);
    void SetShowData();

protected:
    void setCaptions() override;

private:
    void store(int key);
    std::array<QComboBox *, 3> m_lists{};
    std::array<QLabel *, 3> m_labels{};
};

} // namespace veltramo::ui
