/*
 * Checks the dialog, the billing connection and the gold bank manager in turn, and captures the
 * bank only when all of them are there, so a false answer leaves no new capture behind.
 */
#include "Scripts/PiggyBank/PiggyPurchase.h"

#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"

bool PiggyPurchase::Request(GoldPiggyBankManager::Bank bank, const char* source) {
    BuyDialog* dialogs = BuyDialog::Instance();
    if (dialogs == nullptr || dialogs->ShowEnableBilling(false) || !Zorv::BillingManager::IsBillingConnected()) {
        return false;
    }
    GoldPiggyBankManager* gold = GoldPiggyBankManager::Instance();
    if (gold == nullptr) return false;
    gold->CapturePurchase(bank);
    AgeGateManager::ShowAgeGate(Zorv::ProductIds::PIGGY_BANK, source);
    return true;
}
