/*
 * Writes the rect's two offsets once, on Awake, so changing `reverse` afterwards has no effect;
 * the flag flips the sign of both offsets, turning an inset into an outset.
 */
#include "ZorvLib/Lib/UI/Screen/iPhoneXContainer.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/ui/RectTransform.h"

void iPhoneXContainer::Awake() {
    auto* rect = engine::RectTransform::Of(this);
    if (rect == nullptr) return;
    const float s = reverse ? -1.0f : 1.0f;
    const engine::Vec2 min = Zorv::ZorvUILib::MinUIOffset();
    const engine::Vec2 max = Zorv::ZorvUILib::MaxUIOffset();
    rect->SetOffsets({min.x * s, min.y * s}, {max.x * s, max.y * s});
}
