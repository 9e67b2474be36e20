// Kept apart from the texture helpers: the UI image and the engine's pixel buffer share a name.
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

namespace Zorv {

engine::SpritePtr ZorvUILib::GetImageSprite(const engine::Image* img) {
    if (img == nullptr) return nullptr;
    return img->overrideSprite() ? img->overrideSprite() : img->sprite();
}

}  // namespace Zorv
