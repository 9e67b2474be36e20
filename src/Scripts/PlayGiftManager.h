#pragma once
// When the map's free local gift is next due, on the game clock (scaled time, so it waits while the game is
// stopped), and which step of the growing interval series comes after it. The due moment outlives the app as a
// date on the network-corrected clock, so time spent away counts against it.
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class PlayGiftManager : public Zorv::ZorvSingleton<PlayGiftManager> {
public:
    /// Protected-store key of the due moment (a date on the network-corrected clock, as its tick count).
    static constexpr const char* PP_KEY = "PlayGiftManager.NextLocalGift";
    /// The step index used when no interval is shorter than a restored wait; the series clamps it to its last step.
    static constexpr int LONGER_THAN_ALL_STEPS = 6;

    PlayGiftManager() = default;

    /// Restores the countdown from the stored moment when it lies at least 1 s ahead; otherwise starts afresh.
    void Initialize();
    /// Starts the next interval from now.
    void Reset();
    /// Seconds of game time until the gift is due; negative once due.
    float GetRemainingSeconds() const;
    /// The game clock has passed the due moment.
    bool IsAvailable() const;
    /// `readyText` once due (when given), else the countdown of the whole seconds left.
    std::string GetRemainingTimeString(const std::optional<std::string>& readyText = std::nullopt) const;
    void Save() override;

    /// The due moment on the game clock (scaled seconds since start).
    float nextHit = 0.0f;
    /// The step the next Reset uses.
    int sessionHitIndex = 0;
};
