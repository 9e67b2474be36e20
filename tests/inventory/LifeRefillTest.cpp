// Lives come back while a life widget ticks: whole periods of the named timer become lives, the next life then takes
// a whole period from that tick, and the widget shows the count, the countdown, "Full" or infinite life.
#include <string>

#include "InventoryTestSupport.h"
#include "Scripts/LifeTimer.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace inventory_test {
namespace {

class LifeRefillTest : public InventoryTest {
protected:
    LifeRefillTest() { items = ItemManager::Instance(); }

    /// A widget as a screen holds it: a count, a countdown and the heart.
    LifeTimer* Widget() {
        engine::GameObject* root = engine::GameObject::Create("Lives");
        engine::GameObject* count = engine::GameObject::Create("Count", root->transform());
        count->AddComponent<engine::Text>();
        engine::GameObject* timer = engine::GameObject::Create("Timer", root->transform());
        timer->AddComponent<engine::Text>();
        heart = root->AddComponent<engine::Image>();
        auto* widget = root->AddComponent<LifeTimer>();
        widget->lifeCountText = count->AddComponent<ZorvText>();
        widget->lifeTimerText = timer->AddComponent<UnicodeManualText>();
        widget->heartIcon = heart;
        widget->normalIcon = "Icons/Life";
        widget->infiniteIcon = "Icons/InfiniteLife";
        return widget;
    }
    /// One tick of the widget (it ticks every 0.5 s of real time).
    void Tick() { StepSeconds(0.5); }

    ItemManager* items = nullptr;
    engine::Image* heart = nullptr;
};

TEST_F(LifeRefillTest, ASpendFromFullLivesRearmsTheTimerAndASecondSpendLeavesIt) {
    SetLifeTimerDue(-5000.0);
    items->SpendLife(1);
    EXPECT_NEAR(LifeTimerLeft(), 960.0, 1e-3);
    Advance(100.0);
    items->SpendLife(1);
    EXPECT_NEAR(LifeTimerLeft(), 860.0, 1e-3);
}

TEST_F(LifeRefillTest, TwoThousandSecondsLaterOneTickFillsTheLivesAndTheNextLifeIsAWholePeriodAway) {
    LifeTimer* widget = Widget();
    items->SpendLife(2);  // 2 of 4, the timer from now
    Tick();
    EXPECT_EQ(widget->lifeCountText->Get(), "2");
    EXPECT_EQ(widget->lifeTimerText->GetText(), "16:00");
    // The app was closed meanwhile: the due time was 2,000 s ago.
    SetLifeTimerDue(-2000.0);
    Tick();
    EXPECT_EQ(ItemManager::Lifes, 4);
    EXPECT_NEAR(LifeTimerLeft(), 960.0, 1e-3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Adding life : 3"), 1);
    Tick();
    EXPECT_EQ(widget->lifeCountText->Get(), "4");
    EXPECT_EQ(widget->lifeTimerText->GetText(), "Full");
    EXPECT_TRUE(widget->isFull);
}

TEST_F(LifeRefillTest, AnOverdueTimerGivesItsLifeAndTheNextOneComesAWholePeriodAfterThatTick) {
    LifeTimer* widget = Widget();
    items->SpendLife(3);  // 1 of 4
    Tick();
    SetLifeTimerDue(-100.0);
    Tick();
    EXPECT_EQ(ItemManager::Lifes, 2);
    // 960 s from the tick that gave the life, not 860 s from the last due time.
    EXPECT_NEAR(LifeTimerLeft(), 960.0, 1e-3);
    EXPECT_EQ(widget->lifeTimerText->GetText(), "16:00");
    Tick();
    EXPECT_EQ(widget->lifeCountText->Get(), "2");
}

TEST_F(LifeRefillTest, ACapRaisedUnderAWatchingWidgetGivesItsLifeAWholePeriodFromThatTick) {
    Widget();
    Tick();  // full lives seen
    items->IncrementCapOfLife(1, false);
    SetLifeTimerDue(-3000.0);  // a due time left far behind by the last refill
    Tick();
    EXPECT_EQ(ItemManager::Lifes, 4);
    EXPECT_NEAR(LifeTimerLeft(), 960.0, 1e-3);
}

TEST_F(LifeRefillTest, ACapRaisedWhereNoWidgetSawFullLivesCountsFromTheOldDueTime) {
    items->IncrementCapOfLife(1, false);
    SetLifeTimerDue(-100.0);
    Widget();
    Tick();
    EXPECT_EQ(ItemManager::Lifes, 5);
}

TEST_F(LifeRefillTest, NoWidgetNoLivesTheDueTimeWaitsForTheNextOne) {
    items->SpendLife(4);
    Advance(3 * 960.0 + 10.0);
    StepSeconds(2.0);
    EXPECT_EQ(ItemManager::Lifes, 0);
    // Saved across a relaunch: the first widget of the next run counts the whole time.
    Relaunch();
    items = ItemManager::Instance();
    EXPECT_EQ(ItemManager::Lifes, 0);
    Widget();
    Tick();
    EXPECT_EQ(ItemManager::Lifes, 3);
}

TEST_F(LifeRefillTest, WhileInfiniteLifeRunsTheWidgetShowsItsCountdownAndTheInfiniteHeart) {
    LifeTimer* widget = Widget();
    items->SetInfinite(90.0f);
    Tick();
    EXPECT_EQ(widget->lifeTimerText->GetText(), "01:30:00");
    EXPECT_EQ(widget->lifeCountText->Get(), "");
    ASSERT_NE(heart->sprite(), nullptr);
    EXPECT_EQ(heart->sprite()->name(), "Icons/InfiniteLife");
    // Without the infinite heart the count says so itself.
    widget->infiniteIcon.clear();
    Tick();
    EXPECT_EQ(widget->lifeCountText->Get(), LifeTimer::INFINITY_TEXT);
    Advance(91.0 * 60.0);
    Tick();
    EXPECT_EQ(heart->sprite()->name(), "Icons/Life");
    EXPECT_EQ(widget->lifeCountText->Get(), "4");
}

}  // namespace
}  // namespace inventory_test
