/*
 * Start gathers the animators and figures once, and Update compares the name of the chosen value
 * with the last one played, starting the new state only on a change. The inspector's combo merely
 * writes Anim, so a pick takes effect at the next Update.
 */
#include "tester/TestScenes/TestAnimations.h"

#include <imgui.h>

#include <array>

#include "engine/components/Animator.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace tester {
namespace {
// Indexed by AnimationNames and by the combo, so the order must match the enum: Lose = 4 is the
// fifth entry.
constexpr std::array<const char*, 6> NAMES = {"Normal", "Walk", "Throw", "Win", "Lose", "Death"};
}  // namespace

const char* TestAnimations::Name(AnimationNames value) {
    const auto i = static_cast<size_t>(value);
    // A value past the table, such as 6, gives an empty name; a negative one becomes a huge size_t
    // and fails the same test.
    return i < NAMES.size() ? NAMES[i] : "";
}

void TestAnimations::Awake() {
    // The scene editor's field, as a tester sets it here.
    inspector.Set(this, [this] {
        if (TestSceneGui::BeginInspector("TestAnimations")) {
            int current = static_cast<int>(Anim);
            if (ImGui::Combo("Anim", &current, NAMES.data(), static_cast<int>(NAMES.size()))) {
                Anim = static_cast<AnimationNames>(current);
            }
            ImGui::Text("preAnim: %s", preAnim.c_str());
        }
        TestSceneGui::EndInspector();
    });
}

void TestAnimations::Start() {
    for (engine::Animator* a : gameObject()->GetComponentsInChildren<engine::Animator>(true)) animators.emplace_back(a);
    for (engine::SkeletonAnimation* s : gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        figures.emplace_back(s);
    }
}

void TestAnimations::Update() {
    const std::string name = Name(Anim);
    // preAnim starts empty, so the first Update differs from it and plays the initial state.
    if (name == preAnim) return;
    preAnim = name;
    for (const auto& animator : animators) {
        if (animator) animator->Play(name);
    }
    for (const auto& figure : figures) {
        if (figure) figure->SetAnimation(0, name, true);
    }
}

}  // namespace tester
