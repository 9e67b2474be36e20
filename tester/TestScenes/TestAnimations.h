#pragma once
// Plays one named state on every animator and figure under its object, whenever the chosen name changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace tester {

class TestAnimations : public engine::Component {
public:
    enum class AnimationNames : int { Normal = 0, Walk = 1, Throw = 2, Win = 3, Lose = 4, Death = 5 };

    AnimationNames Anim = AnimationNames::Normal;
    std::string preAnim;
    /// Every animator and figure under the object, inactive ones included, gathered at start.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::SkeletonAnimation>> figures;

    static const char* Name(AnimationNames value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ScopedDrawer inspector;
};

}  // namespace tester
