// The gift screen: a gift flies to its counter and pays on landing; the pending list survives a kill during the
// flight (presented again exactly once) and forgets a landed gift (never paid twice); first-gift flags; a list of
// gifts flies at once with one completion; the booster panel and the endless row.
#include <string>
#include <vector>

#include "GiftTestSupport.h"
#include "Scripts/CollectReward.h"
#include "Scripts/Ads/AdvLocationManager.h"
#include "Scripts/MoveMe.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/storage/ObscuredPrefs.h"

namespace gifts_test {
namespace {

using engine::LogLevel;

/// Seconds from a presentation to the landing: the fade-in, then the flight.
constexpr double LANDING = 0.5 + GiftUI::TRAVEL_TIME;

// Builds a gift screen over the managers that the base fixture starts, then gives gifts through
// the manager or straight through the screen and steps the game clock to the landing. The tests
// compare four views of one gift: the flying items, the screen's pendingRewards, the stored list
// and the stock it pays into. A gift joins the pending list when it is presented and leaves it
// when it is paid, so a kill between the two must bring it back and a kill afterwards must not.
// Time moves only through Step and StepSeconds, so checks made right after a call see the state
// before any frame has run.
class GiftScreenTest : public GiftTest {
protected:
    GiftScreenTest() { screen = BuildScreen(); }
    // The base call comes first because it brings the managers up again, and the new screen is
    // built over them. This reassigns screen, gemCounter and lifeCounter, so pointers copied from
    // them before a kill must not be used afterwards.
    void Kill() {
        GiftTest::Kill();
        screen = BuildScreen();
    }
    // Counts live MoveMe components in the whole scene, not just those of this screen, so an
    // expected number covers every gift still flying.
    static int Items() {
        int n = 0;
        for (MoveMe* m : engine::GameObject::FindObjectsOfType<MoveMe>()) n += m != nullptr ? 1 : 0;
        return n;
    }
    GiftUI* screen = nullptr;
};

TEST_F(GiftScreenTest, AGemGiftFliesToItsCounterAndPaysOnLanding) {
    // OwnedGems adds the gems still on their way to those held, so the check at the landing does
    // not depend on when the counter catches up.
    const int gems = OwnedGems();
    bool awarded = false;
    gifts->GiveGift(GiftReward(GiftType::GEMS, 25, ReasonLabel::AdminGift), ReasonLabel::AdminGift,
                    engine::Vec3{200.0f, 200.0f, 0.0f}, [&] { awarded = true; });
    ASSERT_EQ(Items(), 1);
    EXPECT_TRUE(screen->layover->activeSelf()) << "taps wait for the gift";
    EXPECT_EQ(StoredPending().size(), 1u) << "pending from the moment it is shown";
    // Stops 0.1 s short of the landing. The next step of 0.15 s ends 0.05 s past it, which pins
    // the payment to that window.
    StepSeconds(LANDING - 0.1);
    EXPECT_FALSE(awarded);
    EXPECT_EQ(OwnedGems(), gems);
    StepSeconds(0.15);
    EXPECT_TRUE(awarded);
    EXPECT_EQ(OwnedGems(), gems + 25);
    EXPECT_TRUE(StoredPending().empty());
    EXPECT_FALSE(screen->layover->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(Items(), 0) << "the item is gone just after landing";
}

TEST_F(GiftScreenTest, AKillDuringTheFlightPresentsTheGiftAgainExactlyOnce) {
    const int bombs = boosts->GetBoostCount(BoostType::Bomb);
    gifts->GiveGift(GiftReward(GiftType::BOMB, 3, ReasonLabel::QuestGift), ReasonLabel::QuestGift);
    // One second has to fall before LANDING, so this relies on a TRAVEL_TIME above 0.5. With a
    // shorter flight the bombs would be paid before the kill.
    StepSeconds(1.0);
    Kill();
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), bombs) << "not paid before it landed";
    // The rebuilt screen has already read the stored gift but presents nothing by itself. The size
    // is asserted because the rest depends on that one entry.
    ASSERT_EQ(screen->pendingRewards.size(), 1u);
    log.Clear();
    EXPECT_TRUE(screen->AwardPendingGifts());
    EXPECT_EQ(log.Count(LogLevel::Warning, "User have pending gifts: "), 1);
    // The first presentation is still in flight here and its gift still unpaid. A second call must
    // not launch it again, or the three bombs would be paid twice.
    EXPECT_FALSE(screen->AwardPendingGifts()) << "nothing left to present a second time";
    EXPECT_EQ(Items(), 1);
    StepSeconds(LANDING + 0.1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), bombs + 3);

    // A kill right after the landing: nothing comes back, nothing is paid twice.
    Kill();
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), bombs + 3);
    EXPECT_TRUE(screen->pendingRewards.empty());
    EXPECT_FALSE(screen->AwardPendingGifts());
}

TEST_F(GiftScreenTest, TheMapPresentsWhatTheLastRunLeftWhenItStarts) {
    ItemManager::Lifes = 1;
    // Saved so that the count of 1 outlives the kill. The final 3 is this 1 plus the gift of 2.
    items->Save();
    gifts->GiveGift(GiftReward(GiftType::LIFE, 2), ReasonLabel::SocialReward);
    StepSeconds(0.5);
    Kill();
    // Set after the rebuild and before the first frame. The single step below then presents the
    // stored gift without a call to AwardPendingGifts.
    screen->presentPendingOnStart = true;
    host().Step();
    EXPECT_EQ(Items(), 1);
    StepSeconds(LANDING + 0.1);
    EXPECT_EQ(ItemManager::Lifes, 3);
    EXPECT_TRUE(StoredPending().empty());
}

TEST_F(GiftScreenTest, AnUnreadableOrOutlandishStoredListStartsEmptyOrTrimmed) {
    struct Case {
        const char* name;
        std::string stored;
        size_t kept;
        const char* logged;
    };
    std::string many = "[";
    // Puts a comma before each entry except the first, which gives a valid array of 300 gifts. The
    // case needs MAX_PENDING to stay below 300.
    for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + R"({"type":1,"quantity":1})";
    many += "]";
    // A readable object is rejected just like broken text, because the list has to be an array. In
    // the last case one of the two entries is dropped with a log line and the other stays.
    for (const Case& c : {Case{"broken", "[{not json", 0, "unreadable"}, Case{"an object", R"({"type":1})", 0, "unreadable"},
                          Case{"too many", many, GiftUI::MAX_PENDING, "keeping the first"},
                          Case{"nothing", R"([{"type":1,"quantity":0},{"type":2}])", 1, "dropping stored pending gift"}}) {
        SCOPED_TRACE(c.name);
        engine::ObscuredPrefs::SetString(GiftUI::PP_KEY_PENDING_GIFTS, c.stored);
        log.Clear();
        // Reading replaces the list and does not append to it. The last case expects 1 entry
        // although the case before it left MAX_PENDING of them.
        screen->ReadPendingGifts();
        EXPECT_EQ(screen->pendingRewards.size(), c.kept);
        EXPECT_GE(log.Count(c.logged), 1);
    }
}

TEST_F(GiftScreenTest, AFirstGemGiftSetsItsReasonsFlagAndOtherKindsDoNot) {
    EXPECT_TRUE(GiftUI::IsFirstGift(ReasonLabel::LocalGift));
    screen->GiveGift(GiftReward(GiftType::LIFE, 1), ReasonLabel::LocalGift);
    EXPECT_TRUE(GiftUI::IsFirstGift(ReasonLabel::LocalGift));
    screen->GiveGift(GiftReward(GiftType::GEMS, 10), ReasonLabel::LocalGift);
    // No frame has run since the gem gift was given, so the flag is set on giving and not on
    // landing.
    EXPECT_FALSE(GiftUI::IsFirstGift(ReasonLabel::LocalGift));
    // The key is a fixed prefix followed by the reason's name. Each reason therefore has its own
    // flag, and changing either part would make old gifts count as first ones again.
    EXPECT_TRUE(Zorv::ZorvPlayerPrefs::GetBool("GiftUI.FIRST_GIFT_GIVEN_KEYLocalGift", false));
    EXPECT_TRUE(GiftUI::IsFirstGift(ReasonLabel::QuestGift));
}

TEST_F(GiftScreenTest, AListFliesAtOnceAndItsCompletionRunsOnceAfterTheLast) {
    ItemManager::Lifes = 1;
    int completions = 0;
    screen->GiveGift({GiftReward(GiftType::GEMS, 5), GiftReward(GiftType::LIFE, 1), GiftReward(GiftType::ARROW, 2)},
                     ReasonLabel::SpinWheelGift, [&] { ++completions; });
    EXPECT_EQ(Items(), 3);
    EXPECT_EQ(screen->pendingRewards.size(), 3u);
    // Read after the gifts are given, so the three requests counted below come during the flight
    // or at the landing. There is one for each gift, not one for the list.
    const int asked = AdvLocationManager::requests;
    StepSeconds(LANDING + 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(screen->pendingRewards.empty());
    EXPECT_EQ(AdvLocationManager::requests, asked + 3) << "a spin-wheel gift asks for its interstitial";
    int none = 0;
    screen->GiveGift(std::vector<GiftReward>{}, ReasonLabel::Unknown, [&] { ++none; });
    host().Step();
    // A caller that passes an empty list must not wait for its completion.
    EXPECT_EQ(none, 0) << "an empty list presents nothing and completes nothing";
}

TEST_F(GiftScreenTest, TheBoosterPanelDropsInForABoosterAndLeaves1Point5SecondsAfterTheLanding) {
    ASSERT_TRUE(screen->topBoostUI);
    EXPECT_FALSE(screen->topBoostUI->gameObject()->activeSelf());
    screen->GiveGift(GiftReward(GiftType::SNAKE, 1), ReasonLabel::Unknown);
    host().Step();
    EXPECT_TRUE(screen->topBoostUI->gameObject()->activeSelf());
    // Still 0.1 s before the closing delay runs out. The 0.6 s that follow end about 0.5 s after
    // it, which leaves time for the panel to go.
    StepSeconds(LANDING + GiftUI::PANEL_CLOSE_DELAY - 0.1);
    EXPECT_TRUE(screen->topBoostUI->gameObject()->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(screen->topBoostUI->gameObject()->activeSelf());
}

TEST_F(GiftScreenTest, EveryKindButTheJackpotIsPaidOnTheScreenToo) {
    ItemManager::Lifes = 1;
    const int peeks = boosts->GetBoostCount(BoostType::PeekUp);
    const int bombers = boosts->GetBoostCount(BoostType::ThreeBomber);
    screen->GiveGift(GiftReward(GiftType::PEEK, 2), ReasonLabel::Unknown);
    screen->GiveGift(GiftReward(GiftType::THREE_BOMBER, 1), ReasonLabel::Unknown);
    screen->GiveGift(GiftReward(GiftType::INFINITE_LIFE, 90), ReasonLabel::Unknown);
    log.Clear();
    bool jackpotDone = false;
    screen->GiveGift(GiftReward(GiftType::JACKPOT, 1), ReasonLabel::Unknown, {}, [&] { jackpotDone = true; });
    // No frame has run yet, so the refusal is immediate. The three gifts given earlier stay
    // pending, and the jackpot's own completion is not called.
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid gift: [JACKPOT:1]"), 1);
    EXPECT_EQ(screen->pendingRewards.size(), 3u) << "the jackpot leaves the list at once";
    EXPECT_FALSE(jackpotDone);
    // The infinite-life item reads its minutes as hours.
    bool shownAsHours = false;
    for (MoveMe* m : engine::GameObject::FindObjectsOfType<MoveMe>()) {
        // 90 minutes make one whole hour and the remainder is dropped, hence "1h". The flag also
        // stays false if no item carries this name.
        if (m->gameObject()->name() == MoveMe::INFINITE_LIFE_NAME) shownAsHours = m->counter->text() == "1h";
    }
    EXPECT_TRUE(shownAsHours);
    StepSeconds(LANDING + 0.1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::PeekUp), peeks + 2);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::ThreeBomber), bombers + 1);
    // The quantity counts minutes. The tolerance of 0.1 minute, or 6 s, absorbs the moment that
    // passes after the landing.
    EXPECT_NEAR(items->GetInfiniteTimeRemaining().TotalMinutes(), 90.0, 0.1);
}

TEST_F(GiftScreenTest, AnEndlessTierRisesFromItsSlotsOneAfterAnotherAndCompletesOnTheLast) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("Tier", engine::Canvas::DEFAULT_LAYER, 1);
    std::vector<engine::Ref<engine::Transform>> slots;
    // One slot for each gift in the tier, 100 units apart.
    for (int i = 0; i < 4; ++i) {
        slots.emplace_back(UiBuilder::Rect("Slot" + std::to_string(i), canvas->transform(), {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {i * 100.0f, 0.0f}, {50.0f, 50.0f}));
    }
    const int gems = OwnedGems();
    int done = 0;
    gifts->GiveEndlessGifts({GiftReward(GiftType::GEMS, 5, ReasonLabel::EndlessTreasure),
                             GiftReward(GiftType::GEMS, 6, ReasonLabel::EndlessTreasure),
                             GiftReward(GiftType::BOMB, 1, ReasonLabel::EndlessTreasure),
                             GiftReward(GiftType::PEEK, 1, ReasonLabel::EndlessTreasure)},
                            slots, true, [&] { ++done; });
    EXPECT_EQ(Items(), 1) << "one item a frame apart at most";
    EXPECT_FALSE(screen->IsNotAwardingGift());
    StepSeconds(0.2);
    // The peek has no item in the row: paid without a flight.
    EXPECT_EQ(Items(), 3);
    StepSeconds(1.0);
    EXPECT_EQ(done, 1);
    // 5 + 6 gems. The completion has run once for the whole tier, and IsNotAwardingGift turns true
    // again only with the row finished.
    EXPECT_EQ(OwnedGems(), gems + 11);
    EXPECT_TRUE(screen->pendingRewards.empty());
    EXPECT_TRUE(screen->IsNotAwardingGift());
}

TEST_F(GiftScreenTest, ACollectedSocialRewardBecomesAGiftAndTheButtonGoes) {
    using Rewarder = Zorv::ZorvSocialRewarder;
    struct Case {
        Rewarder::RewardType type;
        GiftType gift;
    };
    for (const Case& c : {Case{Rewarder::RewardType::GOLD, GiftType::GEMS}, Case{Rewarder::RewardType::LIFE, GiftType::LIFE}}) {
        engine::RectTransform* rt = UiBuilder::Rect("Collect", gemCounter->parent(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                    {40.0f, 40.0f});
        UiBuilder::AddButton(rt->gameObject(), "UI/Buttons/Green");
        auto* collect = rt->gameObject()->AddComponent<CollectReward>();
        // A Ref turns false once its object is destroyed, while the raw pointer would be left
        // dangling.
        engine::Ref<engine::GameObject> button = rt->gameObject();
        collect->Show({c.type, 20});
        collect->OnClick();
        // The button is checked after a frame has passed, not straight after the click.
        host().Step();
        // Asserted because back() on an empty vector is undefined.
        ASSERT_FALSE(screen->pendingRewards.empty());
        // In the second round the first gift is still pending, since only a frame or so has
        // passed. The newest gift is therefore read from the back.
        EXPECT_EQ(screen->pendingRewards.back().type, c.gift);
        EXPECT_EQ(screen->pendingRewards.back().quantity, 20);
        EXPECT_FALSE(button) << "used once";
    }
}

}  // namespace
}  // namespace gifts_test
