/*
 * Draws a text at its object's position, scaled from design pixels to the camera's density. Submit
 * first drops labels that are empty, invisible or off screen, then rasterises the text if it or
 * its scaled settings have changed, and queues the result. Position and offset are not part of
 * that comparison, so a moving label reuses its texture.
 */
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"

#include <cmath>

#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "engine/core/Transform.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/text/TextRenderer.h"

MapLabel::MapLabel() {
    settings_.font = "Comfortaa-Bold";
    settings_.size = 30;
    settings_.color = engine::Color::white();
    settings_.alignment = engine::TextAnchor::MiddleCenter;
    settings_.wrap = false;
    settings_.richText = false;
}

MapLabel::~MapLabel() = default;

void MapLabel::Set(std::string text) { text_ = std::move(text); }

int MapLabel::Submit(engine::RenderQueue& queue, const engine::Camera& camera) {
    engine::Presentation* presentation = engine::Presentation::Get();
    if (presentation == nullptr || text_.empty() || settings_.color.a <= 0.0f) return 0;
    const engine::OrthoCamera& ortho = camera.ortho();
    // A camera with 150 pixels per unit gives 1.5, so the default text size of 30 is rasterised at
    // 45.
    const float scale = ortho.PixelsPerUnit() / MapLayout::PIXELS_PER_UNIT;
    const engine::Vec3 p = transform()->position();
    const engine::Vec2 centre = ortho.WorldToRender({p.x + offset.x, p.y + offset.y});
    const float w = box.x * scale;
    const float h = box.y * scale;
    const engine::Rect view = ortho.PixelRect();
    // Tested with the whole layout box before any rasterising, so labels off screen cost no text
    // work.
    if (centre.x + w / 2 < 0 || centre.x - w / 2 > view.xMax() || centre.y + h / 2 < 0 ||
        centre.y - h / 2 > static_cast<float>(ortho.ScreenHeight())) {
        return 0;
    }
    engine::TextSettings s = settings_;
    // A camera zoomed far out could round the size to 0, hence the minimum of 1.
    s.size = std::max(1, static_cast<int>(std::lround(settings_.size * scale)));
    s.outlineWidth = static_cast<int>(std::lround(outlineWidth * scale));
    s.boxWidth = std::round(w);
    s.boxHeight = std::round(h);
    if (!rendered_ || renderedText_ != text_ || !(renderedSettings_ == s)) {
        rendered_ = presentation->text().Render(text_, s);
        renderedText_ = text_;
        renderedSettings_ = s;
    }
    if (!rendered_ || !rendered_->texture) return 0;
    const size_t before = queue.Size();
    // The corner is rounded to whole pixels so that the texture is not drawn between them and
    // blurred.
    engine::TextRenderer::Submit(queue, *rendered_, s, {std::round(centre.x - s.boxWidth / 2),
                                                        std::round(centre.y - s.boxHeight / 2)},
                                 1.0f, sortingLayerIndex(), sortingOrder());
    return static_cast<int>(queue.Size() - before);
}
