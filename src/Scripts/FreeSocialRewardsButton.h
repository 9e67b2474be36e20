#pragma once
// The entry of the free-rewards screen: shown while a social reward can be earned (for a lives entry, only while
// the player is short of lives and has no infinite life); a tap opens the screen for its kind. A video that loads
// while the entry is on screen brings it back at once.
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FreeSocialRewardsButton : public engine::Component {
public:
    /// Lives below this are short.
    static constexpr int SHORT_OF_LIVES = 3;

    // Scene settings.
    engine::Ref<engine::GameObject> content;
    Zorv::ZorvSocialRewarder::RewardType reward = Zorv::ZorvSocialRewarder::RewardType::GOLD;

    bool isStarted = false;

    /// Bound to the entry's tap.
    void ButtonClicked();
    /// Shows or hides the entry for the rewards available now.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
