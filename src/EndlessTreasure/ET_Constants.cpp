/*
 * Holds the ladder as one private table and derives two public views from it: rewards by tier
 * number and full box data by position. Both views walk the table in the same order with a counter
 * that starts at 1, so row i becomes tier i + 1 in each. The data is built on first call inside
 * function-local statics, Treasures calling Rewards and both reading Table, so no start-up order
 * has to be arranged.
 */
#include "EndlessTreasure/ET_Constants.h"

#include "ZorvLib/Lib/Currency/ProductIds.h"

namespace EndlessTreasure {

namespace {

using GiftType = GiftManager::GiftType;
using GiftReward = GiftManager::GiftReward;
using Ids = Zorv::ProductIds;

// A reward list may hold up to four entries, because the box that shows it is built with four
// slots.
struct Row {
    const char* iapId;  // null on free tiers
    int bgId;
    std::vector<std::pair<GiftType, int>> rewards;
};

// Row order is the claim order, and the stored event keeps only a tier number. Inserting or moving
// a row therefore changes what a saved number means: a new row before the fourth would turn the
// first paid tier from 4 into 5.
const std::vector<Row>& Table() {
    static const std::vector<Row> rows = {
        {nullptr, 0, {{GiftType::BOMB, 1}, {GiftType::FIREBALL, 1}}},
        {nullptr, 1, {{GiftType::BOMB, 2}}},
        {nullptr, 2, {{GiftType::BOMB, 2}, {GiftType::COLORFUL, 2}}},
        {Ids::ENDLESS_TREASURE, 0, {{GiftType::GEMS, 100}, {GiftType::BOMB, 3}, {GiftType::COLORFUL, 3}, {GiftType::FIREBALL, 3}}},
        {nullptr, 0, {{GiftType::GEMS, 100}, {GiftType::BOMB, 2}, {GiftType::FIREBALL, 2}}},
        {nullptr, 1, {{GiftType::COLORFUL, 3}, {GiftType::BOMB, 1}}},
        {Ids::ENDLESS_TREASURE_2, 0, {{GiftType::GEMS, 175}, {GiftType::BOMB, 3}, {GiftType::COLORFUL, 3}, {GiftType::FIREBALL, 3}}},
        {nullptr, 2, {{GiftType::BOMB, 2}, {GiftType::COLORFUL, 2}}},
        {nullptr, 0, {{GiftType::BOMB, 2}, {GiftType::COLORFUL, 2}, {GiftType::FIREBALL, 2}}},
        {nullptr, 1, {{GiftType::GEMS, 100}, {GiftType::FIREBALL, 2}}},
        {nullptr, 2, {{GiftType::BOMB, 2}, {GiftType::FIREBALL, 2}}},
        {Ids::ENDLESS_TREASURE_3, 0, {{GiftType::GEMS, 200}, {GiftType::BOMB, 4}, {GiftType::COLORFUL, 4}, {GiftType::FIREBALL, 4}}},
        {nullptr, 0, {{GiftType::COLORFUL, 3}, {GiftType::FIREBALL, 1}}},
        {nullptr, 1, {{GiftType::BOMB, 2}, {GiftType::FIREBALL, 2}}},
        {nullptr, 2, {{GiftType::GEMS, 25}, {GiftType::COLORFUL, 1}, {GiftType::FIREBALL, 1}}},
        {Ids::ENDLESS_TREASURE_4, 0, {{GiftType::GEMS, 225}, {GiftType::BOMB, 3}, {GiftType::COLORFUL, 4}, {GiftType::FIREBALL, 3}}},
        {nullptr, 0, {{GiftType::FIREBALL, 3}}},
        {nullptr, 1, {{GiftType::BOMB, 2}, {GiftType::COLORFUL, 2}, {GiftType::FIREBALL, 2}}},
        {nullptr, 2, {{GiftType::GEMS, 25}, {GiftType::FIREBALL, 3}}},
        {nullptr, 0, {{GiftType::COLORFUL, 2}, {GiftType::FIREBALL, 1}}},
        {nullptr, 1, {{GiftType::BOMB, 1}, {GiftType::COLORFUL, 1}, {GiftType::FIREBALL, 1}}},
        {Ids::ENDLESS_TREASURE_5, 0, {{GiftType::GEMS, 250}, {GiftType::BOMB, 4}, {GiftType::COLORFUL, 3}, {GiftType::FIREBALL, 3}}},
        {nullptr, 2, {{GiftType::BOMB, 1}, {GiftType::COLORFUL, 3}}},
        {nullptr, 0, {{GiftType::FIREBALL, 2}}},
        {nullptr, 1, {{GiftType::GEMS, 25}, {GiftType::BOMB, 3}}},
    };
    return rows;
}

}  // namespace

const std::map<int, std::vector<GiftReward>>& ET_Constants::Rewards() {
    static const std::map<int, std::vector<GiftReward>> rewards = [] {
        std::map<int, std::vector<GiftReward>> out;
        int tier = 1;
        for (const Row& row : Table()) {
            const ReasonLabel reason = row.iapId ? ReasonLabel::EndlessTreasure_Paid : ReasonLabel::EndlessTreasure;
            // The subscript creates the tier's empty list, and the counter moves on for the next
            // row.
            std::vector<GiftReward>& list = out[tier++];
            for (const auto& [kind, count] : row.rewards) {
                // No id: the rewards are table entries, not gifts already handed out.
                GiftReward gift(kind, count);
                gift.reason = reason;
                list.push_back(gift);
            }
        }
        return out;
    }();
    return rewards;
}

const std::vector<ET_Constants::TreasureBoxData>& ET_Constants::Treasures() {
    static const std::vector<TreasureBoxData> treasures = [] {
        std::vector<TreasureBoxData> out;
        int tier = 1;
        for (const Row& row : Table()) {
            TreasureBoxData box;
            box.IsFree = row.iapId == nullptr;
            box.BgId = row.bgId;
            // Both loops cover the same rows, so at() finds each tier; the list is copied, reason
            // labels included.
            box.Rewards = Rewards().at(tier++);
            // A null pointer must not reach the string, so free tiers leave the optional empty.
            if (row.iapId) box.IAP_Id = row.iapId;
            out.push_back(std::move(box));
        }
        return out;
    }();
    return treasures;
}

std::optional<int> ET_Constants::TierOfProduct(const std::string& productId) {
    const std::vector<TreasureBoxData>& boxes = Treasures();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Free tiers have no id and are passed over. ENDLESS_TREASURE_2 sits at index 6, so it
        // gives tier 7.
        if (boxes[i].IAP_Id && *boxes[i].IAP_Id == productId) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace EndlessTreasure
