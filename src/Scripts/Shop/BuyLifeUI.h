#pragma once
// The life shop: the time until the lives are full and a full set of lives for gems. The price is fixed when the
// panel opens; too few gems open the gem shop instead, and a purchase closes the panel a second later.
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

class PlaneTweener;
class ZorvText;
namespace engine {
class GameObject;
}

class BuyLifeUI : public Zorv::ZorvUpdater {
public:
    static constexpr float CLOSE_DELAY = 1.0f;

    engine::Ref<ZorvText> costText;
    engine::Ref<ZorvText> lifeCount;
    engine::Ref<ZorvText> timer;
    engine::Ref<ZorvText> description;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<PlaneTweener> tweener;
    int offeredCost = 0;

    void ZorvUpdate() override;
    void BuyLife();
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
};
