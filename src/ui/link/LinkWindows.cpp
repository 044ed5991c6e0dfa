/*
 * Registers the password, programming-log, FrmEMG and test-data windows with the registry, giving
 * each a shell text except FrmEMG. It also installs a factory that builds a RadioCommands for a
 * shell and its main window.
 */
#include "ui/link/FrmEMG.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgLog.h"
#include "ui/link/RadioCommands.h"
#include "shell/ShellTexts.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/testdata/FrmTestData.h"

namespace veltramo::ui {

void registerLinkWindows(WindowRegistry &registry)
{
    registry.add(windowEntry<FrmPassWord>(&shelltxt::PassWord));
    registry.add(windowEntry<FrmProgLog>(&shelltxt::ProgrammingLog));
    registry.add(windowEntry<FrmEMG>());
    registry.add(windowEntry<FrmTestData>(&shelltxt::TestDataInformation));
    registry.setProgramCommands(
        [](Shell &s, QWidget *mainWindow) { return std::make_unique<RadioCommands>(s, mainWindow); });
}

} // namespace veltramo::ui
