#pragma once
// The button that opens the platform's achievements screen, or signs in to the game service first when the player is
// not signed in. Hidden on the Amazon store flavour, which has no such service.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"

class AchievementsButton : public Zorv::ZorvButtonBase {
public:
    void OnClick() override;

protected:
    void OnEnable() override;
};
