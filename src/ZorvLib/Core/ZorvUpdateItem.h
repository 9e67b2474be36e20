#pragma once
// One seat of ZorvUpdateManager's table.
#include <limits>

#include "ZorvLib/Core/IUpdate.h"
#include "engine/core/OwnerKey.h"

namespace Zorv {

struct ZorvUpdateItem {
    /// Lowest finite float: an armed seat ticks on the first pass that reaches it.
    static constexpr float ARMED_TIME = std::numeric_limits<float>::lowest();

    /// The seat is taken.
    bool isActive = false;
    /// The registrant; kept after the seat is freed.
    IUpdate* toUpdate = nullptr;
    /// Seconds that must be exceeded between two ticks.
    float delay = 0.0f;
    /// True: real time (runs while game time is stopped); false: scaled game time.
    bool ignoreTimeScale = false;
    /// Time of the last tick on the seat's clock.
    float lastUpdateTime = 0.0f;
    /// Follows the registrant when it is a scene object, so that one destroyed without deregistering is never
    /// called again.
    engine::OwnerKey owner;

    /// Arms the seat for `updater`.
    void Initialize(IUpdate* updater, float delay, bool ignoreTimeScale);
};

}  // namespace Zorv
