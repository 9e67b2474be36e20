#pragma once
// The level map (scene 4): keeps the map camera between its limits and turns the touch scroller's drags (and a
// mouse wheel's steps) into camera moves, places the player's marker, and after a won level plays the unlock
// sequence (a gate opening, a treasure box opening or one announcement, then the marker's walk to the new level).
// It opens the play dialog of a queued level and runs Play: a life is spent (or the life shop opens) and the game
// scene loads.
//
// The static fields below are the hand-over between the map, the game scene and the home screen. They keep
// their values for as long as the app runs and are never saved. The ones the level controller writes are the
// level controller's MapHandOver fields under their own names (the same variables).
#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine
namespace Zorv {
class ZorvButtonInteractable;
}
class BranchPairSetup;
class MyCamVisibility;
class PlaneTweener;
class TouchScroller;
class TweenMe;

class LevelSelectController : public Zorv::ZorvSingletonScene<LevelSelectController> {
public:
    static constexpr int MAXLEVEL = 20000;
    /// The camera stands this far (world units) above a level's holder.
    static constexpr float CAM_Y_OFFSET = 0.5f;
    /// Camera move (world units) after which the map sections check their visibility again.
    static constexpr float MIN_MOVE_VISIBILITY_CHECK = 1.0f;
    /// Scroller units per world unit.
    static constexpr float SCROLL_UNITS = 100.0f;
    /// Half the camera's height on a 4:3 screen (the map's width fills the screen on every shape).
    static constexpr float MAP_CAMERA_SIZE = 3.6f;

    // ---- the hand-over, in declaration order ---------------------------------------------------------------
    /// Upper and lower camera limits (world y).
    static inline float maxCam = 500.0f;
    static inline float minCam = 0.0f;
    /// The map has been enabled since the last reset; the per-frame work waits for it.
    static inline bool& FinishedSetup = MapHandOver::FinishedSetup;
    /// Level of the play dialog (and the level Play starts) and its saved stars. The game scene's next-level
    /// action queues its dialog through the same variables.
    static inline int& QueuedLevel = MapHandOver::QueuedLevel;
    static inline int& QueuedStar = MapHandOver::QueuedStar;
    /// Open the play dialog for QueuedLevel as soon as the map is free.
    static inline bool& needShowPlayDialog = MapHandOver::needShowPlayDialog;
    /// The level whose button the marker stands on; -1: not yet known.
    static inline int LastVisit = -1;
    /// The level the marker must walk to; -1: nothing to walk to.
    static inline int& NewUnlockedLevel = MapHandOver::NewUnlockedLevel;
    /// The running level uses the level-up purchase.
    static inline bool& UsingLevelUp = MapHandOver::UsingLevelUp;
    /// Start the unlock sequence on the next frame.
    static inline bool& needUpdateMoveSquirrelIcon = MapHandOver::needUpdateMoveSquirrelIcon;
    /// The marker's walk has finished.
    static inline bool FinishedMoveSquirrelIcon = true;
    /// The last level was won: show the all-levels-completed dialog.
    static inline bool& needShowLevelsComplete = MapHandOver::needShowLevelsComplete;
    /// The running witch level is in its second stage.
    static inline bool& IsSecondWitchAttack = MapHandOver::IsSecondWitchAttack;

    /// Screens of other subsystems that hold the play dialog back while they are up (the piggy-bank tutorial,
    /// the endless-treasure screen); each answers true while it is on screen.
    static inline std::vector<std::function<bool()>> playDialogBlockers;
    /// Opens the life shop; the map's own least-form shop when none is installed.
    static inline std::function<void()> openLifeShop;

    // ---- scene references and settings --------------------------------------------------------------------
    /// Hidden template of the life icon that flies when Play spends a life, its parent, where it flies and how
    /// long it takes.
    engine::Ref<engine::RectTransform> lifeSpawnerIcon;
    engine::Ref<engine::GameObject> lifeSpawnerIconParent;
    engine::Ref<engine::RectTransform> lifeIconDestination;
    float lifeTravelTime = 0.8f;
    /// The play dialog and its booster header.
    engine::Ref<PlaneTweener> PlayMenuUI;
    engine::Ref<TweenMe> BoostHeaderUI;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> highScoreText;
    std::array<engine::Ref<engine::GameObject>, 3> HighestStars;
    /// The player's marker on the map.
    engine::Ref<engine::GameObject> SquirrelIcon;
    /// Its click shows the all-levels-completed dialog.
    engine::Ref<Zorv::ZorvButtonInteractable> comingSoonButton;
    /// Marker and camera are placed for this visit.
    bool FinishedPositioning = false;
    /// Root of the map content.
    engine::Ref<engine::GameObject> MapCanvas;
    engine::Ref<TouchScroller> myScroller;
    /// Gap between the last reachable holder and maxCam.
    float maxCamDelta = 2.0f;
    /// Blocks input while the play sequence runs.
    engine::Ref<engine::GameObject> PlayButtonLayover;
    /// maxCamDelta at the 4:3 and the 16:9 end of the aspect range.
    float IpadGap = -2.0f;
    float IphoneGap = -3.0f;
    /// Extra room above the button of level 20000.
    float ComingSoonGap = 1.8f;
    engine::Ref<BranchPairSetup> branchPairSetup;
    /// The camera has been placed for this visit.
    bool setCamPosOnlyOnce = false;
    /// Visibility checkers under MapCanvas, gathered on the first camera move (inactive ones too).
    std::vector<engine::Ref<MyCamVisibility>> myCamVisibilityList;
    float lastCheckPosY = 0.0f;
    /// Scroller y seen by the last late clamp (the lowest float: the first clamp always runs).
    float prevY = std::numeric_limits<float>::lowest();
    /// The screen size SetScaling last fitted the camera to.
    engine::Vec2 scaledFor_;

    // ---- operations ----------------------------------------------------------------------------------------
    /// Queues the play dialog of `level` (clamped to 1..20000) with its saved stars.
    static void ShowPlayDialog(int level);
    /// The play dialog's Play button.
    void PlayGame();
    /// The play dialog's close button.
    void ClosePlayDialog();
    /// The close action handed to unlock announcements: starts the marker's walk 1 s later.
    static void MoveIconNow();
    /// Fits the map to the screen: camera size, lower limit and the gap above the last reachable level.
    void SetScaling();
    /// The upper camera limit from the holder of `level` (and the scroller's fling speed).
    void SetMaxCam(int level);
    void SetMaxCamByLevel(engine::GameObject* holder);
    /// Moves the main camera to world y `y` within the limits (the scroller follows).
    void MoveCam(float y);
    /// 2.2 on the Amazon Underground runtime, else 1: every wait of the walk and of Play is that much longer.
    static float DelayMulti();
    /// The marker's walk time over a distance: clamp(distance / 1.5, 0.7, 5) x DelayMulti.
    static float WalkDuration(float distance);

    /// Whether the play dialog is open now.
    bool IsPlayDialogOpen() const;
    /// Back to the values of a fresh run (tests).
    static void ResetHandOver();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Steps UnlockingAnimations();
    engine::Steps MovingIcon(float delay);
    engine::Steps PlayGameCorountine();
    void Positioning();
    void ScrollByWheel();
    void OpenPlayDialog();
    void PlaceMarkerOn(int level);
    void FlyLifeIcon();
    void GatherVisibility();
};
