#pragma once
// One perk line of the VIP screens: its text from the row the perk names and, when the perk has a picture
// template, that picture under imageParent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ZorvText;

namespace Subscriptions {

class SubscriptionUIRewardItem : public engine::Component {
public:
    engine::Ref<ZorvText> textDesc;
    engine::Ref<engine::GameObject> imageParent;

    void Show(const std::string& descID, const std::string& templateName);
};

}  // namespace Subscriptions
