/*
 * Keeps the stored state, both groups and the UI toggle in step through SetToggle.
 */
#include "Scripts/Special/CustomToggle.h"

#include "engine/core/GameObject.h"

void CustomToggle::Check() {
    if (!myToggle) myToggle = GetComponent<engine::Toggle>();
}

void CustomToggle::SetToggle(bool enable, bool invokeDelegate) {
    Check();
    toggleState = enable;
    if (OnGroup) OnGroup->SetActive(enable);
    if (OffGroup) OffGroup->SetActive(!enable);
    if (myToggle) myToggle->SetIsOn(enable);
    // Raised last, so listeners find everything switched already; it is raised even if the state
    // did not change.
    if (invokeDelegate) toggleDelegate.Invoke(enable);
}
