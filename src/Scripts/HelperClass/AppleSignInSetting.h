#pragma once
// The platform sign-in's settings, read once per run from the packaged settings asset "AppleSignInSetting"
// (assets/Settings/AppleSignInSetting.json):
//
//     { "clientId": "...",                          // the app's Sign in with Apple client id
//       "revokeBaseUrl": "https://appleid.example" }  // where the token revocation form goes ("/auth/revoke")
//
// The shipped asset leaves both empty: a revocation then fails at once and keeps the local sign-in.
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

class AppleSignInSetting {
public:
    static constexpr const char* ASSET_NAME = "AppleSignInSetting";

    std::string clientId;
    std::string revokeBaseUrl;

    static AppleSignInSetting& Instance();
    /// The checked revocation base ending in "/"; none when none is configured or it is refused.
    static std::optional<std::string> RevokeBase();
    static void UseForTests(AppleSignInSetting setting);
    static void ResetForTests();

private:
    static std::unique_ptr<AppleSignInSetting>& Cached();
};

ZORV_RECORD(AppleSignInSetting, clientId, revokeBaseUrl)
