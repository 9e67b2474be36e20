#pragma once
// engine::CanvasGroup: alpha, interactability and raycast blocking for a whole subtree of UI objects. Groups
// multiply down the tree (alpha multiplies; interactable and blocksRaycasts are and-ed), unless a group sets
// ignoreParentGroups. A disabled group has no effect.
#include <cstdint>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasGroup : public UiBehaviour {
public:
    UiKind uiKind() const override { return UiKind::CanvasGroup; }

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float a);
    /// Grows whenever any group's alpha changes: while it holds, every alpha read before still holds.
    static uint64_t AlphaVersion() { return alphaVersion_; }
    /// Whether buttons, toggles and scroll views below react.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        if (interactable_ == on) return;
        interactable_ = on;
        ++interactionVersion_;
    }
    /// Grows whenever a group's interactable switch changes (its other switches change the world's structure
    /// version): with that, an unchanged pair means every AllowsInteraction answer still holds.
    static uint64_t InteractionVersion() { return interactionVersion_; }
    /// Whether graphics below can be hit by raycasts (off: pointers pass through to what lies beneath).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    /// The product of the alphas of every active group on `go` and its ancestors (1 with none).
    static float EffectiveAlpha(const GameObject* go);
    /// Every group on `go` and its ancestors lets it be interacted with.
    static bool AllowsInteraction(const GameObject* go);
    /// Every group on `go` and its ancestors blocks raycasts.
    static bool AllowsRaycasts(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    static inline uint64_t interactionVersion_ = 1;
    static inline uint64_t alphaVersion_ = 1;
};

}  // namespace engine
