/*
 * Each orientation event makes Refresh read the monitor's stored value and switch the object.
 * Start also refreshes by itself, so the object is right without waiting for the next change.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/OrientationVisibility.h"

#include "engine/core/GameObject.h"

namespace Zorv {

void OrientationVisibility::Subscribe() {
    // Registered under `this`, the key OnDestroy removes it by.
    DeviceOrientationMonitor::OrientationChanged.Add(this, [this] { Refresh(); });
}

void OrientationVisibility::Awake() { Subscribe(); }

void OrientationVisibility::Start() {
    Subscribe();
    Refresh();
}

// Removal belongs here and not in a disable handler: Refresh disables the object itself and must
// still hear the next turn.
void OrientationVisibility::OnDestroy() { DeviceOrientationMonitor::OrientationChanged.Remove(this); }

void OrientationVisibility::Refresh() {
    if (IsDestroyed()) return;
    DeviceOrientationMonitor* monitor = DeviceOrientationMonitor::Instance();
    if (monitor == nullptr) return;
    const auto now = monitor->orientation;
    gameObject()->SetActive(now == DeviceOrientationMonitor::Orientation::NONE || now == visibleOrientation);
}

}  // namespace Zorv
