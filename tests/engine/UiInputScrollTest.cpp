// A scroll list follows the finger, takes the drag away from the buttons inside it, glides and springs back.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeImage;
using comp_test::MakeRect;
using engine::Vec2;

// A vertical list 300 high showing a content 1000 high, pinned to its top.
class UiInputScroll : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Canvas* canvas = MakeCanvas();
        view = MakeImage("View", canvas->transform(), {270, 480}, {300, 300}, engine::Color{0.2f, 0.2f, 0.2f, 1});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->MakeViewportMask();
        content = MakeRect("Content", view->transform(), {0, 0}, {300, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        for (int i = 0; i < 10; ++i) {
            engine::Image* row = MakeImage(("Row" + std::to_string(i)).c_str(), content, {0, 0}, {280, 90});
            auto* rt = engine::RectTransform::Of(row);
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetAnchoredPosition({0, -50.0f - 100.0f * i});
            auto* button = row->gameObject()->AddComponent<engine::Button>();
            button->onClick.Add(this, [this, i] { clicked.push_back(i); });
        }
        host.Step();
    }

    engine::testing::Host host;
    engine::testing::InputDriver input{host};
    engine::Image* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(UiInputScroll, TheListScrollsByTheDragDistanceAndNoButtonClicks) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    scroll->SetInertia(false);
    input.Drag({270, 400}, {270, 550}, 5);
    EXPECT_NEAR(content->anchoredPosition().y, 150.0f, 1e-3f);
    EXPECT_TRUE(clicked.empty());
    // 150 of a hidden 700 scrolled.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 150.0f / 700.0f, 1e-4f);
    host.Step(30);
    EXPECT_NEAR(content->anchoredPosition().y, 150.0f, 1e-3f);  // no inertia: it stays

    // A tap on a row still clicks it: with the content's top 150 above the view's top (630), row 3's centre
    // is at 780 - 50 - 300.
    input.Tap({270, 430});
    EXPECT_EQ(clicked, std::vector<int>{3});
}

TEST_F(UiInputScroll, PastTheTopTheListResistsAndSpringsBack) {
    input.Drag({270, 550}, {270, 350}, 4);  // pulling down at the top
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);  // less than the finger moved
    host.Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
}

TEST_F(UiInputScroll, AFlingGlidesOnAndSlowsDown) {
    input.Drag({270, 400}, {270, 520}, 3);
    const float released = content->anchoredPosition().y;
    host.Step();
    const float after1 = content->anchoredPosition().y;
    host.Step(20);
    const float after20 = content->anchoredPosition().y;
    EXPECT_GT(after1, released);
    EXPECT_GT(after20, after1);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    host.Step(600);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(content->anchoredPosition().y, 700.0f + 1.0f);
}

TEST_F(UiInputScroll, NormalisedPositionPlacesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 700.0f, 1e-3f);
    scroll->SetNormalizedPosition({0.0f, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(UiInputScroll, TheMouseWheelScrolls) {
    scroll->SetMovementType(engine::MovementType::Clamped);
    input.Wheel({270, 480}, -2);  // wheel down shows what is below
    host.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 2 * scroll->scrollSensitivity(), 1e-3f);
}

}  // namespace
