#pragma once
// The compiled-in tuning of the economy: how many gems a reward is worth, what lives, spins and continues cost
// before the price factor, how often timed gifts and bonus levels come, and what each store product gives before
// sales. Every gem price in the game is (int)(ConfigAdjustFactor() x its base price).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ZorvLib/Lib/Currency/Currency.h"

class AppConfig {
public:
    AppConfig() = delete;

    /// The test switch: set only by the tester tool (which keeps it in the plain setting "test"). While on, locked
    /// display items are not hidden, the unlock tables use their short test tables and features skip their unlock
    /// levels.
    static inline bool TEST = false;
    /// The app was opened from the immediate free-gift notification (nothing reads it yet).
    static inline bool ImmediateNotifOpen = false;

    static constexpr int INITIAL_LIFE_CAP = 4;
    static constexpr float LIFE_TIMER_SEC = 960.0f;
    /// Gems for a full set of lives, before the price factor.
    static constexpr int FULL_LIFE_COST = 10;
    /// Shots a bought continue gives.
    static constexpr int CONTINUE_BALLS = 9;
    /// Continues by rewarded video in one level.
    static constexpr int MAX_VIDEO_CONTINUE_NORMAL = 1;
    /// Extra shots of the plus-balls booster.
    static constexpr int PLUS_BALLS_BOOST_BALLS = 5;
    /// Below this many shots left the launcher's character looks tense.
    static constexpr int TENSION_BALLS = 8;
    /// Base gap between bonus levels, in seconds.
    static constexpr int BONUS_LEVEL_PLAY_GAP_SECONDS = 3600;
    /// Gems per price tier of a store product.
    static constexpr int BASE_GOLD_VALUE = 10;

    /// Seconds before the next timed local gift, by its running number.
    static constexpr std::array<int, 5> LocalGiftTime = {450, 600, 750, 900, 1100};
    static constexpr std::array<int, 4> GoldGiftRate = {4, 5, 5, 6};
    static constexpr std::array<int, 3> GoldGiftLocal = {1, 1, 2};
    static constexpr std::array<int, 4> GoldGiftSpinWheel = {2, 2, 4, 5};
    static constexpr std::array<int, 4> GoldGiftQuest = {4, 5, 6, 8};
    static constexpr std::array<int, 4> GoldGiftFbLogin = {10, 20, 20, 25};
    static constexpr std::array<int, 3> GoldGiftFbInvite = {2, 3, 4};
    static constexpr std::array<int, 3> GoldGiftFbTwitterPost = {2, 2, 3};
    static constexpr std::array<int, 3> GoldGiftRewardedVideo = {1, 1, 2};
    static constexpr std::array<int, 3> GoldGiftStreakVideo = {5, 8, 10};
    /// Gems for the n-th bought spin (n capped at the last entry), before the price factor.
    static constexpr std::array<int, 15> SPIN_WHEEL_COST = {4, 8, 12, 16, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    /// Shots a continue by rewarded video gives, one drawn at random.
    static constexpr std::array<int, 4> CONTINUE_REWARDED_VIDEO_BALLS = {2, 3, 3, 4};
    /// Gems asked for the n-th continue of a level (n from 0), before the price factor.
    static constexpr std::array<int, 15> ContinueCost = {10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 40, 40, 40, 40};

    /// Capacity of a regular gold piggy bank, and of the free first one.
    static inline int GoldPiggyBankMaxCoins = 200;
    static inline int GoldPiggyBankTutorial = 35;
    /// Ceiling of a continue price in the newer continue dialog.
    static inline int MAX_CONTINUE_COST = 100;

    /// The tables used instead of the ones above for the very first gem gift of a reason.
    class FirstGoldGift {
    public:
        static constexpr std::array<int, 3> GoldGiftLocal = {5, 5, 10};
        static constexpr std::array<int, 3> GoldGiftSpinWheel = {5, 10, 10};
        static constexpr std::array<int, 3> GoldGiftQuest = {10, 10, 15};
    };

    /// Seconds between bonus levels: the progress multiplier x 3600.
    static float GetBonusLevelTime();
    /// Seconds until the next local gift: the progress multiplier x LocalGiftTime[sessionGiftNum], the index
    /// clamped to the table.
    static float GetLocalGiftTime(int sessionGiftNum);

    /// The price factor: clamp(web x gems x spend, 0.5, 4), from the remote setting's adjustment (clamped to
    /// 0.5 .. 2; 1 without one), the gem stock and the purchase spend level (see the pure form below).
    static float ConfigAdjustFactor();
    /// The same from given inputs: `web` none for no remote setting.
    static float ConfigAdjustFactor(std::optional<float> web, int gems, int64_t spendLevel);

    /// What a store product gives before any sale; an unknown id (letter case counts) is logged and gives nothing.
    static Zorv::Currency GetOrigRewardNumber(const std::string& productId);

private:
    /// The progress multiplier by the highest unlocked level.
    static float GetLevelMulti();
};
