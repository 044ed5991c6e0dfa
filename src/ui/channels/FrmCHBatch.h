#pragma once

#include "channels/Batch.h"
#include "ui/shell/Shell.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace veltramo::ui {

// Sets chosen channel settings over a range of channels in one step. The functions it offers are
// the user's choice, remembered in "BatchFun.ini"; the work itself is the core batch operation.
class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmCHBatch"; // objectName, as tests and help know it
    FrmCHBatch(Shell &shell, QWidget *parent = nullptr);

    void InitShowList();
    void ChangShowByLanguage();
    void ShowBatchFun();
    void SetShowData();
    // Runs the batch operation with the window's values and shows the normalised boxes.
    void apply();
    // The boxes' texts as a request holds them (defaults, or what Apply normalised).
    void showTexts(const BatchRequest &q);
    bool functionPanelShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tone {
        QComboBox *combo = nullptr;
        QLineEdit *step = nullptr;
        QCheckBox *tick = nullptr;
        QRadioButton *ascending = nullptr;
        QRadioButton *descending = nullptr;
        QRadioButton *fixed = nullptr;
        QLabel *comboLabel = nullptr;
        QLabel *stepLabel = nullptr;
    };

    void build();
    QWidget *buildValuesPanel();
    QWidget *buildFunctionPanel();
    void setFunction(int index, bool on);
    void relayout();
    void normalizeBox(QLineEdit *box);
    void updateRangeEnabled();
    BatchRequest request() const;
    QString text(int number) const;

    Shell &m_shell;
    // Channel selection.
    QRadioButton *m_all = nullptr;
    QRadioButton *m_range = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QCheckBox *m_deleteOutside = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QGroupBox *m_channelFrame = nullptr;
    // Values panel: one frame per function.
    std::array<QWidget *, kBatchFlags> m_frame{};
    std::array<QGroupBox *, 4> m_freqFrame{}; // functions 0..3 carry a titled frame
    std::array<QLabel *, kBatchFlags> m_comboLabel{};
    std::array<QComboBox *, kBatchFlags> m_combo{}; // functions 4..12
    std::array<QCheckBox *, kBatchFlags> m_check{}; // functions 13..19
    QLineEdit *m_rxStart = nullptr;
    QLineEdit *m_rxStep = nullptr;
    QRadioButton *m_rxUp = nullptr;
    QRadioButton *m_rxDown = nullptr;
    QLabel *m_rxStartLabel = nullptr;
    QLabel *m_rxStepLabel = nullptr;
    QRadioButton *m_txSame = nullptr;
    QRadioButton *m_txOffset = nullptr;
    QRadioButton *m_txOwn = nullptr;
    QLineEdit *m_txOffsetBox = nullptr;
    QRadioButton *m_offsetPlus = nullptr;
    QRadioButton *m_offsetMinus = nullptr;
    QLineEdit *m_txStart = nullptr;
    QLineEdit *m_txStep = nullptr;
    QRadioButton *m_txUp = nullptr;
    QRadioButton *m_txDown = nullptr;
    QLabel *m_txStartLabel = nullptr;
    QLabel *m_txStepLabel = nullptr;
    std::array<Tone, 2> m_tone{}; // decode, encode
    // Function-selection panel.
    std::array<QCheckBox *, kBatchFlags> m_select{};
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_selectNone = nullptr;
    QGroupBox *m_valuesFrame = nullptr;
    QGroupBox *m_functionsFrame = nullptr;
    QStackedWidget *m_panels = nullptr;
    // Buttons.
    QPushButton *m_functionButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_helpButton = nullptr;
};

} // namespace veltramo::ui
