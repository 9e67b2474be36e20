#pragma once
// The game's rate panel: it asks for a review, offers a few gems, and pays them through the gift screen only when
// the app went to the background within 10 s of the rate tap and came back more than 10 s after it; a quicker
// return counts as no review and asks for one.
#include <cstdint>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;

class RateDialogUI : public engine::Component {
public:
    /// Seconds: the window for leaving after the tap, and the least time away that counts as a review.
    static constexpr int RATE_ME_DELAY = 10;
    static constexpr float FAKE_TOAST_SECONDS = 8.0f;
    static constexpr float COINS_DELAY = 2.0f;

    engine::Ref<ZorvText> text;
    engine::Ref<ZorvText> rewardedCoinsText;
    /// Gems offered for this showing; 0: no reward logic.
    int32_t offeredCoins = 0;
    bool addCoinsOnAppResume = false;
    /// Device UTC clock at the rate tap.
    Zorv::DateTime exitTime;

    /// Bound to the panel's two buttons.
    void RateNow();
    void LaterClicked();
    void Hide();
    void AwardCoins();
    static void AddingCoins(int offered);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};
