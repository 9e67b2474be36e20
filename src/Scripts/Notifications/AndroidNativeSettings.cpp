/*
 * Holds one lazily loaded copy of the settings in a function-local slot. Reload() destroys that
 * copy, so a reference taken from Instance() earlier must not be used after it.
 */
#include "Scripts/Notifications/AndroidNativeSettings.h"

#include <memory>

#include "ZorvLib/Setting/SettingsAsset.h"

namespace Zorv::Notification {

namespace {
std::unique_ptr<AndroidNativeSettings>& Slot() {
    static std::unique_ptr<AndroidNativeSettings> settings;
    return settings;
}
}  // namespace

const AndroidNativeSettings& AndroidNativeSettings::Instance() {
    if (!Slot()) Slot() = std::make_unique<AndroidNativeSettings>(SettingsAsset::Load<AndroidNativeSettings>(ANSettingsAssetName));
    return *Slot();
}

void AndroidNativeSettings::Reload() { Slot().reset(); }

}  // namespace Zorv::Notification
