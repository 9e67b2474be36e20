#pragma once
// Ends its object `life` seconds of game time after its first frame: destroys it, or only deactivates it so that a
// spawner can use it again. Every later enabling schedules the end anew from that moment, replacing the end still
// pending; disabling alone does not cancel it.
#include <optional>

#include "engine/core/Component.h"

namespace Zorv {

class SelfDestroy : public engine::Component {
public:
    enum class KillType { DESTROY = 0, DEACTIVATE = 1 };

    float life = 0.0f;
    KillType killType = KillType::DESTROY;
    bool isStarted = false;

    /// Sets both before the object's first frame.
    void Initialize(float life, KillType killType);
    /// The pending end, if any.
    std::optional<int> pendingEnd() const { return endId_; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Schedule();
    void End();

    std::optional<int> endId_;
};

}  // namespace Zorv
