/*
 * Runs the level map frame by frame from static flags that other scenes can set before the map
 * opens. OnEnable fits the camera, clears leftovers of the last visit and raises FinishedSetup,
 * which lets Update work. Update then starts the unlock sequence, places marker and camera, and
 * opens a queued play dialog once the marker has finished walking. Drags and wheel steps change
 * only the scroller's position; LateUpdate clamps it and passes it to MoveCam, which moves the
 * camera and has the map sections check their visibility.
 */
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace {
// The screen shape the map's layout is drawn for: 4:3 as height over width.
constexpr float IPAD_ASPECT = 1.333333f;
constexpr float MIN_CAM_AT_16_9 = 1.26f;
constexpr float FLING_LEVELS = 1000.0f;
// World units one mouse-wheel step moves the map (about a level button and a half).
constexpr float WHEEL_STEP = 0.8f;
}  // namespace

void LevelSelectController::Awake() {
    ZorvSingletonScene<LevelSelectController>::Awake();
    myScroller = GetComponent<TouchScroller>();
    // The lambda captures nothing and reads the static when called, so it gives the current value
    // and does not depend on this component staying alive.
    UnlockManager::NewUnlockedLevelSource = [] { return NewUnlockedLevel; };
}

// Only queues the request, so it can be called while no map exists. Update opens the dialog later,
// and OpenPlayDialog reads the stars again at that point.
void LevelSelectController::ShowPlayDialog(int level) {
    level = std::clamp(level, 1, MAXLEVEL);
    needShowPlayDialog = true;
    QueuedLevel = level;
    QueuedStar = LevelPlayerPrefs::GetStar(level);
}

float LevelSelectController::DelayMulti() { return Zorv::ZorvLibSetting::IsAmazonUndergroundRuntime() ? 2.2f : 1.0f; }

// A walk of 3 units takes 2 s. One of 0.5 units is raised from 0.33 to 0.7 s, and one of 15 is cut
// from 10 to 5 s. The multiplier comes after the clamp, so the longest walk can reach 5 x 2.2 = 11
// s.
float LevelSelectController::WalkDuration(float distance) {
    return std::clamp(distance / 1.5f, 0.7f, 5.0f) * DelayMulti();
}

void LevelSelectController::SetScaling() {
    Zorv::ZorvUILib::GetMyLerpResolution(true);
    const float t = std::clamp(Zorv::ZorvUILib::GetMyLerpResolution(false), 0.0f, 1.0f);
    minCam = Zorv::ZorvUILib::LerpResolution(0.0f, MIN_CAM_AT_16_9);
    // With the default gaps of -2 and -3, t = 0.5 gives -2.5. The gap is negative, so the camera
    // stops below the last reachable holder.
    maxCamDelta = IpadGap + (IphoneGap - IpadGap) * t;
    // The map keeps its own size, at the density its pictures are drawn for, and the camera widens or narrows
    // instead: the same view as scaling the map by width x 4/3 / height under a camera of the 4:3 size.
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    float width = static_cast<float>(screen.width);
    float height = static_cast<float>(screen.height);
    // Under a letterbox the camera sees only its band: the map fits the band, so the marker stays in view.
    engine::Vec2 bandOrigin;
    engine::Vec2 band;
    if (ViewPortRectManager::HasInstance() &&
        ViewPortRectManager::ComputeViewPort(screen.width, screen.height, bandOrigin, band)) {
        width *= band.x;
        height *= band.y;
    }
    // Stores the full screen size, not the letterbox band, because Update compares it with the
    // full size. Storing the band would trigger a new fit on every frame under a letterbox.
    scaledFor_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr && width > 0.0f && height > 0.0f) {
        // A 768 x 1024 screen gives s = 1 and size 3.6. A 1080 x 1920 screen gives s = 0.75 and
        // size 4.8. Half the visible width is 2.7 world units in both cases.
        const float s = width * IPAD_ASPECT / height;
        camera->SetOrthographicSize(MAP_CAMERA_SIZE / s);
    }
}

void LevelSelectController::SetMaxCam(int level) {
    // The factor grows with progress, so long maps scroll faster: level 500 gives 1.5 and level
    // 20000 gives 21.
    if (myScroller) myScroller->scrollSpeedFactor = static_cast<float>(level) / FLING_LEVELS + 1.0f;
    if (!branchPairSetup) return;
    LevelButtonParent* holder = branchPairSetup->GetLevel(level);
    SetMaxCamByLevel(holder != nullptr ? holder->gameObject() : nullptr);
}

// Without a holder the previous limit stays in force. With a holder at y = 50 and a gap of -3 the
// limit is 47, or 48.8 for the last level with the default ComingSoonGap.
void LevelSelectController::SetMaxCamByLevel(engine::GameObject* holder) {
    if (holder == nullptr) return;
    maxCam = holder->transform()->position().y + maxCamDelta;
    // A holder not yet shown carries no level; its name still tells it.
    const LevelButtonParent* parent = holder->GetComponent<LevelButtonParent>();
    const bool last = (parent != nullptr && parent->ID == MAXLEVEL) ||
                      holder->name().starts_with(std::to_string(MAXLEVEL) + ".");
    if (last) maxCam += ComingSoonGap;
}

void LevelSelectController::OnEnable() {
    SetScaling();
    setCamPosOnlyOnce = false;
    FinishedPositioning = false;
    // A walk that was cut short on an earlier visit left its finished flag false, so the sequence
    // is requested again. Otherwise the marker would never count as arrived and the play dialog
    // would stay blocked.
    if (!FinishedMoveSquirrelIcon) needUpdateMoveSquirrelIcon = true;
    // Used here as a reset: it stops running steps and hides the panels, but touches none of the
    // flags set above.
    OnDisable();
    FinishedSetup = true;
    if (UnlockManager::HasInstance()) SetMaxCam(UnlockManager::Instance()->GetCamLockLevel());
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Hide();
}

void LevelSelectController::OnDisable() {
    StopAllSteps();
    if (lifeSpawnerIcon) lifeSpawnerIcon->gameObject()->SetActive(false);
    if (PlayButtonLayover) PlayButtonLayover->SetActive(false);
    if (PlayMenuUI) PlayMenuUI->gameObject()->SetActive(false);
    if (BoostHeaderUI) BoostHeaderUI->gameObject()->SetActive(false);
}

void LevelSelectController::Update() {
    // A window that changes shape keeps the whole map width in view.
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    if (static_cast<float>(screen.width) != scaledFor_.x || static_cast<float>(screen.height) != scaledFor_.y) {
        SetScaling();
        // Applies the current height again so that it is held to the new lower limit.
        MoveCam(engine::Camera::main() != nullptr ? engine::Camera::main()->transform()->position().y : minCam);
    }
    if (!FinishedSetup) return;
    if (needShowLevelsComplete) {
        if (comingSoonButton) comingSoonButton->FireClick();
        needShowLevelsComplete = false;
    }
    ScrollByWheel();
    // This runs before Positioning, which can raise the same flag itself. In that case the
    // sequence starts one frame later.
    if (needUpdateMoveSquirrelIcon) StartSteps(UnlockingAnimations());
    if (!FinishedPositioning) Positioning();
    // While a blocker answers true the request stays queued and is tried again next frame. Empty
    // functions in the list count as not busy.
    if (needShowPlayDialog && FinishedSetup && FinishedMoveSquirrelIcon) {
        const bool blocked = std::any_of(playDialogBlockers.begin(), playDialogBlockers.end(),
                                         [](const std::function<bool()>& busy) { return busy && busy(); });
        if (!blocked) OpenPlayDialog();
    }
}

void LevelSelectController::ScrollByWheel() {
    // A mouse has no drag to fling: its wheel moves the map instead (up shows the levels ahead), the same limits.
    const float steps = engine::Input::mouseScrollDelta().y;
    if (steps == 0.0f || !myScroller || !TouchScroller::Enabled || IsPlayDialogOpen()) return;
    // Stops any running fling so that it does not add to the wheel step. Two steps then add 2 x
    // 0.8 x 100 = 160 scroller units, or 1.6 world units, and LateUpdate applies the limits.
    myScroller->scrollVelocity = {};
    myScroller->scrollPosition.y += steps * WHEEL_STEP * SCROLL_UNITS;
}

// Update repeats this each frame until FinishedPositioning is true. With no new level it finishes
// in one pass; otherwise it waits for the marker's walk.
void LevelSelectController::Positioning() {
    FacebookManager* social = FacebookManager::HasInstance() ? FacebookManager::Instance() : nullptr;
    const int highest = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 1;
    if (social != nullptr && FacebookManager::needToShowLastLevel) {
        // Both values get the highest unlocked level, and the finished flag is lowered so that the
        // code below waits for the sequence.
        NewUnlockedLevel = LastVisit = highest;
        needUpdateMoveSquirrelIcon = true;
        FinishedMoveSquirrelIcon = false;
        FacebookManager::needToShowLastLevel = false;
    }
    if (NewUnlockedLevel == -1) {
        PlaceMarkerOn(LastVisit != -1 ? LastVisit : highest);
        if (!setCamPosOnlyOnce) {
            setCamPosOnlyOnce = true;
            const float markerY = SquirrelIcon ? SquirrelIcon->transform()->position().y : 0.0f;
            MoveCam(markerY + CAM_Y_OFFSET);
        }
        FinishedPositioning = true;
        return;
    }
    if (!setCamPosOnlyOnce) {
        setCamPosOnlyOnce = true;
        float target = 0.0f;
        // True for levels such as 21 and 41. For other levels the camera goes straight to the new
        // level's holder, once, and waits there for the marker.
        if (NewUnlockedLevel % 20 == 1) {
            // Just past a gate: the camera follows the walking marker every frame until the walk ends.
            setCamPosOnlyOnce = false;
            target = SquirrelIcon ? SquirrelIcon->transform()->position().y : 0.0f;
        } else if (LevelButtonParent* holder = branchPairSetup ? branchPairSetup->GetLevel(NewUnlockedLevel)
                                                                 : nullptr) {
            target = holder->transform()->position().y + CAM_Y_OFFSET;
        }
        MoveCam(target);
    }
    FinishedPositioning = FinishedMoveSquirrelIcon;
    // Only a finished walk turns the new level into the last visited one. Resetting to -1 earlier
    // would lose the target while the marker is still on its way.
    if (FinishedMoveSquirrelIcon) {
        LastVisit = NewUnlockedLevel;
        NewUnlockedLevel = -1;
    }
}

void LevelSelectController::PlaceMarkerOn(int level) {
    if (!SquirrelIcon || !branchPairSetup) return;
    if (LevelButtonParent* holder = branchPairSetup->GetLevel(level)) {
        SquirrelIcon->transform()->SetPosition(holder->transform()->position());
    }
}

void LevelSelectController::OpenPlayDialog() {
    // Cleared first so that Update opens the dialog once per request.
    needShowPlayDialog = false;
    // Whoever queued the dialog, it shows a level of the map with its saved stars.
    QueuedLevel = std::clamp(QueuedLevel, 1, MAXLEVEL);
    QueuedStar = LevelPlayerPrefs::GetStar(QueuedLevel);
    char number[16];
    // Pads to at least three digits: 7 becomes 007, while 20000 keeps its five digits and fits the
    // buffer.
    std::snprintf(number, sizeof(number), "%03d", QueuedLevel);
    if (LevelText) LevelText->SetText(number);
    if (highScoreText) highScoreText->SetText(std::to_string(LevelPlayerPrefs::GetScore(QueuedLevel)));
    for (int i = 0; i < 3; ++i) {
        // Two saved stars switch on entries 0 and 1 and switch off entry 2, which also clears what
        // an earlier level showed.
        if (HighestStars[static_cast<size_t>(i)]) HighestStars[static_cast<size_t>(i)]->SetActive(i < QueuedStar);
    }
    if (PlayMenuUI) {
        PlayMenuUI->gameObject()->SetActive(true);
        PlayMenuUI->Show();
    }
    if (BoostHeaderUI) {
        BoostHeaderUI->gameObject()->SetActive(true);
        BoostHeaderUI->Show();
    }
}

// The panel stays active until the callback in ClosePlayDialog switches it off, so the wheel
// remains blocked while the dialog is closing.
bool LevelSelectController::IsPlayDialogOpen() const { return PlayMenuUI && PlayMenuUI->gameObject()->activeSelf(); }

void LevelSelectController::ClosePlayDialog() {
    if (BoostHeaderUI) {
        engine::Ref<TweenMe> header = BoostHeaderUI;
        BoostHeaderUI->Close([header] {
            if (header) header->gameObject()->SetActive(false);
        });
    }
    if (PlayMenuUI) {
        // The callback holds its own reference instead of this controller, and checks it when it
        // runs.
        engine::Ref<PlaneTweener> panel = PlayMenuUI;
        PlayMenuUI->Close([panel] {
            if (panel) panel->gameObject()->SetActive(false);
        });
    }
}

void LevelSelectController::LateUpdate() {
    if (!myScroller) return;
    const float y = myScroller->scrollPosition.y;
    if (y == prevY) return;
    prevY = y;
    myScroller->scrollPosition.x = 0.0f;
    // The larger of the two limits is used as the upper bound because std::clamp requires the
    // lower bound not to exceed the upper one, and a low holder can put maxCam below minCam.
    myScroller->scrollPosition.y = std::clamp(y, minCam * SCROLL_UNITS, std::max(minCam, maxCam) * SCROLL_UNITS);
    MoveCam(myScroller->scrollPosition.y / SCROLL_UNITS);
}

void LevelSelectController::GatherVisibility() {
    myCamVisibilityList.clear();
    if (!MapCanvas) return;
    for (MyCamVisibility* checker : MapCanvas->GetComponentsInChildren<MyCamVisibility>(true)) {
        myCamVisibilityList.emplace_back(checker);
    }
}

void LevelSelectController::MoveCam(float y) {
    // The scroller is set to the requested height before clamping. LateUpdate sees the change and
    // brings the scroller back within the limits.
    if (myScroller) myScroller->scrollPosition.y = y * SCROLL_UNITS;
    // Gathered on first use, and tried again on later moves for as long as the list is empty.
    if (myCamVisibilityList.empty()) GatherVisibility();
    if (y < minCam) {
        y = minCam;
    } else if (y > maxCam) {
        y = maxCam;
    }
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vec3 p = camera->transform()->position();
    camera->transform()->SetPosition(engine::Vec3{p.x, y, p.z});
    // The height is remembered only when a check runs, so small moves add up. After a check at 10,
    // a move to 10.9 does nothing and one to 11.2 checks again.
    if (std::fabs(lastCheckPosY - y) > MIN_MOVE_VISIBILITY_CHECK) {
        lastCheckPosY = y;
        for (const auto& checker : myCamVisibilityList) {
            if (checker) checker->Check();
        }
    }
}

// Several of these names are references to MapHandOver fields, so the level controller's side is
// reset too. Fields of a live map component keep their values.
void LevelSelectController::ResetHandOver() {
    maxCam = 500.0f;
    minCam = 0.0f;
    FinishedSetup = false;
    QueuedLevel = 0;
    QueuedStar = 0;
    needShowPlayDialog = false;
    LastVisit = -1;
    NewUnlockedLevel = -1;
    UsingLevelUp = false;
    needUpdateMoveSquirrelIcon = false;
    FinishedMoveSquirrelIcon = true;
    needShowLevelsComplete = false;
    IsSecondWitchAttack = false;
    playDialogBlockers.clear();
    openLifeShop = nullptr;
}
