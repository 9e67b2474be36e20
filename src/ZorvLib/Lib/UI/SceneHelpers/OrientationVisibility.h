#pragma once
// Shows its object only in one orientation of the screen (and while the orientation is not known yet). It keeps
// listening while hidden, so the object comes back when the screen turns.
#include "ZorvLib/Lib/UI/SceneHelpers/DeviceOrientationMonitor.h"
#include "engine/core/Component.h"

namespace Zorv {

class OrientationVisibility : public engine::Component {
public:
    DeviceOrientationMonitor::Orientation visibleOrientation = DeviceOrientationMonitor::Orientation::PORTRAIT;

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
};

}  // namespace Zorv
