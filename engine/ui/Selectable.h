#pragma once
// engine::Selectable: the base of Button and Toggle. Reacts to pointer enter/exit/down/up with a transition on
// its target graphic: a colour tint (normal, highlighted, pressed, disabled colours fading over fadeDuration of
// real time, multiplied on the graphic's own colour through Graphic::tint) or a scale (the pressed scale while
// held, back on release). Interactable only when its own switch
// is on and every CanvasGroup above allows interaction.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class Transition { None, ColorTint, Scale };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  ///< seconds of real time
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Its own switch and every canvas group above allow interaction, and it is active and enabled.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    /// Scale transition: the local scale factor while pressed (default 0.9).
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s; }
    /// The graphic tinted (default: the first Graphic on this object, found at Awake).
    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g) { target_ = g; }

    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Applies the transition for the current state (instantly or fading).
    void ApplyState(bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    float pressedScale_ = 0.9f;
    Ref<Graphic> target_;
    bool pressed_ = false;
    bool hovered_ = false;
    // Colour fade in progress.
    Color fadeFrom_;
    Color fadeTo_;
    float fadeTime_ = 0.0f;
    float fadeLength_ = 0.0f;
    bool scaledDown_ = false;
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    SelectionState appliedState_ = SelectionState::Normal;
    // What the canvas groups above said, and the versions of the structure and of the groups' switches it
    // was asked at (every button asks every frame).
    mutable bool groupsAllow_ = true;
    mutable uint64_t groupsAskedAt_ = 0;
    mutable uint64_t groupSwitchesAt_ = 0;
};

}  // namespace engine
