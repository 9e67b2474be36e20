/*
 * Holds a coin count in memory and mirrors it in PlayerPrefs, with changes going through Save,
 * which writes and then raises NumCoinsChanged.
 */
#include "ZorvLib/Lib/Currency/BaseCoinManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {

void BaseCoinManager::Awake() { Load(); }

void BaseCoinManager::Initialize(int defaultCoins, const std::string& ppKey) {
    DEFAULT_STARTING_COINS = defaultCoins;
    LOCAL_NUM_COINS_KEY = ppKey;
    // The key and default must be set first, because Load reads with both.
    Load();
}

void BaseCoinManager::Load() {
    numCoins = engine::PlayerPrefs::GetInt(LOCAL_NUM_COINS_KEY, DEFAULT_STARTING_COINS);
    NumCoinsChanged.Invoke();
}

void BaseCoinManager::CheckCoins() {
    if (!hasInfiniteCoins) return;
    // The infinite figure is only put in memory; nothing is written here, so the stored count
    // survives.
    numCoins = INFINITE;
    NumCoinsChanged.Invoke();
}

void BaseCoinManager::Add(int value) {
    if (hasInfiniteCoins) {
        ZorvLog::Dbg("Infinite coins: Not adding any coins");
        return;
    }
    if (value <= 0) return;
    numCoins += value;
    Save();
}

void BaseCoinManager::Set(int value) {
    if (hasInfiniteCoins) {
        ZorvLog::Dbg("Infinite coins: Not setting any coins");
        return;
    }
    if (value <= 0) return;
    numCoins = value;
    Save();
}

bool BaseCoinManager::Subtract(int value) {
    // Infinite mode reports success without touching the count, so the purchase goes through
    // unpaid.
    if (hasInfiniteCoins) return true;
    if (numCoins < value) return false;
    numCoins -= value;
    Save();
    return true;
}

void BaseCoinManager::Save() {
    engine::PlayerPrefs::SetInt(LOCAL_NUM_COINS_KEY, numCoins);
    NumCoinsChanged.Invoke();
}

}  // namespace Zorv
