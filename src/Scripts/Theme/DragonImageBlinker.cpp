/*
 * Points the shared image blinker at the idle frames folder of this object's dragon each time it
 * is enabled.
 */
#include "Scripts/Theme/DragonImageBlinker.h"

#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Core/ZorvEnum.h"

std::string DragonImageBlinker::FolderOf(DragonTheme theme) {
    // None and Random have no folder, so no path is built from their names.
    if (!Extensions::IsSpecific(theme)) return {};
    return "Dragons/" + Zorv::ZorvEnum::ToText(theme) + "/Images/Idle/";
}

void DragonImageBlinker::OnEnable() {
    // Set first, so the base class enables with the current dragon's folder.
    SetFolder(FolderOf(me));
    ResourceImageBlinker::OnEnable();
}
