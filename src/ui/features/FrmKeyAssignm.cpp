/*
 * Lets the user choose a function for each of the keys P1 to P3, one list per key. The chosen list
 * index goes straight into the working image's key table. The constructor builds and captions the
 * lists and then loads them with SetShowData, and each later change comes back through store.
 */
#include "ui/features/FrmKeyAssignm.h"

#include "features/OptionRules.h"
#include "features/KeyAssignmTexts.h"
#include "ui/shell/WindowCaptions.h"

#include <QComboBox>
#include <QLabel>

namespace veltramo::ui {

FrmKeyAssignm::FrmKeyAssignm(Shell &shell, QWidget *parent)
    : FeatureWindow(shell, parent, QLatin1String(formName), 3400)
{
    for (int k = 0; k < 3; ++k) {
        m_lists[k] = addCombo(this, QStringLiteral("Combo1_%1").arg(k), 1000, 300 + k * 480, 3600);
        m_labels[k] = addLabel(this, QStringLiteral("Label1_%1").arg(k));
        m_labels[k]->setText(QStringLiteral("P%1").arg(k + 1)); // the same in both languages
        placeLabel(m_labels[k], m_lists[k], 100);
        // k is captured by value, so each list writes only its own key slot.
        connect(m_lists[k], &QComboBox::currentIndexChanged, this, [this, k] { store(k); });
    }
    addCloseHelp(1200, 1900);
    fixSizeTwips(this, 4900, 2600);
    setCaptions();
    SetShowData();
}

void FrmKeyAssignm::setCaptions()
{
    setWindowTitle(text(keytxt::Title));
    for (QComboBox *list : m_lists)
        setComboItems(list, keytxt::Functions(state().languageIndex));
    SetCloseHelpCaptions(this, state());
}

void FrmKeyAssignm::SetShowData()
{
    for (int k = 0; k < 3; ++k) {
        // Without the blocker, loading would call store at once and write the shown index back
        // into the field.
        const QSignalBlocker block(m_lists[k]);
        m_lists[k]->setCurrentIndex(KeyFunctionPosition(state().working.keys.key[k]));
    }
}

void FrmKeyAssignm::store(int key)
{
    // An index of -1 means no item is selected; the field then keeps its value.
    if (m_lists[key]->currentIndex() >= 0)
        state().working.keys.key[key] = qint16(m_lists[key]->currentIndex());
}

} // namespace veltramo::ui
