#pragma once
// Shows its objects `delay` seconds of real time after it is enabled, and hides them again when disabled (a
// disable before the delay cancels the showing).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DelayedEnable : public engine::Component {
public:
    float delay = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> toEnable;
    std::optional<int> myTween;

    void Set(bool val);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
