#pragma once
// The level-up offer's button: a tap offers the level-up product that suits the player (play waits while the
// offer stands); once bought, every queued bubble becomes a booster bubble and the shot counter never runs below
// the floor set at the tap, until the level ends.
#include <vector>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class ZorvDialogUI;

class LevelUpButton : public Zorv::ZorvButtonInteractable {
public:
    /// Seconds of game time after the offer closed until touches come back.
    static constexpr float TOUCH_BACK_DELAY = 1.0f;

    /// The booster bubbles of a level-up (bomb and magic; fireball and vine once unlocked); built on first use.
    std::vector<int> ValidBoosters;

    void OnClick() override;
    /// Touches come back 1 s of game time from now.
    void ActivateScreen();

    /// The offer's dialog while it stands (tests).
    engine::Ref<ZorvDialogUI> offer;

protected:
    void Update() override;

private:
    const std::vector<int>& Boosters();
    bool waitingForOffer_ = false;
};
