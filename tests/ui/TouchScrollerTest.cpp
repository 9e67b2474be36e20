// The touch scroller, fed through the engine's pointer model on the 540 x 960 test screen: drag distance, the
// fling and its inertia, bounces against the owner's clamp, the shared switch; the touch rectangle; the tilt
// filter; and the picture-and-text list.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemsManager.h"
#include "ZorvLib/Lib/UI/Touch/DisableTouchScroller.h"
#include "ZorvLib/Lib/UI/Touch/TiltInput.h"
#include "ZorvLib/Lib/UI/Touch/ZorvTouchInput.h"
#include "engine/core/BuildScope.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Mask.h"

namespace {

using engine::Vec2;
using ui_test::UiTest;

/// The owner of a scroller: clamps its position after every frame, as the map does with its camera.
class Clamp : public engine::Component {
public:
    explicit Clamp(TouchScroller* s) : scroller(s) {}
    TouchScroller* scroller;
    // The default range allows 500 px of travel. A test may narrow it, but minY must not exceed
    // maxY, since std::clamp is undefined for a reversed range.
    float minY = -500.0f;
    float maxY = 0.0f;

protected:
    // Limits y only and writes straight into the scroller's position, so the scroller has to
    // notice in a later frame that its movement was cut.
    void LateUpdate() override {
        scroller->scrollPosition.y = std::clamp(scroller->scrollPosition.y, minY, maxY);
    }
};

class TouchScrollerTest : public ui_test::UiTest {
protected:
    TouchScrollerTest() {
        scroller = engine::GameObject::Create("Map")->AddComponent<TouchScroller>();
        // One frame passes before any input, so the first drag meets a scroller that is already
        // running.
        host.Step();
    }

    /// A drag of `dy` screen pixels upwards in `steps` frames, then a release.
    void Drag(float dy, int steps = 8) { input.Drag({270.0f, 300.0f}, {270.0f, 300.0f + dy}, steps); }

    TouchScroller* scroller = nullptr;
};

TEST_F(TouchScrollerTest, ADragMovesThePositionByTheFingersTravelAgainstIt) {
    Drag(400.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, -400.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.x, 0.0f);
    EXPECT_TRUE(scroller->moved);
}

// The fling continues in the direction of the drag. Position and speed are compared frame by
// frame: the position may not turn back and the speed may not rise.
TEST_F(TouchScrollerTest, AReleaseFlingsOnAndComesToRestWithinTheInertiaTime) {
    Drag(400.0f);
    // The last frame moved 50 px: 3,000 px/s at the release.
    EXPECT_NEAR(scroller->scrollVelocity.y, -3000.0f, 1.0f);
    float last = scroller->scrollPosition.y;
    float lastSpeed = std::abs(scroller->scrollVelocity.y);
    // Five seconds of frames, enough for the glide to die out; the last speed is then checked
    // against almost zero.
    for (int frame = 1; frame <= 5 * FPS; ++frame) {
        host.Step();
        EXPECT_LE(scroller->scrollPosition.y, last);
        EXPECT_LE(std::abs(scroller->scrollVelocity.y), lastSpeed);
        // The release was at -400, so lying beyond -450 after half a second shows a real glide and
        // not just one leftover frame of movement.
        if (frame == FPS / 2) {
            EXPECT_LT(scroller->scrollPosition.y, -450.0f) << "still gliding after half a second";
        }
        last = scroller->scrollPosition.y;
        lastSpeed = std::abs(scroller->scrollVelocity.y);
    }
    EXPECT_LT(lastSpeed, 1e-5f);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, last) << "at rest once the inertia time is over";
}

TEST_F(TouchScrollerTest, AFingerThatRestsBeforeLiftingMakesNoFling) {
    // The pointer is put in place before the press, so the jump to the start point is not taken
    // for a drag.
    input.MouseMove({270.0f, 300.0f});
    input.MouseDown({270.0f, 300.0f});
    host.Step();
    // Four moves of 50 px bring the finger from 300 to 500, which puts the position at -200.
    for (int i = 1; i <= 4; ++i) {
        input.MouseMove({270.0f, 300.0f + 50.0f * i});
        host.Step();
    }
    // Five frames without movement let the measured speed fall to nothing before the finger lifts,
    // at the same point where it rested.
    host.Step(5);
    input.MouseUp({270.0f, 500.0f});
    host.Step();
    const float at = scroller->scrollPosition.y;
    EXPECT_FLOAT_EQ(at, -200.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, at);
}

TEST_F(TouchScrollerTest, AFlingIntoTheOwnersLimitBouncesBackBounded) {
    scroller->gameObject()->AddComponent<Clamp>(scroller);
    // Ends at -400 with 50 px per frame of speed, so the fling has just 100 px left before the
    // limit at -500.
    Drag(400.0f);
    float furthestBack = 0.0f;
    bool bounced = false;
    // Stops early once the scroller reports that it is at rest, and after six seconds at the
    // latest.
    for (int i = 0; i < 6 * FPS && scroller->moved; ++i) {
        host.Step();
        // The fling runs with negative velocity, so a positive value means that it was turned
        // round at the limit.
        if (scroller->scrollVelocity.y > 0.0f) {
            bounced = true;
            furthestBack = std::max(furthestBack, scroller->scrollVelocity.y);
        }
        EXPECT_GE(scroller->scrollPosition.y, -500.0f);
    }
    EXPECT_TRUE(bounced);
    EXPECT_LE(furthestBack, scroller->maxFlipVelocity);
    EXPECT_GT(scroller->scrollPosition.y, -500.0f) << "the bounce moved it off the limit";
}

TEST_F(TouchScrollerTest, ReleasingAfterADragTheClampUndidGivesAReversedBoundedVelocity) {
    auto* clamp = scroller->gameObject()->AddComponent<Clamp>(scroller);
    // Much tighter than the drag: the finger travels 400 px, but the owner holds the position at
    // -100, so the clamp is already at work when the finger lifts.
    clamp->minY = -100.0f;
    Drag(400.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, -100.0f);
    EXPECT_GT(scroller->scrollVelocity.y, 0.0f);
    EXPECT_LE(scroller->scrollVelocity.y, scroller->maxFlipVelocity);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Flipping X while ending: "), 1);
}

TEST_F(TouchScrollerTest, WhileScrollingIsSwitchedOffNeitherDragsNorFlingsMove) {
    std::vector<bool> announced;
    // The address of the vector serves as the key of this listener.
    TouchScroller::OnTouchScrollEnabled.Add(&announced, [&](bool on) { announced.push_back(on); });
    Drag(200.0f);
    const float before = scroller->scrollPosition.y;
    // Drag returns with the fling still running, so the switch is thrown in the middle of a
    // movement.
    TouchScroller::Enabled = false;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, before) << "the running fling froze";
    Drag(300.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, before);
    // One entry after a second of frames and another drag: the event reports changes of the
    // switch, not its state in each frame.
    EXPECT_EQ(announced, (std::vector<bool>{false}));
    TouchScroller::Enabled = true;
    host.Step();
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
}

TEST_F(TouchScrollerTest, APopupWithTheDisablerStopsScrollingUntilItCloses) {
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<DisableTouchScroller>();
    host.Step();
    EXPECT_FALSE(TouchScroller::IsEnabled());
    Drag(300.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, 0.0f);
    // Scrolling is back as soon as the popup is switched off, with no frame in between.
    popup->gameObject()->SetActive(false);
    EXPECT_TRUE(TouchScroller::IsEnabled());
    Drag(300.0f);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, -300.0f);
}

TEST_F(TouchScrollerTest, TheTouchRectangleIsMeasuredFromTheTopOfTheScreen) {
    scroller->pivot = {0.0f, 0.2f};
    // On a screen 960 px high the pivot leaves out the top 0.2 x 960 = 192 px, so the rectangle
    // reaches from y = 768 down to 0. The border at 768 belongs to it and 769 does not. Sideways x
    // = 0 is inside, but x = 540, the full width, is outside.
    scroller->height = 0.8f;
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{270.0f, 959.0f}, false},  // top edge
        {{270.0f, 769.0f}, false},  // just inside the top fifth
        {{270.0f, 768.0f}, true},   // its border
        {{270.0f, 1.0f}, true},
        {{0.0f, 400.0f}, true},
        {{540.0f, 400.0f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(scroller->IsTouchInsideList(c.point), c.inside) << c.point.y;
    // Starts at 800, above the border at 768, so the whole drag is ignored.
    input.Drag({270.0f, 800.0f}, {270.0f, 900.0f}, 4);
    EXPECT_FLOAT_EQ(scroller->scrollPosition.y, 0.0f);
    EXPECT_FALSE(scroller->moved);
}

TEST_F(TouchScrollerTest, TheTouchHelpersReadTheEnginesPointers) {
    EXPECT_FALSE(ZorvTouchInput::IsTouch());
    input.MouseMove({100.0f, 200.0f});
    input.MouseDown({100.0f, 200.0f});
    host.Step();
    EXPECT_TRUE(ZorvTouchInput::IsTouch());
    EXPECT_TRUE(ZorvTouchInput::IsTouchStart(0));
    EXPECT_EQ(ZorvTouchInput::GetTouchPosition(0), (Vec2{100.0f, 200.0f}));
    input.MouseMove({110.0f, 230.0f});
    host.Step();
    EXPECT_TRUE(ZorvTouchInput::IsTouchMoved(0));
    // The delta is the movement since the previous frame: 110 - 100 = 10 and 230 - 200 = 30.
    EXPECT_EQ(ZorvTouchInput::GetTouchDelta(0), (Vec2{10.0f, 30.0f}));
    input.MouseUp({110.0f, 230.0f});
    host.Step();
    EXPECT_TRUE(ZorvTouchInput::IsTouchEnded(0));
    // No pointer has index 3; the helpers answer with false and a zero position instead of
    // failing.
    EXPECT_FALSE(ZorvTouchInput::IsTouchMoved(3));
    EXPECT_EQ(ZorvTouchInput::GetTouchPosition(3), (Vec2{0.0f, 0.0f}));
}

TEST_F(TouchScrollerTest, TheTiltFilterFollowsTheDeviceAndALyingDeviceGivesNothing) {
    auto* tilt = engine::GameObject::Create("Tilt")->AddComponent<Zorv::TiltInput>();
    host.Step();
    EXPECT_FLOAT_EQ(tilt->GetHorizontal(), 0.0f);
    EXPECT_FLOAT_EQ(tilt->GetVertical(), 0.0f);
    engine::Input::SetAcceleration({0.6f, 0.8f, 0.0f});
    // The filter approaches the device value gradually; after 30 frames it is within 0.0001 of
    // 0.6.
    host.Step(30);
    EXPECT_NEAR(tilt->getAcceleration().x, 0.6f, 1e-4f);
    // With x = 0.6 this gives 1.32, and the vertical value below is 1.3 x 2.2 x 0.8 = 2.288.
    EXPECT_NEAR(tilt->GetHorizontal(), 2.2f * 0.6f, 1e-3f);
    EXPECT_NEAR(tilt->GetVertical(), 1.3f * 2.2f * 0.8f, 1e-3f);
    tilt->ResetX();
    EXPECT_FLOAT_EQ(tilt->getAcceleration().x, 0.0f);
    // The acceleration belongs to the engine and not to this object, so it is set back to zero by
    // hand.
    engine::Input::SetAcceleration({});
}

class ScrollListTest : public ui_test::UiTest {
protected:
    ScrollListTest() {
        engine::Canvas* canvas = ReferenceCanvas("Help");
        // The manager and its template are wired up inside this scope, so the manager finds the
        // template when it wakes.
        engine::BuildScope scope;
        auto* view = UiBuilder::Rect("List", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 600});
        UiBuilder::AddImage(view->gameObject(), "", engine::Color::FromBytes(30, 30, 60), false);
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->MakeViewportMask();
        scroll->SetHorizontal(false);
        auto* content = UiBuilder::Rect("Content", view, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {800, 600});
        scroll->SetContent(content);
        auto* row = UiBuilder::Rect("Row", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {760, 140});
        auto* picture = UiBuilder::Rect("Picture", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {80, 0}, {120, 120});
        auto* label = UiBuilder::Rect("Label", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {560, 120});
        auto* item = row->gameObject()->AddComponent<ScrollableItemUI>();
        item->img = UiBuilder::AddImage(picture->gameObject(), "Help/ThunderBall", engine::Color::white(), false);
        item->txt = UiBuilder::AddText(label->gameObject(), "", UiBuilder::BODY_FONT, 40, engine::Color::white(),
                                       engine::TextAnchor::MiddleLeft, 0);
        list = view->gameObject()->AddComponent<ScrollableItemsManager>();
        list->itemTemplate = item;
    }

    // Numbered texts let a test tell from a row's label which record it shows.
    static std::vector<ScrollableItem> Records(int n) {
        std::vector<ScrollableItem> out;
        for (int i = 0; i < n; ++i) {
            out.push_back({engine::SpriteLibrary::Load("Help/StarBubble"), "Row " + std::to_string(i)});
        }
        return out;
    }

    engine::ScrollRect* scroll = nullptr;
    ScrollableItemsManager* list = nullptr;
};

TEST_F(ScrollListTest, RowsAreCopiedFromTheTemplateStackedAndKept) {
    // The template itself is hidden, otherwise it would appear as an extra row.
    EXPECT_FALSE(list->itemTemplate->gameObject()->activeSelf());
    list->Show(Records(6));
    ASSERT_EQ(list->spawnedItems.size(), 6u);
    // Higher than any row, so the first comparison passes; from then on each top must lie below
    // the one before.
    float previousTop = 1e9f;
    for (size_t i = 0; i < list->spawnedItems.size(); ++i) {
        ScrollableItemUI* row = list->spawnedItems[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->txt->text(), "Row " + std::to_string(i));
        // The copy must refer to its own label; if it still pointed at the template's, the rows
        // would all write to one text.
        EXPECT_NE(row->txt.get(), list->itemTemplate->txt.get());
        EXPECT_EQ(row->img->sprite(), engine::SpriteLibrary::Load("Help/StarBubble"));
        const float top = engine::RectTransform::Of(row)->WorldRect().yMax();
        EXPECT_LT(top, previousTop);
        previousTop = top;
    }
    // A value of 1 is the top of the list, so a fresh list starts at its first row.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Two records for six existing rows: the first two are filled again and the other four are
    // switched off, not destroyed.
    list->Show(Records(2));
    EXPECT_EQ(list->spawnedItems.size(), 6u) << "rows are reused";
    EXPECT_TRUE(list->spawnedItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(list->spawnedItems[2]->gameObject()->activeSelf()) << "rows of the longer list do not linger";
}

TEST_F(UiTest, AListWithoutARowTemplateSaysSo) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("EmptyList");
    // No build scope here, so the manager wakes inside AddComponent, still without a template, and
    // the error is logged at once.
    auto* list = go->AddComponent<ScrollableItemsManager>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EmptyList"), 1);
    list->Show({{nullptr, "nothing"}});
    EXPECT_TRUE(list->spawnedItems.empty());
}

}  // namespace
