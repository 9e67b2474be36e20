/*
 * Works out the sideways stretch once at Start and multiplies it into the existing x scale.
 */
#include "Scripts/Special/MultiResolution.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/GameObject.h"

float MultiResolution::ScaleFor(float width, float height) {
    const float base = BASE_WIDTH / BASE_HEIGHT * height;
    // For 1080 x 1920 the base is 0.6 x 1920 = 1152, so the factor is 0.9375.
    return base > 0.0f ? width / base : 1.0f;
}

void MultiResolution::Start() {
    const Zorv::ZorvUILib::ScreenSize s = Zorv::ZorvUILib::Screen();
    baseRatio = BASE_WIDTH / BASE_HEIGHT * static_cast<float>(s.height);
    percentScale = ScaleFor(static_cast<float>(s.width), static_cast<float>(s.height));
    const engine::Vec3 sc = transform()->localScale();
    transform()->SetLocalScale({sc.x * percentScale, sc.y, sc.z});
}
