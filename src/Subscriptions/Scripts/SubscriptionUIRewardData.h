#pragma once
// One perk of the VIP pass as its screens list it: its name, where the buy popup puts it (top, bottom or both), the
// rows of its short and its long text, and the template of its picture under "PopUps/" (none: no picture).
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Subscriptions {

enum class SubscriptionUIIconPos { TOP = 0, BOTTOM = 1, BOTH = 2 };

struct SubscriptionUIRewardData {
    std::string RewardName;
    SubscriptionUIIconPos pos = SubscriptionUIIconPos::TOP;
    std::string descID;
    std::string infoID;
    std::string templateName;
};

ZORV_RECORD(SubscriptionUIRewardData, RewardName, pos, descID, infoID, templateName)

}  // namespace Subscriptions
