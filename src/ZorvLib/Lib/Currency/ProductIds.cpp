#include "ZorvLib/Lib/Currency/ProductIds.h"

#include <array>
#include <utility>

namespace Zorv {

int ProductIds::GetTier(std::string_view productId) {
    // Products of tier 0 (the continue packs, the retry help, the christmas pack, the monthly pass) are left out.
    static constexpr std::array<std::pair<std::string_view, int>, 22> TIERS{{
        {GOLD_S, 1}, {LEVELUP_1, 1}, {VIP_WEEKLY_SUBSCRIPTION, 1},
        {LEVELUP_2, 2}, {ENDLESS_TREASURE, 2},
        {ENDLESS_TREASURE_2, 3},
        {ENDLESS_TREASURE_3, 4},
        {GOLD_M, 5}, {LEVELUP_5, 5}, {WELCOME_PACK, 5},
        {PIGGY_BANK, 6}, {ENDLESS_TREASURE_4, 6}, {ENDLESS_TREASURE_5, 6},
        {MINI_BUNDLE, 8}, {MEGA_BUNDLE, 8},
        {GOLD_L, 10}, {INDEPENDENCE_PACK, 10},
        {PRO_BUNDLE, 18},
        {GOLD_XL, 20},
        {ULTRA_BUNDLE, 25}, {PREMIUM_PACK, 25},
        {GOLD_XXL, 50},
    }};
    for (const auto& [id, tier] : TIERS) {
        if (id == productId) return tier;
    }
    return 0;
}

}  // namespace Zorv
