#pragma once
// The magic wheel's screen: one free spin a day on the named timer "SpinWheelEvent", bought spins at a price that
// rises through the day's purchases and drops back with the next free spin, and the prize drawn before the wheel
// turns, which then hands it to the gift screen when the wheel stops in its section.
#include <cstdint>
#include <vector>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvUpdater.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLuckyWheel/LuckyWheel.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ZorvAudioSource;
class ZorvText;

class SpinWheelUI : public Zorv::ZorvUpdater {
public:
    using GiftType = GiftManager::GiftType;
    using GiftReward = GiftManager::GiftReward;

    static constexpr const char* MY_EVENT_KEY = "SpinWheelEvent";
    static constexpr const char* BUY_INDEX_KEY = "SpinWheelUI.buyIndex";
    static constexpr float FREE_SPIN_SECONDS = 24.0f * 3600.0f;

    // Scene settings.
    engine::Ref<Zorv::LuckyWheel> wheel;
    engine::Ref<TweenMe> buySpinButton;
    engine::Ref<ZorvText> buySpinPrice;
    /// May be absent.
    engine::Ref<ZorvText> nextFreeSpinText;
    engine::Ref<TweenMe> footer;
    engine::Ref<engine::Button> closeBtn;
    /// Plays the pegs' ticks and the win chime (may be absent: a silent wheel).
    engine::Ref<ZorvAudioSource> sound;
    engine::AudioClipPtr tickClip;
    engine::AudioClipPtr winClip;

    // Run-time state.
    engine::Ref<TweenMe> closeBtnTween;
    bool isWheelSpinning = false;
    /// The section prizes in section order.
    std::vector<GiftType> availableGifts = {GiftType::GEMS,   GiftType::JACKPOT,      GiftType::FIREBALL,
                                            GiftType::BOMB,   GiftType::ARROW,        GiftType::THREE_BUBBLE,
                                            GiftType::LIFE,   GiftType::COLORFUL};
    int32_t buyIndex = 0;

    /// Grants a due free spin, then arms the wheel or offers a bought spin.
    void Check();
    void EnableSpin();
    GiftType GetExpectedPrize();
    /// The section of `kind` (0, logged, for a kind the wheel does not hold).
    int GetSection(GiftType kind) const;
    /// The prize of `section` (GEMS, logged, outside 0..7).
    GiftType GetPrize(int section) const;
    static int32_t GetMyQuantity(GiftType kind);
    static GiftReward newGiftReward(GiftType kind);
    /// The jackpot's extra booster, among the unlocked kinds.
    static GiftReward CheckUnlockedGift();
    void OnWheelStarted();
    void OnWheelFinished(int section);
    void ReadBuyIndex();
    void BuyIndexChanged();
    void AddFreeSpin();
    void AddPurchasedSpin();
    int32_t GetSpinPrice();
    void BuySpinClicked();
    void DisableCloseBtn();
    void EnableCloseBtn();
    void ZorvUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Present(std::vector<GiftReward> gifts);
    void PlaySound(const engine::AudioClipPtr& clip);
};
