/*
 * Looks up the channel windows that are open, by object name through the shell, and passes each
 * channel notice on to them.
 */
#include "ui/channels/ChannelViewsHub.h"

#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/channels/FrmScanInfo.h"

namespace veltramo::ui {

namespace {
template <typename W>
W *openWindow(Shell &shell, const char *name)
{
    // Null when no window of that name is open, or when it is not of type W.
    return qobject_cast<W *>(shell.findChildWindow(QLatin1String(name)));
}
} // namespace

void ChannelViewsHub::channelRowChanged(int row)
{
    if (auto *list = openWindow<frmCommChInfo>(m_shell, "frmCommChInfo"))
        list->reShowGrid(row);
    if (auto *editor = openWindow<FrmCHInfoEdit>(m_shell, "FrmCHInfoEdit"))
        editor->SetGridEditData(false);
}

bool ChannelViewsHub::reshowScanInfo()
{
    auto *scan = openWindow<FrmScanInfo>(m_shell, "FrmScanInfo");
    if (scan)
        scan->ReshowByCh();
    // Tells the caller whether a scan window was open to be refreshed.
    return scan != nullptr;
}

void ChannelViewsHub::channelsReloaded()
{
    if (auto *list = openWindow<frmCommChInfo>(m_shell, "frmCommChInfo"))
        list->SetGridData();
    if (auto *editor = openWindow<FrmCHInfoEdit>(m_shell, "FrmCHInfoEdit"))
        editor->SetGridEditData(false);
}

} // namespace veltramo::ui
