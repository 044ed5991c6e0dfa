#include "ui/link/FrmEMG.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgLog.h"
#include "ui/link/RadioCommands.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/testdata/FrmTestData.h"

namespace veltramo::ui {

void registerLinkWindows(WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmPassWord"), [](Shell &s, QWidget *p) { return new FrmPassWord(s, p); });
    registry.add(QStringLiteral("FrmProgLog"), [](Shell &s, QWidget *p) { return new FrmProgLog(s, p); });
    registry.add(QStringLiteral("FrmEMG"), [](Shell &s, QWidget *p) { return new FrmEMG(s, p); });
    registry.add(QStringLiteral("FrmTestData"), [](Shell &s, QWidget *p) { return new FrmTestData(s, p); });
    registry.setProgramCommands(
        [](Shell &s, QWidget *mainWindow) { return std::make_unique<RadioCommands>(s, mainWindow); });
}

} // namespace veltramo::ui
