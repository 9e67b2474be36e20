// The gold piggy bank on a controllable clock: the free bank filled and broken, the paid bank filled by three-star
// wins, its closing time and reminder, the last chance, the shut day and the next bank; the coins by stars and the
// break threshold; a stored bank that is missing or damaged; the event bank keeping the gold one shut.
#include <string>

#include "PiggyTestSupport.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace piggy_test {
namespace {

using Gpm = GoldPiggyBankManager;

TEST_F(PiggyTest, TheBankLivesFromTheFreeTutorialBankThroughAPaidBankToItsShutDayAndTheNextBank) {
    // First run: the free tutorial bank, nearly full.
    ASSERT_TRUE(Gold()->Model().has_value());
    EXPECT_TRUE(Gold()->IsFreePiggyBank());
    EXPECT_EQ(Gold()->CollectedCoin(), 33);
    EXPECT_EQ(Gold()->MaxCoinToCollect(), 35);
    EXPECT_FALSE(Gold()->CanBreakPiggy());

    // One frontier win fills it whatever the stars; the free bank never gets a closing timer or a reminder.
    FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 35);
    EXPECT_TRUE(Gold()->IsPiggyBankFull());
    EXPECT_FALSE(Gold()->IsClosingTimerStart());
    EXPECT_TRUE(Reminders().empty());
    EXPECT_TRUE(Gold()->CanBreakPiggy());

    // The free break pays 35 gems and starts an empty paid bank.
    Gold()->OnPiggyPurchaseSuccess(false);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 35);
    EXPECT_EQ(events, (std::vector<std::string>{"free"}));
    EXPECT_FALSE(Gold()->IsFreePiggyBank());
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
    EXPECT_EQ(Gold()->MaxCoinToCollect(), 200);

    // Three-star frontier wins add 6 each: half at the 17th win, full (clamped) at the 34th.
    for (int win = 1; win <= 16; ++win) FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 96);
    EXPECT_FALSE(Gold()->CanBreakPiggy());
    FrontierWin(3);
    EXPECT_TRUE(Gold()->CanBreakPiggy());
    for (int win = 18; win <= 33; ++win) FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 198);
    EXPECT_FALSE(Gold()->IsClosingTimerStart());
    FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 200);
    EXPECT_EQ(Gold()->PreviousCoins(), 198);
    ASSERT_TRUE(Gold()->IsClosingTimerStart());
    EXPECT_NEAR(Gold()->GetRemainingAvailability().TotalSeconds(), 3600.0, 1.0);
    ASSERT_EQ(Reminders().size(), 1u);
    EXPECT_NEAR(Reminders()[0].seconds, 3600, 1);

    // A full bank takes no more coins.
    Gold()->SetCoinsToBeAdded(3);
    EXPECT_EQ(Gold()->GetCoinsAdded(), 0);

    // The closing time passes: the last chance, nothing changed in the record.
    Advance(3601.0);
    EXPECT_TRUE(Gold()->IsExpired());
    EXPECT_FALSE(Gold()->IsFinalOfferSaw());
    EXPECT_TRUE(Gpm::IsBankOpen());

    // Closing the last-chance offer shuts the bank for 24 hours.
    Gold()->CloseBank();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(Gpm::IsBankOpen());
    EXPECT_FALSE(Gpm::IsUnlocked());
    EXPECT_FALSE(Gold()->IsPiggyBankFull());
    EXPECT_FALSE(Gold()->CanBreakPiggy());
    FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 200);
    Advance(23.0 * 3600.0);
    MapLoaded();
    EXPECT_FALSE(Gpm::IsBankOpen());
    EXPECT_EQ(Gold()->CollectedCoin(), 200);

    // After the day the first map visit starts an empty paid bank: the old coins are lost.
    Advance(3601.0);
    MapLoaded();
    EXPECT_TRUE(Gpm::IsBankOpen());
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
    EXPECT_EQ(Gold()->MaxCoinToCollect(), 200);
    EXPECT_FALSE(Gold()->IsClosingTimerStart());
    EXPECT_EQ(Gems(), 35);
}

TEST_F(PiggyTest, AStoredFullPaidBankWithoutClosingTimerGetsItAtTheNextCheckAndTheBankSurvivesARelaunch) {
    Gold()->CreateNewPiggyBank(200, 200, false);
    EXPECT_FALSE(Gold()->IsClosingTimerStart());
    MapLoaded();
    ASSERT_TRUE(Gold()->IsClosingTimerStart());
    const double left = Gold()->GetRemainingAvailability().TotalSeconds();
    Relaunch();
    SetUpProcess();
    EXPECT_EQ(Gold()->CollectedCoin(), 200);
    EXPECT_NEAR(Gold()->GetRemainingAvailability().TotalSeconds(), left, 1.0);
}

TEST_F(PiggyTest, ASaveWithFiveMinutesLeftCancelsThePendingReminderAndSchedulesNone) {
    Gold()->CreateNewPiggyBank(199, 200, false);
    Gold()->AddCoins(25);
    ASSERT_EQ(Reminders().size(), 1u);
    Advance(3600.0 - 300.0);
    Gold()->Save();
    EXPECT_TRUE(Reminders().empty());
}

struct StarsCase {
    int stars;
    int coins;
    const char* name;
};

class PiggyStarsTest : public PiggyTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(PiggyStarsTest, TheWinsStarsChooseTheCoins) {
    Gold()->CreateNewPiggyBank(0, 200, false);
    Gold()->SetCoinsToBeAdded(GetParam().stars);
    EXPECT_EQ(Gold()->GetCoinsAdded(), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Stars, PiggyStarsTest,
                         ::testing::Values(StarsCase{-1, 2, "NegativeCountsAsOne"}, StarsCase{0, 2, "NoneCountsAsOne"},
                                           StarsCase{1, 2, "One"}, StarsCase{2, 3, "Two"}, StarsCase{3, 6, "Three"},
                                           StarsCase{5, 6, "FiveCountsAsThree"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BreakCase {
    int coins;
    int maxCoin;
    bool free;
    bool breakable;
    const char* name;
};

class PiggyBreakTest : public PiggyTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PiggyBreakTest, APaidBankBreaksFromHalfAndTheFreeOneOnlyWhenFull) {
    const BreakCase& c = GetParam();
    Gold()->CreateNewPiggyBank(c.coins, c.maxCoin, c.free);
    EXPECT_EQ(Gold()->CanBreakPiggy(), c.breakable);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PiggyBreakTest,
                         ::testing::Values(BreakCase{99, 200, false, false, "PaidAt99"},
                                           BreakCase{100, 200, false, true, "PaidAt100"},
                                           BreakCase{34, 35, true, false, "FreeAt34"},
                                           BreakCase{35, 35, true, true, "FreeAt35"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PiggyTest, AnEmptyStoredTextGivesTheTutorialBankAndADamagedOneAnEmptyPaidBank) {
    engine::ObscuredPrefs::SetString(Gpm::PIGGY_BANK_MODEL_KEY, "{\"Coins\":");
    Gold()->piggyBankModel.reset();
    log.Clear();
    Gold()->Check();
    EXPECT_FALSE(Gold()->IsFreePiggyBank());
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
    EXPECT_EQ(Gold()->MaxCoinToCollect(), 200);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);

    engine::ObscuredPrefs::DeleteKey(Gpm::PIGGY_BANK_MODEL_KEY);
    Gold()->piggyBankModel.reset();
    Gold()->Check();
    EXPECT_TRUE(Gold()->IsFreePiggyBank());
    EXPECT_EQ(Gold()->CollectedCoin(), 33);
}

TEST_F(PiggyTest, TheStoredRecordCarriesItsValuesInOrderWithTheDerivedOnes) {
    Gold()->CreateNewPiggyBank(100, 200, false);
    const std::string text = engine::ObscuredPrefs::GetString(Gpm::PIGGY_BANK_MODEL_KEY, "");
    EXPECT_EQ(text.rfind(R"({"Coins":100,"MaxCoin":200,"IsExpiredShown":false,"IsFree":false,"IsFull":false,)"
                         R"("IsHalfFull":true,"IsExpired":true,"IsHighlightedForFull":false,"IsCoinCollected":false,)"
                         R"("AvailableDuration":"0001-01-01T00:00:00)",
                         0),
              0u)
        << text;
}

TEST_F(PiggyTest, ALiveEventBankKeepsTheGoldBankShutAndItOpensAgainWhereItStoodAfterTheEvent) {
    Gold()->CreateNewPiggyBank(120, 200, false);
    Event()->Initialize();
    ASSERT_TRUE(Event()->IsPiggyLive());
    EXPECT_FALSE(Gpm::IsBankOpen());
    EXPECT_FALSE(Gpm::IsUnlocked());
    FrontierWin(3);
    EXPECT_EQ(Gold()->CollectedCoin(), 120);
    Advance(72.0 * 3600.0 + 1.0);
    EXPECT_TRUE(Gpm::IsBankOpen());
    EXPECT_EQ(Gold()->CollectedCoin(), 120);
}

struct GateCase {
    int maxLevel;
    bool unlocked;
    const char* name;
};

class PiggyGateTest : public PiggyTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PiggyGateTest, OutsideTheGameSceneTheBankOpensAboveLevelEleven) {
    LevelPlayerPrefs::SetMaxUnlockedLevel(GetParam().maxLevel);
    EXPECT_EQ(Gpm::IsUnlocked(), GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, PiggyGateTest,
                         ::testing::Values(GateCase{11, false, "Eleven"}, GateCase{12, true, "Twelve"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace piggy_test
