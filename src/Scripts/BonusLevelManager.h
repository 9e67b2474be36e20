#pragma once
// The timed bonus levels: the wait until the next one (on scaled game time, so it runs only while the game runs),
// the coin and booster bubbles of the one being played, its booster kind, and the rewards waiting on the map to be
// collected. The static flag tells the whole game that a bonus level is being played.
//
// Rewards are never lost between the burst and the collection: counts of a running bonus level reach the store at
// every pause on top of the uncollected rewards, a new bonus level adds to what is still uncollected, and
// collecting takes the list out of memory and store together, once.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class BonusLevelManager : public Zorv::ZorvSingleton<BonusLevelManager> {
public:
    using GiftReward = GiftManager::GiftReward;
    using GiftType = GiftManager::GiftType;

    static constexpr const char* PP_KEY_PENDING_GIFTS = "BonusLevelManager.PendingGifts";
    static constexpr const char* PLAY_TIME_REMAINING_KEY = "BonusLevelManager.PlayTimeRemaining";
    /// What a missing stored wait reads as (cut to one full wait on load).
    static constexpr float MISSING_WAIT = 2147483648.0f;
    /// A stored list longer than this is damaged.
    static constexpr size_t MAX_PENDING = 64;

    /// True from the moment a bonus level is chosen to be played until it ends.
    static inline bool IsBonusLevelActive = false;

    BonusLevelManager() = default;

    /// Reads the rewards and the wait (once, by the launch).
    void Initialize();
    void Save() override;
    void RefreshPause() override;

    /// The wait has passed.
    bool IsAvailable() const;
    /// Game seconds until available (negative once available).
    float GetRemainingSeconds() const;
    /// `readyText` (when given) from the moment less than a second is left; otherwise the countdown.
    std::string GetRemainingTimeString(const std::optional<std::string>& readyText) const;
    /// The next wait starts now.
    void ResetEventTime();
    /// Forgets the uncollected rewards, in memory and in the store.
    void ClearAward();
    /// A bonus level was chosen: the next wait starts (uncollected rewards stay).
    void BonusLevelStarted();
    /// The game scene began a bonus level: a new booster kind, counts from 0 (what a restarted one had counted
    /// is kept with the uncollected rewards).
    void StartBonusLevel();
    void AddCoin(int number);
    void AddBoster(int number);
    /// Ends the bonus level: its counts join the uncollected rewards.
    void EndBonusLevel();
    /// Ends it only when one is being played (every way out of the game scene).
    void EndBonusLevelIfActive();

    void SaveRewards();
    void LoadRewards();
    void SaveRemainingTime();
    void LoadRemainingTime();

    bool IsRewardAvaialable() const { return bonusLevelRewards && !bonusLevelRewards->empty(); }
    const std::optional<std::vector<GiftReward>>& GetBonusLevelReward() const { return bonusLevelRewards; }
    /// The uncollected rewards, taken out of memory and store in one step (empty when there are none).
    std::vector<GiftReward> TakeRewards();

    GiftType SelectedBoosterGift = GiftType::BOMB;
    int coinCount = 0;
    int boosterCount = 0;
    std::optional<std::vector<GiftReward>> bonusLevelRewards;
    /// Game time (scaled seconds since start) at which the next bonus level becomes available.
    float nextHit = 0.0f;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    /// The uncollected rewards with the running counts on top.
    std::vector<GiftReward> WithCounts() const;
    void StoreList(const std::vector<GiftReward>& list);
    /// Moves the running counts into the uncollected rewards.
    void MergeCounts();
};
