#pragma once
// Whether a moment of play may be followed by an interstitial (a finished quest, a spin-wheel prize, a timed local
// gift, entering the map, the menu), from the remote configuration's spacing and level thresholds, the time since
// start-up, the player's premium factor and total play time; and, when it may, the ask to the advertisement
// manager.
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"

enum class AdLocation : int { QUEST_COMPLETE = 0, SPIN_WHEEL = 1, LOCAL_GIFT = 2, MAP_FORCE = 3, MENU_SCREEN = 4 };
ZORV_ENUM(AdLocation, QUEST_COMPLETE, SPIN_WHEEL, LOCAL_GIFT, MAP_FORCE, MENU_SCREEN)

class AdvLocationManager : public Zorv::ZorvSingleton<AdvLocationManager> {
public:
    /// Real seconds after start-up before the first location interstitial.
    static constexpr float FIRST_AD_DELAY = 30.0f;
    /// Minutes of total play time each location needs (MENU_SCREEN needs the longer one).
    static constexpr float UNLOCK_MINUTES = 30.0f;
    static constexpr float MENU_UNLOCK_MINUTES = 60.0f;
    /// The interstitial gap is the remote MinGap divided by this (integer division).
    static constexpr int GAP_DIVISOR = 5;

    AdvLocationManager() = default;

    /// The highest unlocked level.
    static int MaxLevel();
    /// The location's level threshold from the configuration in force; 0 with an error for an unknown one.
    static int GetUnlockLevel(AdLocation loc);
    /// Minutes of total play time the location needs; 0 with an error for an unknown one.
    static float GetUnlockTotalMinutes(AdLocation loc);
    /// Whether an interstitial may follow now.
    static bool CanShowAd(AdLocation location);
    /// When CanShowAd holds, asks for an interstitial `delay` real seconds from now; whether it asked.
    static bool ShowAd(AdLocation location, float delay);

    /// Asks made through ShowAd in this run, allowed or not (tests).
    static inline int requests = 0;
};
