/*
 * Builds popup frames and the small UI parts that go into them. Both public ways to a popup run
 * through one private frame routine, which fixes the order of root, window, the screen's component
 * and tween. The part builders share a pattern: place a rect by anchor and position, put the image
 * or text on it, then add the component the caller works with. The map button is composed from the
 * same parts.
 */
#include "Scripts/RewardScreenParts.h"

#include "Scripts/Home/PopupPanels.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Leaves 19 units of the 150-unit plate free on each side of the icon.
constexpr float MAP_ICON = 112.0f;
// Wider than the 150-unit plate, so the ribbon sticks out 25 units at both sides.
constexpr engine::Vec2 MAP_CAPTION{200.0f, 60.0f};

// The requested size is the upper limit of the fit and half of it, by integer division, the lower:
// 64 shrinks to 32 at the least, 30 to 15.
engine::Text* AddFittedText(engine::GameObject* go, const char* font, int size, engine::Color colour,
                            engine::TextAnchor align, float outline) {
    engine::Text* text = UiBuilder::AddText(go, "", font, size, colour, align, outline);
    text->SetBestFit(true, size / 2, size);
    return text;
}

}  // namespace

Zorv::ZorvEscapeButton* PopupFrame::CloseButton(std::function<void()> onTap) const {
    Zorv::ZorvEscapeButton* close = PopupPanels::CloseButton(window);
    // The default reaction is built only when the caller gave none. It captures a checked
    // reference to the tween and not the frame, which is a plain value that may be gone by the
    // time of the tap.
    if (!onTap) {
        onTap = [tween = engine::Ref<PlaneTweener>(tweener)] {
            if (tween) tween->Close(nullptr);
        };
    }
    close->AddOnClick(std::move(onTap));
    return close;
}

// For frames built awake. Parts added after this call would be added to a sleeping root.
engine::GameObject* PopupFrame::Sleep() const {
    root->SetActive(false);
    return root;
}

// An empty callback: the caller adds its own component to the returned root, which then comes
// after the tween.
PopupFrame RewardScreenParts::Popup(const PopupDef& def) { return Frame(def, {}); }

PopupFrame RewardScreenParts::Frame(const PopupDef& def, const std::function<void(engine::GameObject*)>& beforeTween) {
    PopupFrame frame;
    const bool atOpening = def.wake == PopupWake::AtOpening;
    frame.root = PopupPanels::Root(def.name, def.parent);
    // Put to sleep before the window and the other parts exist, so none of them is enabled while
    // its settings are still missing.
    if (atOpening) frame.root->SetActive(false);
    frame.window = PopupPanels::Window(frame.root, def.size, def.titleRow);
    // The screen's component goes on here, ahead of the tween. On an awake root this order decides
    // which of the two is enabled first.
    if (beforeTween) beforeTween(frame.root);
    frame.tweener = PopupPanels::Tweener(frame.root, frame.window);
    // Set while the root still sleeps, so the flag is in place for the first enabling as well as
    // the later ones.
    if (atOpening) frame.tweener->showOnEnable = true;
    return frame;
}

engine::Image* RewardScreenParts::Picture(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), sprite, engine::Color::white(), false);
    image->SetPreserveAspect(true);
    // Pictures often lie over a button, as the map icon does; taking raycasts would keep the tap
    // from it.
    image->SetRaycastTarget(false);
    return image;
}

ZorvText* RewardScreenParts::Label(engine::Transform* parent, const std::string& name, const char* font, int size,
                                   engine::Color colour, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                                   float outline, engine::TextAnchor align) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, box);
    // The engine text goes on the object before the ZorvText that is returned. The text starts
    // empty until the caller sets it.
    AddFittedText(rect->gameObject(), font, size, colour, align, outline);
    return rect->gameObject()->AddComponent<ZorvText>();
}

TableText* RewardScreenParts::RowLabel(engine::Transform* parent, const std::string& name, const std::string& row,
                                       const char* font, int size, engine::Color colour, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 box, float outline) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, box);
    AddFittedText(rect->gameObject(), font, size, colour, engine::TextAnchor::MiddleCenter, outline);
    return rect->gameObject()->AddComponent<TableText>(row);
}

engine::GameObject* RewardScreenParts::ButtonObject(engine::Transform* parent, const std::string& name,
                                                    std::string_view sprite, engine::Vec2 anchor,
                                                    engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    UiBuilder::AddButton(rect->gameObject(), sprite);
    return rect->gameObject();
}

engine::GameObject* RewardScreenParts::MapButtonObject(engine::Transform* parent, const std::string& name,
                                                       std::string_view plate, std::string_view icon,
                                                       const std::string& row, engine::Vec2 anchor,
                                                       engine::Vec2 position) {
    // The plate itself is the tappable object; the icon and ribbon made below are its children and
    // take no raycasts.
    engine::GameObject* go = ButtonObject(parent, name, plate, anchor, position, {MAP_BUTTON, MAP_BUTTON});
    Picture(go->transform(), "Icon", icon, CENTRE, {0.0f, 8.0f}, {MAP_ICON, MAP_ICON});
    // Anchored to the middle of the plate's bottom edge and centred there, so the 60-unit ribbon
    // lies half over the plate and half below it.
    engine::RectTransform* strip = UiBuilder::Rect("Caption", go->transform(), {0.5f, 0.0f}, CENTRE, {0.0f, 0.0f},
                                                   MAP_CAPTION);
    UiBuilder::AddImage(strip->gameObject(), "UI/Panels/Ribbon", engine::Color::white(), true)
        ->SetRaycastTarget(false);
    engine::RectTransform* label = UiBuilder::Stretch("Label", strip, {22.0f, 8.0f}, {22.0f, 12.0f});
    AddFittedText(label->gameObject(), UiBuilder::TITLE_FONT, 30, engine::Color::white(),
                  engine::TextAnchor::MiddleCenter, 3.0f);
    // Without a row the caller puts the label component it needs on "Caption/Label".
    if (!row.empty()) label->gameObject()->AddComponent<TableText>(row);
    return go;
}
