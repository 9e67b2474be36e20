// The level-up offer's play counts: the extra shots by starts, the offer's gate by level and spend, and the stored
// table (written empty on the first run, kept when one exists, read as empty when damaged).
#include <string>

#include "PiggyTestSupport.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/LevelUp/LevelUpShop.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/storage/ObscuredPrefs.h"

namespace piggy_test {
namespace {

// One row says that after `plays` starts of a level GetBonusBalls must give `shots`. The name
// becomes the suffix of the generated test, so it must be unique in the table and hold only
// letters, digits or underscores.
struct ExtraCase {
    int plays;
    int shots;
    const char* name;
};

class ExtraShotsTest : public ::testing::TestWithParam<ExtraCase> {};

// The play count goes in as an argument, so the test needs neither the saved table nor the game
// process fixture.
TEST_P(ExtraShotsTest, AStuckPlayerGetsMoreShotsTheMoreTheLevelWasStarted) {
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(GetParam().plays), GetParam().shots);
}

// Neighbouring rows pin the steps: 3 to 4 starts goes from 0 to 5 shots, 7 to 8 from 5 to 10, 12
// to 13 from 10 to 15, 39 to 40 from 45 to 50, and 49 to 50 from 50 to 55. The other rows sample
// values between and beyond those steps.
INSTANTIATE_TEST_SUITE_P(Plays, ExtraShotsTest,
                         ::testing::Values(ExtraCase{1, 0, "First"}, ExtraCase{3, 0, "Third"}, ExtraCase{4, 5, "Fourth"},
                                           ExtraCase{7, 5, "Seventh"}, ExtraCase{8, 10, "Eighth"},
                                           ExtraCase{12, 10, "Twelfth"}, ExtraCase{13, 15, "Thirteenth"},
                                           ExtraCase{18, 25, "Eighteenth"}, ExtraCase{25, 35, "TwentyFifth"},
                                           ExtraCase{33, 45, "ThirtyThird"}, ExtraCase{39, 45, "ThirtyNinth"},
                                           ExtraCase{40, 50, "Fortieth"}, ExtraCase{49, 50, "FortyNinth"},
                                           ExtraCase{50, 55, "Fiftieth"}, ExtraCase{63, 60, "SixtyThird"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The gold bank tests declare a GateCase in the same named namespace; the unnamed namespace keeps
// the two types apart.
struct GateCase {
    int level;
    int plays;
    int64_t spend;
    bool offered;
    const char* name;
};

class LevelUpGateTest : public PiggyTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LevelUpGateTest, TheOfferNeedsFewerStartsOnLaterLevelsAndOneForASpender) {
    const GateCase& c = GetParam();
    // CheckLevelUpPopup takes only the level, so the spend has to reach it through this shared
    // record, set before the check.
    Zorv::LocalAnalytics::Instance()->LocalData().TierValue = c.spend;
    // Starts go through the real counter instead of being written into the table. With 0 plays the
    // loop does nothing, which is how the never-started row is made.
    for (int i = 0; i < c.plays; ++i) LevelUpMonitor::LevelStarted(c.level);
    EXPECT_EQ(LevelUpMonitor::CheckLevelUpPopup(c.level), c.offered);
}

// Level 25 needs a third start, level 31 a second and level 150 only the first, yet zero starts
// are refused even there. At level 25 a spend of 5 lowers the need to one start, while 4 does not.
INSTANTIATE_TEST_SUITE_P(
    Gates, LevelUpGateTest,
    ::testing::Values(GateCase{25, 2, 0, false, "Level25SecondStart"}, GateCase{25, 3, 0, true, "Level25ThirdStart"},
                      GateCase{30, 2, 0, false, "Level30SecondStart"}, GateCase{31, 2, 0, true, "Level31SecondStart"},
                      GateCase{100, 1, 0, false, "Level100FirstStart"}, GateCase{150, 1, 0, true, "Level150FirstStart"},
                      GateCase{150, 0, 0, false, "Level150NeverStarted"},
                      GateCase{25, 1, 4, false, "SpendFourFirstStart"}, GateCase{25, 1, 5, true, "SpendFiveFirstStart"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PiggyTest, TheLevelUpTableIsStoredEmptyOnTheFirstRunAndAnExistingOneIsKept) {
    LevelUpMonitor::Instance()->Initialize();
    EXPECT_EQ(engine::ObscuredPrefs::GetString(LevelUpMonitor::PP_KEY, ""), "{}");

    // The stored form has the level as a text key, "12", which must come back as the number 12 in
    // the map.
    engine::ObscuredPrefs::SetString(LevelUpMonitor::PP_KEY, R"({"12":3})");
    LevelUpMonitor::Instance()->Initialize();
    EXPECT_EQ(LevelUpMonitor::Instance()->levelToPlayCountMap.at(12), 3);
    EXPECT_EQ(engine::ObscuredPrefs::GetString(LevelUpMonitor::PP_KEY, ""), R"({"12":3})");
}

TEST_F(PiggyTest, StartsAreCountedAndSavedAtOnceAndADamagedTableStartsEmpty) {
    LevelUpMonitor::Instance()->Initialize();
    LevelUpMonitor::LevelStarted(7);
    LevelUpMonitor::LevelStarted(7);
    EXPECT_EQ(LevelUpMonitor::GetPlayCount(7), 2);
    EXPECT_EQ(LevelUpMonitor::GetPlayCount(8), 0);
    // No save is called between the starts and this read, so LevelStarted itself must have written
    // the table.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(LevelUpMonitor::PP_KEY, ""), R"({"7":2})");

    // The text breaks off before the value. Memory still holds 2 starts for level 7, so the 0
    // expected below shows that a failed read also drops the old counts.
    engine::ObscuredPrefs::SetString(LevelUpMonitor::PP_KEY, "{\"7\":");
    // Clearing first makes the error counted below belong to this read.
    log.Clear();
    LevelUpMonitor::ReadMap();
    EXPECT_EQ(LevelUpMonitor::GetPlayCount(7), 0);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(PiggyTest, TheLevelUpShopRowSellsByItsOwnSpendSplitWhichDiffersFromTheOffers) {
    struct Case {
        int64_t spend;
        const char* row;
        const char* offer;
    };
    // The offer in a level needs a spend above 20 for five levels; the shop row only above 10.
    const Case cases[] = {{0, "LevelUp1", "LevelUp1"}, {1, "LevelUp2", "LevelUp1"},  {4, "LevelUp2", "LevelUp2"},
                          {10, "LevelUp2", "LevelUp2"}, {11, "LevelUp5", "LevelUp2"}, {21, "LevelUp5", "LevelUp5"}};
    // The two splits part at spend 1 (row LevelUp2, offer LevelUp1) and at 11 (row LevelUp5, offer
    // LevelUp2). Aligning one split with the other would break those cases.
    for (const Case& c : cases) {
        Zorv::LocalAnalytics::Instance()->LocalData().TierValue = c.spend;
        EXPECT_EQ(LevelUpShop::ProductFor(BuyDialog::SpendLevel()), c.row) << "spend " << c.spend;
        EXPECT_EQ(BuyDialog::GetProbableLevelUpSku(), c.offer) << "spend " << c.spend;
    }
}

TEST_F(PiggyTest, AwayFromALevelTheLevelUpIsNotOnSale) {
    EXPECT_FALSE(LevelUpShop::OnSale());
}

}  // namespace
}  // namespace piggy_test
