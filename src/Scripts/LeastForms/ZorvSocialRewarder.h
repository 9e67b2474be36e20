#pragma once
// Least form of the social rewarder until the social subsystem is built: it registers its reward timer and listens
// for the social-network login, which never comes on this build; no reward is given.
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvSocialRewarder : public ZorvSingleton<ZorvSocialRewarder> {
public:
    static constexpr const char* EVENT_FB_LOGIN = "SocialRewarder.FbLoginKey";
    static constexpr float FIRST_HIT_HOURS = 24.0f;
    static constexpr float PERIOD_HOURS = 150.0f;

    /// What a social reward pays; the numbers are the rules' own.
    enum class RewardType : int { LIFE = 0, GOLD = 1 };
    struct Reward {
        RewardType type = RewardType::LIFE;
        int quantity = 0;
    };

    ZorvSocialRewarder() = default;

    void Init() override;
    void Initialize();

    /// Social-network logins seen.
    int loginsSeen = 0;
};

}  // namespace Zorv
