/*
 * Scales the tuning tables to the player: waiting times grow with the highest unlocked level, and
 * the price factor follows the remote setting, the gem stock and the spending. The argument-free
 * ConfigAdjustFactor gathers those inputs from the running singletons and hands them to the pure
 * overload, which does all the arithmetic and can be called without them. Product rewards come
 * from a fixed table that neither scale touches.
 */
#include "Scripts/AppConfig.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Scripts/ItemManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"

using Zorv::Currency;
using Ids = Zorv::ProductIds;

// Each bound belongs to the lower step: level 50 gives 0.6, level 51 gives 1.0. Without an
// UnlockManager the level counts as 1, so the shortest waits apply.
float AppConfig::GetLevelMulti() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    const int level = unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
    if (level <= 50) return 0.6f;
    if (level <= 200) return 1.0f;
    if (level <= 400) return 1.2f;
    if (level <= 550) return 1.4f;
    if (level <= 700) return 1.6f;
    return 1.8f;
}

float AppConfig::GetBonusLevelTime() {
    return GetLevelMulti() * static_cast<float>(BONUS_LEVEL_PLAY_GAP_SECONDS);
}

float AppConfig::GetLocalGiftTime(int sessionGiftNum) {
    const int last = static_cast<int>(LocalGiftTime.size()) - 1;
    // Number 7 at level 40 takes the last entry, 1100, and gives 0.6 x 1100 = 660 seconds; a
    // negative number takes the first.
    return GetLevelMulti() * static_cast<float>(LocalGiftTime[static_cast<size_t>(std::clamp(sessionGiftNum, 0, last))]);
}

float AppConfig::ConfigAdjustFactor(std::optional<float> web, int gems, int64_t spendLevel) {
    // std::clamp hands NaN back unchanged, because both its comparisons are false, so the test on
    // the product is still needed.
    const float byWeb = web ? std::clamp(*web, 0.5f, 2.0f) : 1.0f;
    const float byGems = gems >= 3000 ? 3.0f : gems >= 2000 ? 2.0f : gems >= 1000 ? 1.5f : 1.0f;
    const float bySpend = spendLevel >= 500 ? 3.0f : spendLevel >= 200 ? 2.0f : spendLevel >= 100 ? 1.5f : 1.0f;
    // A remote value that is no number must not make every price NaN.
    const float factor = byWeb * byGems * bySpend;
    // With web 3, 2500 gems and spend 250 the product is 2 x 2 x 2 = 8, cut to 4; with web 0.5, no
    // gems and no spending it stays 0.5.
    return std::isnan(factor) ? 1.0f : std::clamp(factor, 0.5f, 4.0f);
}

float AppConfig::ConfigAdjustFactor() {
    std::optional<float> web;
    if (Zorv::ConfigDownloader::HasInstance()) {
        const auto& setting = Zorv::ConfigDownloader::Instance()->config.setting;
        if (setting) web = setting->Adjust;
    }
    // No analytics data counts as no spending, which leaves the spend step at 1.
    const int64_t spend =
        Zorv::LocalAnalytics::HasData() ? Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
    return ConfigAdjustFactor(web, ItemManager::Gems, spend);
}

Currency AppConfig::GetOrigRewardNumber(const std::string& productId) {
    static const std::map<std::string, Currency, std::less<>> REWARDS = {
        {Ids::GOLD_S, Currency::FromGold(20)},
        {Ids::GOLD_M, Currency::FromGold(51)},
        {Ids::GOLD_L, Currency::FromGold(105)},
        {Ids::GOLD_XL, Currency::FromGold(220)},
        {Ids::GOLD_XXL, Currency::FromGold(600)},
        {Ids::MINI_BUNDLE, Currency::FromBundle(100, 1, 1, 1, 1)},
        {Ids::MEGA_BUNDLE, Currency::FromBundle(250, 2, 2, 2, 2)},
        {Ids::PRO_BUNDLE, Currency::FromBundle(500, 4, 4, 4, 4)},
        {Ids::ULTRA_BUNDLE, Currency::FromBundle(850, 7, 7, 7, 7)},
        {Ids::WELCOME_PACK, Currency::FromBoost(2, 5, 5, 5)},
        {Ids::INDEPENDENCE_PACK, Currency::FromBoost(3, 11, 11, 25)},
        {Ids::CHRISTMAS_PACK, Currency::FromBoost(3, 10, 10, 25)},
        {Ids::PREMIUM_PACK, Currency::FromBoost(5, 25, 25, 25)},
        {Ids::CONTINUE_PACK_1, Currency::ContinuePacks(10, 1, 0, 0, 0, 1)},
        {Ids::CONTINUE_PACK_2, Currency::ContinuePacks(10, 0, 1, 0, 0, 1)},
        {Ids::CONTINUE_PACK_3, Currency::ContinuePacks(10, 0, 0, 1, 0, 1)},
        {Ids::CONTINUE_PACK_4, Currency::ContinuePacks(10, 0, 0, 0, 1, 1)},
        {Ids::RETRY_HELP_PACK, Currency::RetryHelp(5, 1, 1, 1, 1)},
        // Granted by their own features.
        {Ids::LEVELUP_1, Currency::Empty()},
        {Ids::LEVELUP_2, Currency::Empty()},
        {Ids::LEVELUP_5, Currency::Empty()},
        {Ids::ENDLESS_TREASURE, Currency::Empty()},
        {Ids::ENDLESS_TREASURE_2, Currency::Empty()},
        {Ids::ENDLESS_TREASURE_3, Currency::Empty()},
        {Ids::ENDLESS_TREASURE_4, Currency::Empty()},
        {Ids::ENDLESS_TREASURE_5, Currency::Empty()},
        {Ids::PIGGY_BANK, Currency::Empty()},
        {Ids::VIP_WEEKLY_SUBSCRIPTION, Currency::Empty()},
        {Ids::VIP_MONTHLY_SUBSCRIPTION, Currency::Empty()},
    };
    if (auto it = REWARDS.find(productId); it != REWARDS.end()) return it->second;
    // Products listed with an empty reward return above without a log entry; only ids absent from
    // the table get here.
    ZorvLog::Error("Unknown product id: " + productId);
    return Currency::Empty();
}
