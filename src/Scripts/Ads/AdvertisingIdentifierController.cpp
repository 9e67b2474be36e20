/*
 * Names the controller's object and reads the major number from a version string.
 */
#include "Scripts/Ads/AdvertisingIdentifierController.h"

#include <charconv>

#include "engine/core/GameObject.h"

void AdvertisingIdentifierController::Initialize() { gameObject()->SetName("ATTrackingManager"); }

int AdvertisingIdentifierController::GetVersion(const std::string& version) {
    const std::string major = version.substr(0, version.find('.'));
    int value = 0;
    // A leading number alone is not enough: "14b.1" stops at the b and gives 0.
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
    return error == std::errc() && end == major.data() + major.size() ? value : 0;
}
