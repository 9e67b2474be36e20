/*
 * Deactivates its own object from OnEnable whenever the backend's ENABLED flag is false.
 */
#include "ZorvSocial/DravikLb/DravikEnableOnly.h"

#include "Dravik/Managers/Dravik.h"
#include "engine/core/GameObject.h"

void DravikEnableOnly::OnEnable() {
    if (!Zorv::Dravik::Dravik::ENABLED) gameObject()->SetActive(false);
}
