#pragma once
// A dragon's still frames shown in turn: each time it is enabled it takes its frames from the folder of its
// theme ("Dragons/" + the theme's name + "/Images/Idle/") and cycles them as any resource image blinker does.
#include <string>

#include "Scripts/Theme/DragonTheme.h"
#include "ZorvLib/Lib/UI/Image/ResourceImageBlinker.h"

class DragonImageBlinker : public ResourceImageBlinker {
public:
    DragonTheme me = DragonTheme::None;

    /// The frames folder of `theme`; empty for a value without frames (None, Random).
    static std::string FolderOf(DragonTheme theme);

protected:
    void OnEnable() override;
};
