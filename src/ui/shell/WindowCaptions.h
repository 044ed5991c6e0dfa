#pragma once

#include "shell/ProgramState.h"

class QWidget;

namespace veltramo::ui {

// SetOkCancelCaptions: "&OK"/"&Cancel" on the window's buttons named CommandOK/CommandCancel, and
// the variant for windows whose buttons are named Command1/Command2.
void SetOkCancelCaptions(QWidget *window, const ProgramState &state);
void SetOkCancelCaptions2(QWidget *window, const ProgramState &state);
// SetCloseHelpCaptions: "&Close"/"&Help" on the buttons named CommandClose and CommandHelp.
void SetCloseHelpCaptions(QWidget *window, const ProgramState &state);

} // namespace veltramo::ui
