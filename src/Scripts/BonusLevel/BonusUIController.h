#pragma once
// The bonus level on the level map: it opens the pre-roll, starts a bonus level once the wait has passed, and hands
// out the rewards of past bonus levels through the collect screen, which it offers when the map opens with rewards
// waiting. One per map scene.
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BonusPreRollUI;
namespace engine {
class Transform;
}

class BonusUIController : public Zorv::ZorvSingletonScene<BonusUIController> {
public:
    static constexpr const char* PREROLL_RESOURCE_NAME = "BonusLevelPreroll";
    static constexpr const char* COMPLETE_RESOURCE_NAME = "BonusCollectUI";

    /// Where the pre-roll and collect screens are made.
    engine::Ref<engine::Transform> parent;
    engine::Ref<BonusPreRollUI> preRoll;
    bool isBonusLevelPlayed = false;
    bool isAnyRewardAvailable = false;
    int rewardCount = 0;
    std::function<void()> onAwarded;

    void ShowPreRoll();
    /// Starts the bonus level; refused (false) until it is available or when one was started on this visit.
    bool PlayBonusLevel();
    void ShowCollectReward();
    /// Pays the waiting rewards: each flies from its start to its counter; `callback` after the last arrived.
    void GiveBonusLevelReward(engine::Vec3 coinPosition, engine::Vec3 boosterPosition, std::function<void()> callback);
    void RewardReached();
    bool IsAnyRewardAvailable() const { return isAnyRewardAvailable; }
    bool IsBonusLevelPlayed() const { return isBonusLevelPlayed; }

protected:
    void Awake() override;
    void Start() override;
};
