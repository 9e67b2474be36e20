#pragma once
// Shows one of several decorations at random each time it is enabled (its children unless `hosts` says otherwise),
// optionally at one of several local positions, and hides them all when disabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ShowRandomHost : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> hosts;
    std::vector<engine::Vec3> randomPositions;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
};
