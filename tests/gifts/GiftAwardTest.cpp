// Gifts awarded at once (no gift screen, or time not at normal speed): every kind pays into its store, booked with
// the reason, and the jackpot, whose contents its producer gives, is refused with a log line.
#include <string>

#include "GiftTestSupport.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "support/ParamNames.h"

namespace gifts_test {
namespace {

using engine::LogLevel;

// The booster is optional because not every gift kind pays one; the rows below all set it, and the
// test relies on that.
struct AwardCase {
    const char* name;
    GiftType type;
    int quantity;
    std::optional<BoostType> booster;  // the booster it pays, if any
};

// Gift and booster kinds do not share all their names: COLORFUL pays Magic, and PEEK pays PeekUp.
// The quantities vary so that a fixed amount would not pass.
const AwardCase AWARDS[] = {
    {"Bomb", GiftType::BOMB, 2, BoostType::Bomb},
    {"Colorful", GiftType::COLORFUL, 3, BoostType::Magic},
    {"Peek", GiftType::PEEK, 1, BoostType::PeekUp},
    {"Arrow", GiftType::ARROW, 4, BoostType::Arrow},
    {"ThreeBubble", GiftType::THREE_BUBBLE, 2, BoostType::ThreeBubbles},
    {"PlusBalls", GiftType::PLUS_BALLS, 5, BoostType::PlusBalls},
    {"Fireball", GiftType::FIREBALL, 1, BoostType::Fireball},
    {"Snake", GiftType::SNAKE, 2, BoostType::Snake},
    {"ThreeBomber", GiftType::THREE_BOMBER, 3, BoostType::ThreeBomber},
};

// GiftTest is already a gtest fixture, so the parameter comes through WithParamInterface.
// TestWithParam would bring in a second Test base.
class BoosterGiftTest : public GiftTest, public ::testing::WithParamInterface<AwardCase> {};

// The same gift is paid twice, once directly and once through GiveGift, so two bombs on each road
// leave the stock four higher than before.
TEST_P(BoosterGiftTest, EveryBoosterKindGoesToTheStockOnBothRoads) {
    const AwardCase& c = GetParam();
    // Counting from the stock found at the start keeps the test independent of how many boosters
    // the fixture hands out.
    const int before = boosts->GetBoostCount(*c.booster);
    EXPECT_TRUE(gifts->AwardGiftImmediately(GiftReward(c.type, c.quantity, ReasonLabel::QuestGift)));
    EXPECT_EQ(boosts->GetBoostCount(*c.booster), before + c.quantity);
    // Through GiveGift with no gift screen: booked with the reason given there.
    std::vector<std::string> labels;
    // The listener is added after the first award, so it hears the second alone. It keeps just the
    // hits in the Boost category.
    Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [&](const auto& hit) {
        if (hit.category == "Boost") labels.push_back(hit.label.value_or(""));
    });
    bool ran = false;
    gifts->GiveGift(GiftReward(c.type, c.quantity), ReasonLabel::SpinWheelGift, {}, [&] { ran = true; });
    // The handler refers to the local list of labels, so it has to be removed before this function
    // returns.
    Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this);
    // With no screen to wait for, the completion runs before GiveGift returns.
    EXPECT_TRUE(ran);
    EXPECT_EQ(boosts->GetBoostCount(*c.booster), before + 2 * c.quantity);
    // Exactly one hit, carrying the reason passed to GiveGift; the reward itself was built without
    // one.
    EXPECT_EQ(labels, std::vector<std::string>{"SpinWheelGift"});
    // On disk at once: a kill keeps it.
    Kill();
    EXPECT_EQ(boosts->GetBoostCount(*c.booster), before + 2 * c.quantity);
}

INSTANTIATE_TEST_SUITE_P(Gifts, BoosterGiftTest, ::testing::ValuesIn(AWARDS), testsupport::CaseName{});

// The kinds that are not boosters, each read back from its own store. The jackpot must return
// false, log one error and pay nothing.
TEST_F(GiftTest, GemsLivesAndInfiniteLifeArePaidAtOnceAndTheJackpotIsRefused) {
    // Lives start from a known number, so a gift of two must give exactly 3.
    ItemManager::Lifes = 1;
    const int gems = OwnedGems();
    EXPECT_TRUE(gifts->AwardGiftImmediately(GiftReward(GiftType::GEMS, 12)));
    EXPECT_EQ(OwnedGems(), gems + 12);
    EXPECT_TRUE(gifts->AwardGiftImmediately(GiftReward(GiftType::LIFE, 2)));
    EXPECT_EQ(ItemManager::Lifes, 3);
    // Checked before the gift, so that the true below can come only from it.
    EXPECT_FALSE(items->HasInfiniteLife());
    EXPECT_TRUE(gifts->AwardGiftImmediately(GiftReward(GiftType::INFINITE_LIFE, 30)));
    EXPECT_TRUE(items->HasInfiniteLife());
    // The quantity of this gift counts minutes. The tolerance of 0.01 minutes, 0.6 s, covers the
    // time that passes between award and reading.
    EXPECT_NEAR(items->GetInfiniteTimeRemaining().TotalMinutes(), 30.0, 0.01);

    // Emptied first, so that the count below covers the refusal alone.
    log.Clear();
    EXPECT_FALSE(gifts->AwardGiftImmediately(GiftReward(GiftType::JACKPOT, 1)));
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid gift: [JACKPOT:1]"), 1);
    // Still just the 12 gems from the first gift: the refused jackpot left the store as it was.
    EXPECT_EQ(OwnedGems(), gems + 12);
}

// A gift screen exists here, so it is the time scale that decides. Both stopped time and half
// speed must lead to the direct award, with nothing queued on the screen and nothing flying.
TEST_F(GiftTest, AGiftScreenIsPassedByWhileTimeDoesNotRunAtNormalSpeed) {
    GiftUI* screen = BuildScreen();
    host().Step();
    for (float scale : {0.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        const int gems = OwnedGems();
        bool ran = false;
        gifts->GiveGift(GiftReward(GiftType::GEMS, 7), ReasonLabel::LocalGift, {}, [&] { ran = true; });
        EXPECT_TRUE(ran) << "awarded at once, then the completion";
        EXPECT_EQ(OwnedGems(), gems + 7);
        EXPECT_TRUE(screen->pendingRewards.empty());
        EXPECT_EQ(screen->Flights(), 0);
    }
    // The time scale is global, so this also puts normal speed back for what follows.
    engine::Time::SetTimeScale(1.0f);
    // The counterpart to the loop: two gifts at normal speed make two flights.
    gifts->GiveGifts({GiftReward(GiftType::GEMS, 1), GiftReward(GiftType::LIFE, 1)}, ReasonLabel::QuestGift);
    EXPECT_EQ(screen->Flights(), 2) << "at normal speed the screen flies them";
}

TEST_F(GiftTest, EveryKindHasAnIconAndTheJackpotBorrowsTheAdminGifts) {
    // The prefab may already have been registered earlier in the same process, so it is registered
    // only if it is not there yet.
    if (!engine::Resources::HasPrefab(SpriteLoader::PREFAB_NAME)) SpriteLoader::RegisterPrefab();
    // The loader has to stand in the scene before icons are asked for; without it the checks below
    // would say nothing, so a failure here stops the test.
    ASSERT_NE(engine::Resources::Instantiate(SpriteLoader::PREFAB_NAME), nullptr);
    struct Case {
        GiftType type;
        const char* sprite;
        bool logged;
    };
    // Infinite life has no icon of its own either: like the jackpot it gets the admin gift's
    // picture, and the lookup logs an error. The other kinds must log nothing.
    for (const Case& c : {Case{GiftType::GEMS, "Icons/Gem", false}, Case{GiftType::LIFE, "Icons/Life", false},
                          Case{GiftType::COLORFUL, "Boosters/Icons/Magic", false},
                          Case{GiftType::THREE_BOMBER, "Boosters/Icons/ThreeBomber", false},
                          Case{GiftType::JACKPOT, "Icons/AdminGift", true},
                          Case{GiftType::INFINITE_LIFE, "Icons/AdminGift", true}}) {
        SCOPED_TRACE(Zorv::ZorvEnum::ToText(c.type));
        // Cleared for each kind, so that the count is 0 or 1 for this lookup alone.
        log.Clear();
        const SpriteHandle icon = gifts->GetGiftIcon(c.type);
        EXPECT_EQ(icon.name, c.sprite);
        // The right name is not enough; a real picture must have been found under it.
        EXPECT_FALSE(icon.IsPlaceholder());
        EXPECT_EQ(log.Count(LogLevel::Error, "GiftManager.GetGiftIcon: Unknown gift Icon"), c.logged ? 1 : 0);
    }
}

}  // namespace
}  // namespace gifts_test
