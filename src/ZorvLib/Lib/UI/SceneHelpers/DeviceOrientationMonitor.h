#pragma once
// Watches the screen's shape every frame and announces each change between portrait and landscape (a square screen
// counts as portrait). It starts at NONE and announces that once at creation.
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class DeviceOrientationMonitor : public ZorvSingleton<DeviceOrientationMonitor> {
public:
    enum class Orientation { NONE = 0, LANDSCAPE = 1, PORTRAIT = 2 };

    static inline engine::Event<> OrientationChanged;
    Orientation orientation = Orientation::NONE;

    /// Stores `currentOrientation` and announces it when it differs from the stored one.
    void SetOrientation(Orientation currentOrientation);

protected:
    void Init() override;
    void Update() override;
};

}  // namespace Zorv
