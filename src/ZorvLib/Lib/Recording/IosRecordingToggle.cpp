/*
 * Loads the stored recording choice into the switch on enabling and writes each change back.
 */
#include "ZorvLib/Lib/Recording/IosRecordingToggle.h"

#include "ZorvLib/Core/ZorvSetting.h"

namespace {

Zorv::ZorvSetting::UserSetting* Record() {
    return Zorv::ZorvSetting::HasUserSetting() ? Zorv::ZorvSetting::Instance()->userSetting() : nullptr;
}

}  // namespace

void IosRecordingToggle::OnEnable() {
    ZorvToggle::OnEnable();
    gameObject()->SetActive(false);
    // Still runs after the object is hidden; SetToggle() then stores the same value again.
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) SetToggle(setting->recordingOn);
}

void IosRecordingToggle::SetToggle(bool value) {
    ZorvToggle::SetToggle(value);
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) setting->recordingOn = value;
}
