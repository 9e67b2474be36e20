#pragma once
// The VIP pass's perk list, a packaged data asset ("SubscritionUIData" under the settings): the buy popup shows its
// first items, the help popup all of them. An absent or unreadable asset logs and yields an empty list.
#include <string>
#include <vector>

#include "Subscriptions/Scripts/SubscriptionUIRewardData.h"

namespace Subscriptions {

class SubscritionUIData {
public:
    static constexpr const char* ASSET = "SubscritionUIData";
    /// Where the bottom items begin.
    static constexpr size_t BOTTOM_START = 3;

    std::vector<SubscriptionUIRewardData> items;

    /// The packaged list.
    static SubscritionUIData Load();
    /// Shuffles the list, then orders it TOP, BOTH, the rest, keeping the shuffled order in each group; the list
    /// keeps the new order.
    const std::vector<SubscriptionUIRewardData>& GetItems();
    /// The items from position 3 on.
    std::vector<SubscriptionUIRewardData> GetBottomUIItems() const;
    /// The item's long-text row; empty outside the list.
    std::string GetInfoID(int index) const;
};

}  // namespace Subscriptions
