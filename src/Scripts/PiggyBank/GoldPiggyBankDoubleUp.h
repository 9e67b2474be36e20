#pragma once
// After a bought bank was paid out, the player may watch a rewarded video to get the same gems once more: a
// needle swings over the screen's meter, and the video's reward stops it and pays the gems again. Without a
// video nothing is paid. Made per use and destroyed when it closes.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;
namespace Zorv {
class ZorvButtonInteractable;
}
namespace engine {
class RectTransform;
}

class GoldPiggyBankDoubleUp : public engine::Component {
public:
    static constexpr float SWING_X = 300.0f;
    static constexpr float SWING_TIME = 0.5f;
    static constexpr float STOP_X = 230.0f;
    static constexpr float STOP_TIME = 2.0f;

    engine::Ref<PlaneTweener> planeTweener;
    engine::Ref<engine::RectTransform> movingIndicator;
    engine::Ref<Zorv::ZorvButtonInteractable> claimButton;
    engine::Ref<Zorv::ZorvButtonInteractable> notNowButton;
    engine::Ref<Zorv::ZorvButtonInteractable> closeButton;
    int lastRewardedCoins = 0;
    std::optional<int> tween;

    /// Opens the screen over the map for `coins` gems; null when it cannot be made.
    static GoldPiggyBankDoubleUp* Open(int coins);

    void Show(int coins);
    void Claim();
    void NotNow() { Close(); }
    void Close();

    /// The needle's stop, once the video was earned (tests).
    std::optional<float> stopAt;

private:
    void Swing(bool outward);
    void Rewarded(float stop);
};
