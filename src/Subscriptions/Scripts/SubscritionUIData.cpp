/*
 * Reads the perk list from settings and serves it in a partly random order. GetItems reorders the
 * stored list itself, and GetBottomUIItems and GetInfoID go by position in whatever order it
 * currently has, so a caller mixing them should call GetItems once and first.
 */
#include "Subscriptions/Scripts/SubscritionUIData.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"

namespace Subscriptions {

SubscritionUIData SubscritionUIData::Load() {
    SubscritionUIData data;
    const std::optional<nlohmann::json> asset = engine::Resources::LoadSettings(ASSET);
    if (!asset || !asset->is_object() || !asset->contains("items")) {
        ZorvLog::Error(std::string("SubscritionUIData: no readable list in the asset ") + ASSET + "; no perks listed");
        return data;
    }
    std::optional<std::vector<SubscriptionUIRewardData>> read;
    // The list is turned back into text for the converter. The second test covers a read that
    // succeeds but leaves no list.
    if (!Zorv::ZorvJsonConvert::TryDeserializeObject((*asset)["items"].dump(), read) || !read) {
        ZorvLog::Error("SubscritionUIData: the perk list does not read; no perks listed");
        return data;
    }
    data.items = std::move(*read);
    return data;
}

const std::vector<SubscriptionUIRewardData>& SubscritionUIData::GetItems() {
    ZorvExtensions::Shuffle(items);
    auto rank = [](const SubscriptionUIRewardData& item) {
        switch (item.pos) {
        case SubscriptionUIIconPos::TOP: return 0;
        case SubscriptionUIIconPos::BOTH: return 1;
        default: return 2;
        }
    };
    // The sort must be stable to keep the shuffle: B1, T2, M1, T1, with T for TOP, M for BOTH and
    // B for BOTTOM, becomes T2, T1, M1, B1.
    std::stable_sort(items.begin(), items.end(),
                     [&](const SubscriptionUIRewardData& a, const SubscriptionUIRewardData& b) { return rank(a) < rank(b); });
    return items;
}

std::vector<SubscriptionUIRewardData> SubscritionUIData::GetBottomUIItems() const {
    // Three items or fewer leave nothing for the bottom; five give positions 3 and 4.
    if (items.size() <= BOTTOM_START) return {};
    return {items.begin() + static_cast<std::ptrdiff_t>(BOTTOM_START), items.end()};
}

std::string SubscritionUIData::GetInfoID(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return {};
    return items[static_cast<size_t>(index)].infoID;
}

}  // namespace Subscriptions
