/*
 * Builds UI objects in two steps: Rect, Stretch and CreateCanvas make a new object and lay it out,
 * then AddImage, AddText and AddButton put components on an object that exists already. AddImage
 * decides on slicing from the border the sprite has at that moment, so RegisterArtBorders has to
 * run before the first picture is added. AddButton goes through AddImage and follows the same
 * rule.
 */
#include "ZorvLib/Lib/Helper/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// One value per axis: `horizontal` serves both sides, `vertical` both bottom and top. A vertical
// of 0, as for the ribbon and the bars, leaves only the left and right ends as fixed slices.
struct ArtBorder {
    const char* name;
    float horizontal;
    float vertical;
};

// The borders the art was drawn with (design pixels, left/right and bottom/top).
constexpr ArtBorder ART_BORDERS[] = {
    {"UI/Panels/Panel", 56, 56},      {"UI/Panels/PanelBlue", 56, 56},   {"UI/Panels/Inner", 32, 32},
    {"UI/Panels/Header", 48, 40},     {"UI/Panels/Ribbon", 80, 0},       {"UI/Panels/Toast", 44, 40},
    {"UI/Buttons/Green", 48, 40},     {"UI/Buttons/Blue", 48, 40},       {"UI/Buttons/Orange", 48, 40},
    {"UI/Buttons/Red", 48, 40},       {"UI/Buttons/Purple", 48, 40},     {"UI/Buttons/Grey", 48, 40},
    {"UI/ProgressBar/Back", 20, 0},   {"UI/ProgressBar/Fill", 20, 0},    {"UI/Counter", 36, 0},
};

}  // namespace

void UiBuilder::RegisterArtBorders() {
    for (const ArtBorder& art : ART_BORDERS) {
        engine::SpriteMeta meta = engine::SpriteLibrary::MetaOf(art.name);
        // A border the library already has wins over the table. This also makes a repeated call
        // leave the entries as they are.
        if (!meta.border.IsZero()) continue;
        // Each axis value is written twice: the header's 48 and 40 become 48, 40, 48, 40.
        meta.border = engine::SpriteBorder{art.horizontal, art.vertical, art.horizontal, art.vertical};
        engine::SpriteLibrary::SetMeta(art.name, meta);
    }
}

engine::RectTransform* UiBuilder::Rect(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                       engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>(name, parent));
    // With both anchors on one point the size delta is the size itself, and the position is the
    // distance from that point to the pivot.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* UiBuilder::Stretch(const std::string& name, engine::Transform* parent, engine::Vec2 insetMin,
                                          engine::Vec2 insetMax) {
    auto* rect = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>(name, parent));
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Callers give positive insets, but the far corner's offset counts outward from the top right
    // anchor, hence the minus: margins of 56 and 30 become -56 and -30.
    rect->SetOffsets(insetMin, {-insetMax.x, -insetMax.y});
    return rect;
}

engine::Image* UiBuilder::AddImage(engine::GameObject* go, std::string_view spriteName, engine::Color color,
                                   bool sliced) {
    auto* image = go->AddComponent<engine::Image>();
    if (!spriteName.empty()) {
        image->SetSprite(spriteName);
        // `sliced` is a wish: the sprite must also have been found and have a border, otherwise
        // the image keeps its default type.
        if (sliced && image->sprite() && !image->sprite()->border().IsZero()) image->SetType(engine::ImageType::Sliced);
    }
    image->SetColor(color);
    return image;
}

engine::Text* UiBuilder::AddText(engine::GameObject* go, const std::string& text, const char* font, int size,
                                 engine::Color color, engine::TextAnchor anchor, float outline) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetFont(font);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetColor(color);
    if (outline > 0.0f) label->SetOutline(outline, Ink());
    // A label takes no touches, so it does not cover the button or panel it is written on.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

engine::Button* UiBuilder::AddButton(engine::GameObject* go, std::string_view spriteName) {
    // The image comes first because the button needs it as its target graphic.
    engine::Image* image = AddImage(go, spriteName, engine::Color::white(), true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->SetTransition(engine::Transition::Scale);
    button->SetPressedScale(0.92f);
    return button;
}

engine::Canvas* UiBuilder::CreateCanvas(const std::string& name, const char* layer, int order) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // 0 matches the width alone: a 540 pixel wide screen draws at scale 0.5 whatever its height,
    // and a taller screen gains canvas height.
    scaler->SetMatchWidthOrHeight(0.0f);
    return canvas;
}
