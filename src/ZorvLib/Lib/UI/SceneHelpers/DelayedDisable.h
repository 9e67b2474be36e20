#pragma once
// Shows objects for a while: when enabled, each of `toDisable` is activated and deactivated `delay` seconds of real
// time later. Disabling cancels what is pending (and every other tween of those objects), so they stay as they are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DelayedDisable : public engine::Component {
public:
    float delay = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> toDisable;

    /// Deactivates `obj` after `delay` seconds of real time.
    void Schedule(engine::GameObject* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
