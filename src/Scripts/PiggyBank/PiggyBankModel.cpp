/*
 * Stamps an event's start and end and tells whether it is running or over, reading the clock anew
 * on each call.
 */
#include "Scripts/PiggyBank/PiggyBankModel.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

void PiggyBankModel::Initialize() {
    ZorvLog::Info("Initilized");
    StartDate = ZorvUnbiasedTime::UtcNow();
    EndDate = StartDate.AddSeconds(PIGGY_EVENT_TIMER_SEC);
    Coins = 0.0f;
    piggyUnlockPopUpShown = piggyFullPopUpShown = piggyEventEndPopUpShown = false;
}

bool PiggyBankModel::IsLive() const {
    const Zorv::DateTime now = ZorvUnbiasedTime::UtcNow();
    // Live from the very moment it starts.
    return StartDate <= now && EndDate > now;
}

// Strict, so at the exact EndDate the event is neither live nor ended.
bool PiggyBankModel::IsEnded() const { return EndDate < ZorvUnbiasedTime::UtcNow(); }
