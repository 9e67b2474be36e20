#pragma once
// Least form of the social rewarder until the social subsystem is built: it registers its reward timer, keeps the
// audience rule of the free-rewards screen, and rewards the one action this build can perform, a rewarded video.
// The social-network actions (log in, invite, post) are never available, since no social network is reachable.
#include <optional>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvSocialRewarder : public ZorvSingleton<ZorvSocialRewarder> {
public:
    static constexpr const char* EVENT_FB_LOGIN = "SocialRewarder.FbLoginKey";
    static constexpr float FIRST_HIT_HOURS = 24.0f;
    static constexpr float PERIOD_HOURS = 150.0f;
    /// The free rewards are for players from this level on who have spent below SPEND_LIMIT.
    static constexpr int MIN_LEVEL = 50;
    static constexpr int64_t SPEND_LIMIT = 26;

    /// The actions a social reward can be earned by, and what a reward pays; the numbers are the rules' own.
    enum class RewardAction : int { FB_LOGIN = 0, FB_INVITE = 1, FB_POST = 2, TWITTER_POST = 3, WATCH_VIDEO = 4,
                                    INSTALL_APP = 5 };
    enum class RewardType : int { LIFE = 0, GOLD = 1 };
    struct Reward {
        RewardType type = RewardType::LIFE;
        int quantity = 0;
    };

    /// The rewarder's test switch: every player is in the audience.
    static inline bool TEST_SOCIAL_REWARDS = false;
    /// After every reward handed to the screen.
    static inline engine::Event<> OnRewarded;

    ZorvSocialRewarder() = default;

    void Init() override;
    void Initialize();

    /// The audience rule: the test switch, or the level and the spend level.
    bool CanShowRewards() const;
    /// In the audience, and some action can be rewarded now.
    bool IsRewardsAvailable() const;
    bool IsAvailable(RewardAction action) const;
    /// Performs `action` when it can be rewarded; on success the reward goes to the free-rewards screen.
    void Act(RewardAction action, const Reward& reward);
    /// Not a premium player, and a rewarded video is ready.
    static bool CanShowVideo();
    /// Hands `reward` to the free-rewards screen as a collect card.
    static void RewardUser(const std::optional<Reward>& reward);

    /// Social-network logins seen.
    int loginsSeen = 0;
};

}  // namespace Zorv
