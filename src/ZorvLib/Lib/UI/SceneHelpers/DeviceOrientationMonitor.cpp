/*
 * Polls the screen size each frame and hands the result to SetOrientation, which stays silent
 * unless it changed.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/DeviceOrientationMonitor.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"

namespace Zorv {

void DeviceOrientationMonitor::Init() {
    orientation = Orientation::NONE;
    OrientationChanged.Invoke();
}

void DeviceOrientationMonitor::Update() {
    const ZorvUILib::ScreenSize screen = ZorvUILib::Screen();
    SetOrientation(screen.width > screen.height ? Orientation::LANDSCAPE : Orientation::PORTRAIT);
}

void DeviceOrientationMonitor::SetOrientation(Orientation currentOrientation) {
    if (currentOrientation == orientation) return;
    // Stored before the event fires, because listeners such as OrientationVisibility read this
    // field; the event carries no value.
    orientation = currentOrientation;
    OrientationChanged.Invoke();
}

}  // namespace Zorv
