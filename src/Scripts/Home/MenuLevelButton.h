#pragma once
// The button that takes the player back to the home screen from other scenes.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class MenuLevelButton : public Zorv::ZorvButtonInteractable {
public:
    static constexpr int HOME_SCENE = 3;

    void OnClick() override;
};
