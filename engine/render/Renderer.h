#pragma once
// engine::Renderer: the base of everything drawn in the world by cameras (SpriteRenderer, SkeletonAnimation,
// ParticleSystem). Holds the sorting layer and order; while active and enabled it is on the list the render
// pass walks for each camera whose culling mask has its object's layer. Subclasses that override OnEnable or
// OnDisable call these first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class RenderQueue;

class Renderer : public Component {
public:
    ~Renderer() override;

    /// A name of the SortingLayers table; unknown names draw on "Default" (logged once).
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        MarkChanged();
    }

    /// Queues this renderer's draws as `camera` sees them; returns how many were submitted.
    virtual int Submit(RenderQueue& queue, const Camera& camera) = 0;

    /// What the render pass reads of a renderer before it decides whether to call it, packed together in
    /// enable order. While `context` is the camera's draw context and the watched pose number stands, what the
    /// renderer queued last is queued again from `keptSlot` without a look at the renderer.
    struct Entry {
        Renderer* renderer;     // null: a hole left by a renderer gone since the list was last compacted
        uint32_t keptSlot;      // RenderQueue's kept slot
        uint32_t watch;         // Transform::PoseWatch of the renderer's transform
        uint64_t pose;          // Transform::PoseWatchValue as read when it was kept
        uint64_t context;       // Camera::drawContext it was kept for; 0: the renderer must be called
        int layer;              // the object's layer, for the cameras' culling masks
    };
    /// Active, enabled renderers in the order they were enabled.
    static std::vector<Entry>& All();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    /// Whatever this renderer queues may differ from what it queued last: the next pass calls Submit.
    void MarkChanged() {
        if (slot_ >= 0) ListAt(slot_).context = 0;
    }
    /// From Submit: what was just queued for `context` is in `keptSlot` and depends, beyond this renderer's
    /// own fields (whose setters call MarkChanged), only on the pose behind `watch` as it reads now.
    void KeepUntilChanged(uint32_t keptSlot, uint32_t watch, uint64_t context);

private:
    static Entry& ListAt(int slot);

    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 1;
    int sortingOrder_ = 0;
    int slot_ = -1;
};

}  // namespace engine
