#pragma once
// Least form of the web-analytics client until the analytics subsystem is built: it takes hits and sends none.
#include <cstdint>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvGoogleAnalytics : public ZorvSingleton<ZorvGoogleAnalytics> {
public:
    /// Plain-store key of the last app version seen.
    static constexpr const char* AppVersionKey = "Version";
    /// Hits are held back while the install is younger than this many seconds.
    static constexpr float NEW_USER_HOLD_SECONDS = 100.0f;

    ZorvGoogleAnalytics() = default;

    void Init() override;
    /// Holds hits back on a fresh install, clears the user id and reads the last app version seen.
    void Initialize();
    /// Takes an event hit. There is no collector yet, so nothing is sent: answers false, and the hit is counted.
    bool SendEventHit(const std::string& category, const std::string& action, const std::string& label = {},
                      int64_t value = 0);

    /// Set by Initialize while the install is fresh.
    bool holdHits = false;
    /// The analytics user id; cleared by Initialize.
    std::string userId;
    /// The app version stored under AppVersionKey ("0" when none).
    std::string lastVersion = "0";
    /// Hits taken and not sent.
    int unsentHits = 0;
};

}  // namespace Zorv
