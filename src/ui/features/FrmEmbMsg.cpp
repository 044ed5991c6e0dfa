/*
 * Edits the two embedded message lines of the working image, one text box each. A line is written
 * when its box finishes editing, and on close storePendingInput writes any box still modified.
 * showDocument reads both lines back up to their NUL.
 */
#include "ui/features/FrmEmbMsg.h"

#include "features/Message.h"
#include "features/EmbMsgTexts.h"
#include "ui/shell/TextGuard.h"
#include "ui/shell/WindowCaptions.h"

#include <QLineEdit>

namespace veltramo::ui {

FrmEmbMsg::FrmEmbMsg(Shell &shell, QWidget *parent) : FeatureWindow(shell, parent, QLatin1String(formName), 3700)
{
    for (int i = 0; i < 2; ++i) {
        m_boxes[i] = addTextBox(this, QStringLiteral("Text1_%1").arg(i), 240, 240 + i * 480, 4800);
        // kMessageLength caps what can be typed into each line.
        m_boxes[i]->setMaxLength(kMessageLength);
        // Every character below 128 passes; the guard drops the rest and the clipboard keys.
        installKeyFilter(m_boxes[i], {[](QChar c) { return c; }, {}, false});
        // i is captured by value, so each box stores its own line.
        connect(m_boxes[i], &QLineEdit::editingFinished, this, [this, i] { store(i); });
    }
    addCloseHelp(1200, 1320);
    fixSizeTwips(this, 5300, 2000);
    setCaptions();
    showDocument();
}

void FrmEmbMsg::showDocument()
{
    const MessageBlock &m = state().working.message;
    m_boxes[0]->setText(TextBeforeNul(m.line1));
    m_boxes[1]->setText(TextBeforeNul(m.line2));
}

void FrmEmbMsg::setCaptions()
{
    setWindowTitle(text(msgtxt::Title));
    SetCloseHelpCaptions(this, state());
}

void FrmEmbMsg::store(int line)
{
    MessageBlock &m = state().working.message;
    // Shorter than 32: the text, a NUL and blanks; otherwise its first 32 characters.
    (line == 0 ? m.line1 : m.line2).write(m_boxes[line]->text());
    // Clearing the flag keeps a close from writing the same text a second time.
    m_boxes[line]->setModified(false);
}

void FrmEmbMsg::storePendingInput()
{
    // Only boxes whose text changed since the last store are written.
    for (int i = 0; i < 2; ++i)
        if (m_boxes[i]->isModified())
            store(i);
}

} // namespace veltramo::ui
