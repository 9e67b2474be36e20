/*
 * Takes a seat in the update manager in Start, gives it back in OnDestroy and passes ticks on to
 * ZorvUpdate.
 */
#include "Scripts/Map/MapEventButton.h"

#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/core/GameObject.h"

void MapEventButton::Start() { updaterId = Zorv::ZorvUpdateManager::Register(this, TICK, true); }

void MapEventButton::OnDestroy() {
    updaterId = Zorv::ZorvUpdateManager::DeRegister(updaterId);
    // This override replaces the base's method, so the base's cleanup has to be called explicitly.
    ZorvButtonInteractable::OnDestroy();
}

void MapEventButton::ZorvUpdateEntry() {
    if (!IsDestroyRequested() && gameObject()->activeInHierarchy()) ZorvUpdate();
}
