#pragma once
// One in-level booster's button in the game scene's booster drawer: the booster's picture (the lock picture while
// it is locked, and in every bonus level), the count held in a badge, and a dimmed look while using it now
// would do nothing. A tap goes to the drawer (LevelBoostBar), which decides; a locked button says once that the
// player must play on to unlock it.
#include <string>

#include "Scripts/BoostType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelBoostBar;

class LevelBoostButton : public engine::Component {
public:
    /// Seconds of the lock notice.
    static constexpr float LOCK_TOAST_SECONDS = 1.5f;

    BoostType myBoost = BoostType::None;
    // Scene references.
    engine::Ref<engine::Image> myImg;
    engine::Ref<engine::GameObject> counterObj;
    engine::Ref<engine::Text> counterText;
    /// The lock notice (optional: the locked picture already shows a padlock).
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<LevelBoostBar> bar;

    /// Unlocked by the player's progress, and no bonus level running.
    bool IsUnlocked() const;
    /// Redraws from the stock and the unlocks (on enabling and on every stock change); the usable look follows the
    /// level each frame from what this read.
    void RefreshMe();
    /// The button's tap.
    void OnClick();

    bool toastShown = false;
    /// What the button shows (tests).
    bool ShowsLock() const { return showsLock_; }
    bool LooksUsable() const { return usable_; }
    std::string ShownCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool usable_ = false;
    bool showsLock_ = false;
    // The stock as RefreshMe read it (showsLock_ holds the unlock): reading stored progress every frame is too dear.
    int count_ = 0;
};
