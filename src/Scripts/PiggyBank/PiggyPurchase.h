#pragma once
// Asking the store for the "PiggyBank" product on behalf of one bank: the bank is captured first (the grant pays
// it, whatever is on screen when the store answers); without a connected store the player is told to enable
// billing and nothing is asked.
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"

class PiggyPurchase {
public:
    PiggyPurchase() = delete;

    /// Answers whether the purchase was asked for.
    static bool Request(GoldPiggyBankManager::Bank bank, const char* source);
    /// The enable-billing prompt; answers true when it was needed (the store is not connected).
    static bool ShowEnableBilling();
};
