#pragma once
// Where analytics hits go, read once per run from the packaged settings asset "ZorvGoogleAnalyticsSetting"
// (assets/Settings/ZorvGoogleAnalyticsSetting.json):
//
//     { "collectorUrl": "https://collector.example/",   // base address; hits are posted to it + "collect"
//       "trackingId": "UA-000000-1" }                   // the analytics property the hits belong to
//
// The shipped asset leaves both empty: no hit leaves the device and the game runs offline quietly.
#include <memory>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

class ZorvGoogleAnalyticsSetting {
public:
    static constexpr const char* ASSET_NAME = "ZorvGoogleAnalyticsSetting";
    /// Longest property id taken; a longer one is a broken asset.
    static constexpr size_t MAX_TRACKING_ID = 64;

    std::string collectorUrl;
    std::string trackingId;

    /// The asset, loaded on first use and kept for the run; the empty record when it is missing or malformed.
    static const ZorvGoogleAnalyticsSetting& Instance();
    /// Uses `setting` for the rest of the run (tests that point the client at a loopback collector).
    static void UseForTests(ZorvGoogleAnalyticsSetting setting);
    /// Forgets the cached asset.
    static void ResetForTests();

private:
    static std::unique_ptr<ZorvGoogleAnalyticsSetting>& Cached();
};

ZORV_RECORD(ZorvGoogleAnalyticsSetting, collectorUrl, trackingId)

}  // namespace Zorv
