#pragma once
// The endless-treasure ladder: 25 tiers claimed strictly in order, free ones with a tap and five paid ones by
// buying that tier's own product. Built once on first use; the number of tiers is the length of Treasures.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/GiftManager.h"

namespace EndlessTreasure {

class ET_Constants {
public:
    ET_Constants() = delete;

    /// One tier of the ladder.
    struct TreasureBoxData {
        bool IsFree = true;
        /// Which of the three gift pictures a free box shows (0..2); 0 on paid tiers.
        int BgId = 0;
        /// The tier's rewards in table order (they fill the box's rows and flight starts in this order).
        std::vector<GiftManager::GiftReward> Rewards;
        /// The store product of a paid tier; none on free tiers.
        std::optional<std::string> IAP_Id;
    };

    /// Tier number (1..25) to its rewards.
    static const std::map<int, std::vector<GiftManager::GiftReward>>& Rewards();
    /// Element i is tier i + 1.
    static const std::vector<TreasureBoxData>& Treasures();
    static int TierCount() { return static_cast<int>(Treasures().size()); }
    /// The tier (1-based) that a paid product buys; none for any other id.
    static std::optional<int> TierOfProduct(const std::string& productId);
};

}  // namespace EndlessTreasure
