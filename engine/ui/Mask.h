#pragma once
// engine::Mask: clips everything below it to its RectTransform's rect (axis-aligned, in screen space), for
// drawing and for raycasts: a point outside the mask hits nothing below it. Masks nest (their rects intersect).
// With showMaskGraphic off, a Graphic on the mask's own object is not drawn (it still defines nothing else).
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
