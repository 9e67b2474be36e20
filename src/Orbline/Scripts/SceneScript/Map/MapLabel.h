#pragma once
// A text drawn on the world map at its object's position, upright and unmirrored whatever the transforms above
// it do (the level numbers on the buttons, the star counts). Sizes are design pixels at the map's density of 100
// pixels per world unit, so a label keeps its size relative to the map on every screen. Rasterised once per
// text, size and screen; drawing an unchanged label costs one blit.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextSettings.h"

namespace engine {
struct RenderedText;
}

class MapLabel : public engine::Renderer {
public:
    MapLabel();
    ~MapLabel() override;

    /// The text, and its look (sizes in design pixels).
    void Set(std::string text);
    const std::string& Get() const { return text_; }
    engine::TextSettings& settings() { return settings_; }
    /// Design pixels of the outline (0: none).
    float outlineWidth = 0.0f;
    /// Offset of the label from its object, world units.
    engine::Vec2 offset;
    /// The box the label is laid out in (design pixels).
    engine::Vec2 box{240.0f, 120.0f};

    int Submit(engine::RenderQueue& queue, const engine::Camera& camera) override;

private:
    std::string text_;
    engine::TextSettings settings_;
    // The last rasterisation and what it was made for; it also keeps the texture alive until the frame is drawn.
    std::shared_ptr<const engine::RenderedText> rendered_;
    std::string renderedText_;
    engine::TextSettings renderedSettings_;
};
