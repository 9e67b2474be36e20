#include "ZorvLib/Lib/UI/Buttons/ZorvToggle.h"

#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

void ZorvToggle::OnEnable() {
    if (!myToggle) myToggle = GetComponent<engine::Toggle>();
    if (!myToggle) {
        ZorvLog::Error(name() + " - please attach toggle");
        return;
    }
    myToggle->onValueChanged.Add(this, [this](bool value) { SetToggle(value); });
}

void ZorvToggle::OnDisable() {
    if (myToggle) myToggle->onValueChanged.Remove(this);
}

void ZorvToggle::SetToggle(bool value) {
    // A change raises onValueChanged, which comes back here with the same value and stops at the toggle.
    if (myToggle) myToggle->SetIsOn(value);
    if (valueImage) {
        valueImage->SetOverrideSprite(value ? on : off);
        return;
    }
    if (onObj) onObj->SetActive(value);
    if (offObj) offObj->SetActive(!value);
}

void ZorvToggle::Toggle() {
    if (myToggle) SetToggle(!myToggle->isOn());
}

}  // namespace Zorv
