// The VIP perks record: the two free continues a day, the weekly task ladder's progress rules, the record's
// stored form, and the task table's lookups outside the ladder.
#include <ostream>

#include "Subscriptions/Scripts/SubscriptionPerks.h"
#include "Subscriptions/Scripts/VIPChallenges.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Subscriptions::SubscriptionPerks;
using Subscriptions::VIPChallenges;

using VipPerksTest = VipTest;

TEST_F(VipPerksTest, TwoFreeContinuesADayRefilledOnTheNextWeekday) {
    SubscriptionPerks perks = SubscriptionPerks::New();
    EXPECT_TRUE(perks.IsFreeContinueAvailable());
    perks.UseFreeContinue();
    EXPECT_TRUE(perks.IsFreeContinueAvailable());
    perks.UseFreeContinue();
    EXPECT_FALSE(perks.IsFreeContinueAvailable()) << "both used today";
    // The refill goes by the weekday, so a single day's advance is enough to change it.
    Advance(DAY);
    EXPECT_TRUE(perks.IsFreeContinueAvailable()) << "a new weekday";
    EXPECT_EQ(perks.GetFreeContinueCount(), 2);
}

// One report to the ladder, and what the current task's counter and completion are afterwards.
struct Progress {
    // This also becomes the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores, and it must be unique in the suite.
    const char* name;
    int task;
    // The reports run in this order on one new record; the order matters where a loss follows
    // wins.
    std::vector<std::function<void(SubscriptionPerks&)>> reports;
    int counter;
    bool completed;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Progress; without it a failing case would be printed as raw bytes.
void PrintTo(const Progress& p, std::ostream* os) { *os << p.name; }

class VipTaskProgressTest : public VipTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(VipTaskProgressTest, ReportsMoveOnlyTheCurrentTaskOfTheirKind) {
    const Progress& p = GetParam();
    SubscriptionPerks perks = SubscriptionPerks::New();
    // The task is set directly, so a case can start anywhere on the ladder without finishing the
    // tasks before it.
    perks.ActiveTaskIndex = p.task;
    for (const auto& report : p.reports) report(perks);
    // Summing the three counters also catches a report that lands in the wrong one: it would raise
    // the sum above the expected count.
    const int counter = perks.TotalLevelsCompleted + perks.TotalBubblesBurst + perks.TotalBoostersUsed;
    EXPECT_EQ(counter, p.counter);
    EXPECT_EQ(perks.CurrentTaskCompleted, p.completed);
}

// The outer lambda takes the details of a report and returns the report itself. It captures by
// value because the stored closure runs long after the outer call has returned.
const auto WIN = [](int stars) { return [stars](SubscriptionPerks& r) { r.LevelCompleted(stars); }; };
const auto LOSS = [](SubscriptionPerks& r) { r.LevelFailed(); };
const auto BURST = [](int colour, int n) {
    return [colour, n](SubscriptionPerks& r) {
        for (int i = 0; i < n; ++i) r.BubbleBurst(colour);
    };
};
const auto BOOST = [](BoostType kind) { return [kind](SubscriptionPerks& r) { r.UseBooster(kind); }; };

// For the red bubbles, 99 of colour 5 count, 50 of colour 3 do not, and one more of colour 5 makes
// 100 and completes the task. A loss sets the wins in a row back to 0 but leaves the star wins of
// task 6 at their count. Index 10 lies past the last task, 9, so nothing moves there.
INSTANTIATE_TEST_SUITE_P(
    Ladder, VipTaskProgressTest,
    ::testing::Values(Progress{"TwoWinsAndALossStartOver", 0, {WIN(1), WIN(2), LOSS}, 0, false},
                      Progress{"ThreeWinsInARow", 0, {WIN(1), WIN(2), WIN(1)}, 3, true},
                      Progress{"ATwoStarWinDoesNotCountForStars", 6, {WIN(2), WIN(3)}, 1, false},
                      Progress{"ALossKeepsStarWins", 6, {WIN(3), LOSS, WIN(3)}, 2, true},
                      Progress{"OnlyRedBubblesCount", 1, {BURST(5, 99), BURST(3, 50), BURST(5, 1)}, 100, true},
                      Progress{"AnyBubbleCounts", 5, {BURST(2, 60), BURST(9, 40)}, 100, true},
                      Progress{"OnlyBombsCount", 2, {BOOST(BoostType::Magic), BOOST(BoostType::Bomb)}, 1, false},
                      Progress{"AFinishedLadderCountsNothing", 10, {WIN(3), BURST(5, 5)}, 0, false}),
    [](const ::testing::TestParamInfo<Progress>& info) { return std::string(info.param.name); });

TEST_F(VipPerksTest, TheRecordReadsBackAndABrokenOneStartsANewRecordWithALogLine) {
    Level(20);
    BuyPass();
    Vip().P_Data->ActiveTaskIndex = 4;
    Vip().P_Data->TotalLevelsCompleted = 2;
    // The two fields above were written straight into the record, so they must be saved before the
    // relaunch drops it from memory.
    Vip().SaveData();
    Relaunch();
    ASSERT_TRUE(Vip().P_Data);
    EXPECT_EQ(Vip().P_Data->ActiveTaskIndex, 4);
    EXPECT_EQ(Vip().P_Data->TotalLevelsCompleted, 2);
    EXPECT_TRUE(Vip().IsWeeklySubscriptionActive()) << "the pass survives the restart";

    // The text breaks off after the colon, so it is not valid JSON and cannot be read back.
    engine::ObscuredPrefs::SetString(SubscriptionManager::PP_PERKS_KEY, "{\"ActiveTaskIndex\":");
    Relaunch();
    ASSERT_TRUE(Vip().P_Data);
    // The index was 4 before the damage; 0 shows a new record rather than a remnant of the old
    // one.
    EXPECT_EQ(Vip().P_Data->ActiveTaskIndex, 0);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "perks"), 1);
}

TEST(VipChallengesTest, TenTasksOfTenGemsAndLookupsOutsideTheLadderFallBack) {
    ASSERT_EQ(VIPChallenges::TaskCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(VIPChallenges::GetRewardQuantity(i), 10);
    // This test has no fixture, so it records the log itself, and only from here on, after the
    // valid lookups.
    testsupport::LogRecorder log;
    // These are the nearest ids on either side of the valid range 0 to 9.
    for (int id : {-1, 10}) {
        EXPECT_EQ(VIPChallenges::GetTaskDescription(id), "");
        EXPECT_EQ(VIPChallenges::GetTaskIcon(id), "Icons/AdminGift");
        EXPECT_EQ(VIPChallenges::GetRewardQuantity(id), 0);
        EXPECT_EQ(VIPChallenges::GetRewardIcon(id), "Icons/AdminGift");
    }
    // Two ids with four lookups each make eight calls but only four error lines, so not every
    // fallback logs.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "VIP Task"), 4);
}

}  // namespace
}  // namespace vip_test
