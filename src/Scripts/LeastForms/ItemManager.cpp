/*
 * Holds the player's gems, lives, spins and infinite-life end, and mirrors them in the protected
 * store. Init seeds missing values and then loads them all; later changes go through the Save
 * methods, which raise negative counts to 0 and store them. SaveGems and SaveLife also raise an
 * event, so displays follow without polling.
 */
#include "Scripts/LeastForms/ItemManager.h"

#include <algorithm>
#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "Scripts/LeastForms/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

void ItemManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "holds gems, lives, spins and infinite life; no refill or spin spending yet");
    // First run: the refill is due at once, then every 960 s; an existing timer stays as it is.
    if (const auto& registerEvent = LoaderBatches::Links().registerEvent) {
        registerEvent(EVENT_LIFE_TIMER, 0.0f, LIFE_TIMER_SEC);
    }
    CapOfLife = engine::ObscuredPrefs::GetInt(PP_KEY_CAP_OF_LIFE, DEFAULT_CAP_OF_LIFE);
    if (CapOfLife <= 0) {
        ZorvLog::Error(TypeLabel() + ": stored life cap " + std::to_string(CapOfLife) + " is invalid; using 4");
        CapOfLife = DEFAULT_CAP_OF_LIFE;
    }
    // Gems and lives are seeded as a pair: if either key is missing, both start over.
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_GEMS) || !engine::ObscuredPrefs::HasKey(PP_KEY_LIFES)) {
        Gems = INITIAL_GEMS;
        Lifes = CapOfLife;
        SaveGems();
        SaveLife();
    }
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_SPINS)) {
        Spins = 0;
        SaveSpins();
    }
    // A negative stored count (an edited store) reads as 0; lives above the cap are lowered by GetLife.
    Gems = std::max(0, engine::ObscuredPrefs::GetInt(PP_KEY_GEMS, 0));
    // Reading back after the seeding gives a first run and a later one the same path.
    Lifes = std::max(0, engine::ObscuredPrefs::GetInt(PP_KEY_LIFES, 0));
    ZorvLog::Warn("The value of life is: " + std::to_string(Lifes));
    ZorvLog::Warn("The value of gems is: " + std::to_string(Gems));
    Spins = std::max(0, engine::ObscuredPrefs::GetInt(PP_KEY_SPINS, 0));
    infiniteLifeTill = Zorv::ZorvObscuredPrefs::GetDate(InfiniteLifeKey);
}

void ItemManager::Save() {
    SaveLife();
    SaveGems();
    SaveSpins();
}

// Lowers and stores an excess count on reading, so a getter call can raise LifeChanged.
int ItemManager::GetLife() {
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        SaveLife();
    }
    return Lifes;
}

bool ItemManager::HasInfiniteLife() const { return infiniteLifeTill > Zorv::DateTime::UtcNow(); }

void ItemManager::SetInfinite(float minutes) {
    const Zorv::DateTime now = Zorv::DateTime::UtcNow();
    // Time still running is extended, not replaced: with 30 minutes left, 60 more end 90 minutes
    // from now. The limit also counts from now, so repeated grants cannot pile up beyond it.
    const Zorv::DateTime from = infiniteLifeTill > now ? infiniteLifeTill : now;
    infiniteLifeTill = std::min(from.AddMinutes(minutes), now.AddHours(MAX_INFINITE_LIFE_HOURS));
    Zorv::ZorvObscuredPrefs::SetDate(InfiniteLifeKey, infiniteLifeTill);
    Lifes = CapOfLife;
    SaveLife();
}

void ItemManager::AddLife(int num, bool resetTimer, bool toast) {
    if (num <= 0) return;
    ZorvLog::Warn("Adding life : " + std::to_string(num));
    // With a cap of 4 and 3 lives, adding 2 gives 4, while the toast below still reports 2.
    Lifes = std::min(Lifes + num, CapOfLife);
    if (resetTimer) LifeTimerRestarted.Invoke();
    if (toast) LifeToast.Invoke(num);
    SaveLife();
}

void ItemManager::SpendLife(int count) {
    if (HasInfiniteLife()) return;
    if (Lifes < count) {
        ZorvLog::Error("Cannot spend life,no life");
        return;
    }
    // The refill timer restarts only when leaving a full stock: with a cap of 4, going from 4 to 3
    // restarts it, and going from 3 to 2 lets the running wait continue.
    if (Lifes >= CapOfLife) LifeTimerRestarted.Invoke();
    Lifes -= count;
    SaveLife();
}

// A refusal changes and reports nothing; a count of 0 succeeds and is still reported.
bool ItemManager::TrySpendGems(int count, ReasonLabel reason) {
    if (count < 0 || Gems < count) return false;
    Zorv::ZorvGoogleAnalytics::SendEventHit("Gems", "Spend", Zorv::ZorvEnum::ToText(reason), count);
    Gems -= count;
    SaveGems();
    return true;
}

void ItemManager::AddGems(int count, ReasonLabel) {
    if (count <= 0) return;
    ZorvLog::Warn("Adding Gems: " + std::to_string(count));
    Gems += count;
    SaveGems();
}

// Sets the balance outright; SaveGems turns a negative count into 0.
void ItemManager::SetGems(int count) {
    Gems = count;
    SaveGems();
}

void ItemManager::SaveGems() {
    Gems = std::max(Gems, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, Gems);
    // Gems are money: on disk at once.
    engine::PlayerPrefs::Save();
    GemsChanged.Invoke();
}

// Unlike gems, lives are not forced to disk here.
void ItemManager::SaveLife() {
    Lifes = std::max(Lifes, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
    LifeChanged.Invoke();
}

// No event is raised for spins.
void ItemManager::SaveSpins() {
    Spins = std::max(Spins, 0);
    engine::ObscuredPrefs::SetInt(PP_KEY_SPINS, Spins);
}
