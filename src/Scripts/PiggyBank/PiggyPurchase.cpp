#include "Scripts/PiggyBank/PiggyPurchase.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"

bool PiggyPurchase::ShowEnableBilling() {
    if (Zorv::BillingManager::IsBillingConnected()) return false;
    using Row = Localization::rowIds;
    if (ZorvDialog::HasInstance()) {
        ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_ENABLE_IAP), TextStrings::Get(Row::ID_ENABLE_BILLING),
                                     {TextStrings::Get(Row::ID_OK)}, true, nullptr, nullptr, false);
    } else {
        ZorvLog::Warn("PiggyPurchase: no store is connected and no dialog can say so");
    }
    return true;
}

bool PiggyPurchase::Request(GoldPiggyBankManager::Bank bank, const char* source) {
    if (ShowEnableBilling()) return false;
    GoldPiggyBankManager* gold = GoldPiggyBankManager::Instance();
    Zorv::BillingManager* billing = Zorv::BillingManager::Instance();
    if (gold == nullptr || billing == nullptr) return false;
    gold->CapturePurchase(bank);
    billing->Purchase(Zorv::ProductIds::PIGGY_BANK, source);
    return true;
}
