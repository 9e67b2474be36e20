#pragma once
// The home screen's controller: the Play button, the sign-in area and the sign-in panel button. Play leaves for the
// level map, or, for a brand-new player still at level 1, straight into level 1, behind the loading overlay; nothing
// on the screen can be pressed while the next scene loads.
//
// The sign-in area follows the login events: it shows when the player is signed in to both the social network and
// the game service, or always (`alwaysActive`, as the game has it).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class HomeCanvas : public engine::Component {
public:
    /// A first session younger than this many seconds counts as a fresh install for Play.
    static constexpr float FRESH_INSTALL_SECONDS = 300.0f;
    static constexpr int MAP_SCENE = 4;
    static constexpr int GAME_SCENE = 5;

    /// What Play hands to the level map, which owns these flags; unset while the map is not in the game.
    struct MapLinks {
        /// BranchPairSetup.ResetAllValue: the map sections' hand-over flags back to their defaults.
        std::function<void()> resetAllValue;
        /// LevelSelectController.LastVisit = level.
        std::function<void(int level)> setLastVisit;
    };
    static inline MapLinks mapLinks;

    /// The sign-in area (shown or hidden; no input after Play).
    engine::Ref<engine::CanvasGroup> loginMenu;
    /// The play area (no input after Play).
    engine::Ref<engine::CanvasGroup> playMenu;
    /// Keeps the sign-in area visible whatever the login state.
    const bool alwaysActive = true;

    /// Shows or hides the sign-in area; nothing on a home screen that is gone.
    void Check();
    /// The social network's profile request has ended.
    void CheckFb(bool result);
    void Play();
    void FbLogin();
    void ShowFbConnectInfo();

    /// Whether Play goes straight into level 1.
    static bool GoesStraightToLevelOne();

protected:
    void Start() override;
    void OnDestroy() override;
};
