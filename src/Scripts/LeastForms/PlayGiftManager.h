#pragma once
// Least form of the timed local gift until the inventory subsystem is built: it restores a stored due moment and
// starts no new interval (the interval series is the economy's), and it never rewrites the stored moment.
#include "ZorvLib/Core/ZorvSingleton.h"

class PlayGiftManager : public Zorv::ZorvSingleton<PlayGiftManager> {
public:
    /// Protected-store key of the due moment (a date on the network-corrected clock, as its tick count).
    static constexpr const char* PP_KEY = "PlayGiftManager.NextLocalGift";

    PlayGiftManager() = default;

    void Init() override;
    /// Restores the countdown when the stored moment lies at least 1 s ahead; otherwise no gift is scheduled.
    void Initialize();
    /// Seconds of game time until the gift is due; negative once due; 0 when none is scheduled.
    float GetRemainingSeconds() const;
    /// A gift is scheduled and its moment has passed.
    bool IsAvailable() const;
    bool HasSchedule() const { return hasSchedule; }

    /// The due moment on the game clock (scaled seconds since start).
    float nextHit = 0.0f;
    int sessionHitIndex = 0;

private:
    bool hasSchedule = false;
};
