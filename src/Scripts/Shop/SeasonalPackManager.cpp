/*
 * Keeps a bought flag and a seen flag per pack under keys taken from one table. Buying or seeing
 * the welcome pack also raises the event that arms the endless treasure. InstallPackOffer connects
 * the pack dialog to this class through function hooks, so it has to run before the dialog relies
 * on them.
 */
#include "Scripts/Shop/SeasonalPackManager.h"

#include "Scripts/ItemManager.h"
#include "Scripts/Shop/PackThemeItem.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "engine/storage/ObscuredPrefs.h"

ZORV_ENUM(PackOffer::PackType, NONE, WELCOME, PREMIUM, INDEPENDENCE, CHRISTMAS)

const Zorv::DateTime SeasonalPackManager::ChristmasEnd{2017, 1, 3};
const Zorv::DateTime SeasonalPackManager::USIndependenceEnd{2017, 7, 10};

namespace {

struct PackKeys {
    const char* bought;
    const char* seen;
};

// Gives both storage keys of a pack, or nothing for NONE and unknown values, which leaves the
// fallback to the callers.
std::optional<PackKeys> KeysOf(PackOffer::PackType pack) {
    switch (pack) {
        // These strings name flags already saved on devices; renaming one would make a bought or
        // seen pack read as new.
        case PackOffer::PackType::WELCOME: return PackKeys{"WelcomePurchased", "WelcomeSeen"};
        case PackOffer::PackType::PREMIUM: return PackKeys{"PremiumPurchased", "PremiumSeen"};
        case PackOffer::PackType::INDEPENDENCE: return PackKeys{"IndependencePurchased", "IndependenceSeen"};
        case PackOffer::PackType::CHRISTMAS: return PackKeys{"ChristmasPurchased", "ChristmasSeen"};
        default: return std::nullopt;
    }
}

}  // namespace

SeasonalPackManager::PackType SeasonalPackManager::PackOfProduct(const std::string& productId) {
    using Ids = Zorv::ProductIds;
    // Ids must match exactly; NONE tells the caller that the product is not a pack.
    if (productId == Ids::WELCOME_PACK) return PackType::WELCOME;
    if (productId == Ids::PREMIUM_PACK) return PackType::PREMIUM;
    if (productId == Ids::INDEPENDENCE_PACK) return PackType::INDEPENDENCE;
    if (productId == Ids::CHRISTMAS_PACK) return PackType::CHRISTMAS;
    return PackType::NONE;
}

std::string SeasonalPackManager::GetPPKey(PackType pack) {
    if (const auto keys = KeysOf(pack)) return keys->bought;
    ZorvLog::Error("SeasonalPackManager.GetPPKey : Unknown pack: " + Zorv::ZorvEnum::ToText(pack));
    // One fallback key serves every unknown value, so a flag set for NONE would read back as true
    // for any other unknown value.
    return "PackPurchased";
}

std::string SeasonalPackManager::GetSeenPPKey(PackType pack) {
    if (const auto keys = KeysOf(pack)) return keys->seen;
    ZorvLog::Error("SeasonalPackManager.GetSeenPPKey : Unknown pack: " + Zorv::ZorvEnum::ToText(pack));
    return "PackSeen";
}

bool SeasonalPackManager::IsPackPurchased(PackType pack) const {
    return engine::ObscuredPrefs::GetBool(GetPPKey(pack), false);
}

void SeasonalPackManager::SetPackPurchased(PackType pack) {
    // Saved before the event is raised, so a listener that asks IsPackPurchased already gets true.
    engine::ObscuredPrefs::SetBool(GetPPKey(pack), true);
    OnPackPurchased.Invoke(pack);
    if (pack == PackType::WELCOME) ArmEndlessTreasure();
}

bool SeasonalPackManager::IsPackSeen(PackType pack) const { return engine::ObscuredPrefs::GetBool(GetSeenPPKey(pack), false); }

void SeasonalPackManager::SetPackSeen(PackType pack) {
    engine::ObscuredPrefs::SetBool(GetSeenPPKey(pack), true);
    // Seeing and then buying the welcome pack raises the event twice, as does marking it again;
    // listeners must cope with repeats.
    if (pack == PackType::WELCOME) ArmEndlessTreasure();
}

// The result turns negative once the end has passed: two days after it, the span is minus two
// days.
Zorv::TimeSpan SeasonalPackManager::GetChristmasSaleTimeRemaining() { return ChristmasEnd - Zorv::DateTime::Now(); }

Zorv::TimeSpan SeasonalPackManager::GetIndependenceSaleTimeRemaining() {
    return USIndependenceEnd - Zorv::DateTime::Now();
}

void SeasonalPackManager::ArmEndlessTreasure() { EventStartTimerArmed.Invoke(ENDLESS_TREASURE_DELAY_DAYS); }

void SeasonalPackManager::InstallPackOffer() {
    // The instance is looked up when the hook runs, not when it is installed; the life cap is
    // likewise read on each call.
    PackOffer::setPackSeen = [](PackType pack) { Instance()->SetPackSeen(pack); };
    PackOffer::capOfLife = [] { return ItemManager::CapOfLife; };
    PackOffer::setTheme = [](engine::Component* item, PackType pack) {
        // The dialog hands over a plain component; one that is null or not a PackThemeItem is
        // skipped.
        if (auto* themed = dynamic_cast<PackThemeItem*>(item)) themed->SetTheme(pack);
    };
}
