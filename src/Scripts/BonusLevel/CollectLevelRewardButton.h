#pragma once
// The collect screen's collect button: the rewards fly from the screen's coin and booster pictures to their
// counters, and the screen closes and goes once they have all arrived.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class PlaneTweener;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CollectLevelRewardButton : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<engine::Transform> coinSpawnPosition;
    engine::Ref<engine::Transform> boosterSpawnPosition;
    engine::Ref<PlaneTweener> tweenMe;
    engine::Ref<engine::GameObject> rewardPop;

    void OnClick() override;

    bool collected = false;
};
