/*
 * The chosen number goes to the EnvironmentEffects component on the same object, at each enabling
 * and after a pick in the combo. That component must already be there when Awake looks it up,
 * otherwise Show does nothing.
 */
#include "tester/TestScenes/TestEnvironmentEffects.h"

#include <imgui.h>

#include <array>

#include "Scripts/Special/EnvironmentEffects.h"
#include "engine/core/GameObject.h"

namespace tester {
namespace {
// The combo stores the index in testBg and Show casts it to EffectName, so the order must follow
// that enum: index 1 is RAIN.
constexpr std::array<const char*, 8> NAMES = {"NONE", "RAIN", "RAIN_STORM", "SNOW", "SNOW_STORM",
                                              "AMBER", "AURA", "BUBBLES"};
}  // namespace

void TestEnvironmentEffects::Awake() {
    environmentEffects = GetComponent<EnvironmentEffects>();
    inspector.Set(this, [this] {
        if (TestSceneGui::BeginInspector("TestEnvironmentEffects")) {
            if (ImGui::Combo("testBg", &testBg, NAMES.data(), static_cast<int>(NAMES.size()))) Show();
        }
        TestSceneGui::EndInspector();
    });
}

void TestEnvironmentEffects::OnEnable() { Show(); }

void TestEnvironmentEffects::Show() {
    if (environmentEffects) environmentEffects->ShowEffect(static_cast<EnvironmentEffects::EffectName>(testBg));
}

}  // namespace tester
