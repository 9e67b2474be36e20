/*
 * Refuses each interstitial request after counting it and writing a debug line. The delay is only
 * logged; nothing waits for it.
 */
#include "Scripts/LeastForms/AdvLocationManager.h"

#include <string>

#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"

bool AdvLocationManager::ShowAd(AdLocation location, float delay) {
    ++requests;
    ZorvLog::Dbg("AdvLocationManager: no interstitial at " + Zorv::ZorvEnum::ToText(location) + " (asked with " +
                 std::to_string(delay) + " s delay): no ad network");
    return false;
}
