#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/channels/FrmScanInfo.h"
#include "shell/ShellTexts.h"
#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerChannelWindows(WindowRegistry &registry)
{
    registry.add(windowEntry<frmCommChInfo>(&shelltxt::ChannelInformation));
    registry.add(windowEntry<FrmCHInfoEdit>());
    registry.add(windowEntry<FrmScanInfo>(&shelltxt::ScanInformation));
    // A modal dialog: the main window runs it and shows the channel list afterwards.
    registry.add(windowEntry<FrmCHBatch>(&shelltxt::BatchChannelEdit));
}

} // namespace veltramo::ui
