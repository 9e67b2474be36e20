#pragma once
// While enabled, shows `toEnable` and hides `toDisable`; disabled, the other way round. A `toDisable` object with a
// panel tween is closed with its tween (and deactivated when the close ends) instead of being switched off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ToggleObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> toEnable;
    std::vector<engine::Ref<engine::GameObject>> toDisable;

    void Set(bool value);

protected:
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }
};
