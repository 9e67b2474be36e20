#pragma once
// A character's still frames shown in turn: each time it is enabled it takes its frames from the folder of its
// theme ("GameCharacters/" + the theme's name + "/Images/Normal/") and cycles them as any resource image blinker does.
#include <string>

#include "Scripts/Theme/CharacterTheme.h"
#include "ZorvLib/Lib/UI/Image/ResourceImageBlinker.h"

class CharacterThemeImageBlinker : public ResourceImageBlinker {
public:
    CharacterTheme me = CharacterTheme::None;

    /// The frames folder of `theme`; empty for a value without frames (None, Random).
    static std::string FolderOf(CharacterTheme theme);

protected:
    void OnEnable() override;
};
