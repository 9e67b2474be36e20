/*
 * Links the map, the bonus level manager and the two bonus screens. On Awake it closes a bonus
 * level still marked as running and notes whether rewards wait; Start then opens the collect
 * screen if they do. Starting a level goes from the pre-roll through PlayBonusLevel to the game
 * scene. Collecting takes the list out of the manager, sends each reward off, and counts arrivals
 * in rewardCount until the stored callback can run.
 */
#include "Scripts/BonusLevel/BonusUIController.h"

#include "Scripts/BonusLevel/BonusPreRollUI.h"
#include "Scripts/BonusLevel/CollectBonusRewardUI.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/GiftUI.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

// Hands the screen back inactive, so that it appears only when the caller activates it after
// finding its component. Returns null when the prefab can't be made, which both callers check.
engine::GameObject* Make(const char* name, engine::Transform* parent) {
    engine::GameObject* made = engine::Resources::Instantiate(name, parent);
    if (made == nullptr) {
        ZorvLog::Error(std::string("BonusUIController: no screen ") + name);
        return nullptr;
    }
    made->SetName(name);
    made->SetActive(false);
    return made;
}

}  // namespace

void BonusUIController::Awake() {
    ZorvSingletonScene::Awake();
    // A bonus level that was left for the map is over before the map looks at its rewards.
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    bonus->EndBonusLevelIfActive();
    // Read after the level is ended above, because ending it merges the last counts into the list;
    // read earlier, rewards earned just now could be missed.
    isAnyRewardAvailable = bonus->IsRewardAvaialable();
}

void BonusUIController::Start() {
    ZorvSingletonScene::Start();
    if (isAnyRewardAvailable) ShowCollectReward();
}

void BonusUIController::ShowPreRoll() {
    // The pre-roll is made on the first call and kept: closing it only deactivates the object, so
    // later calls show the same one.
    if (!preRoll) {
        engine::GameObject* made = Make(PREROLL_RESOURCE_NAME, parent ? parent.get() : transform());
        if (made == nullptr) return;
        preRoll = made->GetComponent<BonusPreRollUI>();
        if (!preRoll) return;
    }
    preRoll->gameObject()->SetActive(true);
}

bool BonusUIController::PlayBonusLevel() {
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    if (isBonusLevelPlayed || bonus == nullptr || !bonus->IsAvailable()) {
        ZorvLog::Info("BonusUIController: the bonus level is not available yet");
        return false;
    }
    // Set before the asynchronous load is requested, since the map can still take taps until the
    // scene changes; a second call then stops at the check above.
    isBonusLevelPlayed = true;
    BonusLevelManager::IsBonusLevelActive = true;
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Show(true);
    bonus->BonusLevelStarted();
    engine::SceneManager::LoadSceneAsync(Zorv::Constants::Levels::GAME);
    return true;
}

void BonusUIController::ShowCollectReward() {
    if (!isAnyRewardAvailable) return;
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    if (!bonus->IsRewardAvaialable()) {
        isAnyRewardAvailable = false;
        return;
    }
    engine::GameObject* made = Make(COMPLETE_RESOURCE_NAME, parent ? parent.get() : transform());
    if (made == nullptr) return;
    // The dereference relies on the check above, which passes only when the list exists and is not
    // empty.
    if (auto* screen = made->GetComponent<CollectBonusRewardUI>()) screen->Show(*bonus->GetBonusLevelReward());
}

void BonusUIController::GiveBonusLevelReward(engine::Vec3 coinPosition, engine::Vec3 boosterPosition,
                                             std::function<void()> callback) {
    // Taken from memory and store in one step: a second tap finds nothing to pay.
    const std::vector<GiftManager::GiftReward> list = BonusLevelManager::Instance()->TakeRewards();
    isAnyRewardAvailable = false;
    onAwarded = std::move(callback);
    // The full count is set before the loop because the path without GiftUI calls RewardReached at
    // once. Counted up inside the loop instead, it would drop to zero after the first reward and
    // run the callback early. With three rewards it goes 3, 2, 1, 0, and the callback runs at 0.
    rewardCount = static_cast<int>(list.size());
    if (list.empty()) {
        RewardReached();
        return;
    }
    engine::Ref<BonusUIController> self = this;
    for (const GiftManager::GiftReward& reward : list) {
        const engine::Vec3 start = reward.type == GiftManager::GiftType::GEMS ? coinPosition : boosterPosition;
        if (GiftUI::HasInstance()) {
            GiftUI::Instance()->GiveGift(reward, ReasonLabel::BonusLevel, start, [self] {
                if (self) self->RewardReached();
            }, true);
        } else {
            GiftManager::Award(reward, ReasonLabel::BonusLevel);
            RewardReached();
        }
    }
}

void BonusUIController::RewardReached() {
    // An empty list arrives here with the count at 0; it is not lowered further and the callback
    // still runs, so the collect screen can close.
    if (rewardCount > 0) --rewardCount;
    if (rewardCount > 0) return;
    isAnyRewardAvailable = false;
    // The callback is moved out and the member cleared before the call, so it runs once, and a new
    // payout started from inside it keeps its own callback.
    std::function<void()> done = std::move(onAwarded);
    onAwarded = nullptr;
    if (done) done();
}
