/*
 * Carries a purchase from request to reward. Purchase hands the product to the installed store,
 * whose later answer enters through PurchaseSucceeded or PurchaseFailed, and listeners learn the
 * outcome from the events. The connection flag, the store callback, the prices and the events are
 * static, so this path needs no manager instance; only the history count and the status text
 * belong to one.
 */
#include "Scripts/LeastForms/BillingManager.h"

#include <nlohmann/json.hpp>

#include "Scripts/AppConfig.h"
#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {

void BillingManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no store shipped; purchases only through an installed store");
}

void BillingManager::Initialize() {
    storedTransactions = 0;
    if (engine::ObscuredPrefs::HasKey(PP_KEY_PastTransactions)) {
        // Parsing does not throw here: unreadable text becomes a discarded value, so it is logged
        // below and the stored text stays untouched.
        const nlohmann::json history =
            nlohmann::json::parse(engine::ObscuredPrefs::GetString(PP_KEY_PastTransactions, ""), nullptr, false);
        auto records = history.is_object() ? history.find("Transactions") : history.end();
        // An object without a "Transactions" array counts as 0 records and is not logged; only a
        // non-object is reported as unreadable.
        if (history.is_object() && records != history.end() && records->is_array()) {
            storedTransactions = static_cast<int>(records->size());
        } else if (!history.is_object()) {
            ZorvLog::Error(TypeLabel() + ": the stored purchase history is unreadable; it is kept as it is");
        }
    }
    LastConnectionStatus = "No store on this build";
}

BillingManager::Currency BillingManager::GetOrigRewardNumber(const std::string& productId) {
    return AppConfig::GetOrigRewardNumber(productId);
}

std::string BillingManager::GetPrice(const std::string& productId) {
    if (auto it = prices.find(productId); it != prices.end()) return it->second;
    if (IsBillingConnected) {
        ZorvLog::Error("No price known for product " + productId);
    } else {
        ZorvLog::Warn("No price known for product " + productId + " (store not connected)");
    }
    return {};
}

void BillingManager::Purchase(const std::string& productId, const std::string& source) {
    // Both are needed: the flag alone does not help if no callback is installed. The refusal goes
    // through PurchaseFailed, so a waiting caller gets the same event as for a failure the store
    // reports.
    if (!IsBillingConnected || !storeRequest) {
        ZorvLog::Warn("Purchase of " + productId + " refused: the store is not connected");
        PurchaseFailed(productId);
        return;
    }
    storeRequest(productId, source);
}

// Each call grants the full reward, so the store must report a purchase once. OnPurchasedSuccess
// comes before the grants and its listeners still see the old balances; code that needs the new
// ones belongs on ProductAwarded.
void BillingManager::PurchaseSucceeded(const std::string& productId) {
    OnPurchasedSuccess.Invoke(productId);
    const Currency reward = GetOrigRewardNumber(productId);
    if (ItemManager* items = ItemManager::Instance()) {
        items->AddGems(reward.Gold, ReasonLabel::Purchased);
        items->AddLife(reward.Hearts, false, false);
        // SetInfinite takes minutes, so a 2-hour reward is passed as 120.
        if (reward.InfiniteLifeHours > 0) items->SetInfinite(60.0f * static_cast<float>(reward.InfiniteLifeHours));
    }
    if (BoostManager* boosts = BoostManager::Instance()) {
        boosts->AddBoost(BoostType::Bomb, reward.Bomb, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Magic, reward.Colorful, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Fireball, reward.Fireball, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Snake, reward.Snake, ReasonLabel::Purchased);
    }
    // Raised even when a manager was absent and its share of the grant was skipped.
    ProductAwarded.Invoke(productId);
}

void BillingManager::PurchaseFailed(const std::string& productId) { OnPurchasedFailed.Invoke(productId); }

void BillingManager::Reset() {
    IsBillingConnected = false;
    storeRequest = nullptr;
    prices.clear();
    BillingLoaded.Clear();
    OnPurchasedSuccess.Clear();
    OnPurchasedFailed.Clear();
    ProductAwarded.Clear();
}

}  // namespace Zorv
