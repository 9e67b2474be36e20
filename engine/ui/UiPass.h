#pragma once
// The walk over one sorting canvas's tree, in draw order (depth-first, siblings in order), shared by drawing
// and by raycasts so that "on top" means the same for both. Nested canvases that sort on their own are left to
// their own walk; a disabled nested canvas hides its subtree; canvas groups multiply alpha and gate raycasts;
// masks clip.
#include <span>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/render/GfxBridge.h"

namespace engine {

class Canvas;
class RenderQueue;

/// A screen point whose raycast targets a drawing walk gathers on its way.
struct UiProbe {
    Vec2 screenPoint;
    /// The targets under the point, appended in draw order (the reverse of topmost first).
    std::vector<RaycastResult> hits;
};

class UiPass {
public:
    /// Queues every graphic of `canvas` (a sorting canvas); returns the number of draw commands. With `probes`,
    /// the same walk appends to each what Raycast would find under its point (in draw order).
    static int Draw(Canvas& canvas, RenderQueue& queue, int screenHeight, std::span<UiProbe> probes = {});
    /// Appends the raycast targets of `canvas` under `screenPoint`, topmost first.
    static void Raycast(Canvas& canvas, Vec2 screenPoint, std::vector<RaycastResult>& hits);
};

}  // namespace engine
