/*
 * Builds screen pieces from code: a builder makes a rect under the parent, adds the image, text,
 * button or bar to that rect's object and returns the part the caller works with. The builders
 * stack, as TextButton starts from ButtonBody, which in turn uses RowLabel for its caption.
 * Pictures, labels and bar parts take no raycasts, so that a tap lands on the button under them.
 * No state is kept between calls.
 */
#include "Scripts/PiggyBank/OfferScreenParts.h"

#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Vec2;

engine::Image* OfferScreenParts::Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                         Vec2 anchor, Vec2 position, Vec2 size) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), sprite, Color::white(), false);
    // The sprite keeps its proportions inside `size`; a box of another shape is left partly empty
    // instead of stretching the picture.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

ZorvText* OfferScreenParts::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                                  const char* font, int size, Color colour, Vec2 anchor, Vec2 position, Vec2 box,
                                  float outline, engine::TextAnchor align) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, box);
    engine::Text* label = UiBuilder::AddText(rect->gameObject(), text, font, size, colour, align, outline);
    // The text may shrink to half its size but not below READABLE_TEXT_SIZE, and the outer min
    // keeps that lower bound from passing the upper one on small labels. At size 60 the lower
    // bound is 30, or READABLE_TEXT_SIZE where that is larger, up to 60.
    label->SetBestFit(true, std::min(size, std::max(size / 2, UiBuilder::READABLE_TEXT_SIZE)), size);
    label->SetRaycastTarget(false);
    return rect->gameObject()->AddComponent<ZorvText>();
}

TableText* OfferScreenParts::RowLabel(engine::Transform* parent, const std::string& name, const char* row,
                                      const char* font, int size, Color colour, Vec2 anchor, Vec2 position, Vec2 box,
                                      float outline) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, box);
    engine::Text* label = UiBuilder::AddText(rect->gameObject(), "", font, size, colour,
                                             engine::TextAnchor::MiddleCenter, outline);
    label->SetBestFit(true, std::min(size, std::max(size / 2, UiBuilder::READABLE_TEXT_SIZE)), size);
    label->SetRaycastTarget(false);
    return rect->gameObject()->AddComponent<TableText>(row);
}

engine::GameObject* OfferScreenParts::ButtonBody(engine::Transform* parent, const std::string& name, const char* sprite,
                                                 Vec2 anchor, Vec2 position, Vec2 size, const char* row) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    UiBuilder::AddButton(rect->gameObject(), sprite);
    if (row != nullptr) {
        // The box is 60 narrower and 40 lower than the button, so a 400 by 140 button gives its
        // caption 340 by 100; the button must be larger than that margin.
        RowLabel(rect, "Label", row, UiBuilder::TITLE_FONT, 60, Color::white(), CENTRE, {0.0f, 6.0f},
                 {size.x - 60.0f, size.y - 40.0f}, 5.0f);
    }
    return rect->gameObject();
}

Zorv::ZorvButtonInteractable* OfferScreenParts::TextButton(engine::Transform* parent, const std::string& name,
                                                           const char* sprite, Vec2 anchor, Vec2 position, Vec2 size,
                                                           const char* row, std::function<void()> onTap) {
    auto* button = ButtonBody(parent, name, sprite, anchor, position, size, row)
                       ->AddComponent<Zorv::ZorvButtonInteractable>();
    // An empty `onTap` is not registered, which leaves a caller free to add its reaction to the
    // returned button later.
    if (onTap) button->AddOnClick(std::move(onTap));
    return button;
}

ProgressBar_Controller* OfferScreenParts::Bar(engine::Transform* parent, const std::string& name, Vec2 anchor,
                                              Vec2 position, Vec2 size, engine::Text** text) {
    engine::RectTransform* back = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    UiBuilder::AddImage(back->gameObject(), "UI/ProgressBar/Back", Color::white(), true)->SetRaycastTarget(false);
    constexpr float INSET = 10.0f;
    // A 300 by 60 bar leaves 280 by 40 for the fill, and a bar of 20 or less in either direction
    // leaves none.
    const Vec2 inner{size.x - 2.0f * INSET, size.y - 2.0f * INSET};
    // Anchor and pivot both sit at the middle of the left edge, so a change of width moves the
    // right end only.
    engine::RectTransform* fill =
        UiBuilder::Rect("Fill", back, {0.0f, 0.5f}, {0.0f, 0.5f}, {INSET, 0.0f}, inner);
    UiBuilder::AddImage(fill->gameObject(), "UI/ProgressBar/Fill", Color::white(), true)->SetRaycastTarget(false);
    auto* bar = back->gameObject()->AddComponent<ProgressBar_Controller>();
    bar->progressBarFill = fill;
    bar->sizeX = inner.x;
    bar->sizeY = inner.y;
    bar->minRange = 0.08f;
    bar->CurValue(0.0f);
    engine::RectTransform* label = UiBuilder::Stretch("Count", back);
    engine::Text* t = UiBuilder::AddText(label->gameObject(), "0/0", UiBuilder::NUMBER_FONT,
                                         static_cast<int>(size.y * 0.55f), Color::white(),
                                         engine::TextAnchor::MiddleCenter, 4.0f);
    t->SetRaycastTarget(false);
    if (text != nullptr) *text = t;
    return bar;
}

void OfferScreenParts::ResetPlacement(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    t->SetLocalPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(0.0f);
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The map's own canvas object wins over whichever canvas the search finds. The result is null in a
// scene with neither, so a caller has to allow for that.
engine::Transform* OfferScreenParts::ScreenParent() {
    if (engine::GameObject* map = engine::GameObject::Find("MapUI")) return map->transform();
    engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
    return canvas != nullptr ? canvas->transform() : nullptr;
}
