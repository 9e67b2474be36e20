// The booster stock: what it reads back, unit costs at the price factor, buying with gems (kept whole through a
// kill), adding and spending, and the pre-level picks handed to the level (given back when a kill came first).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "InventoryTestSupport.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"

namespace inventory_test {
namespace {

using engine::LogLevel;
using engine::ObscuredPrefs;

// Checks the booster stock through the public calls of BoostManager, with gems held by ItemManager
// and everything kept in ObscuredPrefs. Start fetches both managers and has the stock read back.
// Kill and Relaunch are not wrapped here, so a test calls Start after them before it looks at the
// managers again. A kind without a stored count starts with one, which is the base of most
// expected numbers. Listeners are registered under the fixture's address and capture local
// variables by reference, so they are removed before the test ends.
class BoostManagerTest : public InventoryTest {
protected:
    BoostManagerTest() { Start(); }
    /// The managers as the launch brings them up.
    void Start() {
        items = ItemManager::Instance();
        boosts = BoostManager::Instance();
        boosts->Initialize();
    }

    ItemManager* items = nullptr;
    BoostManager* boosts = nullptr;
};

TEST_F(BoostManagerTest, AStoredStockKeepsItsCountsAndKindsItLacksStartWithOne) {
    // One entry for each way of reading: a plain count, a stored 0 that stays 0, a negative read
    // as 0, a text that falls back to 1, and a name that is no known kind.
    ObscuredPrefs::SetString(BoostManager::PP_KEY, R"({"Bomb":3,"Snake":0,"Magic":-2,"Arrow":"x","Rocket":4})");
    log.Clear();
    int changes = 0;
    BoostManager::BoostChanged.Add(this, [&] { ++changes; });
    boosts->Initialize();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 3);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Snake), 0);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Magic), 0);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Arrow), 1);
    for (BoostType kind : {BoostType::None, BoostType::ThreeBomber, BoostType::PeekUp}) {
        EXPECT_EQ(boosts->GetBoostCount(kind), 1) << Zorv::ZorvEnum::ToText(kind);
    }
    // The stock in memory holds the known kinds only. Rocket is kept apart and does not count
    // here.
    EXPECT_EQ(boosts->boostPurchased->size(), BoostManager::KINDS.size());
    EXPECT_EQ(log.Count(LogLevel::Warning, "stored count -2 of Magic is below 0; reading 0"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "the stored count of Arrow is unreadable"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Rocket\" is no kind of this build; kept"), 1);

    // Written with every kind by name, and the foreign entry as it was.
    boosts->Save();
    const nlohmann::json stored = nlohmann::json::parse(ObscuredPrefs::GetString(BoostManager::PP_KEY));
    // The known kinds plus Rocket. Saving must not lose the foreign entry, which keeps its value
    // of 4.
    EXPECT_EQ(stored.size(), BoostManager::KINDS.size() + 1);
    EXPECT_EQ(stored.at("Bomb"), 3);
    EXPECT_EQ(stored.at("ThreeBomber"), 1);
    EXPECT_EQ(stored.at("Rocket"), 4);
    BoostManager::BoostChanged.Remove(this);
}

TEST_F(BoostManagerTest, AnUnreadableStockIsLoggedAndStartsWithOneOfEach) {
    // Here the text as a whole cannot be parsed, so no single count can be rescued. One error
    // covers it, and each kind gets 1.
    ObscuredPrefs::SetString(BoostManager::PP_KEY, "{not json");
    log.Clear();
    boosts->Initialize();
    for (BoostType kind : BoostManager::KINDS) EXPECT_EQ(boosts->GetBoostCount(kind), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "the stored booster stock is unreadable"), 1);
}

// A kind with its unit cost at price factor 1 and at 1.5.
struct CostCase {
    BoostType kind;
    int atOne;
    int atOneAndAHalf;
};

// Takes the managers from the stock fixture and the cost row as its parameter.
class BoostCostTest : public BoostManagerTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(BoostCostTest, UnitCostsFollowThePriceFactorTruncated) {
    EXPECT_EQ(boosts->GetCost(GetParam().kind), GetParam().atOne);
    items->SetGems(1000);  // the gem stock makes the factor 1.5
    // Asserted first, because the second column of costs only holds at this factor.
    ASSERT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(), 1.5f);
    EXPECT_EQ(boosts->GetCost(GetParam().kind), GetParam().atOneAndAHalf);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoostCostTest,
                         ::testing::Values(CostCase{BoostType::Arrow, 8, 12}, CostCase{BoostType::DoubleScore, 8, 12},
                                           CostCase{BoostType::ThreeBubbles, 10, 15},
                                           CostCase{BoostType::PlusBalls, 7, 10}, CostCase{BoostType::Magic, 7, 10},
                                           CostCase{BoostType::Bomb, 7, 10}, CostCase{BoostType::PeekUp, 5, 7},
                                           CostCase{BoostType::Fireball, 8, 12}, CostCase{BoostType::Snake, 8, 12}),
                         [](const auto& info) { return Zorv::ZorvEnum::ToText(info.param.kind); });

TEST_F(BoostManagerTest, AKindThatIsNotSoldHasNoCostAndCannotBeBoughtForNothing) {
    log.Clear();
    // A cost of 0 stands for a kind that is not sold, and asking for it logs an error.
    EXPECT_EQ(boosts->GetCost(BoostType::ThreeBomber), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Asking cost for unknown boost: ThreeBomber"), 1);
    // A price of 0 asks for the unit costs, which do not exist for this kind. Without the refusal
    // three boosters would be handed out for 0 gems.
    EXPECT_FALSE(boosts->BuyBoost(BoostType::None, 3, 0));
    EXPECT_EQ(boosts->GetBoostCount(BoostType::None), 1);
}

TEST_F(BoostManagerTest, BuyingSpendsTheUnitCostsOrTheGivenPriceUnderItsOwnReason) {
    std::vector<Zorv::ZorvGoogleAnalytics::EventHit> hits;
    Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [&](const Zorv::ZorvGoogleAnalytics::EventHit& h) { hits.push_back(h); });
    items->SetGems(100);
    // With 0 as the price the unit cost applies: 5 x 7 = 35, which leaves 65 of the 100 gems.
    EXPECT_TRUE(boosts->BuyBoost(BoostType::Bomb, 5, 0));
    EXPECT_EQ(ItemManager::Gems, 65);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 6);
    // A price above 0 is the total for all five, so 30 gems go and not 35.
    EXPECT_TRUE(boosts->BuyBoost(BoostType::Bomb, 5, 30));
    EXPECT_EQ(ItemManager::Gems, 35);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 11);
    // 5 x 8 = 40 is more than the 35 gems left. A failed purchase must change neither the gems nor
    // the stock.
    EXPECT_FALSE(boosts->BuyBoost(BoostType::Snake, 5, 0));  // 40 gems asked
    EXPECT_EQ(ItemManager::Gems, 35);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Snake), 1);
    // A negative count would turn the cost into a gain of gems, and so would the negative price
    // below. Both are refused before anything changes.
    EXPECT_FALSE(boosts->BuyBoost(BoostType::Snake, -5, 0));
    EXPECT_FALSE(boosts->BuyBoost(BoostType::Snake, 1, -8));
    EXPECT_EQ(ItemManager::Gems, 35);
    EXPECT_EQ(log.Count(LogLevel::Error, "BuyBoost refused a negative count"), 2);

    // Two hits for each of the two successful purchases, first the booster and then the gems. The
    // refused ones send nothing.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].category, "Boost");
    EXPECT_EQ(hits[0].action, "Bomb");
    EXPECT_EQ(hits[0].label, std::optional<std::string>("Purchased"));
    EXPECT_EQ(hits[1].category, "Gems");
    EXPECT_EQ(hits[1].label, std::optional<std::string>("BombBoostBuy"));
    EXPECT_EQ(hits[1].value, std::optional<int>(35));
    Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this);
}

TEST_F(BoostManagerTest, AKillRightAfterAPurchaseKeepsTheGemsAndTheBoostersInAgreement) {
    items->SetGems(50);
    // 2 x 8 = 16 leaves 34 gems, and the stock grows from 1 to 3. The kill follows with no save in
    // between, so the purchase itself must have stored both sides.
    ASSERT_TRUE(boosts->BuyBoost(BoostType::Fireball, 2, 0));  // 16 gems
    Kill();
    Start();
    EXPECT_EQ(ItemManager::Gems, 34);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Fireball), 3);
}

TEST_F(BoostManagerTest, AKillAfterAGrantOrAGemGiftKeepsWhatWasGiven) {
    boosts->AddBoost(BoostType::Magic, 4, ReasonLabel::QuestGift);
    items->AddGems(25, ReasonLabel::QuestGift);
    Kill();  // before the gems reached the counter
    Start();
    // The starting 1 plus the 4 granted.
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Magic), 5);
    // The gems were still on their way at the kill. They are counted as held after the restart and
    // are not lost.
    EXPECT_EQ(ItemManager::Gems, 25);
}

TEST_F(BoostManagerTest, AddingAndSpendingAreAnnouncedAndZeroOrLessChangesNothing) {
    int changes = 0;
    BoostManager::BoostChanged.Add(this, [&] { ++changes; });
    boosts->AddBoost(BoostType::Bomb, 2, ReasonLabel::SpinWheelGift);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 3);
    log.Clear();
    // A negative amount is refused with an error, whereas 0 is ignored silently. That is why
    // exactly one error is expected in all.
    boosts->AddBoost(BoostType::Bomb, -2, ReasonLabel::SpinWheelGift);
    boosts->AddBoost(BoostType::Bomb, 0, ReasonLabel::SpinWheelGift);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "AddBoost refused a negative count -2 of Bomb"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(boosts->SpendBoost(BoostType::Bomb));
    EXPECT_EQ(log.Count(LogLevel::Info, "Awarding boost: Bomb"), 1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), 2);
    EXPECT_TRUE(boosts->SpendBoost(BoostType::Snake));
    // The first call used up the single Snake every stock starts with. At 0 the spend reports
    // false and takes nothing.
    EXPECT_FALSE(boosts->SpendBoost(BoostType::Snake));
    // One for the grant of two Bombs, one for spending a Bomb and one for spending the Snake. The
    // refused grants and the failed spend announce nothing.
    EXPECT_EQ(changes, 3);
    BoostManager::BoostChanged.Remove(this);
}

TEST_F(BoostManagerTest, APickTakenFromTheStockComesBackWhenItIsUnpicked) {
    boosts->AddBoost(BoostType::Arrow, 1, ReasonLabel::Unknown);
    // The stock goes from 1 to 2 with the grant and back to 1 here. Toggling does not take the
    // booster itself, so the spend has to come before the pick.
    ASSERT_TRUE(boosts->SpendBoost(BoostType::Arrow));
    boosts->TogglePreLevelBoost(BoostType::Arrow, false);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Arrow), 1);
    EXPECT_TRUE(boosts->IsPreLevelBoostActivated(BoostType::Arrow));
    std::vector<Zorv::ZorvGoogleAnalytics::EventHit> hits;
    Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [&](const Zorv::ZorvGoogleAnalytics::EventHit& h) { hits.push_back(h); });
    // With true the pick is undone and its booster returned, so the stock is 2 again. The return
    // shows up as one hit with the label Unknown.
    boosts->TogglePreLevelBoost(BoostType::Arrow, true);
    EXPECT_FALSE(boosts->IsPreLevelBoostActivated(BoostType::Arrow));
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Arrow), 2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].label, std::optional<std::string>("Unknown"));

    log.Clear();
    // Bomb is not taken as a pick: it stays inactive and the list stays empty. This one call logs
    // the error twice.
    boosts->TogglePreLevelBoost(BoostType::Bomb, false);
    EXPECT_FALSE(boosts->IsPreLevelBoostActivated(BoostType::Bomb));
    EXPECT_TRUE(boosts->preLevelBoosts.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Asking me to activate boost : Bomb before level started.."), 2);
    Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this);
}

TEST_F(BoostManagerTest, ThePicksReachTheLevelOneBySecondAfterAShortWait) {
    for (BoostType kind : {BoostType::DoubleScore, BoostType::PlusBalls}) {
        ASSERT_TRUE(boosts->SpendBoost(kind));
        boosts->TogglePreLevelBoost(kind, false);
    }
    std::vector<std::pair<BoostType, double>> handed;
    const double start = engine::Time::timeAsDouble();
    BoostManager::AwardPreLevelBoost.Add(this, [&](BoostType kind) {
        // Keeps the time since the level started, so both the order and the spacing of the picks
        // can be checked.
        handed.emplace_back(kind, engine::Time::timeAsDouble() - start);
    });
    int changes = 0;
    // Added after the two spends, so their announcements are not in the count. Handing over both
    // picks leads to a single change.
    BoostManager::BoostChanged.Add(this, [&] { ++changes; });
    boosts->LevelStarted();
    StepSeconds(3.0);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].first, BoostType::DoubleScore);
    // The first pick comes after 0.7 s and the next a full second later, in the order in which
    // they were picked. The margin of 0.04 s allows for frame steps.
    EXPECT_NEAR(handed[0].second, 0.7, 0.04);
    EXPECT_EQ(handed[1].first, BoostType::PlusBalls);
    EXPECT_NEAR(handed[1].second, 1.7, 0.04);
    EXPECT_TRUE(boosts->preLevelBoosts.empty());
    EXPECT_EQ(changes, 1);
    // The stored picks must go once they are handed over, or the next launch would give the same
    // boosters back as well.
    EXPECT_FALSE(ObscuredPrefs::HasKey(BoostManager::PP_KEY_PICKS));
    BoostManager::AwardPreLevelBoost.Remove(this);
    BoostManager::BoostChanged.Remove(this);
}

TEST_F(BoostManagerTest, PicksThatNeverReachedALevelAreGivenBackAfterAKill) {
    ASSERT_TRUE(boosts->SpendBoost(BoostType::ThreeBubbles));
    boosts->TogglePreLevelBoost(BoostType::ThreeBubbles, false);
    ASSERT_TRUE(boosts->SpendBoost(BoostType::Arrow));
    boosts->TogglePreLevelBoost(BoostType::Arrow, false);
    items->SetGems(3);  // any later flush takes the spent picks to disk
    Kill();
    Start();
    // Each kind went from 1 to 0 when it was spent. The return on the next start brings it to 1
    // again.
    EXPECT_EQ(boosts->GetBoostCount(BoostType::ThreeBubbles), 1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Arrow), 1);
    EXPECT_TRUE(boosts->preLevelBoosts.empty());
    EXPECT_EQ(log.Count(LogLevel::Info, "2 picked booster(s) never reached a level; given back"), 1);
    // Given back once: the next start finds nothing to give.
    Relaunch();
    Start();
    // Still 1 and not 2, so the stored picks were cleared when they were given back.
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Arrow), 1);
}

TEST_F(BoostManagerTest, APickThatFindsNoLevelWaitsForTheNextOne) {
    ASSERT_TRUE(boosts->SpendBoost(BoostType::PlusBalls));
    boosts->TogglePreLevelBoost(BoostType::PlusBalls, false);
    // No listener is registered on AwardPreLevelBoost yet, so the pick counts as not handed over
    // and stays active.
    boosts->LevelStarted();  // nobody applies it: a bonus level, or the level is gone
    // Longer than the 0.7 s before the first pick is offered, so the attempt has been made by the
    // time of the check.
    StepSeconds(2.0);
    EXPECT_TRUE(boosts->IsPreLevelBoostActivated(BoostType::PlusBalls));
    int applied = 0;
    BoostManager::AwardPreLevelBoost.Add(this, [&](BoostType) { ++applied; });
    boosts->LevelStarted();
    StepSeconds(2.0);
    // The second start offers the same pick again. It is applied once, and only then does it stop
    // being active.
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(boosts->IsPreLevelBoostActivated(BoostType::PlusBalls));
    BoostManager::AwardPreLevelBoost.Remove(this);
}

}  // namespace
}  // namespace inventory_test
