#pragma once
// Shows one environment effect of the holder on its object; a tester picks another in the scene's inspector and
// sees it at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tester/TestScenes/TestSceneGui.h"

class EnvironmentEffects;

namespace tester {

class TestEnvironmentEffects : public engine::Component {
public:
    /// An environment effect name (EnvironmentEffects::EffectName); 1 is RAIN.
    int testBg = 1;
    engine::Ref<EnvironmentEffects> environmentEffects;

    void Show();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ScopedDrawer inspector;
};

}  // namespace tester
