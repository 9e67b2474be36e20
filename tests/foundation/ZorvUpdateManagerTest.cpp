// The throttled tick: seats, overflow, periods on real and scaled time, and ZorvUpdater's own seat.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "HostedTest.h"
#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::LogLevel;
using Zorv::ZorvUpdateManager;

namespace {

// A registrant that is no scene object: it keeps its own seat number.
struct Counter : Zorv::IUpdate {
    std::vector<uint64_t> frames;
    // Runs after the frame has been recorded, so a callback already sees its own tick in ticks().
    std::function<void()> onTick;
    void ZorvUpdate() override {
        frames.push_back(engine::Time::frameCount());
        if (onTick) onTick();
    }
    int ticks() const { return static_cast<int>(frames.size()); }
};

class Blinker : public Zorv::ZorvUpdater {
public:
    int ticks = 0;
    void ZorvUpdate() override { ++ticks; }
};

// Registers itself by hand and "forgets" to deregister.
class Careless : public engine::Component, public Zorv::IUpdate {
public:
    // Points to a counter outside the component, which can still be read once the component has
    // been destroyed.
    int* ticks = nullptr;
    void ZorvUpdate() override { ++*ticks; }
};

class UpdateManagerTest : public foundation_test::HostedTest {
protected:
    // The manager has to exist before anything registers: without one, Register hands out no seat.
    UpdateManagerTest() {
        manager = ZorvUpdateManager::Instance();
        manager->Initialize();
    }
    ZorvUpdateManager* manager = nullptr;
};

// Numbering starts at 1; seat 0 is kept for overflow. A freed seat is marked inactive and reused
// before higher ones. Nothing checks for duplicates, so registering the same object again gives it
// a second seat.
TEST_F(UpdateManagerTest, SeatsAreHandedOutLowestFirstAndFreedSeatsComeBack) {
    std::vector<Counter> counters(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ZorvUpdateManager::Register(&counters[i], 0.5f, true), i + 1);
    EXPECT_EQ(ZorvUpdateManager::DeRegister(std::optional<int>(5)), std::nullopt);
    EXPECT_FALSE(manager->Seat(5)->isActive);
    EXPECT_EQ(manager->Seat(5)->toUpdate, &counters[4]) << "the record keeps its registrant";
    Counter late;
    EXPECT_EQ(ZorvUpdateManager::Register(&late, 0.5f, true), 5);
    EXPECT_EQ(ZorvUpdateManager::Register(&late, 0.5f, true), 9);
    EXPECT_EQ(ZorvUpdateManager::DeRegister(std::nullopt), std::nullopt);
    // Valid seat numbers run from 0 to MAX_SIZE - 1, so these two calls probe just below and just
    // above the table.
    manager->DeRegister(-1);  // outside the table: ignored
    manager->DeRegister(ZorvUpdateManager::MAX_SIZE);
}

TEST_F(UpdateManagerTest, WhenAllSeatsAreTakenEachNewcomerLogsAndTakesSeatZeroOver) {
    // One less than MAX_SIZE, because seat 0 is not handed out normally. The vector gets its full
    // size at once, since growing it later would move the counters and leave the registered
    // pointers dangling.
    std::vector<Counter> counters(ZorvUpdateManager::MAX_SIZE - 1);
    for (auto& counter : counters) ASSERT_NE(ZorvUpdateManager::Register(&counter, 0.0f, true), 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    Counter first;
    Counter second;
    EXPECT_EQ(ZorvUpdateManager::Register(&first, 0.0f, true), 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Max limit exceeded for ZorvUpdateManager : 1000"});
    host.Step();
    EXPECT_EQ(first.ticks(), 1);
    // Overflow keeps a single record: the second newcomer replaces the first, which then gets no
    // more ticks, while the regular seats go on undisturbed.
    EXPECT_EQ(ZorvUpdateManager::Register(&second, 0.0f, true), 0);
    EXPECT_EQ(log.Errors().size(), 2u);
    host.Step();
    EXPECT_EQ(first.ticks(), 1) << "replaced in seat 0";
    EXPECT_EQ(second.ticks(), 1);
    EXPECT_EQ(counters.front().ticks(), 2);

    // Any holder of number 0 frees seat 0 for all.
    ZorvUpdateManager::DeRegister(std::optional<int>(0));
    host.Step();
    EXPECT_EQ(second.ticks(), 1);
}

TEST_F(UpdateManagerTest, ASeatTicksAtOnceAndThenInTheFirstFrameMoreThanItsPeriodLater) {
    // 0.26 s is between 15 and 16 frames of 1/60 s.
    Counter counter;
    // The gap must exceed the period. After the tick in frame 1, 15 frames are 0.25 s and too
    // short, while 16 are about 0.267 s, so frame 17 follows, then 33. The next would be 49,
    // beyond the 40 steps.
    ZorvUpdateManager::Register(&counter, 0.26f, true);
    host.Step(40);
    EXPECT_EQ(counter.frames, (std::vector<uint64_t>{1, 17, 33}));
}

TEST_F(UpdateManagerTest, WhileTimeIsStoppedOnlyRealTimeSeatsTick) {
    Counter real;
    Counter scaled;
    Counter scaledEveryFrame;
    // The three seats separate the two influences: real time with no period, scaled time with a
    // period, and scaled time with no period.
    ZorvUpdateManager::Register(&real, 0.0f, true);
    ZorvUpdateManager::Register(&scaled, 0.1f, false);
    ZorvUpdateManager::Register(&scaledEveryFrame, 0.0f, false);
    host.Step();
    ASSERT_EQ(real.ticks(), 1);
    ASSERT_EQ(scaled.ticks(), 1);
    ASSERT_EQ(scaledEveryFrame.ticks(), 1);

    engine::Time::SetTimeScale(0.0f);
    host.Step(30);
    EXPECT_EQ(real.ticks(), 31);
    EXPECT_EQ(scaled.ticks(), 1);
    EXPECT_EQ(scaledEveryFrame.ticks(), 1) << "a zero period on scaled time needs game time to move";

    engine::Time::SetTimeScale(1.0f);
    // Eight frames are about 0.133 s of game time, enough for one period of 0.1 s but not two. The
    // seat without a period ticks in all eight, which makes 1 + 8 = 9.
    host.Step(8);
    EXPECT_EQ(scaled.ticks(), 2);
    EXPECT_EQ(scaledEveryFrame.ticks(), 9);
}

TEST_F(UpdateManagerTest, ASeatArmedByALowerSeatsTickTicksInTheSamePass) {
    Counter lower;
    Counter higher;
    // The walk goes up through the seats, and a new seat is due at once. The higher seat, filled
    // during the lower one's tick, is therefore still reached in frame 1. The condition lets this
    // happen only on the first tick.
    lower.onTick = [&] {
        if (higher.ticks() == 0 && lower.ticks() == 1) ZorvUpdateManager::Register(&higher, 5.0f, true);
    };
    ZorvUpdateManager::Register(&lower, 5.0f, true);
    host.Step();
    EXPECT_EQ(higher.frames, std::vector<uint64_t>{1});
}

TEST_F(UpdateManagerTest, ATickThatThrowsIsLoggedAndTheOthersStillTick) {
    Counter failing;
    failing.onTick = [] { throw std::runtime_error("boom"); };
    Counter fine;
    // The failing counter takes the lower seat and is called first, so an exception that escaped
    // would keep the other from ticking. It also keeps its seat, hence two log entries in two
    // frames.
    ZorvUpdateManager::Register(&failing, 0.0f, true);
    ZorvUpdateManager::Register(&fine, 0.0f, true);
    host.Step(2);
    EXPECT_EQ(fine.ticks(), 2);
    EXPECT_EQ(Count(LogLevel::Error, "boom"), 2);
}

TEST_F(UpdateManagerTest, ARegistrantDestroyedWithoutDeregisteringIsNeverCalledAgain) {
    int ticks = 0;
    auto* careless = GameObject::Create("Careless")->AddComponent<Careless>();
    // Must be set before the first step, because the tick writes through this pointer.
    careless->ticks = &ticks;
    std::optional<int> seat = ZorvUpdateManager::Register(careless, 0.0f, true);
    host.Step();
    ASSERT_EQ(ticks, 1);
    // Destruction is only requested here and carried out late in the next frame, after the tick;
    // that accounts for the second tick.
    engine::Object::Destroy(careless->gameObject());
    host.Step(3);
    EXPECT_EQ(ticks, 2) << "ticked in the frame of the request, never after its destruction";
    EXPECT_FALSE(manager->Seat(*seat)->isActive);
}

TEST_F(UpdateManagerTest, UpdaterHoldsASeatExactlyWhileEnabledAndSkipsTicksWhileInactive) {
    auto* parent = GameObject::Create("Parent");
    auto* blinker = GameObject::Create("Blinker", parent->transform())->AddComponent<Blinker>();
    // AddComponent has already enabled the component and registered it with the defaults, so the
    // new settings do not reach the seat it holds now.
    blinker->SetUpdateConfig(0.0f, false);  // takes effect at the next enabling
    ASSERT_EQ(blinker->updaterId, 1);
    EXPECT_TRUE(manager->Seat(1)->ignoreTimeScale) << "defaults: 0.5 s on real time";
    EXPECT_FLOAT_EQ(manager->Seat(1)->delay, 0.5f);

    blinker->SetEnabled(false);
    EXPECT_EQ(blinker->updaterId, std::nullopt);
    EXPECT_FALSE(manager->Seat(1)->isActive);
    blinker->SetEnabled(true);
    ASSERT_EQ(blinker->updaterId, 1);
    EXPECT_FALSE(manager->Seat(1)->ignoreTimeScale);
    host.Step(2);
    EXPECT_EQ(blinker->ticks, 2);

    // Deactivating the parent disables the component, which frees the seat; a seat held by an object that is
    // inactive in the hierarchy (re-armed by hand here) is walked but does not reach ZorvUpdate.
    parent->SetActive(false);
    EXPECT_EQ(blinker->updaterId, std::nullopt);
    // Registers directly with the manager, so the seat is active although the updater itself holds
    // no number. The tick count staying at 2 shows that the inactive object is skipped.
    manager->RegisterMe(blinker, 0.0f, true);
    host.Step(2);
    EXPECT_EQ(blinker->ticks, 2);
}

// Uses no fixture, because UpdateManagerTest would create the manager first. A registration made
// too early is not queued: creating the manager afterwards does not pick it up.
TEST(UpdateManagerWithoutManager, AnUpdaterEnabledBeforeTheManagerExistsNeverTicks) {
    engine::testing::Host host;
    auto* blinker = GameObject::Create("Early")->AddComponent<Blinker>();
    EXPECT_EQ(blinker->updaterId, std::nullopt);
    Counter counter;
    EXPECT_EQ(ZorvUpdateManager::Register(&counter, 0.0f, true), std::nullopt);
    ZorvUpdateManager::Instance();
    host.Step(3);
    EXPECT_EQ(blinker->ticks, 0);
    EXPECT_EQ(counter.ticks(), 0);
}

}  // namespace
