// The reward movers on the game clock: when the item moves, fades, pays and goes; that disabling it mid-flight
// stops its award; the endless mode's duration text; and the curved flight that can stay where it lands.
#include <string>

#include "GiftTestSupport.h"
#include "Scripts/LTTest.h"
#include "Scripts/MoveMe.h"
#include "Scripts/MoveMeManipulated.h"
#include "engine/core/Time.h"
#include "support/ParamNames.h"

namespace gifts_test {
namespace {

// Runs single movers against a fixed target and checks what they do at given moments of the game
// clock. Item makes the object, lets one frame lay it out and then sets t0 and frames to a common
// zero. RunTo counts from that zero, so its times can be compared with those that callbacks take
// from Now. A test therefore makes its item first, then sets the mover's fields, calls Show and
// moves forward with RunTo.
class RewardMoverTest : public GiftTest {
protected:
    // The target lies 300 units to the right of the centre, where Item puts its objects, at the
    // same height. A straight flight changes only x.
    RewardMoverTest() {
        canvas = UiBuilder::CreateCanvas("Movers", engine::Canvas::DEFAULT_LAYER, 0);
        target = UiBuilder::Rect("Target", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 0.0f},
                                 {10.0f, 10.0f});
    }
    // Each call starts the clock anew, so times given to RunTo belong to the latest item.
    engine::GameObject* Item(const std::string& name) {
        engine::RectTransform* rt =
            UiBuilder::Rect(name, canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
        // Carries the alpha that the tests read to follow the fades.
        rt->gameObject()->AddComponent<engine::CanvasGroup>();
        // Laid out before it starts: the clock of RunTo starts after this frame.
        host().Step();
        t0 = engine::Time::timeAsDouble();
        frames = 0;
        return rt->gameObject();
    }
    /// Seconds of game time since the last item was made.
    double Now() const { return engine::Time::timeAsDouble() - t0; }
    /// Runs until `seconds` after the last item was made.
    void RunTo(double seconds) {
        // Rounds the absolute time to a frame and steps only the difference, so rounding errors do
        // not add up over several calls. Were FPS 60, 0.68 s would be frame 41 and 0.75 s frame
        // 45, a step of 4. Times must not decrease within a test, as the difference would turn
        // negative.
        const int frame = static_cast<int>(std::lround(seconds * FPS));
        host().Step(frame - frames);
        frames = frame;
    }
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* target = nullptr;
    // Frames stepped since t0. RunTo must be the only one to step the clock after Item, or this
    // count falls behind.
    int frames = 0;
    double t0 = 0.0;
};

TEST_F(RewardMoverTest, TheItemMovesAt0Point7FadesAt1Point45PaysAt1Point7AndIsGoneBy1Point85) {
    engine::GameObject* go = Item("Gem");
    auto* mover = go->AddComponent<MoveMe>();
    // The wait and the fade-in add up to a start at 0.2 + 0.5 = 0.7 s. The flight of 1 s ends at
    // 1.7, its fade-out begins after three quarters of it at 1.45, and the item goes 0.15 s after
    // arriving, at 1.85.
    mover->delay = 0.2f;
    mover->showTime = 0.5f;
    mover->travelTime = 1.0f;
    mover->destination = target;
    engine::Ref<engine::GameObject> item = go;
    const engine::Vec3 start = go->transform()->position();
    // A negative value means not paid yet.
    double paidAt = -1.0;
    mover->Show(3, [&] { paidAt = Now(); });
    EXPECT_FLOAT_EQ(mover->delay, 0.7f) << "the field keeps the sum";
    RunTo(0.68);
    EXPECT_EQ(item->transform()->position().x, start.x) << "still waiting";
    EXPECT_NEAR(mover->cg->alpha(), 1.0f, 1e-3f) << "faded in";
    RunTo(0.75);
    EXPECT_GT(item->transform()->position().x, start.x);
    RunTo(1.43);
    EXPECT_NEAR(mover->cg->alpha(), 1.0f, 1e-3f);
    RunTo(1.5);
    EXPECT_LT(mover->cg->alpha(), 1.0f);
    RunTo(1.68);
    EXPECT_LT(paidAt, 0.0);
    RunTo(1.72);
    // Payment can only fall on a frame, so it may differ from 1.7 by up to one and a half frames.
    EXPECT_NEAR(paidAt, 1.7, 1.5 / FPS);
    EXPECT_NEAR(item->transform()->position().x, target->position().x, 0.01f);
    RunTo(1.83);
    EXPECT_TRUE(item);
    RunTo(1.9);
    EXPECT_FALSE(item) << "destroyed 0.15 x travel time after arriving";
}

TEST_F(RewardMoverTest, DisablingTheItemInFlightStopsItsAwardAndKeepsIt) {
    engine::GameObject* go = Item("Gem");
    auto* mover = go->AddComponent<MoveMe>();
    mover->destination = target;
    mover->travelTime = 1.0f;
    engine::Ref<engine::GameObject> item = go;
    bool paid = false;
    mover->Show(1, [&] { paid = true; });
    // The flight alone takes 1 s, so the item cannot have arrived by 0.9 s.
    RunTo(0.9);
    mover->SetEnabled(false);
    // Well past the time of arrival and removal. Neither happens, so whoever disables a mover is
    // left with the object and an unpaid award.
    RunTo(3.0);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(item);
}

// One row of input and expected text. The name only labels the case in the test output.
struct DurationCase {
    const char* name;
    std::string objectName;
    std::string count;
    std::string shown;
};

class MoveMeCountTest : public ::testing::TestWithParam<DurationCase> {};

// Only an object with the infinite-life name has its count read as minutes. From 60 upwards it
// shows whole hours, so 90 gives "1h", and below that minutes, so 45 gives "45m". Text that is no
// number comes back unchanged.
TEST_P(MoveMeCountTest, TheInfiniteLifeItemShowsWholeHoursOrMinutes) {
    EXPECT_EQ(MoveMe::CountText(GetParam().objectName, GetParam().count), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Gifts, MoveMeCountTest,
    ::testing::Values(DurationCase{"NinetyMinutes", MoveMe::INFINITE_LIFE_NAME, "90", "1h"},
                      DurationCase{"FortyFiveMinutes", MoveMe::INFINITE_LIFE_NAME, "45", "45m"},
                      DurationCase{"OneHour", MoveMe::INFINITE_LIFE_NAME, "60", "1h"},
                      DurationCase{"NotANumber", MoveMe::INFINITE_LIFE_NAME, "x5", "x5"},
                      DurationCase{"OtherItem", "Gem(Clone)", "90", "90"}),
    testsupport::CaseName{});

TEST_F(RewardMoverTest, TheEndlessModeRisesInPlaceAndPaysOnceAtTheTop) {
    // The name matters here: it makes the count of 150 show as "2h", the half hour being dropped.
    engine::GameObject* go = Item(MoveMe::INFINITE_LIFE_NAME);
    auto* mover = go->AddComponent<MoveMe>();
    mover->travelTime = 0.5f;
    mover->maxSize = 0.84f;
    mover->minSize = 0.8f;
    engine::RectTransform* label = UiBuilder::Rect("Count", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {5, 5});
    mover->counter = UiBuilder::AddText(label->gameObject(), "", UiBuilder::NUMBER_FONT, 20, engine::Color::white(),
                                        engine::TextAnchor::MiddleCenter, 0.0f);
    engine::Ref<engine::GameObject> item = go;
    const engine::Vec3 start = go->transform()->position();
    int paid = 0;
    mover->ShowEndless("150", [&] { ++paid; }, true);
    EXPECT_EQ(mover->counter->text(), "2h");
    // The item reaches its largest scale after 0.05 + 0.3 = 0.35 s and has not begun to rise, so y
    // is still unchanged.
    RunTo(0.36);
    EXPECT_NEAR(go->transform()->localScale().x, 0.84f, 0.01f);
    EXPECT_EQ(go->transform()->position().y, start.y);
    // Adds up to 0.925 s, of which 0.5 is the travelTime set above. By then the award has been
    // paid once and the item destroyed.
    RunTo(0.05 + 0.3 + 0.025 + 0.5 + 0.05);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(item);
}

TEST_F(RewardMoverTest, ACurvedFlightThatStaysStillReportsItsArrival) {
    engine::GameObject* go = Item("LifeIcon");
    const engine::Vec3 start = go->transform()->position();
    auto* flight = go->AddComponent<MoveMeManipulated>();
    flight->destination = target;
    flight->travelTime = 0.5f;
    flight->delay = 0.1f;
    flight->manipulate = {0.0f, 200.0f, 0.0f};
    // Without this the item would be gone at the end and its final place could not be checked.
    flight->destroyOnReach = false;
    engine::Ref<engine::GameObject> item = go;
    double arrived = -1.0;
    flight->Show([&] { arrived = Now(); });
    EXPECT_EQ(flight->cg->alpha(), 0.0f);
    // The wait of 0.1 s and the fade-in of 0.4 s end at 0.5 s, so the item has not moved yet. The
    // flight then lasts until 1.0 s.
    RunTo(0.48);
    EXPECT_EQ(go->transform()->position().x, start.x) << "still fading in";
    // Halfway through the flight. Start and target share one height, so a y above the target's can
    // only come from the manipulate offset.
    RunTo(0.75);
    EXPECT_LT(arrived, 0.0);
    EXPECT_GT(go->transform()->position().y, target->position().y) << "bent upwards by the offset";
    RunTo(1.2);
    EXPECT_NEAR(arrived, 0.1 + 0.4 + 0.5, 1.5 / FPS);
    ASSERT_TRUE(item);
    EXPECT_NEAR(go->transform()->position().x, target->position().x, 0.01f);
    EXPECT_EQ(flight->cg->alpha(), 1.0f) << "no fade-out when it stays";
}

TEST_F(RewardMoverTest, TheTestHelperSetsOffEveryMoverBelowIt) {
    engine::GameObject* holder = Item("Holder");
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = 0; i < 2; ++i) {
        // Made directly and not through Item, which would step a frame and reset the clock for
        // each of them.
        engine::RectTransform* rt = UiBuilder::Rect("Item" + std::to_string(i), holder->transform(), {0.5f, 0.5f},
                                                    {0.5f, 0.5f}, {}, {5.0f, 5.0f});
        rt->gameObject()->AddComponent<engine::CanvasGroup>();
        rt->gameObject()->AddComponent<MoveMe>()->destination = target;
        items.emplace_back(rt->gameObject());
    }
    // Added last, when both movers already exist below the holder. No Show is called here, so the
    // helper has to start them.
    holder->AddComponent<LTTest>();
    RunTo(0.1);
    for (const auto& item : items) EXPECT_LT(item->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f) << "fading in";
    RunTo(3.0);
    for (const auto& item : items) EXPECT_FALSE(item) << "flown and gone";
}

}  // namespace
}  // namespace gifts_test
