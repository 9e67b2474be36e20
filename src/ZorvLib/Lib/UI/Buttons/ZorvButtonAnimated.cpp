/*
 * Adds animation triggers and a help arrow to the guarded button. Awake finds the animator, and
 * Start switches it on or off by the player's setting and picks the matching press transition. The
 * triggers pass through AnimatorReady, so they are dropped while the animator is off, but the
 * arrow is shown and hidden regardless.
 */
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonAnimated.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/UiClone.h"
#include "engine/ui/RectTransform.h"

void ZorvButtonAnimated::Awake() {
    ZorvButtonInteractable::Awake();
    anim = GetComponent<engine::Animator>();
}

void ZorvButtonAnimated::Start() {
    // A missing user setting counts as animation off.
    const bool animationOn = Zorv::ZorvSetting::HasUserSetting() &&
                             Zorv::ZorvSetting::Instance()->userSetting()->animationOn;
    if (animationOn) {
        if (anim) anim->SetEnabled(true);
        // The state machine draws the pressed look; the press still scales so the tap is felt.
        if (button) button->SetTransition(engine::Transition::Scale);
    } else {
        if (button) button->SetTransition(engine::Transition::ColorTint);
        if (anim) anim->SetEnabled(false);
    }
}

void ZorvButtonAnimated::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    if (IsHappyOnEnable) ShowHappy();
}

bool ZorvButtonAnimated::AnimatorReady() const { return anim && anim->isActiveAndEnabled(); }

void ZorvButtonAnimated::ShowHappy() {
    if (AnimatorReady()) anim->SetTrigger("Happy");
}

void ZorvButtonAnimated::ShowHelp(bool animate) {
    if (animate && AnimatorReady()) anim->SetTrigger("Help");
    // The arrow is made once and `mode` is read only then, so a later change of `mode` does not
    // move an existing arrow.
    if (!helpArrow && mode != Mode::NONE && arrowTemplate) {
        helpArrow = UiClone::Clone(arrowTemplate.get(), transform());
        if (auto* rect = engine::RectTransform::Of(helpArrow.get())) {
            // The pivot is the middle of the arrow's y = 1 edge. UP pins it to the button's y = 0
            // edge; DOWN turns the arrow half round and pins it to the y = 1 edge, so either way
            // it lies outside the button.
            rect->SetPivot({0.5f, 1.0f});
            if (mode == Mode::UP) {
                rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            } else {
                rect->SetLocalRotation(180.0f);
                rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            }
        }
    }
    if (helpArrow) helpArrow->SetActive(true);
}

void ZorvButtonAnimated::HideHelp() {
    if (AnimatorReady()) anim->SetTrigger("Normal");
    if (helpArrow) helpArrow->SetActive(false);
}
