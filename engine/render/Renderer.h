#pragma once
// engine::Renderer: the base of everything drawn in the world by cameras (SpriteRenderer, SkeletonAnimation,
// ParticleSystem). Holds the sorting layer and order; while active and enabled it is on the list the render
// pass walks for each camera whose culling mask has its object's layer. Subclasses that override OnEnable or
// OnDisable call these first.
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
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Queues this renderer's draws as `camera` sees them; returns how many were submitted.
    virtual int Submit(RenderQueue& queue, const Camera& camera) = 0;

    /// Active, enabled renderers in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 1;
    int sortingOrder_ = 0;
    int slot_ = -1;
};

}  // namespace engine
