#pragma once

#include "ui/shell/Dialogs.h"
#include "ui/shell/MainWindow.h"

#include <memory>

// A scripted run for end-to-end tests of the whole program, switched on by VELTRAMO_TEST_HOOK
// (";"-separated): "answer" answers every question Yes/OK and writes notices to stderr instead of
// showing boxes; "edit=ROW,COL,TEXT" stores a grid cell once the main window is up; "report=N,..." then
// prints the caption, the modified state and the RX text of those channels on stdout.
namespace veltramo::app {

struct TestHook {
    bool answer = false;
    QList<QStringList> edits;
    QList<int> reported;

    static std::unique_ptr<TestHook> fromEnvironment();
    // Dialogs that answer for the person (null when the hook does not answer).
    std::unique_ptr<ui::Dialogs> dialogs() const;
    // Runs the edits and prints the report.
    void run(ui::frmMain &mainWindow) const;
};

} // namespace veltramo::app
