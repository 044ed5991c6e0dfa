#pragma once

#include "ui/features/FeatureWindow.h"

#include <array>

namespace veltramo::ui {

// Broadcast receiver presets: Text1_0..Text1_19, Combo1 mode, Check1 receiver on; Label1
// (preset frequency), Label2 (mode), Label3 (channel) and Label4_0..Label4_19 (preset numbers).
// Its texts come from the language file's "Radio" section.
class FrmRadio : public FeatureWindow, public PendingInput {
public:
    static constexpr char formName[] = "FrmRadio"; // objectName, as tests and help know it
    void showDocument() override { ShowRadio(); }
    FrmRadio(Shell &shell, QWidget *parent);
    void SaveRadio(int index);
    void ShowRadio();
    void storePendingInput() override;

protected:
    void setCaptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString radioText(int key) const;
    std::array<QLineEdit *, 20> m_boxes{};
    std::array<QLabel *, 20> m_numbers{};
    QLabel *m_presetLabel = nullptr;
    QLabel *m_modeLabel = nullptr;
    QLabel *m_channelLabel = nullptr;
    QComboBox *m_mode = nullptr;
    QCheckBox *m_enable = nullptr;
};

} // namespace veltramo::ui
