// Drag and drop through the engine's pointer events: the floating icon, the target's highlight and its notices,
// sources without a canvas, sources the target does not know, and a trip to the background mid-drag.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/UI/DragDrop/DragGameObj.h"
#include "ZorvLib/Lib/UI/DragDrop/DragMe.h"
#include "ZorvLib/Lib/UI/DragDrop/DropGameObj.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec2;

// Each test gets a board with one drop target, whose three events are written into `notes` as
// "event:source name". Comparing that list checks which events came and in what order.
class DragDropTest : public ui_test::UiTest {
protected:
    DragDropTest() {
        canvas = ReferenceCanvas("Board");
        auto* targetRect = UiBuilder::Rect("Basket", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 0},
                                           {300, 300});
        basket = UiBuilder::AddImage(targetRect->gameObject(), "UI/Panels/Inner", engine::Color::white(), true);
        target = targetRect->gameObject()->AddComponent<DropGameObj>();
        // The target tints this image: highlightColor while a known source hovers, normalColor
        // otherwise. The tests read the tint back through `basket`.
        target->containerImage = basket;
        target->normalColor = engine::Color::white();
        target->objectEntered.Add(&notes, [this](DragGameObj* d) { notes.push_back("entered:" + d->name()); });
        target->objectExited.Add(&notes, [this](DragGameObj* d) { notes.push_back("exited:" + d->name()); });
        target->objectDropped.Add(&notes, [this](DragGameObj* d) { notes.push_back("dropped:" + d->name()); });
    }

    /// A draggable picture at the left of the board.
    template <class T>
    T* Source(const char* name) {
        // Sources stand 250 left of the middle and the target 250 right of it, so a drag between
        // their centres covers 500 units.
        auto* rect = UiBuilder::Rect(name, canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-250, 0}, {200, 200});
        UiBuilder::AddImage(rect->gameObject(), "Boosters/Icons/Bomb", engine::Color::white(), false);
        return rect->gameObject()->AddComponent<T>();
    }

    /// Presses on `from` and moves to `to` in `steps` frames, leaving the pointer down.
    void Hold(Vec2 from, Vec2 to, int steps) {
        // The pointer is placed before it is pressed, and a frame is stepped after the press and
        // after each move so that each position is processed. With 10 steps t runs 0.1, 0.2 and so
        // on to 1.0, which ends exactly on `to`. A `steps` of 0 presses without moving.
        input.MouseMove(from);
        input.MouseDown(from);
        host.Step();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input.MouseMove(from + (to - from) * t);
            host.Step();
        }
    }

    engine::Canvas* canvas = nullptr;
    engine::Image* basket = nullptr;
    DropGameObj* target = nullptr;
    std::vector<std::string> notes;
};

TEST_F(DragDropTest, AHalfSizeIconFollowsTheFingerAndTheTargetLightsUpAndHearsTheDrop) {
    auto* bomb = Source<DragGameObj>("Bomb");
    host.Step();
    const Vec2 from = CenterOf(bomb);
    const Vec2 to = CenterOf(target);
    Hold(from, to, 10);

    ASSERT_TRUE(bomb->m_DraggingIcon);
    engine::GameObject* icon = bomb->m_DraggingIcon.get();
    EXPECT_EQ(icon->transform()->parent(), canvas->transform());
    // The last sibling is drawn last, so no other child of the canvas can cover the icon.
    EXPECT_EQ(icon->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1) << "drawn on top";
    // Half of the source's 200 x 200.
    EXPECT_EQ(engine::RectTransform::Of(icon)->sizeDelta(), (Vec2{100.0f, 100.0f}));
    // The icon travels under the pointer. If it caught raycasts, it would hide the target from the
    // hover and the drop.
    EXPECT_FALSE(icon->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(icon->GetComponent<DragGameObj>(), nullptr) << "the icon is a picture, not a second source";
    const Vec2 iconAt = icon->transform()->position().xy();
    // The icon sits slightly off the pointer. The tolerance accepts 0.1 left to 0.9 right of it,
    // and 0.9 to 1.9 above it.
    EXPECT_NEAR(iconAt.x, to.x + 0.4f, 0.5f);
    EXPECT_NEAR(iconAt.y, to.y + 1.4f, 0.5f);
    EXPECT_EQ(basket->color(), target->highlightColor);
    EXPECT_EQ(notes, (std::vector<std::string>{"entered:Bomb"}));

    input.MouseUp(to);
    host.Step(2);
    EXPECT_FALSE(bomb->m_DraggingIcon);
    EXPECT_EQ(basket->color(), engine::Color::white());
    // Only the last note is compared, so the test leaves open whether an exit is noted before the
    // drop.
    EXPECT_EQ(notes.back(), "dropped:Bomb");
}

TEST_F(DragDropTest, LeavingTheTargetRestoresItsColourAndSaysSo) {
    auto* bomb = Source<DragGameObj>("Bomb");
    host.Step();
    Hold(CenterOf(bomb), CenterOf(target), 10);
    // Keeps the target's x and changes only y, so the pointer leaves straight along the vertical.
    const Vec2 away{CenterOf(target).x, 100.0f};
    input.MouseMove(away);
    host.Step();
    EXPECT_EQ(basket->color(), engine::Color::white());
    input.MouseUp(away);
    host.Step(2);
    // The release happens away from the target, so no "dropped" note may follow the exit.
    EXPECT_EQ(notes, (std::vector<std::string>{"entered:Bomb", "exited:Bomb"}));
}

TEST_F(DragDropTest, ASourceTheTargetDoesNotKnowIsLoggedAndChangesNothing) {
    // DragMe is draggable but is not a DragGameObj, the type that the target's events pass on.
    auto* picture = Source<DragMe>("Picture");
    host.Step();
    Hold(CenterOf(picture), CenterOf(target), 10);
    ASSERT_TRUE(picture->m_DraggingIcon);
    EXPECT_EQ(picture->m_DraggingIcon->name(), "icon");
    EXPECT_EQ(picture->m_DraggingIcon->GetComponent<engine::Image>()->sprite(),
              picture->GetComponent<engine::Image>()->sprite());
    // At least one, not exactly one, since the test does not fix how often the target logs during
    // a single drag.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "dragging a null sprite"), 1);
    EXPECT_EQ(basket->color(), engine::Color::white());
    input.MouseUp(CenterOf(target));
    host.Step(2);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(picture->m_DraggingIcon);
}

TEST_F(DragDropTest, ASourceOutsideAnyCanvasShowsNoIcon) {
    // The handlers are called directly, in the order of a real drag. Without a canvas there is
    // nowhere to put an icon, and the later two calls must cope with its absence.
    auto* loose = engine::GameObject::Create<engine::RectTransform>("Loose")->AddComponent<DragGameObj>();
    engine::PointerEventData data;
    data.position = {100.0f, 100.0f};
    loose->OnBeginDrag(data);
    loose->OnDrag(data);
    EXPECT_FALSE(loose->m_DraggingIcon);
    loose->OnEndDrag(data);
}

TEST_F(DragDropTest, ComingBackFromTheBackgroundMidDragRemovesTheIcon) {
    auto* bomb = Source<DragGameObj>("Bomb");
    host.Step();
    // Four steps of 15 units are enough to start the drag, while the pointer stays over the
    // 200-wide source and far from the target.
    Hold(CenterOf(bomb), CenterOf(bomb) + Vec2{60.0f, 0.0f}, 4);
    ASSERT_TRUE(bomb->m_DraggingIcon);
    // The pointer is never released in this test, so the icon has to be removed by the focus
    // change and not by an ordinary end of drag.
    host.FocusLost();
    host.Step(2);
    host.FocusGained();
    host.Step(2);
    EXPECT_FALSE(bomb->m_DraggingIcon);
}

TEST_F(DragDropTest, TheTargetNamesTheDroppedPicture) {
    auto* bomb = Source<DragGameObj>("Bomb");
    engine::PointerEventData data;
    // With nothing dragged both getters return null. They read only `pointerDrag`, so no real drag
    // is needed here.
    EXPECT_EQ(target->GetDragGameObj(data), nullptr);
    EXPECT_EQ(target->GetDropSprite(data), nullptr);
    data.pointerDrag = bomb->gameObject();
    EXPECT_EQ(target->GetDragGameObj(data), bomb);
    EXPECT_EQ(target->GetDropSprite(data), bomb->GetComponent<engine::Image>()->sprite());
    // The canvas object is dragged but has no picture to offer, so the sprite is null. The error
    // must appear once over the three GetDropSprite calls.
    data.pointerDrag = canvas->gameObject();
    EXPECT_EQ(target->GetDropSprite(data), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "dropped sprite is null"), 1);
}

}  // namespace
