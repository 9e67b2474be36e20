#pragma once
// The in-app bonus sales: a short sale rolled now and then at start and resume (memory only), and the sales planned
// ahead for the sale notifications, stored and taken up when their time comes. Tells whether an in-app sale is on
// and how large it is. Sales run on the device's UTC clock.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Shop/DailySale.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class SaleManager : public Zorv::ZorvSingleton<SaleManager> {
public:
    using SaleInfo = Zorv::DailySale::SaleInfo;

    /// Protected store: the planned sales and the local active ones, a JSON list of sale records.
    static constexpr const char* PP_SALE_KEY = "SaleManagerSales";
    /// Plain store: when the player last opened the gem shop while an in-app sale was on (UTC).
    static constexpr const char* LastNowSaleKey = "LastSale";
    /// Percent chance of a short sale at a start or resume.
    static constexpr float SHORT_SALE_CHANCE = 30.0f;
    /// A short sale is not rolled again within this many hours of one seen in the shop.
    static constexpr double SHORT_SALE_GAP_HOURS = 12.0;
    static constexpr int SHORT_SALE_VALUES[] = {5, 7, 9, 11};
    static constexpr int SHORT_SALE_MINUTES[] = {20, 30, 30, 60};
    /// A stored plan longer than this is cut: the text comes from the device's store and is not trusted.
    static constexpr size_t MAX_STORED_SALES = 64;

    /// Raised after the stored sales were loaded.
    static inline engine::Event<> ActiveSalesUpdated;

    /// The stored sales found active at the last load.
    std::vector<SaleInfo> localActiveSales;
    /// Product id → the sale badge a gem-shop row showed for it.
    std::map<std::string, int> salePercentageList;

    SaleManager() = default;

    void Initialize();
    /// Takes up the stored sales that are active now and raises ActiveSalesUpdated (nothing when none is stored).
    void LoadStoredSales();
    /// Rolls the short sale.
    void CreateNowSales();
    /// Plans one sale per gap (hours from now), stores the plan with the local active sales and returns the new ones.
    std::vector<SaleInfo> GetFutureSales(const std::vector<int>& gapHours);
    /// The gem shop opened: a running in-app sale counts as seen.
    void SaleViewed();

    /// The largest active in-app sale, cut to a whole number; 0 when none.
    int GetIAPSale() const;
    bool IsIAPSaleOn() const { return GetIAPSale() > 0; }
    std::optional<SaleInfo> GetIAPSaleInfo() const;

    /// Back to a first run's statics (tests).
    static void Reset();

protected:
    void RefreshPause() override;

};
