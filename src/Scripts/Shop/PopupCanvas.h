#pragma once
// The router every screen opens the shops and panels through: the gem shop, the life shop, the settings panel and
// the friends leaderboard. Placed in the first scene and kept across scenes; every scene load shuts its panels
// without their tween, so none is left open over a new scene.
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class PlaneTweener;
namespace engine {
class Transform;
}

class PopupCanvas : public Zorv::ZorvSingletonSafe<PopupCanvas> {
public:
    enum class PopupType { DIAMOND_SHOP = 0, LIFE_SHOP = 1, SETTING = 2, DRAVIK_LEADERBOARD = 3, HOW_TO_PLAY = 4 };
    /// Screens that open over a scene's own canvas rather than this kept one, and so only in some scenes.
    enum class SceneScreen { FREE_REWARDS, VIP };

    engine::Ref<PlaneTweener> settingPlane;
    engine::Ref<PlaneTweener> lifeShop;
    /// Its parent carries the leaderboard's canvas.
    engine::Ref<PlaneTweener> dravikLeaderboardPlane;
    /// Where VIP popups go while the game scene is open.
    engine::Ref<engine::Transform> vipPopupParent;

    static void Show(PopupType popup);
    /// Whether `screen` can open in the scene now shown: the free-rewards screen where the scene built it (the map),
    /// the VIP popups over the map and in a level. What opens such a screen from a panel every scene keeps asks
    /// first, so that it is never a button to nothing.
    static bool CanOpenInThisScene(SceneScreen screen);
    void ShowPopup(PopupType popup);
    /// Deactivates the settings, life-shop and leaderboard panels at once.
    void DisableAll();
    /// Closes the same panels with their tween.
    void HideAll();
    /// Activates a panel's object (its tweener sits on the panel's root) and slides it in.
    static void Open(PlaneTweener* plane, std::function<void()> onShown = {});

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLeaderboard();
};
