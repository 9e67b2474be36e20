// The endless-treasure ladder: its table, the start gate on the event clock in several time zones, the claims in
// order to the end, a paid tier bought with the screen closed, and what a broken stored event gives.
#include <algorithm>
#include <ostream>

#include "treasure/TreasureTestSupport.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

namespace treasure_test {
namespace {

using EndlessTreasure::ET_Constants;
using GiftType = GiftManager::GiftType;

// Checks the treasure ladder from its constant table up to the screen, on an event clock that the
// tests move by hand. Visit yields the manager and Leave drops it, so what must outlast a visit
// has to be in the stored event. An event starts through the gate or by StartNewEvent, becomes
// live once its screen was opened, and moves up one tier per claim until the 25th ends it.
// Purchases are also tried with no manager at all, where only the stored event can be updated.
// Tiers are counted from 1 while the table is indexed from 0.
constexpr double DAY = 86400.0;

TEST(LadderTableTest, TwentyFiveTiersOfWhichFiveArePaidEachByItsOwnProduct) {
    const auto& tiers = ET_Constants::Treasures();
    ASSERT_EQ(tiers.size(), 25u);
    // Tier number and product id, with the tier counted from 1: {4, "EndlessTreasure"} is
    // tiers[3].
    const std::vector<std::pair<int, std::string>> paid = {{4, "EndlessTreasure"},
                                                           {7, "EndlessTreasure2"},
                                                           {12, "EndlessTreasure3"},
                                                           {16, "EndlessTreasure4"},
                                                           {22, "EndlessTreasure5"}};
    for (size_t i = 0; i < tiers.size(); ++i) {
        const int tier = static_cast<int>(i) + 1;
        const auto it = std::find_if(paid.begin(), paid.end(), [&](const auto& p) { return p.first == tier; });
        SCOPED_TRACE("tier " + std::to_string(tier));
        // Checked in both directions: a listed tier must be paid and every other tier must be
        // free.
        EXPECT_EQ(tiers[i].IsFree, it == paid.end());
        EXPECT_GE(tiers[i].Rewards.size(), 1u);
        EXPECT_LE(tiers[i].Rewards.size(), 4u);
        EXPECT_LE(tiers[i].BgId, 2);
        for (const auto& reward : tiers[i].Rewards) {
            // The reason label of a reward has to agree with IsFree, so making a tier paid means
            // changing its rewards as well.
            EXPECT_EQ(reward.reason, tiers[i].IsFree ? ReasonLabel::EndlessTreasure : ReasonLabel::EndlessTreasure_Paid);
        }
        if (it != paid.end()) {
            // Stops the test here if the id is absent, since the next line reads the optional.
            ASSERT_TRUE(tiers[i].IAP_Id.has_value());
            EXPECT_EQ(*tiers[i].IAP_Id, it->second);
            // The way back from product to tier, which a purchase relies on because it knows only
            // its product.
            EXPECT_EQ(ET_Constants::TierOfProduct(it->second), tier);
        }
    }
    // A product of another offer belongs to no tier and gives an empty answer, not tier 0.
    EXPECT_FALSE(ET_Constants::TierOfProduct("WelcomePack").has_value());
}

// ---- the start gate in several time zones ---------------------------------------------------------------------

struct Zone {
    // Becomes part of the test name, where GoogleTest accepts no blanks, hence "NewYork".
    const char* name;
    // A POSIX TZ string, whose offset counts west of UTC as positive: "JST-9" is nine hours ahead
    // of UTC and "EST5" five hours behind.
    const char* tz;
};
// GoogleTest finds this by its name and argument type, and prints the zone instead of the raw
// bytes of the struct.
void PrintTo(const Zone& zone, std::ostream* os) { *os << zone.name << " (" << zone.tz << ")"; }

class GateTest : public TreasureTest, public ::testing::WithParamInterface<Zone> {
protected:
    // GetParam is static, so it can be called here although the WithParamInterface base is not
    // constructed yet. The zone is thus set before the test body runs.
    GateTest() : TreasureTest(GetParam().tz) {}
};

// Walks one timeline: the pack is seen, the gate opens a day later, the event lasts two days, and
// the next one starts seven days after the first. Each border is tried shortly before and shortly
// after it falls due.
TEST_P(GateTest, TheWelcomePackOpensTheGateADayLaterAndEachStartReArmsItForSevenDays) {
    Level(55);
    Visit();
    SeeWelcomePack();
    Leave();

    Advance(DAY - 60.0);
    EXPECT_FALSE(Visit()->CanShowEventStartPopUp()) << "a minute before the day is over the gate is closed";
    Leave();
    // One minute short of a day plus these two minutes is one minute past it.
    Advance(120.0);
    // The manager is fetched anew after every Leave; a pointer from an earlier visit must not be
    // used again.
    EndlessTreasureManager* manager = Visit();
    ASSERT_TRUE(manager->CanShowEventStartPopUp()) << "a day after the welcome pack was seen the event starts";
    // Copied out because the local data belongs to a manager that goes away with the visit.
    const Zorv::DateTime start = manager->localData->StartTime;
    EXPECT_NEAR((manager->localData->EndTime - start).TotalSeconds(), 2 * DAY, 1.0);
    EXPECT_NEAR(GateLeft(), 7 * DAY, 2.0) << "the gate falls due 7 days after the start, in this zone too";
    EXPECT_FALSE(manager->IsEventLive()) << "not live before its screen was opened";
    manager->ShowPopUp();
    Step();
    EXPECT_TRUE(manager->IsEventLive());
    Leave();

    // Three minutes before the gate falls due, and well after the event ended on its second day.
    // The 240 seconds further down then lead to one minute past the gate.
    Advance(7 * DAY - 180.0);
    manager = Visit();
    EXPECT_EQ(manager->localData, nullptr) << "the event ended by time and the gate is not yet due";
    Leave();
    Advance(240.0);
    manager = Visit();
    ASSERT_NE(manager->localData, nullptr) << "7 days after the last start the next event starts";
    EXPECT_EQ(manager->CurrentTier(), 1);
}

TEST_P(GateTest, BelowLevelFiftyFiveOrWithoutTheWelcomePackNoEventStarts) {
    Level(54);
    // Only the flag is written, without SeeWelcomePack, so no one-day wait is registered. That is
    // why the last check gets an event at once.
    engine::ObscuredPrefs::SetBool("WelcomeSeen", true);
    EXPECT_EQ(Visit()->localData, nullptr) << "level 54";
    Level(55);
    // The level is now high enough, so the missing welcome pack is the only thing left to prevent
    // a start.
    engine::ObscuredPrefs::SetBool("WelcomeSeen", false);
    EXPECT_EQ(Visit()->localData, nullptr) << "the welcome pack not seen";
    engine::ObscuredPrefs::SetBool("WelcomeSeen", true);
    EXPECT_NE(Visit()->localData, nullptr) << "a gate never registered counts as due";
}

INSTANTIATE_TEST_SUITE_P(Zones, GateTest,
                         ::testing::Values(Zone{"Utc", "UTC0"}, Zone{"Tokyo", "JST-9"}, Zone{"NewYork", "EST5"},
                                           Zone{"Kolkata", "IST-5:30"}),
                         [](const ::testing::TestParamInfo<Zone>& info) { return std::string(info.param.name); });

// ---- claims -------------------------------------------------------------------------------------------------------

class ClaimTest : public TreasureTest {
protected:
    /// A live event at the ladder's first tier with its screen open.
    EndlessTreasureManager* OpenEvent() {
        Level(60);
        EndlessTreasureManager* manager = Visit();
        // Starts the event directly, so the claim tests need neither the welcome pack nor the wait
        // for the gate.
        manager->StartNewEvent();
        manager->ShowPopUp();
        StepSeconds(1.5);
        return manager;
    }
    // Reads through the open screen, so it may only be called while treasurePopUp is set.
    static EndlessTreasure::ET_Box* Current() { return Manager()->treasurePopUp->currentTierBox.get(); }
};

TEST_F(ClaimTest, AllTwentyFiveTiersAreClaimedInOrderAndTheLastEndsTheEvent) {
    EndlessTreasureManager* manager = OpenEvent();
    // The expected totals are summed from the table, so changed quantities need no change here.
    // Only these four reward types are counted; a reward of another type would go unchecked.
    int gems = 0, bombs = 0, magic = 0, fire = 0;
    for (const auto& box : ET_Constants::Treasures()) {
        for (const auto& r : box.Rewards) {
            gems += r.type == GiftType::GEMS ? r.quantity : 0;
            bombs += r.type == GiftType::BOMB ? r.quantity : 0;
            magic += r.type == GiftType::COLORFUL ? r.quantity : 0;
            fire += r.type == GiftType::FIREBALL ? r.quantity : 0;
        }
    }
    // Taken after the event was opened, so the differences below hold only what the claims
    // granted.
    const int gems0 = Gems(), bombs0 = Boosts(BoostType::Bomb), magic0 = Boosts(BoostType::Magic),
              fire0 = Boosts(BoostType::Fireball);
    for (int tier = 1; tier <= 25; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        // Must stop the test on failure, because Current() goes through the screen.
        ASSERT_TRUE(manager->treasurePopUp) << "the screen stays open until the last claim";
        ASSERT_EQ(manager->CurrentTier(), tier);
        EXPECT_EQ(Current()->rewardData.Rewards.size(), ET_Constants::Treasures()[tier - 1].Rewards.size())
            << "the first box shows the tier to claim";
        // The same click serves free and paid tiers. On tiers 4, 7, 12, 16 and 22 it has to
        // complete a purchase within the 1.5 seconds, or the next round finds the wrong tier.
        Current()->OnClaimBtnClick();
        StepSeconds(1.5);
    }
    EXPECT_EQ(manager->localData, nullptr) << "the 25th claim finishes the event";
    // With no event, the current tier reads as 1, so callers needn't test for null first.
    EXPECT_EQ(manager->CurrentTier(), 1);
    EXPECT_NEAR(GateLeft(), 7 * DAY, 2.0) << "the gate is re-armed to now plus the period of the last start";
    EXPECT_EQ(Gems() - gems0, gems);
    EXPECT_EQ(Boosts(BoostType::Bomb) - bombs0, bombs);
    EXPECT_EQ(Boosts(BoostType::Magic) - magic0, magic);
    EXPECT_EQ(Boosts(BoostType::Fireball) - fire0, fire);
    StepSeconds(1.0);
    EXPECT_FALSE(manager->treasurePopUp) << "with no time left the screen closes on its next tick";
    EXPECT_FALSE(manager->IsEndlessTreasureOpen);
}

TEST_F(ClaimTest, NearTheTopTheScreenShowsOnlyTheTiersThatAreLeft) {
    EndlessTreasureManager* manager = OpenEvent();
    // The tier is changed behind the screen's back, so the screen is closed first and opened again
    // to be filled from the new tier.
    manager->treasurePopUp->Close();
    StepSeconds(1.0);
    manager->localData->CurrentTier = 24;
    manager->ShowPopUp();
    StepSeconds(1.5);
    auto* ui = manager->treasurePopUp.get();
    EXPECT_TRUE(ui->currentTierBox->gameObject()->activeSelf());
    EXPECT_TRUE(ui->lockedTierBox1->gameObject()->activeSelf()) << "tier 25 waits beside tier 24";
    EXPECT_FALSE(ui->lockedTierBox2->gameObject()->activeSelf()) << "no third box";
    Current()->OnClaimBtnClick();
    StepSeconds(1.5);
    ASSERT_EQ(manager->CurrentTier(), 25);
    int shown = 0;
    // Counts the visible boxes without naming them; the check after it makes sure that the first
    // box holds tier 25, which is index 24.
    for (auto* box : {ui->currentTierBox.get(), ui->lockedTierBox1.get(), ui->lockedTierBox2.get()}) {
        shown += box->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "only tier 25 is left";
    EXPECT_EQ(Current()->rewardData.Rewards.size(), ET_Constants::Treasures()[24].Rewards.size());
}

TEST_F(ClaimTest, ALockedPaidTierSaysClaimAndOnceCurrentItShowsTheStorePrice) {
    EndlessTreasureManager* manager = OpenEvent();
    manager->treasurePopUp->Close();
    StepSeconds(1.0);
    // Tier 3 is free, so one plain claim turns the paid tier 4 from the first locked box into the
    // current one.
    manager->localData->CurrentTier = 3;
    manager->ShowPopUp();
    StepSeconds(1.5);
    auto* ui = manager->treasurePopUp.get();
    EXPECT_EQ(ui->lockedTierBox1->priceTxt->Get(), "Claim") << "tier 4, locked";
    Current()->OnClaimBtnClick();
    StepSeconds(1.5);
    // Compared with the billing manager's own answer, so the test holds no price.
    EXPECT_EQ(Current()->priceTxt->Get(), Zorv::BillingManager::GetPrice("EndlessTreasure"));
}

// ---- paid tiers -------------------------------------------------------------------------------------------------

struct PaidCase {
    const char* name;
    // The tier the stored event stands at when the product is bought; it need not be the tier of
    // the product.
    int currentTier;
    const char* product;
    // One higher than currentTier only if the product belongs to the current tier.
    int tierAfter;
};
void PrintTo(const PaidCase& c, std::ostream* os) { *os << c.name; }

class PaidTierTest : public TreasureTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidTierTest, APaidTierBoughtWithTheScreenClosedGrantsItsOwnRewards) {
    const PaidCase& c = GetParam();
    Level(60);
    EndlessTreasureManager* manager = Visit();
    manager->StartNewEvent();
    // Set by hand, since this test never opens the screen.
    manager->localData->IsEventStartNotified = true;
    manager->localData->CurrentTier = c.currentTier;
    // The purchase happens after the manager is gone, so the changes above count only once they
    // are stored.
    manager->Save();
    Leave();  // the map closes: no manager, no screen

    const int tier = *ET_Constants::TierOfProduct(c.product);
    int gems = 0;
    // Taken from the tier of the product, not from the current tier, which is what tells the two
    // apart in the second case.
    for (const auto& r : ET_Constants::Treasures()[tier - 1].Rewards) gems += r.type == GiftType::GEMS ? r.quantity : 0;
    const int before = Gems();
    Zorv::BillingManager::Instance()->Purchase(c.product, "test");
    StepSeconds(2.0);
    EXPECT_EQ(Gems() - before, gems) << "the bought tier's own gems";
    // Read from the store before the next visit, so it shows that the purchase itself saved the
    // tier and not the manager that comes up later.
    EXPECT_EQ(EndlessTreasureManager::ReadStored()->CurrentTier, c.tierAfter);
    EXPECT_EQ(Visit()->CurrentTier(), c.tierAfter) << "the next visit finds the ladder where the purchase left it";
}

// "EndlessTreasure" is tier 4, so buying it at tier 4 moves the ladder to 5. "EndlessTreasure2" is
// tier 7: bought at tier 5 it grants the gems of tier 7, and the ladder stays at 5.
INSTANTIATE_TEST_SUITE_P(Purchases, PaidTierTest,
                         ::testing::Values(PaidCase{"TheCurrentTierMovesOn", 4, "EndlessTreasure", 5},
                                           PaidCase{"ALaterTierLeavesTheLadder", 5, "EndlessTreasure2", 5}),
                         [](const ::testing::TestParamInfo<PaidCase>& info) { return std::string(info.param.name); });

// ---- stored events ----------------------------------------------------------------------------------------------

struct StoredCase {
    const char* name;
    const char* text;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredEventTest : public TreasureTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredEventTest, ABrokenStoredEventGivesNoEventAndALogLine) {
    // Below the level 55 that a new event needs, so no fresh event can take the place of the
    // broken one and hide the result.
    Level(40);
    // Has to be stored before Visit, which is when the manager picks the event up.
    engine::ObscuredPrefs::SetString(EndlessTreasureManager::PP_ET_DATA, GetParam().text);
    EndlessTreasureManager* manager = Visit();
    EXPECT_EQ(manager->localData, nullptr);
    EXPECT_EQ(manager->CurrentTier(), 1);
    EXPECT_FALSE(manager->IsEventLive());
    EXPECT_FALSE(manager->CanShowEventStartPopUp());
    // Without an event the remaining time is exactly zero, neither negative nor an error.
    EXPECT_EQ(manager->RemainingTime().TotalSeconds(), 0.0);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

// Three depths of damage: text that doesn't parse, valid JSON with fields of the wrong type, and a
// well-formed event whose tier 40 lies beyond the 25 of the ladder.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredEventTest,
    ::testing::Values(StoredCase{"NotJson", "{broken"}, StoredCase{"WrongTypes", R"({"StartTime":5,"CurrentTier":"x"})"},
                      StoredCase{"TierOutOfRange",
                                 R"({"StartTime":"2024-03-10T12:00:00Z","EndTime":"2024-03-12T12:00:00Z","CurrentTier":40,"IsEventStartNotified":true,"IsEndlessTreasureOpen":false})"}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace treasure_test
