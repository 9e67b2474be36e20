// UI pointer events through injected mouse events: what a click reaches, what lets it through, and the order of
// press, drag and drop events.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeImage;
using comp_test::PointerProbe;
using engine::Vec2;

class UiInputRaycast : public ::testing::Test {
protected:
    engine::testing::Host host;
    engine::testing::InputDriver input{host};
    std::vector<std::string> log;

    PointerProbe* Probe(engine::Image* image, bool drags = false) {
        return image->gameObject()->AddComponent<PointerProbe>(&log, drags);
    }
};

TEST_F(UiInputRaycast, AClickReachesOnlyTheTopmostRaycastTarget) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* below = MakeImage("Below", canvas->transform(), {270, 480}, {200, 200});
    engine::Image* above = MakeImage("Above", canvas->transform(), {300, 480}, {200, 200});
    // A decoration on top that does not take raycasts must not steal the click.
    engine::Image* glare = MakeImage("Glare", canvas->transform(), {270, 480}, {300, 300});
    glare->SetRaycastTarget(false);
    Probe(below);
    Probe(above);
    host.Step();

    input.Tap({280, 480});  // where both overlap
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Above:click"});
    EXPECT_TRUE(comp_test::Only(log, "down") == std::vector<std::string>{"Above:down"});

    log.clear();
    input.Tap({190, 480});  // only the lower one is there
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Below:click"});

    log.clear();
    input.Tap({500, 900});  // nothing there
    EXPECT_TRUE(comp_test::Only(log, "click").empty());
}

TEST_F(UiInputRaycast, ACanvasGroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* back = MakeImage("Back", canvas->transform(), {270, 480}, {300, 300});
    engine::Image* front = MakeImage("Front", canvas->transform(), {270, 480}, {100, 100});
    Probe(back);
    Probe(front);
    auto* group = front->gameObject()->AddComponent<engine::CanvasGroup>();
    host.Step();

    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Front:click"});

    log.clear();
    group->SetBlocksRaycasts(false);
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Back:click"});
    EXPECT_FALSE(engine::EventSystem::current()->RaycastAll({270, 480}).empty());
}

TEST_F(UiInputRaycast, CanvasesStackBySortOrderAndASwitchedOffRaycasterIsNotHit) {
    engine::Canvas* low = MakeCanvas("Low", 0);
    engine::Canvas* high = MakeCanvas("High", 5);
    Probe(MakeImage("LowImage", low->transform(), {270, 480}, {200, 200}));
    Probe(MakeImage("HighImage", high->transform(), {270, 480}, {200, 200}));
    host.Step();

    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"HighImage:click"});

    log.clear();
    high->SetRaycasterEnabled(false);
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"LowImage:click"});

    // A blockable canvas sits above every ordinary one, whatever their orders.
    log.clear();
    high->SetRaycasterEnabled(true);
    engine::Canvas* popup = MakeCanvas("Popup", -10);
    popup->SetSortingLayerName(engine::Canvas::BLOCKABLE_LAYER);
    Probe(MakeImage("PopupImage", popup->transform(), {270, 480}, {100, 100}));
    host.Step();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"PopupImage:click"});
}

TEST_F(UiInputRaycast, ANestedCanvasThatOverridesSortingRisesAboveLaterSiblings) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* popup = MakeImage("Popup", canvas->transform(), {270, 480}, {200, 200});
    engine::Image* later = MakeImage("Later", canvas->transform(), {270, 480}, {200, 200});
    Probe(popup);
    Probe(later);
    host.Step();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Later:click"});  // hierarchy order

    log.clear();
    auto* nested = popup->gameObject()->AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    host.Step();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Popup:click"});

    // A disabled nested canvas hides what it holds, from raycasts too.
    log.clear();
    nested->SetEnabled(false);
    host.Step();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Later:click"});
}

TEST_F(UiInputRaycast, AMaskHidesWhatLiesOutsideItFromRaycasts) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* window = MakeImage("Window", canvas->transform(), {270, 480}, {100, 100});
    window->SetRaycastTarget(false);
    window->gameObject()->AddComponent<engine::Mask>();
    // A child far larger than its mask: only the part inside the mask counts.
    engine::Image* inner = MakeImage("Inner", window->transform(), {50, 50}, {400, 400});
    Probe(inner);
    host.Step();

    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Inner:click"});
    log.clear();
    input.Tap({270, 600});  // inside the child's rect, outside the mask
    EXPECT_TRUE(comp_test::Only(log, "down").empty());
    EXPECT_TRUE(comp_test::Only(log, "click").empty());
}

TEST_F(UiInputRaycast, DragEventsArriveInOrderAndTheDropReachesWhatIsUnderThePointer) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* target = MakeImage("Target", canvas->transform(), {270, 800}, {200, 100});
    engine::Image* piece = MakeImage("Piece", canvas->transform(), {270, 200}, {100, 100});
    Probe(target);
    PointerProbe* dragged = Probe(piece, true);
    // The dragged piece lets the pointer see through it, as drag-and-drop code does.
    piece->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    host.Step();

    // Pressing a piece that takes no raycasts reaches what is below it: nothing here.
    input.Drag({270, 200}, {270, 800}, 6);
    EXPECT_TRUE(comp_test::Only(log, "beginDrag").empty());

    log.clear();
    piece->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    input.MouseMove({270, 200});
    input.MouseDown({270, 200});
    host.Step();
    piece->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    for (int i = 1; i <= 6; ++i) {
        input.MouseMove({270.0f, 200.0f + 100.0f * i});
        host.Step();
    }
    input.MouseUp({270, 800});
    host.Step();

    std::vector<std::string> order;
    for (const auto& e : log) {
        if (e.find("enter") == std::string::npos && e.find("exit") == std::string::npos) order.push_back(e);
    }
    // The press and the drag are the same object: its up waits for the release, then the drop, then the end.
    const std::vector<std::string> expected = {"Piece:down", "Piece:beginDrag", "Piece:drag", "Piece:drag",
                                               "Piece:drag", "Piece:drag",      "Piece:drag", "Piece:drag",
                                               "Piece:up",   "Target:drop",     "Piece:endDrag"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(dragged->lastUnder, "Target");
    EXPECT_EQ(dragged->lastPosition, (Vec2{270, 800}));
}

TEST_F(UiInputRaycast, TheEventSystemKnowsWhetherThePointerIsOverTheUi) {
    engine::Canvas* canvas = MakeCanvas();
    MakeImage("Panel", canvas->transform(), {270, 480}, {200, 200});
    host.Step();
    input.MouseMove({270, 480});
    host.Step();
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject());
    input.MouseMove({20, 20});
    host.Step();
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(UiInputRaycast, HoveringTheMouseEntersAndLeaves) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* outer = MakeImage("Outer", canvas->transform(), {270, 480}, {300, 300});
    engine::Image* inner = MakeImage("Inner", outer->transform(), {150, 150}, {100, 100});
    Probe(outer);
    Probe(inner);
    host.Step();
    input.MouseMove({150, 480});
    host.Step();
    input.MouseMove({270, 480});
    host.Step();
    input.MouseMove({10, 10});
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Outer:enter", "Inner:enter", "Inner:exit", "Outer:exit"}));
}

// A resting mouse is not raycast each frame: what the frame drew under it serves. Whatever changes under it
// must still reach it, and within a frame of what drew the change.
struct StillMouseCase {
    const char* name;
    // Changes the UI under a mouse resting on "Panel" (at 270,480) between two frames.
    void (*change)(engine::Image* panel, engine::Image* cover);
    // What the panel and the cover receive after it, in order.
    std::vector<std::string> expected;
    // What a click there reaches then (nothing: empty).
    std::vector<std::string> clicked;
    // Frames until it arrives: the next one for anything that comes, goes or changes how it takes raycasts; a
    // pose changed after the frame was drawn is seen a frame later.
    int frames = 1;
};

class StillMouse : public UiInputRaycast, public ::testing::WithParamInterface<StillMouseCase> {};

TEST_P(StillMouse, WhatChangesUnderARestingMouseStillEntersAndLeaves) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* panel = MakeImage("Panel", canvas->transform(), {270, 480}, {200, 200});
    engine::Image* cover = MakeImage("Cover", canvas->transform(), {270, 480}, {100, 100});
    cover->gameObject()->SetActive(false);
    Probe(panel);
    Probe(cover);
    host.Step();
    input.MouseMove({270, 480});
    host.Step(3);
    ASSERT_EQ(log, std::vector<std::string>{"Panel:enter"});
    log.clear();

    GetParam().change(panel, cover);
    host.Step(GetParam().frames);
    EXPECT_EQ(log, GetParam().expected);
    host.Step(3);
    EXPECT_EQ(log, GetParam().expected);
    // And a click there reaches what is there now.
    log.clear();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(
    UiInputRaycast, StillMouse,
    ::testing::Values(
        StillMouseCase{"CoverShown", [](engine::Image*, engine::Image* cover) { cover->gameObject()->SetActive(true); },
                       {"Panel:exit", "Cover:enter"}, {"Cover:click"}},
        StillMouseCase{"PanelSlidesAway",
                       [](engine::Image* panel, engine::Image*) {
                           engine::RectTransform::Of(panel)->SetAnchoredPosition({270, 900});
                       },
                       {"Panel:exit"}, {}, 2},
        StillMouseCase{"PanelSlidesBackUnderIt",
                       [](engine::Image* panel, engine::Image*) {
                           // Away and back in the same frame: the mouse never left it.
                           auto* rt = engine::RectTransform::Of(panel);
                           rt->SetAnchoredPosition({270, 900});
                           rt->SetAnchoredPosition({270, 480});
                       },
                       {}, {"Panel:click"}, 2},
        StillMouseCase{"PanelStopsTakingRaycasts",
                       [](engine::Image* panel, engine::Image*) { panel->SetRaycastTarget(false); }, {"Panel:exit"},
                       {}},
        StillMouseCase{"PanelGrowsAGroupThatLetsThrough",
                       [](engine::Image* panel, engine::Image*) {
                           panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
                       },
                       {"Panel:exit"}, {}}),
    [](const ::testing::TestParamInfo<StillMouseCase>& info) { return std::string(info.param.name); });

// A canvas that sits still keeps what lay under a resting mouse; a change of layout, clipping or order that
// leaves the structure as it was must still bring the mouse (and its click) to what lies there now.
struct StillCanvasUi {
    engine::Canvas* lower = nullptr;  // sorts below the mouse's canvas
    engine::Canvas* upper = nullptr;
    engine::Image* side = nullptr;
    engine::RectTransform* window = nullptr;  // a mask too narrow to reach the mouse, holding a wide picture
};

struct StillCanvasCase {
    const char* name;
    void (*change)(StillCanvasUi& ui);
    std::vector<std::string> expected;
    std::vector<std::string> clicked;
    int frames = 2;  // a layout changed after the frame was drawn shows a frame later
};

class StillCanvas : public UiInputRaycast, public ::testing::WithParamInterface<StillCanvasCase> {};

TEST_P(StillCanvas, WhatMovesUnderARestingMouseWithoutNewObjectsReachesIt) {
    StillCanvasUi ui;
    ui.lower = MakeCanvas("Lower", -1);
    Probe(MakeImage("Below", ui.lower->transform(), {270, 480}, {60, 60}));
    ui.upper = MakeCanvas();
    Probe(MakeImage("Panel", ui.upper->transform(), {270, 480}, {200, 200}));
    ui.side = MakeImage("Side", ui.upper->transform(), {420, 480}, {100, 100});
    Probe(ui.side);
    engine::Image* window = MakeImage("Window", ui.upper->transform(), {370, 480}, {100, 300});
    window->SetRaycastTarget(false);
    window->gameObject()->AddComponent<engine::Mask>();
    ui.window = window->rectTransform();
    engine::Image* inner = MakeImage("Inner", ui.window, {0, 0}, {400, 400});
    inner->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    inner->rectTransform()->SetAnchoredPosition({0, 0});
    Probe(inner);
    host.Step();
    input.MouseMove({270, 480});
    host.Step(4);
    ASSERT_EQ(log, std::vector<std::string>{"Panel:enter"});
    log.clear();

    GetParam().change(ui);
    host.Step(GetParam().frames);
    EXPECT_EQ(log, GetParam().expected);
    host.Step(3);
    EXPECT_EQ(log, GetParam().expected);
    log.clear();
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(
    UiInputRaycast, StillCanvas,
    ::testing::Values(
        StillCanvasCase{"APictureGrowsUnderIt",
                        [](StillCanvasUi& ui) { ui.side->rectTransform()->SetSizeDelta({400, 100}); },
                        {"Panel:exit", "Side:enter"}, {"Side:click"}},
        StillCanvasCase{"AMaskWidensOverIt", [](StillCanvasUi& ui) { ui.window->SetSizeDelta({300, 300}); },
                        {"Panel:exit", "Inner:enter"}, {"Inner:click"}},
        StillCanvasCase{"ACanvasBelowRisesOverIt", [](StillCanvasUi& ui) { ui.lower->SetSortingOrder(5); },
                        {"Panel:exit", "Below:enter"}, {"Below:click"}, 1},
        StillCanvasCase{"TheCanvasStopsTakingRaycasts",
                        [](StillCanvasUi& ui) { ui.upper->SetRaycasterEnabled(false); },
                        {"Panel:exit", "Below:enter"}, {"Below:click"}, 1}),
    [](const ::testing::TestParamInfo<StillCanvasCase>& info) { return std::string(info.param.name); });

TEST_F(UiInputRaycast, APanelMovedAfterTheFrameWasDrawnReachesAStillMouseOneFrameLater) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* panel = MakeImage("Panel", canvas->transform(), {270, 900}, {200, 200});
    Probe(panel);
    input.MouseMove({270, 480});
    host.Step(3);
    ASSERT_TRUE(log.empty());
    // Between frames, as an end-of-frame step or a network reply would.
    engine::RectTransform::Of(panel)->SetAnchoredPosition({270, 480});
    host.Step();
    host.Step();
    EXPECT_EQ(log, std::vector<std::string>{"Panel:enter"});
}

TEST_F(UiInputRaycast, SwitchingTheEventSystemOffStopsUiEvents) {
    engine::Canvas* canvas = MakeCanvas();
    Probe(MakeImage("Panel", canvas->transform(), {270, 480}, {200, 200}));
    host.Step();
    engine::EventSystem::current()->SetEnabled(false);
    input.Tap({270, 480});
    EXPECT_TRUE(comp_test::Only(log, "click").empty());
    engine::EventSystem::current()->SetEnabled(true);
    input.Tap({270, 480});
    EXPECT_EQ(comp_test::Only(log, "click"), std::vector<std::string>{"Panel:click"});
}

}  // namespace
