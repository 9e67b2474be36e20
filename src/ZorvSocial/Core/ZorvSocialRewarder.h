#pragma once
// When the player may earn a small reward (a life or coins) for a social action: logging in to the social
// network, inviting friends, posting the game, or watching a rewarded video. It performs the action, judges its
// outcome, keeps each action's cool-down (150 h for the login, 40 h for invites, 100 h for posts) and hands the
// reward to the free-rewards screen, which grants it when the player collects it.
#include <cstdint>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvSocialRewarder : public ZorvSingleton<ZorvSocialRewarder> {
public:
    enum class RewardAction : int { FB_LOGIN = 0, FB_INVITE = 1, FB_POST = 2, TWITTER_POST = 3, WATCH_VIDEO = 4,
                                    INSTALL_APP = 5 };
    enum class RewardType : int { LIFE = 0, GOLD = 1 };

    struct Reward {
        RewardType type = RewardType::LIFE;
        int quantity = 1;

        Reward() = default;
        explicit Reward(RewardType t) : type(t) {}
        Reward(RewardType t, int q) : type(t), quantity(q) {}
        /// "[GOLD:5]".
        std::string ToString() const;
    };

    static constexpr const char* FbLoginKey = "SocialRewarder.FbLoginKey";
    static constexpr const char* FbInviteKey = "SocialRewarder.FbInviteKey";
    static constexpr const char* FbPostKey = "SocialRewarder.FbPostKey";
    static constexpr const char* TwitterPostKey = "SocialRewarder.TwitterPostKey";
    static constexpr float FbLoginHours = 150.0f;
    static constexpr float FbLoginFirstHours = 24.0f;
    static constexpr float FbInviteHours = 40.0f;
    static constexpr float FbPostHours = 100.0f;
    static constexpr float TwitterPostHours = 120.0f;
    /// The free rewards are for players from MIN_LEVEL on who have spent below SPEND_LIMIT.
    static constexpr int MIN_LEVEL = 50;
    static constexpr int64_t SPEND_LIMIT = 26;
    /// Invite rewards start at this level; an invite needs more than MIN_INVITABLE friends and a 48 h gap.
    static constexpr int MIN_INVITE_LEVEL = 25;
    static constexpr size_t MIN_INVITABLE = 10;
    static constexpr double INVITE_GAP_HOURS = 48.0;
    static constexpr float TOAST_SECONDS = 4.0f;

    /// The rewarder's test switch: every player is in the audience.
    static inline bool TEST_SOCIAL_REWARDS = false;
    /// After every reward handed to the screen.
    static inline engine::Event<> OnRewarded;

    std::optional<Reward> pendingFbLoginReward;
    /// Nothing sets it: no post to that network is ever started.
    std::optional<Reward> twitterReward;

    ZorvSocialRewarder() = default;

    void Initialize();
    bool CanShowRewards() const;
    bool IsRewardsAvailable();
    bool IsAvailable(RewardAction action);
    void Act(RewardAction action, const Reward& reward);

    bool CanRewardFbLogin() const;
    bool CanRewardInvite();
    bool CanRewardPostToFb() const;
    static bool CanRewardPostToTwitter() { return false; }
    static bool CanShowVideo();

    /// Hands `reward` to the free-rewards screen as a collect card and raises OnRewarded.
    static void RewardUser(const std::optional<Reward>& reward);
    void PostToTwitter(const Reward&) {}
    void TwitterPostComplted(bool success, const std::string& resultJson);

    void FbLogin(const Reward& reward);
    void FbInvite(const Reward& reward);
    void PostToFb(const Reward& reward);
    void ShowVideo(const Reward& reward);

protected:
    void OnDestroy() override;

private:
    void OnFbLogin();
    /// A success pays only while the action's timer is due, and re-arms it.
    static bool ClaimTimer(const char* key, float hours);
    static bool IsDue(const char* key);
};

}  // namespace Zorv
