#pragma once
// Component base for throttled periodic work: holds a seat of ZorvUpdateManager while it is enabled and receives
// ZorvUpdate once more than `updateDelay` seconds have passed (real time by default, so it keeps ticking while game
// time is stopped). Call SetUpdateConfig before the first enabling (in Awake or Init) to change period or clock.
// Subclasses that override OnEnable or OnDisable call the base's.
#include <optional>

#include "ZorvLib/Core/IUpdate.h"
#include "engine/core/Component.h"

namespace Zorv {

class ZorvUpdater : public engine::Component, public IUpdate {
public:
    /// The seat held, or none (disabled, or enabled while the manager did not exist).
    std::optional<int> updaterId;
    /// Period in seconds.
    float updateDelay = 0.5f;
    /// True: real time; false: scaled game time.
    bool updateIgnoreTimeScale = true;

    /// Stores period and clock; they take effect at the next enabling.
    void SetUpdateConfig(float updateDelay, bool updateIgnoreTimeScale);

    /// The periodic work; empty in the base.
    void ZorvUpdate() override {}

protected:
    ZorvUpdater() = default;

    void OnEnable() override;
    void OnDisable() override;
    /// Ticks only while the component exists and its object is active in the hierarchy.
    void ZorvUpdateEntry() override;
};

}  // namespace Zorv
