#include "Scripts/LeastForms/ItemManager.h"

#include <algorithm>
#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

void ItemManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "holds gems, lives, spins and infinite life; no spending or refill yet");
    // First run: the refill is due at once, then every 960 s; an existing timer stays as it is.
    LoaderBatches::Links().registerEvent(EVENT_LIFE_TIMER, 0.0f, LIFE_TIMER_SEC);
    CapOfLife = engine::ObscuredPrefs::GetInt(PP_KEY_CAP_OF_LIFE, DEFAULT_CAP_OF_LIFE);
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_GEMS) || !engine::ObscuredPrefs::HasKey(PP_KEY_LIFES)) {
        Gems = 0;
        Lifes = CapOfLife;
        SaveGems();
        SaveLife();
    }
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_SPINS)) {
        Spins = 0;
        SaveSpins();
    }
    Gems = engine::ObscuredPrefs::GetInt(PP_KEY_GEMS, 0);
    Lifes = engine::ObscuredPrefs::GetInt(PP_KEY_LIFES, 0);
    ZorvLog::Warn("The value of life is: " + std::to_string(Lifes));
    ZorvLog::Warn("The value of gems is: " + std::to_string(Gems));
    Spins = engine::ObscuredPrefs::GetInt(PP_KEY_SPINS, 0);
    infiniteLifeTill = Zorv::ZorvObscuredPrefs::GetDate(InfiniteLifeKey);
}

void ItemManager::Save() {
    SaveLife();
    SaveGems();
    SaveSpins();
}

int ItemManager::GetLife() {
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        SaveLife();
    }
    return Lifes;
}

void ItemManager::SaveGems() {
    Gems = std::max(Gems, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    // Gems are money: on disk at once.
    engine::PlayerPrefs::Save();
    GemsChanged.Invoke();
}

void ItemManager::SaveLife() {
    Lifes = std::max(Lifes, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
    LifeChanged.Invoke();
}

void ItemManager::SaveSpins() {
    Spins = std::max(Spins, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_SPINS, Spins);
}
