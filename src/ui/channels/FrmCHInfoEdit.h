#pragma once

#include "ui/shell/Shell.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltramo::ui {

// Every setting of one channel at once. Each change is stored at once through the channel rules,
// which redraw the channel list's row as well.
class FrmCHInfoEdit : public QWidget, public PendingInput {
    Q_OBJECT
public:
    static constexpr char formName[] = "FrmCHInfoEdit"; // objectName, as tests and help know it
    static constexpr int kCombos = 9;
    static constexpr int kChecks = 3;

    FrmCHInfoEdit(Shell &shell, QWidget *parent = nullptr);

    // Loads the controls from the selected channel; `follow` first selects the channel list's row.
    void SetGridEditData(bool follow);
    void ReShowByLanguage();
    // Stores a frequency typed but not yet committed.
    void storePendingInput() override;
    int channelNumber() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void onComboActivated(int index);
    void onCheckClicked(int index, bool checked);
    void commitText(QLineEdit *box);
    void store(int field, const QString &value);
    // Fills a list whose items carry `values` and selects the item of `chosen`; a value the list
    // does not hold is shown as `shown` (an item without a value: choosing it stores nothing).
    void fillCombo(QComboBox *combo, const QStringList &items, const QVariantList &values, const QVariant &chosen,
                   const QString &shown);
    void rebuildDependentLists();

    Shell &m_shell;
    QComboBox *m_channel = nullptr;
    QLineEdit *m_rx = nullptr;
    QLineEdit *m_tx = nullptr;
    std::array<QComboBox *, kCombos> m_combo{};
    std::array<QLabel *, kCombos> m_comboLabel{};
    std::array<QCheckBox *, kChecks> m_check{};
    QLabel *m_channelLabel = nullptr;
    QLabel *m_rxLabel = nullptr;
    QLabel *m_txLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QString m_loadedRx;
    QString m_loadedTx;
    bool m_committing = false;
};

} // namespace veltramo::ui
