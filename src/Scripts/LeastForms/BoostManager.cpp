/*
 * Keeps the booster stock as a map from stored name to count: Initialize must fill it before a
 * level reads or spends from it.
 */
#include "Scripts/LeastForms/BoostManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"

void BoostManager::Init() { LeastFormNotice::Write(TypeLabel(), "loads and spends the booster stock, nothing is bought"); }

void BoostManager::Initialize() {
    boostPurchased = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, int>>(PP_KEY, {});
    // Only absent names get 1; a stored 0 stays 0, so used-up boosters are not refilled at the
    // next start.
    for (const char* name : BOOST_NAMES) boostPurchased.try_emplace(name, 1);
    BoostChanged.Invoke();
}

int BoostManager::GetBoostCount(const std::string& name) const {
    auto it = boostPurchased.find(name);
    return it != boostPurchased.end() ? it->second : 0;
}

bool BoostManager::SpendBoost(const std::string& name) {
    auto it = boostPurchased.find(name);
    if (it == boostPurchased.end() || it->second <= 0) return false;
    --it->second;
    // Stored at once: a booster used in a level that is then killed must not come back.
    Save();
    BoostChanged.Invoke();
    return true;
}

// A failed write is only logged: SpendBoost still returns true with the lowered count in memory.
void BoostManager::Save() const {
    if (!Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, boostPurchased))
        ZorvLog::Error(TypeLabel() + ": the booster stock could not be stored");
}
