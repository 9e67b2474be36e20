#pragma once
// The free-rewards screen: one button per social action with the reward it brings (lives or coins, as the entry
// that opened the screen asks), and a collect card for each action that succeeded, which turns its reward into a
// gift when tapped.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/CollectReward.h"
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "Scripts/SocialRewardActionButton.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SocialRewardsUI : public Zorv::ZorvSingletonSafe<SocialRewardsUI> {
public:
    using Reward = Zorv::ZorvSocialRewarder::Reward;
    using RewardType = Zorv::ZorvSocialRewarder::RewardType;

    /// Canvas units between the collect cards, stacked downwards from the top of `parent`.
    static constexpr float CARD_PITCH = 170.0f;
    /// The shown action rows stand one under the other from `rowTop` (the engine has no layout groups), and the
    /// cards' column follows them after `cardsGap`.
    float rowTop = -300.0f;
    float rowPitch = 175.0f;
    float cardsGap = 40.0f;

    // Scene settings.
    engine::Ref<PlaneTweener> myTweener;
    /// Where the collect cards go (the engine has no layout groups: the scene names the transform).
    engine::Ref<engine::Transform> parent;

    /// The packaged collect card every success copies (the engine copies objects by their prefab's name).
    std::string rewarderTemplate = "SocialRewardCard";

    std::vector<engine::Ref<SocialRewardActionButton>> socialButtons;

    /// Fills every action button for lives or coins and shows the panel.
    void Show(RewardType type);
    /// A collect card for `reward` (nothing when the screen is gone or there is no reward).
    void RewardUser(const std::optional<Reward>& reward);
    void Close();

protected:
    void Awake() override;

private:
    void Arrange();
};
