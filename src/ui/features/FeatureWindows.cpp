#include "ui/features/FrmDTMF.h"
#include "ui/features/FrmEmbMsg.h"
#include "ui/features/FrmFleetSync.h"
#include "ui/features/FrmKeyAssignm.h"
#include "ui/features/FrmOptFeatures.h"
#include "ui/features/FrmRadio.h"
#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

namespace {
template <class W>
WindowRegistry::Factory factory()
{
    return [](Shell &shell, QWidget *parent) -> QWidget * { return new W(shell, parent); };
}
} // namespace

void registerFeatureWindows(WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmOptFeatures"), factory<FrmOptFeatures>());
    registry.add(QStringLiteral("FrmKeyAssignm"), factory<FrmKeyAssignm>());
    registry.add(QStringLiteral("FrmDTMF"), factory<FrmDTMF>());
    registry.add(QStringLiteral("FrmFleetSync"), factory<FrmFleetSync>());
    registry.add(QStringLiteral("FrmEmbMsg"), factory<FrmEmbMsg>());
    registry.add(QStringLiteral("FrmRadio"), factory<FrmRadio>());
}

} // namespace veltramo::ui
