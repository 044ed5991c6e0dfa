/*
 * Puts the standard button captions, in the state's current language, on a window's buttons, which
 * are found by object name.
 */
#include "ui/shell/WindowCaptions.h"

#include "shell/Texts.h"

#include <QAbstractButton>
#include <QWidget>

namespace veltramo::ui {

namespace {
void caption(QWidget *window, const char *name, const QString &text)
{
    // findChild searches all descendants; a window without that button is left unchanged.
    if (auto *b = window->findChild<QAbstractButton *>(QLatin1String(name)))
        b->setText(text);
}
} // namespace

void SetOkCancelCaptions(QWidget *window, const ProgramState &state)
{
    caption(window, "CommandOK", state.text(txt::OkButton));
    caption(window, "CommandCancel", state.text(txt::CancelButton));
}

void SetCloseHelpCaptions(QWidget *window, const ProgramState &state)
{
    caption(window, "CommandClose", state.text(txt::CloseButton));
    caption(window, "CommandHelp", state.text(txt::HelpButton));
}

} // namespace veltramo::ui
