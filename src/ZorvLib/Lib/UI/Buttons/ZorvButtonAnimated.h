#pragma once
// The house button: the tap guard, an animation state machine ("Happy", "Help", "Normal" triggers) when the
// player's animation setting is on, and an optional help arrow pointing at it from above or below.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"

class ZorvButtonAnimated : public Zorv::ZorvButtonInteractable {
public:
    /// Where the help arrow goes.
    enum class Mode { UP = 0, DOWN = 1, NONE = 2 };

    Mode mode = Mode::UP;
    /// Template of the help arrow (copied on first need).
    engine::Ref<engine::GameObject> arrowTemplate;
    /// The arrow made from the template, kept once made.
    engine::Ref<engine::GameObject> helpArrow;
    /// Play the happy animation whenever the button is enabled.
    bool IsHappyOnEnable = false;
    /// The animation state machine on the same object.
    engine::Ref<engine::Animator> anim;

    void ShowHelp(bool animate);
    void HideHelp();
    void ShowHappy();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    bool AnimatorReady() const;
};
