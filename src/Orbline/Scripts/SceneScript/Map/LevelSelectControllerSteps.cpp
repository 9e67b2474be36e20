// The map controller's step sequences: the unlock sequence after a won level, the marker's walk, and Play.
#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Map/UnlockUI.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvSocial/DravikLb/HideDravikLeaderboard.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// The unlock sequence's pause before its gate, box or announcement (never stretched by the delay factor).
constexpr float UNLOCK_PAUSE = 0.5f;
// How long the walk waits for a gate's opening and for a treasure box's opening and reward.
constexpr float GATE_WALK_DELAY = 2.2f;
constexpr float BOX_WALK_DELAY = 6.5f;
// MoveIconNow passes this delay in every case, so it also applies when nothing is announced or
// there is no panel to announce it.
constexpr float ANNOUNCEMENT_WALK_DELAY = 1.0f;
// The marker rests this long on its new level before the walk counts as finished.
constexpr float ARRIVAL_REST = 0.5f;
constexpr float PLAY_FIRST_WAIT = 0.1f;
// Added to lifeTravelTime before the wait, and only this part is multiplied by DelayMulti(): a
// travel time of 1 s with a factor of 2 waits 1 + 0.8 = 1.8 s.
constexpr float PLAY_FLIGHT_EXTRA = 0.4f;
constexpr float PLAY_LAST_WAIT = 0.3f;
}  // namespace

// Chooses one course in the order gate, box, announcement, and ends as soon as it has handed the
// walk to a separate MovingIcon sequence or to the panel. The end of these steps is therefore not
// the end of the walk; FinishedMoveSquirrelIcon tells that.
engine::Steps LevelSelectController::UnlockingAnimations() {
    needUpdateMoveSquirrelIcon = false;
    // Without a marker there is nothing to walk: the walk counts as done, or the play dialog would wait forever.
    FinishedMoveSquirrelIcon = !SquirrelIcon;
    if (!SquirrelIcon) co_return;
    // MovingIcon takes its start from the marker's own position, so the marker has to stand on the
    // last visited level before a walk begins.
    PlaceMarkerOn(LastVisit);
    UnlockManager* unlocks = UnlockManager::Instance();
    // This copy serves the checks below. MovingIcon reads NewUnlockedLevel again after its delay,
    // so a change in between also changes where the marker goes.
    const int target = NewUnlockedLevel;
    // The unlocks are looked up before the pause, so the choice made after it rests on the state
    // at the start.
    const Animals animal = unlocks->ToUnlockAnimal(target, true);
    const BoostType boost = unlocks->ToUnlockBoost(target, true);
    const BabyBirdTheme bird = unlocks->ToUnlockBabyBirdTheme(target, true);
    const CharacterTheme character = unlocks->ToUnlockCharacterTheme(target, true);
    const DragonTheme dragon = unlocks->ToUnlockDragonTheme(target, true);
    const bool gate = unlocks->IsAnyGateToUnlock();
    const ZorvMapAchievementManager* boxes = ZorvMapAchievementManager::Instance();
    // Both the level before the highest unlocked one and the level before the target must be
    // achievement levels. With both values at 21, level 20 is tested twice; with the highest at 21
    // and the target at 11, levels 20 and 10 must both qualify.
    const bool box = boxes->IsAchievementLevel(unlocks->MaxLevelUnlocked() - 1) && boxes->IsAchievementLevel(target - 1);
    const bool announce = animal != Animals::None || boost != BoostType::None || bird != BabyBirdTheme::None ||
                          character != CharacterTheme::None || dragon != DragonTheme::None;
    // With nothing to show, UNLOCK_PAUSE is skipped and only MoveIconNow's own delay comes before
    // the walk.
    if (!gate && !box && !announce) {
        MoveIconNow();
        co_return;
    }
    co_await engine::Seconds{UNLOCK_PAUSE};
    if (gate) {
        StartSteps(MovingIcon(GATE_WALK_DELAY));
        co_return;
    }
    if (box) {
        StartSteps(MovingIcon(BOX_WALK_DELAY));
        co_return;
    }
    // An announcement walks the marker when it closes; without the panel the walk goes on at once.
    UnlockUI* ui = UnlockUI::HasInstance() ? UnlockUI::Instance() : nullptr;
    if (ui == nullptr) {
        MoveIconNow();
    } else if (animal != Animals::None) {
        // At most one announcement is made, the first that applies in the order of these branches.
        // The callback is a static method, so the panel holds no pointer to this controller.
        ui->UnlockAnimal(animal, &LevelSelectController::MoveIconNow);
    } else if (boost != BoostType::None) {
        ui->UnlockBoost(boost, &LevelSelectController::MoveIconNow);
    } else if (bird != BabyBirdTheme::None) {
        ui->UnlockBabyBirdTheme(bird, &LevelSelectController::MoveIconNow);
    } else if (character != CharacterTheme::None) {
        ui->UnlockCharacterTheme(character, &LevelSelectController::MoveIconNow);
    } else {
        // Only a dragon theme can be left here: announce was true and the four other kinds were
        // None.
        ui->UnlockDragonTheme(dragon, &LevelSelectController::MoveIconNow);
    }
}

// Static so that it can serve as the panel's callback. It looks up the controller when called,
// since the map may be gone by the time an announcement closes.
void LevelSelectController::MoveIconNow() {
    if (!HasInstance()) return;
    LevelSelectController* map = Instance();
    if (map->isActiveAndEnabled()) map->StartSteps(map->MovingIcon(ANNOUNCEMENT_WALK_DELAY));
}

// Waits, starts a tween towards the holder of the new level, then sleeps for as long as the tween
// runs plus the rest before it reports the walk as finished.
engine::Steps LevelSelectController::MovingIcon(float delay) {
    ZorvLog::Info("MovingIcon on map to: " + std::to_string(NewUnlockedLevel));
    // A gate's 2.2 s with a delay factor of 1.5 becomes 3.3 s.
    co_await engine::Seconds{delay * DelayMulti()};
    LevelButtonParent* holder = branchPairSetup ? branchPairSetup->GetLevel(NewUnlockedLevel) : nullptr;
    if (holder != nullptr && SquirrelIcon) {
        const engine::Vec3 target = holder->transform()->position();
        const engine::Vec3 from = SquirrelIcon->transform()->position();
        // Measured in x and y only, so a difference in depth between marker and button does not
        // lengthen the walk.
        const float distance = engine::Vec2::Distance({target.x, target.y}, {from.x, from.y});
        const float duration = WalkDuration(distance);
        // An earlier tween still running on the marker would compete with the new one for its
        // position.
        engine::Tween::CancelAll(SquirrelIcon.get());
        engine::Tween::Move(SquirrelIcon.get(), target, duration);
        // The tween runs on its own, so the steps must wait out its duration here: a walk of 1.2 s
        // counts as finished after 1.7 s.
        co_await engine::Seconds{duration + ARRIVAL_REST};
    }
    // Set outside the branch, so that a missing holder or marker also ends the walk instead of
    // leaving others waiting for it.
    FinishedMoveSquirrelIcon = true;
}

// The layover goes on at once, before the first wait of the steps, and they take it off as their
// last act.
void LevelSelectController::PlayGame() {
    if (PlayButtonLayover) PlayButtonLayover->SetActive(true);
    StartSteps(PlayGameCorountine());
}

engine::Steps LevelSelectController::PlayGameCorountine() {
    co_await engine::Seconds{PLAY_FIRST_WAIT * DelayMulti()};
    // Set before the lives are checked, so the queued level is the current one even when the shop
    // opens instead of the level.
    GlobalData::SetCurrentLevel(QueuedLevel);
    ItemManager* items = ItemManager::Instance();
    if (ItemManager::Lifes <= 0) {
        // A handler set in openLifeShop replaces the standard popup. Either way no life is spent
        // and no level is loaded.
        if (openLifeShop) {
            openLifeShop();
        } else {
            PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
        }
    } else {
        items->SpendLife(1);
        GameSceneController::attemptCostALife = true;
        // The level's ranks, if open over the dialog, go before the level does.
        HideDravikLeaderboard::CloseLeaderboard();
        FlyLifeIcon();
        // FlyLifeIcon starts loading the level after lifeTravelTime, while these steps go on. With
        // a travel time of 1 s and a factor of 1, loading begins at 1 s and the layover goes off
        // at 1 + 0.4 + 0.3 = 1.7 s.
        co_await engine::Seconds{lifeTravelTime + PLAY_FLIGHT_EXTRA * DelayMulti()};
    }
    co_await engine::Seconds{PLAY_LAST_WAIT * DelayMulti()};
    if (PlayButtonLayover) PlayButtonLayover->SetActive(false);
}

void LevelSelectController::FlyLifeIcon() {
    // The level starts when the life has flown; a controller gone by then starts nothing.
    auto start = [] {
        if (!HasInstance()) return;
        if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Show(true);
        engine::SceneManager::LoadSceneAsync(Zorv::Constants::Levels::GAME);
    };
    // Without an icon to copy or a parent to hold the copy, the level still starts after the same
    // time, only with no flight to see.
    if (!lifeSpawnerIcon || !lifeSpawnerIconParent) {
        engine::Tween::DelayedCall(gameObject(), lifeTravelTime, start);
        return;
    }
    engine::GameObject* icon =
        engine::GameObject::Create<engine::RectTransform>("LifeIcon(Clone)", lifeSpawnerIconParent->transform());
    auto* rect = engine::RectTransform::Of(icon);
    rect->SetSizeDelta(lifeSpawnerIcon->sizeDelta());
    rect->SetPosition(lifeSpawnerIcon->position());
    auto* image = icon->AddComponent<engine::Image>();
    if (const auto* source = lifeSpawnerIcon->GetComponent<engine::Image>()) image->SetSprite(source->sprite());
    // The flying picture is decoration and must not catch taps meant for what lies beneath it.
    image->SetRaycastTarget(false);
    // Without a destination the curve ends where it began, so the icon rises, comes back and still
    // starts the level.
    const engine::Vec3 to = lifeIconDestination ? lifeIconDestination->position() : rect->position();
    const engine::Vec3 from = rect->position();
    const engine::Vec3 lift{from.x, from.y + 160.0f, from.z};
    engine::Tween::Bezier(icon, from, lift, to, to, lifeTravelTime).Ease(engine::Ease::QuadIn).OnComplete([start] {
        start();
    });
    // The extra 0.1 s lets the tween complete, and so start the level, before its object is
    // destroyed.
    engine::Object::Destroy(icon, lifeTravelTime + 0.1f);
}
