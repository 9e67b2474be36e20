/*
 * Keeps one settings object in a function-local static: the accessor loads the asset on first use
 * and returns the same object afterwards, until a test replaces or drops it.
 */
#include "Scripts/HelperClass/AppleSignInSetting.h"

#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Setting/SettingsAsset.h"

std::unique_ptr<AppleSignInSetting>& AppleSignInSetting::Cached() {
    static std::unique_ptr<AppleSignInSetting> cached;
    return cached;
}

AppleSignInSetting& AppleSignInSetting::Instance() {
    if (!Cached()) {
        Cached() = std::make_unique<AppleSignInSetting>(Zorv::SettingsAsset::Load<AppleSignInSetting>(ASSET_NAME));
    }
    return *Cached();
}

std::optional<std::string> AppleSignInSetting::RevokeBase() {
    return Zorv::ZorvServiceAddress::Validate(Instance().revokeBaseUrl, ASSET_NAME);
}

void AppleSignInSetting::UseForTests(AppleSignInSetting setting) {
    Cached() = std::make_unique<AppleSignInSetting>(std::move(setting));
}

// References taken from Instance() end here; the next call loads the asset anew.
void AppleSignInSetting::ResetForTests() { Cached().reset(); }
