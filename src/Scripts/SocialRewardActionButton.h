#pragma once
// One action of the free-rewards screen (log in, invite, post, watch a video): the reward it brings for the
// screen's kind (lives or coins), shown only while the social rewarder can reward that action; a tap performs it.
#include <optional>

#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SocialRewardActionButton : public Zorv::ZorvButtonInteractable {
public:
    using RewardAction = Zorv::ZorvSocialRewarder::RewardAction;
    using Reward = Zorv::ZorvSocialRewarder::Reward;

    // Scene settings.
    engine::Ref<ZorvText> rewardQuantity;
    engine::Ref<engine::Image> rewardImg;
    RewardAction action = RewardAction::WATCH_VIDEO;

    std::optional<Reward> reward;

    /// Offers lives / coins for the action, then Check.
    void InitLife();
    void InitGems();
    int MyLifeRewards() const;
    /// A new pick from the action's coin table each time.
    int MyGemRewards() const;
    /// Shown exactly while the action can be rewarded and brings something.
    void Check();
    void OnClick() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
