#pragma once
// The store's local product ids, the only names game code uses for products (store SKUs stay inside the store
// connector and the catalogue), and each product's price tier. The sum of the tiers of granted purchases is the
// player's spend level. Ids are compared exactly, letter case included.
#include <string_view>

namespace Zorv {

class ProductIds {
public:
    ProductIds() = delete;

    static constexpr const char* GOLD_S = "GemSmall";
    static constexpr const char* GOLD_M = "GemMedium";
    static constexpr const char* GOLD_L = "GemLarge";
    static constexpr const char* GOLD_XL = "GemExtraLarge";
    static constexpr const char* GOLD_XXL = "GemExtraExtraLarge";
    static constexpr const char* MINI_BUNDLE = "MiniBundle";
    static constexpr const char* MEGA_BUNDLE = "MegaBundle";
    static constexpr const char* PRO_BUNDLE = "ProBundle";
    static constexpr const char* ULTRA_BUNDLE = "UltraBundle";
    static constexpr const char* WELCOME_PACK = "WelcomePack";
    static constexpr const char* PREMIUM_PACK = "PremiumPack";
    static constexpr const char* CHRISTMAS_PACK = "ChristmasPack";
    static constexpr const char* INDEPENDENCE_PACK = "IndependencePack";
    static constexpr const char* VIP_WEEKLY_SUBSCRIPTION = "weeklypass";
    static constexpr const char* VIP_MONTHLY_SUBSCRIPTION = "monthlypass";
    static constexpr const char* CONTINUE_PACK_1 = "ContinuePack1";
    static constexpr const char* CONTINUE_PACK_2 = "ContinuePack2";
    static constexpr const char* CONTINUE_PACK_3 = "ContinuePack3";
    static constexpr const char* CONTINUE_PACK_4 = "ContinuePack4";
    static constexpr const char* RETRY_HELP_PACK = "RetryHelp";
    static constexpr const char* LEVELUP_1 = "LevelUp1";
    static constexpr const char* LEVELUP_2 = "LevelUp2";
    static constexpr const char* LEVELUP_5 = "LevelUp5";
    static constexpr const char* PIGGY_BANK = "PiggyBank";
    static constexpr const char* ENDLESS_TREASURE = "EndlessTreasure";
    static constexpr const char* ENDLESS_TREASURE_2 = "EndlessTreasure2";
    static constexpr const char* ENDLESS_TREASURE_3 = "EndlessTreasure3";
    static constexpr const char* ENDLESS_TREASURE_4 = "EndlessTreasure4";
    static constexpr const char* ENDLESS_TREASURE_5 = "EndlessTreasure5";

    /// The price tier of a product; 0 for every other text.
    static int GetTier(std::string_view productId);
};

}  // namespace Zorv
