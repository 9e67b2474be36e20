#include "Scripts/LeastForms/BillingManager.h"

#include <nlohmann/json.hpp>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {

void BillingManager::Init() { LeastFormNotice::Write(TypeLabel(), "no store connected, nothing can be bought"); }

void BillingManager::Initialize() {
    storedTransactions = 0;
    if (engine::ObscuredPrefs::HasKey(PP_KEY_PastTransactions)) {
        const nlohmann::json history =
            nlohmann::json::parse(engine::ObscuredPrefs::GetString(PP_KEY_PastTransactions, ""), nullptr, false);
        auto records = history.is_object() ? history.find("Transactions") : history.end();
        if (history.is_object() && records != history.end() && records->is_array()) {
            storedTransactions = static_cast<int>(records->size());
        } else if (!history.is_object()) {
            ZorvLog::Error(TypeLabel() + ": the stored purchase history is unreadable; it is kept as it is");
        }
    }
    LastConnectionStatus = "No store on this build";
}

}  // namespace Zorv
