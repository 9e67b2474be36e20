/*
 * Tracks press and hover from pointer events, folds them with interactability into one selection
 * state, and shows that state as a tint on the target graphic or a scale on its own transform. The
 * setters and pointer handlers change a flag and then call ApplyState, which records the state it
 * showed. Update compares that record with the current state to catch changes made by canvas
 * groups, and steps a running colour fade. With no fade left it sleeps until the outside stamp
 * moves; ApplyState wakes it when it starts a new one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// What decides interactability from outside: the structure (groups added, moved, switched on or off) and the
// groups' interactable switches. Both only grow, so their sum changes exactly when one does.
uint64_t OutsideStamp() { return World::StructureVersion() + CanvasGroup::InteractionVersion(); }

// Caps each channel at 1, so a multiplier of 1.5 turns 0.78 into 1 and an alpha of 0.5 into 0.75.
Color Scaled(Color c, float multiplier) {
    return {std::min(1.0f, c.r * multiplier), std::min(1.0f, c.g * multiplier), std::min(1.0f, c.b * multiplier),
            std::min(1.0f, c.a * multiplier)};
}

}  // namespace

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    restScale_ = transform()->localScale();
}

void Selectable::OnEnable() {
    pressed_ = false;
    hovered_ = false;
    ApplyState(true);
}

// ApplyState is not run here, so a scale held by a press is undone by hand; the tint waits for
// OnEnable to set it.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (scaledDown_) {
        transform()->SetLocalScale(restScale_);
        scaledDown_ = false;
    }
}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Forgets a press in progress, so switching back on does not show Pressed; hover is kept and
    // shows at once.
    if (!on) pressed_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    const uint64_t structure = World::StructureVersion();
    const uint64_t switches = CanvasGroup::InteractionVersion();
    // The groups are asked again only when one of the two versions has moved; otherwise the stored
    // answer stands.
    if (groupsAskedAt_ != structure || groupSwitchesAt_ != switches) {
        groupsAllow_ = CanvasGroup::AllowsInteraction(gameObject());
        groupsAskedAt_ = structure;
        groupSwitchesAt_ = switches;
    }
    return groupsAllow_;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a pressed control under the pointer reports Pressed, and a
    // disabled one reports Disabled whatever its flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
    const SelectionState state = currentSelectionState();
    appliedState_ = state;
    if (transition_ == Transition::ColorTint) {
        Graphic* g = target_.get();
        if (g == nullptr) return;
        Color to = colors_.normalColor;
        switch (state) {
            case SelectionState::Highlighted: to = colors_.highlightedColor; break;
            case SelectionState::Pressed: to = colors_.pressedColor; break;
            case SelectionState::Disabled: to = colors_.disabledColor; break;
            case SelectionState::Normal: break;
        }
        to = Scaled(to, colors_.colorMultiplier);
        if (instant || colors_.fadeDuration <= 0.0f) {
            fadeLength_ = 0.0f;
            g->SetTint(to);
        } else {
            // Starts from the tint shown now, so a fade that interrupts another continues without
            // a jump.
            fadeFrom_ = g->tint();
            fadeTo_ = to;
            fadeTime_ = 0.0f;
            fadeLength_ = colors_.fadeDuration;
            WakeUpdate();  // the fade runs in the frames to come
        }
    } else if (transition_ == Transition::Scale) {
        const bool down = state == SelectionState::Pressed;
        if (down && !scaledDown_) {
            // Reads the rest scale afresh at each press, keeping a scale set in the meantime. The
            // scaledDown_ guard stops a second pass from shrinking 0.9 to 0.81.
            restScale_ = transform()->localScale();
            transform()->SetLocalScale(restScale_ * pressedScale_);
            scaledDown_ = true;
        } else if (!down && scaledDown_) {
            transform()->SetLocalScale(restScale_);
            scaledDown_ = false;
        }
    }
}

void Selectable::Update() {
    // Interactability can change from outside (a canvas group); follow it.
    if (currentSelectionState() != appliedState_) ApplyState(false);
    Graphic* g = target_.get();
    // A target that vanished during a fade ends it, which is why g can be used unchecked below.
    if (fadeLength_ > 0.0f && g == nullptr) fadeLength_ = 0.0f;
    if (fadeLength_ <= 0.0f) {
        // Nothing to fade: only a change from outside, or a pointer (its handlers apply it), gives work again.
        World::SleepUpdateUntilChanged(this, &OutsideStamp);
        return;
    }
    fadeTime_ += Time::unscaledDeltaTime();
    const float t = fadeTime_ / fadeLength_;
    g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    // Zero length means no fade, so the next Update goes to sleep.
    if (t >= 1.0f) fadeLength_ = 0.0f;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left || !IsInteractable()) return;
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Unlike the press, the release does not ask for interactability, so pressed_ is cleared even
    // if the control was disabled while held.
    if (data.button != InputButton::Left) return;
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState(false);
}

}  // namespace engine
