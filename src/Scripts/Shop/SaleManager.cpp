/*
 * Feeds in-app bonus sales into DailySale from two sources and answers questions about the largest
 * one. Initialize may roll a short sale, then loads the stored plan; a resume that counts as a new
 * visit does the same. GetFutureSales writes the plan that a later load takes up. Viewing the shop
 * during a sale stores the date from which the gap to the next short sale is measured.
 */
#include "Scripts/Shop/SaleManager.h"

#include <cmath>

#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/ObscuredPrefs.h"

namespace {

using Zorv::DailySale;
using Zorv::DateTime;
using SaleType = DailySale::SaleInfo::Type;

constexpr double FUTURE_GROWTH = 1.5;
constexpr double FUTURE_LOW_PERCENT = 5.0;
constexpr double FUTURE_HIGH_PERCENT = 10.0;
constexpr double FUTURE_HOURS = 6.0;
constexpr double SHORT_SALE_LEAD_MINUTES = 1.0;

}  // namespace

void SaleManager::Initialize() {
    CreateNowSales();
    LoadStoredSales();
}

void SaleManager::CreateNowSales() {
    bool create = false;
    if (Zorv::ZorvRandom::getRandomWeightageBool(SHORT_SALE_CHANCE)) {
        const DateTime last = Zorv::ZorvPlayerPrefs::GetDate(LastNowSaleKey, DateTime::MinValue);
        // A missing date reads as the earliest possible one, so a player who has never seen a sale
        // passes the gap test.
        create = (DateTime::UtcNow() - last).TotalHours() > SHORT_SALE_GAP_HOURS;
    }
    // In test builds the sale is made even when the roll or the gap says no.
    if (!create && !AppConfig::TEST) return;
    const int value = Zorv::ZorvRandom::pickRandom(SHORT_SALE_VALUES);
    const int minutes = Zorv::ZorvRandom::pickRandom(SHORT_SALE_MINUTES);
    const DateTime now = DateTime::UtcNow();
    DailySale::AddActive(
        SaleInfo(static_cast<float>(value), SaleType::IN_APP_BONUS, now.AddMinutes(-SHORT_SALE_LEAD_MINUTES),
                 now.AddMinutes(minutes)));
}

void SaleManager::LoadStoredSales() {
    const std::string text = engine::ObscuredPrefs::GetString(PP_SALE_KEY, "");
    if (text.empty()) return;
    std::optional<std::vector<SaleInfo>> stored;
    if (!Zorv::ZorvJsonConvert::TryDeserializeObject(text, stored) || !stored) {
        // Kept as it is: the next plan replaces it.
        ZorvLog::Error(TypeLabel() + ": the stored sale list is unreadable; no stored sale is taken up");
        // An empty list lets the rest run as usual: the local sales are cleared and the event is
        // still raised.
        stored.emplace();
    }
    if (stored->size() > MAX_STORED_SALES) {
        ZorvLog::Warn(TypeLabel() + ": the stored sale list holds " + std::to_string(stored->size()) +
                      " sales; only the first " + std::to_string(MAX_STORED_SALES) + " are read");
        stored->resize(MAX_STORED_SALES);
    }
    localActiveSales.clear();
    for (const SaleInfo& info : *stored) {
        // Only sales that AddActive accepts are remembered, and these are carried into the next
        // stored plan.
        if (DailySale::AddActive(info)) localActiveSales.push_back(info);
    }
    ActiveSalesUpdated.Invoke();
}

std::vector<SaleManager::SaleInfo> SaleManager::GetFutureSales(const std::vector<int>& gapHours) {
    std::vector<SaleInfo> planned;
    const DateTime now = DateTime::UtcNow();
    for (size_t i = 0; i < gapHours.size(); ++i) {
        // Later sales are larger and longer. The third has f = 1.5 * 1.5 = 2.25, so it draws from
        // 11.25 to 22.5 percent and lasts 13.5 hours, cut to 13.
        const double f = std::pow(FUTURE_GROWTH, static_cast<double>(i));
        const double percent = Zorv::ZorvRandom::pickRandom(FUTURE_LOW_PERCENT * f, FUTURE_HIGH_PERCENT * f);
        const int hours = static_cast<int>(FUTURE_HOURS * f);
        planned.emplace_back(static_cast<float>(static_cast<int>(percent)), SaleType::IN_APP_BONUS,
                             now.AddHours(gapHours[i]), hours);
    }
    std::vector<SaleInfo> toStore = planned;
    // The new text replaces the old plan, so the sales active at the last load are added to
    // survive it. They stand last and are the first to go when a load cuts the list.
    toStore.insert(toStore.end(), localActiveSales.begin(), localActiveSales.end());
    engine::ObscuredPrefs::SetString(PP_SALE_KEY, Zorv::ZorvJsonConvert::SerializeObject(toStore, "[]"));
    return planned;
}

void SaleManager::SaleViewed() {
    if (GetIAPSale() > 0) Zorv::ZorvPlayerPrefs::SetDate(LastNowSaleKey, DateTime::UtcNow());
}

int SaleManager::GetIAPSale() const {
    // Cutting means that a sale below 1 percent counts as none.
    return static_cast<int>(DailySale::GetMaxSaleValue(SaleType::IN_APP_BONUS));
}

std::optional<SaleManager::SaleInfo> SaleManager::GetIAPSaleInfo() const {
    return DailySale::GetLargestSale(SaleType::IN_APP_BONUS);
}

void SaleManager::RefreshPause() {
    // Back within the continued-session time is the same visit: no new roll.
    if (Zorv::LocalAnalytics::HasInstance() && Zorv::LocalAnalytics::Instance()->IsContinuedSession) return;
    Initialize();
}

void SaleManager::Reset() {
    // Clears shared statics only; an existing instance keeps its own lists.
    DailySale::sales.clear();
    ActiveSalesUpdated.Clear();
}
