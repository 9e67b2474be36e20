#pragma once
// One booster kind's button: the booster's picture (the shared lock picture while it is locked, and in every bonus
// level), the count held in a badge, and for a pre-level kind the mark that it is picked for the next level (the
// badge then steps aside). A tap goes to the booster dialog, which decides; a locked button says once that the
// player must play on to unlock it. In a level the button looks dimmed while using it would do nothing.
#include <string>
#include <vector>

#include "Scripts/BoostType.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BoostButton : public Zorv::ZorvButtonInteractable {
public:
    /// Seconds of the tap guard and of the lock notice.
    static constexpr float TAP_GUARD = 1.5f;
    static constexpr float LOCK_TOAST_SECONDS = 1.5f;
    static constexpr float DIMMED_ALPHA = 0.55f;

    BoostType myBoost = BoostType::None;
    engine::Ref<engine::GameObject> counterObj;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> LockedText;
    engine::Ref<engine::Image> myImg;
    /// Dims the button in a level while it would do nothing (optional).
    engine::Ref<engine::CanvasGroup> group;
    bool toastShown = false;
    std::vector<engine::Ref<engine::GameObject>> enableOnUnlock, disableOnUnlock;

    /// Unlocked by the player's progress, and no bonus level running.
    bool IsUnlocked() const;
    /// Redraws from the stock, the picks and the unlocks.
    void RefreshMe();
    void OnClick() override;

    /// What the button shows (tests).
    bool ShowsLock() const { return showsLock_; }
    bool LooksUsable() const { return usable_; }
    bool ShowsPicked() const { return selectedObj && selectedObj->activeSelf(); }
    std::string ShownCount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool showsLock_ = false;
    bool usable_ = true;
    int count_ = 0;
};
