#pragma once
// The network that served an ad, as the ad platform numbers them.
#include "ZorvLib/Core/ZorvRecord.h"

enum class AdNetwork : int {
    None = 0,
    Admob = 1,
    Applovin = 2,
    Chartboost = 3,
    Facebook = 4,
    Ironsource = 5,
    EngineAds = 6,
    Vungle = 7,
    AdColony = 8,
    Unknown = 9,
};
ZORV_ENUM(AdNetwork, None, Admob, Applovin, Chartboost, Facebook, Ironsource, EngineAds, Vungle, AdColony, Unknown)

/// The network of a platform's number; numbers outside the table are Unknown.
inline AdNetwork AdNetworkFromNumber(int number) {
    return number >= 0 && number <= static_cast<int>(AdNetwork::Unknown) ? static_cast<AdNetwork>(number)
                                                                          : AdNetwork::Unknown;
}
