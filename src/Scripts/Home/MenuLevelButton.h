#pragma once
// The button that takes the player back to the home screen from other scenes. It also answers the back key while
// it is the newest handler on the stack, so on a screen with no panel open the back key leads home; a panel opened
// over that screen stands above it and takes the key first.
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"

class MenuLevelButton : public Zorv::ZorvEscapeButton {
public:
    static constexpr int HOME_SCENE = 3;

    void OnClick() override;
};
