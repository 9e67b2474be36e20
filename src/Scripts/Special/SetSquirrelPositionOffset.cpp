/*
 * Picks a local height from the screen's proportions at each enabling and leaves x and z alone.
 */
#include "Scripts/Special/SetSquirrelPositionOffset.h"

#include <algorithm>

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/GameObject.h"

float SetSquirrelPositionOffset::OffsetFor(float ratio) const {
    // The divisor is the span between the two ratios: 1.5 gives t = 0.5 and a height of -0.39.
    const float t = ratio < ipad ? 0.0f : std::clamp((std::min(ratio, iphone) - ipad) / 0.333334f, 0.0f, 1.0f);
    return IPAD_DES + (IPHONE_DES - IPAD_DES) * t;
}

void SetSquirrelPositionOffset::OnEnable() {
    const Zorv::ZorvUILib::ScreenSize s = Zorv::ZorvUILib::Screen();
    if (s.width <= 0) return;
    const engine::Vec3 p = transform()->localPosition();
    transform()->SetLocalPosition(
        engine::Vec3{p.x, OffsetFor(static_cast<float>(s.height) / static_cast<float>(s.width)), p.z});
}
