#pragma once
// Keeps a character lively: while enabled it plays a state picked at random from `animations` (a name listed twice
// comes twice as often), then picks again after 2 to 4 s of real time.
#include <optional>
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RandomizeCharacterAnimator : public engine::Component {
public:
    static constexpr float MIN_PICK_SECONDS = 2.0f;
    static constexpr float MAX_PICK_SECONDS = 4.0f;

    std::vector<std::string> animations = {"Walk", "Win", "Normal", "Normal"};
    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override;
    void OnEnable() override { Pick(); }
    void OnDisable() override;

private:
    void Pick();
    std::optional<int> pending_;
};
