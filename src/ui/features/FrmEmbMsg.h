#pragma once

#include "ui/features/FeatureWindow.h"

#include <array>

namespace veltramo::ui {

// Embedded message: Text1_0 and Text1_1, one per 32-character message.
class FrmEmbMsg : public FeatureWindow, public PendingInput {
public:
    static constexpr char formName[] = "FrmEmbMsg"; // objectName, as tests and help know it
    void showDocument() override;
    FrmEmbMsg(Shell &shell, QWidget *parent);
    void storePendingInput() override;

protected:
    void setCaptions() override;

private:
    void store(int line);
    std::array<QLineEdit *, 2> m_boxes{};
};

} // namespace veltramo::ui
