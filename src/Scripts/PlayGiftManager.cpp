/*
 * Keeps a countdown to the next gift as a moment on the game clock and moves it to and from a
 * stored date. Initialize turns the date back into a game-clock moment, Save does the reverse, and
 * Reset starts the next interval and advances the step. Initialize has to run before the other
 * methods give a meaningful answer.
 */
#include "Scripts/PlayGiftManager.h"

#include <cmath>
#include <cstdint>

#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/core/Time.h"

namespace {
constexpr int STEPS = static_cast<int>(AppConfig::LocalGiftTime.size());
}

void PlayGiftManager::Initialize() {
    sessionHitIndex = 0;
    if (Zorv::ZorvObscuredPrefs::HasKey(PP_KEY)) {
        // An unreadable date reads as the earliest one, which is long past: a fresh first interval.
        const Zorv::DateTime due = Zorv::ZorvObscuredPrefs::GetDate(PP_KEY);
        // Whole seconds only: 1.9 s left counts as 1 and is restored, while 0.9 s counts as 0 and
        // leads to a fresh start with step 0.
        const double remaining = std::trunc((due - ZorvUnbiasedTime::Now()).TotalSeconds());
        if (remaining >= 1.0) {
            nextHit = engine::Time::time() + static_cast<float>(remaining);
            int step = LONGER_THAN_ALL_STEPS;
            for (int k = 0; k < STEPS; ++k) {
                // The step is not stored but inferred as the first interval longer than the wait.
                // If the series were 60, 300 and 900 s, 200 s left would match index 1, so the
                // next Reset would use index 2.
                if (AppConfig::GetLocalGiftTime(k) > remaining) {
                    step = k;
                    break;
                }
            }
            sessionHitIndex = step + 1;
            return;
        }
    }
    Reset();
}

void PlayGiftManager::Reset() {
    // Uses the current step before advancing it, so the first Reset after a fresh start takes
    // interval 0.
    nextHit = engine::Time::time() + AppConfig::GetLocalGiftTime(sessionHitIndex);
    ++sessionHitIndex;
}

float PlayGiftManager::GetRemainingSeconds() const { return nextHit - engine::Time::time(); }

bool PlayGiftManager::IsAvailable() const { return engine::Time::time() > nextHit; }

std::string PlayGiftManager::GetRemainingTimeString(const std::optional<std::string>& readyText) const {
    const auto seconds = static_cast<int64_t>(GetRemainingSeconds());
    if (readyText && seconds <= 0) return *readyText;
    return ZorvExtensions::ToZorvString(Zorv::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

void PlayGiftManager::Save() {
    Zorv::ZorvSingleton<PlayGiftManager>::Save();
    // A gift already due gives negative seconds and so a past date, which Initialize answers with
    // a fresh interval.
    Zorv::ZorvObscuredPrefs::SetDate(PP_KEY, ZorvUnbiasedTime::Now().AddSeconds(GetRemainingSeconds()));
}
