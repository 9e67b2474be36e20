/*
 * Builds two popup panels entirely in code and registers their builders as named prefabs, so
 * instantiating either name runs the matching builder. Both builders start from the shared popup
 * frame, fill its window, then add the controlling component to the popup's root and hand it the
 * tweener and the parts it drives. The help panel gets a masked scroll list, whose rows come from
 * one template, and a footer button leading to the rules. The rules panel has fixed pictures and
 * text lines instead. Each close button calls its panel's own Close, so closing goes through the
 * tweener.
 */
#include "Scripts/Help/HelpPanelPrefab.h"

#include <string>

#include "Scripts/Help/HelpScreenUIContent.h"
#include "Scripts/Help/HowToPlayHelp.h"
#include "Scripts/Help/HowToPlayHelpButton.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemUI.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Offsets in the builders are worked out against these sizes. A help window 940 wide less the
// list's 50 on each side leaves a viewport of 840, so a row of 820 fits with 10 spare on either
// side.
constexpr Vec2 HELP_WINDOW{940.0f, 1560.0f};
constexpr Vec2 ROW_SIZE{820.0f, 200.0f};
constexpr Vec2 RULES_WINDOW{920.0f, 1140.0f};

/// The footer button of a window: its picture and a label of row `row`.
GameObject* FooterButton(GameObject* window, const char* sprite, const std::string& row) {
    // Anchored and pivoted at the bottom centre, the button covers heights 60 to 200 of the
    // window; the 230 inset of the list keeps the rows clear of it.
    GameObject* go = UiBuilder::Rect("FooterButton", window->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                                     {520.0f, 140.0f})->gameObject();
    UiBuilder::AddButton(go, sprite);
    GameObject* labelGo = UiBuilder::Stretch("Label", go->transform(), {30.0f, 20.0f}, {30.0f, 28.0f})->gameObject();
    engine::Text* label = UiBuilder::AddText(labelGo, "", UiBuilder::TITLE_FONT, 56, Color::white(),
                                             TextAnchor::MiddleCenter, 4);
    // With wrapping off, a long translation shrinks from 56 down to 26 instead of breaking into a
    // second line that the button has no height for.
    label->SetBestFit(true, 26, 56);
    label->SetWordWrap(false);
    labelGo->AddComponent<TableText>(row);
    return go;
}

// Makes the row that the list manager uses as its template, with an empty picture and text that
// are filled per item through the img and txt references.
ScrollableItemUI* RowTemplate(engine::Transform* content) {
    GameObject* row = UiBuilder::Rect("HelpItem", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, ROW_SIZE)
                          ->gameObject();
    UiBuilder::AddImage(row, "UI/Panels/Inner", Color::white(), true)->SetRaycastTarget(false);
    // The picture is centred 105 from the left edge and 150 wide, so it covers 30 to 180; the text
    // starts at 205, which leaves a gap of 25.
    GameObject* pictureGo = UiBuilder::Rect("Picture", row->transform(), {0.0f, 0.5f}, {0.5f, 0.5f}, {105.0f, 0.0f},
                                            {150.0f, 150.0f})->gameObject();
    engine::Image* picture = UiBuilder::AddImage(pictureGo, "", Color::white(), false);
    // Help pictures may differ in shape, so each is fitted into the square without being
    // stretched.
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    GameObject* textGo = UiBuilder::Stretch("Text", row->transform(), {205.0f, 18.0f}, {30.0f, 18.0f})->gameObject();
    engine::Text* text = UiBuilder::AddText(textGo, "", UiBuilder::BODY_FONT, 42, PopupPanels::BodyInk(),
                                            TextAnchor::MiddleLeft, 0);
    text->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 42);
    auto* item = row->AddComponent<ScrollableItemUI>();
    item->img = picture;
    item->txt = text;
    return item;
}

}  // namespace

// The names must match what callers instantiate: HelpScreenUI's default resourceName is the same
// text as HELP, and changing one alone would leave the help screen without its panel.
void HelpPanelPrefab::Register() {
    engine::Resources::RegisterPrefab(HELP, &BuildHelp);
    engine::Resources::RegisterPrefab(HOW_TO_PLAY, &BuildHowToPlay);
}

GameObject* HelpPanelPrefab::BuildHelp(engine::Transform* parent) {
    const PopupFrame popup =
        RewardScreenParts::Popup({.parent = parent, .name = HELP, .size = HELP_WINDOW, .titleRow = "ID_HELP"});
    GameObject* window = popup.window;

    // The list: a masked viewport over a content rect that grows with its rows.
    auto* view = UiBuilder::Stretch("List", window->transform(), {50.0f, 230.0f}, {50.0f, 170.0f});
    UiBuilder::AddImage(view->gameObject(), "", Color{1.0f, 1.0f, 1.0f, 0.0f}, false);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = UiBuilder::Rect("Content", view, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f},
                                    {ROW_SIZE.x, ROW_SIZE.y});
    // Stretches the content across the viewport's full width. With these anchors a size delta of 0
    // in x means exactly as wide as the parent, while y stays a real height, starting at one row.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetSizeDelta({0.0f, ROW_SIZE.y});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    scroll->MakeViewportMask();
    // The template is a child of the content and has to exist before the manager is given it
    // below.
    ScrollableItemUI* row = RowTemplate(content);
    auto* list = view->gameObject()->AddComponent<ScrollableItemsManager>();
    list->itemTemplate = row;
    list->myScrollBar = scroll;

    FooterButton(window, "UI/Buttons/Orange", "ID_HOW_TO_PLAY")->AddComponent<HowToPlayHelpButton>();

    auto* help = popup.root->AddComponent<HelpScreenUIContent>();
    // Set here so that the panel slides with the popup's own tweener; Setup searches the children
    // only when none is set.
    help->myTweener = popup.tweener;
    help->manager = list;
    popup.CloseButton(RewardScreenParts::Call(help, &HelpScreenUIContent::Close));
    return popup.root;
}

GameObject* HelpPanelPrefab::BuildHowToPlay(engine::Transform* parent) {
    const PopupFrame popup = RewardScreenParts::Popup(
        {.parent = parent, .name = HOW_TO_PLAY, .size = RULES_WINDOW, .titleRow = "ID_HOW_TO_PLAY"});
    GameObject* window = popup.window;

    // The birds to free: a trapped bird in its bubble and two freed ones.
    GameObject* birds = UiBuilder::Rect("BirdHelp", window->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f},
                                        {700.0f, 260.0f})->gameObject();
    // Positions are the centres of the pictures, measured from the top centre of the birds' rect;
    // size is the side of a square.
    struct Picture {
        const char* sprite;
        Vec2 position;
        float size;
    };
    // The ring and the pink bird share one centre, and the ring is listed first so that the bird
    // is created after it. At 220 against 150, a band of 35 stays visible around the bird.
    const Picture pictures[] = {{"Bubbles/Ring/Pink", {0.0f, -130.0f}, 220.0f},
                                {"Icons/BabyBirds/BirdyPink", {0.0f, -130.0f}, 150.0f},
                                {"Icons/BabyBirds/BirdyYellow", {-250.0f, -110.0f}, 140.0f},
                                {"Icons/BabyBirds/BirdyGreen", {250.0f, -110.0f}, 140.0f}};
    for (const Picture& p : pictures) {
        GameObject* go = UiBuilder::Rect(p.sprite, birds->transform(), {0.5f, 1.0f}, {0.5f, 0.5f}, p.position,
                                         {p.size, p.size})->gameObject();
        engine::Image* image = UiBuilder::AddImage(go, p.sprite, Color::white(), false);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }

    // Rules and bullets are paired by index, and the loop below runs to 4, so a new rule needs an
    // entry in both arrays and a higher bound.
    const char* rules[] = {"ID_HOW_TO_PLAY_HELP_1", "ID_HOW_TO_PLAY_HELP_2", "ID_HOW_TO_PLAY_HELP_3",
                           "ID_HOW_TO_PLAY_HELP_4"};
    const char* bullets[] = {"Bubbles/Yellow", "Bubbles/Pink", "Bubbles/Green", "Bubbles/Blue"};
    TableText* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        // Lines sit 150 apart at -500, -650, -800 and -950. The last one, 140 high, ends at -1020,
        // which leaves 120 of the 1140 window beneath it.
        const float y = -500.0f - i * 150.0f;
        GameObject* bullet = UiBuilder::Rect("Bullet", window->transform(), {0.0f, 1.0f}, {0.5f, 0.5f},
                                             {110.0f, y}, {80.0f, 80.0f})->gameObject();
        UiBuilder::AddImage(bullet, bullets[i], Color::white(), false)->SetRaycastTarget(false);
        // The text starts 20 to the right of the bullet, which covers 70 to 150. Its width of 920
        // - 230 = 690 ends it at 860, 60 short of the window's right edge.
        auto* lineRect = UiBuilder::Rect("Rule", window->transform(), {0.0f, 1.0f}, {0.0f, 0.5f}, {170.0f, y},
                                         {RULES_WINDOW.x - 230.0f, 140.0f});
        TableText* line = PopupPanels::RowLabel(lineRect->gameObject(), rules[i], 44, PopupPanels::BodyInk(),
                                                TextAnchor::MiddleLeft, 0);
        if (first == nullptr) first = line;
    }

    auto* help = popup.root->AddComponent<HowToPlayHelp>();
    help->myTweener = popup.tweener;
    help->birdHelp = birds;
    help->howToPlay = first;
    popup.CloseButton(RewardScreenParts::Call(help, &HowToPlayHelp::Close));
    return popup.root;
}
