#pragma once
// Interstitials asked for by place in the game (a finished quest, the spin wheel, the local gift, the map, the
// menu). Least form: no ad network is shipped, so no place's gating ever allows one; each request is logged once
// at debug level and answered false.
#include "ZorvLib/Core/ZorvRecord.h"

enum class AdLocation : int { QUEST_COMPLETE = 0, SPIN_WHEEL = 1, LOCAL_GIFT = 2, MAP_FORCE = 3, MENU_SCREEN = 4 };
ZORV_ENUM(AdLocation, QUEST_COMPLETE, SPIN_WHEEL, LOCAL_GIFT, MAP_FORCE, MENU_SCREEN)

class AdvLocationManager {
public:
    AdvLocationManager() = delete;

    /// Whether an interstitial was asked for at `location` after `delay` seconds; always false here.
    static bool ShowAd(AdLocation location, float delay);
    /// How many were asked for in this run (tests).
    static inline int requests = 0;
};
