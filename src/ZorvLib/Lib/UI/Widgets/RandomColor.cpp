/*
 * Awake copies the shared palette into the instance's own array, replacing what was there, and
 * Start then picks from that copy if the object has an Image.
 */
#include "ZorvLib/Lib/UI/Widgets/RandomColor.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

const std::array<engine::Color, 10>& RandomColor::Palette() {
    using Zorv::ZorvUILib;
    // Built on the first call and then shared by all instances.
    static const std::array<engine::Color, 10> palette = {
        ZorvUILib::newColor(0, 66, 255),    ZorvUILib::newColor(30, 82, 245),  ZorvUILib::newColor(247, 104, 100),
        ZorvUILib::newColor(231, 44, 247),  ZorvUILib::newColor(124, 116, 53), ZorvUILib::newColor(80, 80, 80),
        ZorvUILib::newColor(169, 46, 183),  ZorvUILib::newColor(25, 25, 25),   ZorvUILib::newColor(242, 124, 81),
        ZorvUILib::newColor(84, 170, 241)};
    return palette;
}

void RandomColor::Start() {
    if (auto* image = GetComponent<engine::Image>()) {
        // The size is passed as the upper bound, so the index relies on Range excluding it.
        image->SetColor(colors[engine::Random::Range(0, static_cast<int>(colors.size()))]);
    }
}
