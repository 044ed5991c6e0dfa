#pragma once

#include "shell/ProgramState.h"

class QWidget;

namespace veltramo::ui {

// SetOkCancelCaptions: "&OK"/"&Cancel" on the window's buttons named CommandOK/CommandCancel.
void SetOkCancelCaptions(QWidget *window, const ProgramState &state);
// SetCloseHelpCaptions: "&Close"/"&Help" on the buttons named CommandClose and CommandHelp.
void SetCloseHelpCaptions(QWidget *window, const ProgramState &state);

} // namespace veltramo::ui
