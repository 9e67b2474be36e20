#pragma once
// What the canvas pass hands each graphic it draws: where to queue, under which sort keys, clipped how, faded
// how much, at which scale.
#include <cstdint>
#include <optional>

#include "engine/render/GfxBridge.h"

namespace engine {

class RenderQueue;

struct UiDrawContext {
    RenderQueue* queue = nullptr;
    int layer = 4;                 ///< SortingLayers index of the sorting canvas
    int order = 0;                 ///< the sorting canvas's sort order (hierarchy order is submission order)
    std::optional<Rect> clip;      ///< render pixels (origin top-left), from the masks above
    float alpha = 1.0f;            ///< product of the canvas groups above
    float scaleFactor = 1.0f;      ///< canvas units to screen pixels
    int screenHeight = 960;        ///< to turn screen pixels into render pixels
    int submitted = 0;             ///< draw commands queued so far (the pass counts them)
    /// The last Transform tick at which the graphic's rect, or one above it, moved or was laid out anew (the
    /// most recent tick, "unknown", unless the canvas pass knows): a graphic may replay what it queued at an
    /// earlier tick only when nothing moved since.
    uint64_t movedAt = UINT64_MAX;
};

/// What of the canvas pass goes into a graphic's draw, besides where its rect lies: a graphic that kept its draw
/// may queue it again only under the same.
struct UiPassKey {
    float alpha = 1.0f;
    std::optional<Rect> clip;
    int layer = 0, order = 0, screenHeight = 0;
    float scaleFactor = 1.0f;
    static UiPassKey Of(const UiDrawContext& c) {
        return {c.alpha, c.clip, c.layer, c.order, c.screenHeight, c.scaleFactor};
    }
    bool operator==(const UiPassKey&) const = default;
};

}  // namespace engine
