#pragma once
// Asking for the "PiggyBank" product on behalf of one bank: the bank is captured first (the grant pays it,
// whatever is on screen when the store answers), then the purchase goes through the parental gate. Without usable
// billing the buy dialog's prompt tells the player and nothing is asked.
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"

class PiggyPurchase {
public:
    PiggyPurchase() = delete;

    /// Answers whether the purchase was asked for.
    static bool Request(GoldPiggyBankManager::Bank bank, const char* source);
};
