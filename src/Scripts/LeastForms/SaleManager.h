#pragma once
// Least form of the timed sales until the store subsystem is built: no sale plan exists yet, so no sale is active;
// the stored sale list is read for its size and kept as it is, and ActiveSalesUpdated is raised.
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class SaleManager : public Zorv::ZorvSingleton<SaleManager> {
public:
    /// Protected-store key of the sale list (JSON array of sale records).
    static constexpr const char* PP_SALE_KEY = "SaleManagerSales";

    static inline engine::Event<> ActiveSalesUpdated;

    SaleManager() = default;

    void Init() override;
    void Initialize();
    /// Sales running now: none without the store.
    int ActiveSalesCount() const { return 0; }

    /// Records in the stored list; 0 when none or unreadable.
    int storedSales = 0;
};
