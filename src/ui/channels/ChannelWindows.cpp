#include "ui/channels/FrmCHBatch.h"
#include "ui/channels/FrmCHInfoEdit.h"
#include "ui/channels/FrmCommChInfo.h"
#include "ui/channels/FrmScanInfo.h"
#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerChannelWindows(WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmCommChInfo"), [](Shell &s, QWidget *p) { return new frmCommChInfo(s, p); });
    registry.add(QStringLiteral("FrmCHInfoEdit"), [](Shell &s, QWidget *p) { return new FrmCHInfoEdit(s, p); });
    registry.add(QStringLiteral("FrmScanInfo"), [](Shell &s, QWidget *p) { return new FrmScanInfo(s, p); });
    // A modal dialog: the main window runs it with exec() and shows the channel list afterwards.
    registry.add(QStringLiteral("FrmCHBatch"), [](Shell &s, QWidget *p) { return new FrmCHBatch(s, p); });
}

} // namespace veltramo::ui
