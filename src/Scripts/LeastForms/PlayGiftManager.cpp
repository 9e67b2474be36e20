/*
 * Turns a stored due date into a countdown on the game clock. Initialize must run first; the
 * queries then compare nextHit with the current game time and do not touch storage.
 */
#include "Scripts/LeastForms/PlayGiftManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/Time.h"

void PlayGiftManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "restores a stored local-gift moment, schedules no new one");
}

void PlayGiftManager::Initialize() {
    sessionHitIndex = 0;
    hasSchedule = false;
    if (!Zorv::ZorvObscuredPrefs::HasKey(PP_KEY)) return;
    const Zorv::DateTime due = Zorv::ZorvObscuredPrefs::GetDate(PP_KEY);
    const Zorv::DateTime now = LoaderBatches::Links().unbiasedNow();
    // The inner cast drops the fraction, so 1.9 s ahead becomes 1 and is scheduled, while 0.9 s
    // becomes 0 and counts as due.
    const double remaining = static_cast<double>(static_cast<int64_t>((due - now).TotalSeconds()));
    if (remaining >= 1.0) {
        nextHit = engine::Time::time() + static_cast<float>(remaining);
        hasSchedule = true;
    } else {
        ZorvLog::Dbg(TypeLabel() + ": the stored local gift is due; the next interval waits for the economy");
    }
}

float PlayGiftManager::GetRemainingSeconds() const { return hasSchedule ? nextHit - engine::Time::time() : 0.0f; }

bool PlayGiftManager::IsAvailable() const { return hasSchedule && engine::Time::time() > nextHit; }
