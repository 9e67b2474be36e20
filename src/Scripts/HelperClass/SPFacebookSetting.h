#pragma once
// The social network's settings, read once per run from the packaged settings asset "SPFacebookSetting"
// (assets/Settings/SPFacebookSetting.json):
//
//     { "appId": "...", "clientToken": "...",        // the SDK's app id and client token
//       "graphBaseUrl": "https://graph.example/v17.0/" }   // where graph requests go, ending in "/"
//
// The shipped asset leaves everything empty: no graph request is sent and the game plays as a guest. The client
// token is a secret: it is never written to a log. The graph address goes through ZorvServiceAddress, so it is https
// (plain http only to 127.0.0.1 behind the test switch).
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

class SPFacebookSetting {
public:
    static constexpr const char* ASSET_NAME = "SPFacebookSetting";

    std::string appId;
    std::string clientToken;
    std::string graphBaseUrl;

    /// The asset, loaded on first use and kept for the run; an empty record when it is missing or malformed.
    static SPFacebookSetting& Instance();
    /// The checked graph address ending in "/"; none when none is configured or it is refused (logged once).
    static std::optional<std::string> GraphBase();
    /// Uses `setting` as the asset for the rest of the run (tests that point the game at a loopback graph server).
    static void UseForTests(SPFacebookSetting setting);
    static void ResetForTests();

private:
    static std::unique_ptr<SPFacebookSetting>& Cached();
    static void Keep(SPFacebookSetting setting);

    /// graphBaseUrl as checked when the asset was taken.
    std::optional<std::string> checkedGraphBase;
};

ZORV_RECORD(SPFacebookSetting, appId, clientToken, graphBaseUrl)
