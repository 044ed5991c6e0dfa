/*
 * Registers the feature windows with the window registry, one windowEntry per form class. Five get
 * the address of a shell text for their caption, and FrmRadio gets none.
 */
#include "ui/features/FrmDTMF.h"
#include "ui/features/FrmEmbMsg.h"
#include "ui/features/FrmFleetSync.h"
#include "ui/features/FrmKeyAssignm.h"
#include "ui/features/FrmOptFeatures.h"
#include "ui/features/FrmRadio.h"
#include "shell/ShellTexts.h"
#include "ui/shell/WindowRegistry.h"

namespace veltramo::ui {

void registerFeatureWindows(WindowRegistry &registry)
{
    registry.add(windowEntry<FrmOptFeatures>(&shelltxt::FunctionSetup));
    registry.add(windowEntry<FrmKeyAssignm>(&shelltxt::KeySetting));
    registry.add(windowEntry<FrmDTMF>(&shelltxt::Dtmf));
    registry.add(windowEntry<FrmFleetSync>(&shelltxt::FleetSync));
    registry.add(windowEntry<FrmEmbMsg>(&shelltxt::EmbeddedMessage));
    registry.add(windowEntry<FrmRadio>()); // captioned from the language file
}

} // namespace veltramo::ui
