#pragma once
// The in-house library's own rate button: it opens the store's rating page and, when its scene allows, pays a
// few gems once the player went to the store within 30 s of the tap and came back more than 10 s after it; a
// quicker return asks for a real review. It removes itself when no rating prompt is due.
#include <cstdint>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Zorv {

class RateCoinsButton : public ZorvButtonBase {
public:
    /// Seconds: the least time away that counts as a review.
    static constexpr int RATE_ME_DELAY = 10;
    /// Seconds after the tap within which leaving the app counts as a visit to the store.
    static constexpr int LEAVE_WINDOW = 30;

    // Scene settings.
    bool CAN_AWARD_RATE = false;
    bool CAN_SHOW_AWARD_RATE = true;
    bool destroyIfRated = true;
    /// Shows the offer; may be absent.
    engine::Ref<engine::Text> coinsText;
    std::vector<int32_t> coins;

    int32_t offeredCoins = 0;
    bool addCoinsOnAppResume = false;
    /// Device UTC clock at the tap.
    DateTime exitTime;

    void OnClick() override;
    /// Thanks the player; the gems go to the inventory when the thank-you dialog closes.
    void AwardCoins();
    /// The inventory's gems, with the rate reason.
    static void AddingCoins(int32_t offer);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetTaps(bool on);
};

}  // namespace Zorv
