#pragma once
// A label that follows the coin count, counting to each new value over a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

namespace Zorv {

class CoinManager;

class UpdateCoinsUI : public engine::Component {
public:
    static constexpr float SCORE_ANIM_TIME = 1.0f;

    engine::Ref<ZorvText> uiText;
    engine::Ref<CoinManager> coinManager;
    int currentCoins = 0;

    void Refresh();
    void SetValue(int value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorv
