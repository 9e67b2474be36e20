#pragma once
// The collect button of a social reward: it shows the reward (a life or gems, with its quantity) and, when tapped,
// turns it into a gift that flies on the scene's gift screen, closing the shops that stand in its way. It is used
// once and then goes.
#include <optional>

#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CollectReward : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> quantity;
    std::optional<Zorv::ZorvSocialRewarder::Reward> reward;

    /// Shows `reward` and activates the button.
    void Show(const Zorv::ZorvSocialRewarder::Reward& shown);
    void OnClick() override;
};
