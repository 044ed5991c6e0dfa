#pragma once

#include "ui/shell/Shell.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace veltramo::ui {

// The scan settings: one drop-down per field of the scan record, each stored as it is chosen.
class FrmScanInfo : public QWidget {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmScanInfo"; // objectName, as tests and help know it
    enum Field { Priority, PriorityChannel, LookBackA, LookBackB, Revert, DropoutDelay, TxDwell, kFields };

    FrmScanInfo(Shell &shell, QWidget *parent = nullptr);

    void ReShowByLanguage();

private:
    void rebuildPriorityChannels();
    void channelsChanged();
    void showRecord();
    void rebuildRevert();
    void applyEnabledStates();
    void onActivated(int field);

    Shell &m_shell;
    std::array<QComboBox *, kFields> m_combo{};
    std::array<QLabel *, kFields> m_label{};
    QPushButton *m_closeButton = nullptr;
};

} // namespace veltramo::ui
