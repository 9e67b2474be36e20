/*
 * Holds the bank's clock and coin arithmetic, taking the time from the unbiased clock rather than
 * the device's.
 */
#include "Scripts/PiggyBank/GoldPiggyBankModel.h"

#include <algorithm>
#include <cstdint>

#include "ZorvLib/Core/ZorvUnbiasedTime.h"

bool GoldPiggyBankModel::IsExpired() const { return AvailableDuration < ZorvUnbiasedTime::UtcNow(); }

void GoldPiggyBankModel::AddCoins(int coins) {
    // Summed in 64 bits so a large addition cannot overflow before clamping: 198 + 6 with a
    // capacity of 200 gives 200. The upper bound is kept at 0 or more because std::clamp needs
    // ordered bounds.
    const int64_t sum = static_cast<int64_t>(Coins) + coins;
    Coins = static_cast<int>(std::clamp<int64_t>(sum, 0, std::max(MaxCoin, 0)));
}

void GoldPiggyBankModel::SetAvailability(double durationInSecond) {
    AvailableDuration = ZorvUnbiasedTime::UtcNow().AddSeconds(durationInSecond);
}
