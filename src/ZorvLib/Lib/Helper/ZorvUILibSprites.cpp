// The sprite helpers of ZorvUILib: pictures downloaded at run time become sprites the renderers can draw.
// The engine headers come first: the UI image's forward declaration in ZorvUILib.h would otherwise make the
// texture cache's own picture type ambiguous.
#include "engine/gfx/TextureCache.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteAsset.h"

#include <cmath>
#include <string>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"

namespace Zorv {
namespace {

engine::SpritePtr MakeSprite(const Texture2D& image, engine::IntRect region) {
    engine::Presentation* presentation = engine::Presentation::Get();
    if (presentation == nullptr || image.Surface() == nullptr) return nullptr;
    engine::Sprite sprite;
    sprite.name = "Texture2D";
    sprite.texture = presentation->textures().FromSurface(image.Surface());
    if (!sprite.texture) return nullptr;
    sprite.region = region;
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = 100.0f;
    return std::make_shared<const engine::SpriteAsset>(std::move(sprite));
}

}  // namespace

engine::SpritePtr ZorvUILib::SpriteFromTexture2d(const Texture2D& image) {
    return MakeSprite(image, {0, 0, image.width(), image.height()});
}

engine::SpritePtr ZorvUILib::SpriteFromTexture2d(const Texture2D& image, engine::Rect rect) {
    ZorvLog::Dbg("image.size=" + std::to_string(image.width()) + " , " + std::to_string(image.height()));
    ZorvLog::Dbg("Rect.size=(x:" + std::to_string(rect.x) + ", y:" + std::to_string(rect.y) + ", width:" +
                 std::to_string(rect.width) + ", height:" + std::to_string(rect.height) + ")");
    return MakeSprite(image, {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
                              static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))});
}

}  // namespace Zorv
