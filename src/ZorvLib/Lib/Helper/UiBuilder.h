#pragma once
// Building blocks for the screens the toolkit makes in code: rectangles, images of the game's UI art (with their
// nine-slice borders), labels in the house fonts, buttons, and screen canvases laid out for the 1080 x 1920
// reference canvas. Only prefab and scene builders use it.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class UiBuilder {
public:
    UiBuilder() = delete;

    /// The reference canvas every toolkit screen is laid out for.
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// House fonts: titles, body text, and the digits of prices and counters.
    static constexpr const char* TITLE_FONT = "CherryBomb-Regular";
    static constexpr const char* BODY_FONT = "Comfortaa-Bold";
    static constexpr const char* NUMBER_FONT = "DejaVuSans-Bold";
    /// The smallest body text best fit may shrink to (reference canvas units): about 15 px on a 540-wide window,
    /// still easy to read on a phone. Below it a long translation wraps onto more lines instead.
    static constexpr int READABLE_TEXT_SIZE = 30;

    /// Panels and ribbons draw their frames at twice the art's borders: thick rounded frames that read well on a
    /// phone, with slice edges on whole pixels at the usual canvas scales.
    static constexpr float FRAME_SCALE = 2.0f;

    /// Ink, the deep outline colour of the art.
    static engine::Color Ink() { return engine::Color::FromBytes(0x3a, 0x2a, 0x5a); }

    /// Tells the sprite library the nine-slice borders of the panel, ribbon, toast and button art (once per run
    /// of the library; the borders are the art's own).
    static void RegisterArtBorders();

    /// A UI object under `parent` with a point anchor at `anchor`, pivot `pivot`, position and size.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                       engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size);
    /// A UI object stretched over its parent with margins (left/bottom, right/top; positive insets).
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent,
                                          engine::Vec2 insetMin = {}, engine::Vec2 insetMax = {});
    /// An image of the sprite `spriteName` (sliced when the art has borders and `sliced`); a plain colour without a
    /// name.
    static engine::Image* AddImage(engine::GameObject* go, std::string_view spriteName, engine::Color color,
                                   bool sliced);
    /// A label with an outline in the art's ink (0: none).
    static engine::Text* AddText(engine::GameObject* go, const std::string& text, const char* font, int size,
                                 engine::Color color, engine::TextAnchor anchor, float outline);
    /// A button: the sprite as its picture (sliced), scale feedback on press.
    static engine::Button* AddButton(engine::GameObject* go, std::string_view spriteName);
    /// A root canvas with a scaler for the reference canvas (matching width), on `layer` at `order`.
    static engine::Canvas* CreateCanvas(const std::string& name, const char* layer, int order);
};
