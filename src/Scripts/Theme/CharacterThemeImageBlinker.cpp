/*
 * Points the shared image blinker at the frames folder of this object's character each time it is
 * enabled.
 */
#include "Scripts/Theme/CharacterThemeImageBlinker.h"

#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Core/ZorvEnum.h"

std::string CharacterThemeImageBlinker::FolderOf(CharacterTheme theme) {
    // Without this test None or Random would yield a path built from its name.
    if (!Extensions::IsSpecific(theme)) return {};
    return "GameCharacters/" + Zorv::ZorvEnum::ToText(theme) + "/Images/Normal/";
}

void CharacterThemeImageBlinker::OnEnable() {
    // Set first, so the base class enables with the folder of the current theme.
    SetFolder(FolderOf(me));
    ResourceImageBlinker::OnEnable();
}
