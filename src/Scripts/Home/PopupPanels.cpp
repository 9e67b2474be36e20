/*
 * Assembles popup panels from UiBuilder parts. Root makes the backdrop, Window and CloseButton add
 * their objects beneath it, and Tweener ties the two together by animating the window from a
 * component on the root. Texts are created blank and filled by a TableText on the same object.
 */
#include "Scripts/Home/PopupPanels.h"

#include <algorithm>

#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};

}  // namespace

Color PopupPanels::BodyInk() { return Color::FromBytes(0x4a, 0x32, 0x6e); }

GameObject* PopupPanels::Root(const std::string& name, engine::Transform* parent) {
    // Done ahead of any art, as the window built on this root relies on nine-slice borders.
    UiBuilder::RegisterArtBorders();
    GameObject* root = UiBuilder::Stretch(name, parent)->gameObject();
    UiBuilder::AddImage(root, "", Color{0.05f, 0.03f, 0.12f, 0.6f}, false);
    root->AddComponent<engine::CanvasGroup>();
    return root;
}

GameObject* PopupPanels::Window(GameObject* root, Vec2 size, const std::string& titleRow) {
    GameObject* window = UiBuilder::Rect("Window", root->transform(), CENTER, CENTER, {0.0f, 0.0f}, size)->gameObject();
    // At its own density the panel's nine slices meet without seams.
    UiBuilder::AddImage(window, "UI/Panels/Panel", Color::white(), true);
    // The ribbon follows the window's width: a window 900 wide gets a ribbon of 880.
    GameObject* ribbon = UiBuilder::Rect("Ribbon", window->transform(), TOP, CENTER, {0.0f, -6.0f},
                                         {size.x - 20.0f, 170.0f})->gameObject();
    UiBuilder::AddImage(ribbon, "UI/Panels/Ribbon", Color::white(), true);
    GameObject* titleGo =
        UiBuilder::Stretch("Title", ribbon->transform(), {150.0f, 46.0f}, {150.0f, 54.0f})->gameObject();
    engine::Text* title = UiBuilder::AddText(titleGo, "", UiBuilder::TITLE_FONT, 64, Color::white(),
                                             engine::TextAnchor::MiddleCenter, 5);
    // With wrapping off, a long translation stays on one line and shrinks from 64 down to 30 at
    // the smallest.
    title->SetBestFit(true, 30, 64);
    title->SetWordWrap(false);
    titleGo->AddComponent<TableText>(titleRow);
    return window;
}

Zorv::ZorvEscapeButton* PopupPanels::CloseButton(GameObject* window) {
    GameObject* go = UiBuilder::Rect("CloseButton", window->transform(), {1.0f, 1.0f}, CENTER, {-40.0f, -40.0f},
                                     {124.0f, 124.0f})->gameObject();
    UiBuilder::AddButton(go, "UI/Buttons/RoundRed");
    GameObject* cross = UiBuilder::Stretch("Cross", go->transform(), {28.0f, 28.0f}, {28.0f, 28.0f})->gameObject();
    // The cross takes no touches, so they reach the button picture behind it.
    UiBuilder::AddImage(cross, "Icons/Close", Color::white(), false)->SetRaycastTarget(false);
    return go->AddComponent<Zorv::ZorvEscapeButton>();
}

engine::Toggle* PopupPanels::Switch(GameObject* go) {
    engine::Image* back = UiBuilder::AddImage(go, "UI/Toggle/Off", Color::white(), false);
    GameObject* onGo = UiBuilder::Stretch("On", go->transform())->gameObject();
    engine::Image* on = UiBuilder::AddImage(onGo, "UI/Toggle/On", Color::white(), false);
    // The on picture covers the whole switch; were it to take touches, it would stand in front of
    // the graphic the toggle uses as its target.
    on->SetRaycastTarget(false);
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetTransition(engine::Transition::Scale);
    toggle->SetPressedScale(0.94f);
    toggle->SetGraphic(on);
    return toggle;
}

PlaneTweener* PopupPanels::Tweener(GameObject* root, GameObject* window) {
    auto* tweener = root->AddComponent<PlaneTweener>();
    // Only the window scales; the backdrop on the root keeps its full size throughout.
    tweener->tweenObject = window;
    tweener->showEffect = TweenMe::ShowEffect::Scale0to1;
    tweener->showTime = 0.35f;
    tweener->closeTime = 0.2f;
    tweener->enableTweenType = engine::Ease::BackOut;
    tweener->disableTweenType = engine::Ease::BackIn;
    return tweener;
}

TableText* PopupPanels::RowLabel(GameObject* go, const std::string& row, int size, Color color,
                                 engine::TextAnchor alignment, float outline) {
    engine::Text* text = UiBuilder::AddText(go, "", UiBuilder::BODY_FONT, size, color, alignment, outline);
    // The lower bound is half the size but not below the readable size, and the outer min keeps it
    // from passing the upper bound. If the readable size were 24, a size of 40 would give 24 to
    // 40, and a size of 20 would give 20 to 20.
    text->SetBestFit(true, std::min(size, std::max(size / 2, UiBuilder::READABLE_TEXT_SIZE)), size);
    return go->AddComponent<TableText>(row);
}
