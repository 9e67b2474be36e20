#include "Scripts/ItemManager.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "Scripts/ZorvGoogleAnalytics.h"
#include "engine/storage/ObscuredPrefs.h"

void ItemManager::Init() {
    // A stored count out of range (an edited store) reads as the nearest valid one.
    Gems = std::max(0, engine::ObscuredPrefs::GetInt(PP_KEY_GEMS, INITIAL_GEMS));
    Lifes = std::clamp(engine::ObscuredPrefs::GetInt(PP_KEY_LIFES, CapOfLife), 0, CapOfLife);
}

void ItemManager::Save() {
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
}

bool ItemManager::HasInfiniteLife() const { return infiniteLifeEnd > Zorv::DateTime::UtcNow(); }

void ItemManager::AddLife(int num, bool resetTimer, bool toast) {
    if (num <= 0) return;
    Lifes = std::min(Lifes + num, CapOfLife);
    if (resetTimer) LifeTimerRestarted.Invoke();
    if (toast) LifeToast.Invoke(num);
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
    LifesChanged.Invoke(Lifes);
}

void ItemManager::SpendLife(int count) {
    if (HasInfiniteLife()) return;
    if (Lifes < count) {
        ZorvLog::Error("Cannot spend life,no life");
        return;
    }
    if (Lifes >= CapOfLife) LifeTimerRestarted.Invoke();
    Lifes -= count;
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
    LifesChanged.Invoke(Lifes);
}

bool ItemManager::TrySpendGems(int count, ReasonLabel reason) {
    if (count < 0 || Gems < count) return false;
    Zorv::ZorvGoogleAnalytics::SendEventHit("Gems", "Spend", Zorv::ZorvEnum::ToText(reason), count);
    Gems -= count;
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    GemsChanged.Invoke(Gems);
    return true;
}

void ItemManager::AddGems(int count, ReasonLabel) {
    if (count <= 0) return;
    Gems += count;
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    GemsChanged.Invoke(Gems);
}

void ItemManager::SetGems(int count) {
    Gems = std::max(0, count);
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    GemsChanged.Invoke(Gems);
}
