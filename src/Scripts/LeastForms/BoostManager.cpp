#include "Scripts/LeastForms/BoostManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"

void BoostManager::Init() { LeastFormNotice::Write(TypeLabel(), "loads the booster stock, nothing is bought or used"); }

void BoostManager::Initialize() {
    boostPurchased = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, int>>(PP_KEY, {});
    for (const char* name : BOOST_NAMES) boostPurchased.try_emplace(name, 1);
    BoostChanged.Invoke();
}

int BoostManager::GetBoostCount(const std::string& name) const {
    auto it = boostPurchased.find(name);
    return it != boostPurchased.end() ? it->second : 0;
}
