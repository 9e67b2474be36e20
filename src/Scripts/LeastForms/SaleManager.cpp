/*
 * Reads the stored sale list for its length only, then raises ActiveSalesUpdated whether or not a
 * list was found.
 */
#include "Scripts/LeastForms/SaleManager.h"

#include <nlohmann/json.hpp>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/storage/ObscuredPrefs.h"

void SaleManager::Init() { LeastFormNotice::Write(TypeLabel(), "no sale plan, no active sale"); }

void SaleManager::Initialize() {
    storedSales = 0;
    if (engine::ObscuredPrefs::HasKey(PP_SALE_KEY)) {
        // With exceptions off, malformed text yields a discarded value, which fails the array test
        // below.
        const nlohmann::json sales =
            nlohmann::json::parse(engine::ObscuredPrefs::GetString(PP_SALE_KEY, ""), nullptr, false);
        if (sales.is_array()) {
            storedSales = static_cast<int>(sales.size());
        } else {
            ZorvLog::Error(TypeLabel() + ": the stored sale list is unreadable; it is kept as it is");
        }
    }
    ActiveSalesUpdated.Invoke();
}
