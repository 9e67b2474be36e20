// The event piggy bank's map button, screen panels, coin counter, reset and +N notice over a running event.
#include <ostream>

#include "Scripts/PiggyBank/PiggyBankButton.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankUI.h"
#include "Scripts/PiggyBank/PiggyCoinCounter.h"
#include "Scripts/PiggyBank/PiggyNewCoinsAnim.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

// Tests begin with LiveEvent, which fixes the level and the coins and then opens the map. From
// there a test either taps the map button, as a player would, or creates the screen directly to
// reach one panel whatever the coins are. The bank's state lives in the PiggyBankManager
// singleton, which the fixture writes and the button, panels, counter and notice are checked
// against.
class EventPiggyScreenTest : public VipTest {
protected:
    /// A live event at `level` with `coins` in the bank, and the map open.
    void LiveEvent(int level, float coins) {
        Level(level);
        // Uses up today's VIP offer, so that the visit does not open it over the map.
        Vip().BuyPopUpShown();
        PiggyBankManager::Instance()->Initialize();
        // Set after Initialize and before the visit, so the map opens with these coins. With no
        // model the coins are ignored.
        if (PiggyBankManager::Instance()->piggyBankModel) PiggyBankManager::Instance()->piggyBankModel->Coins = coins;
        VisitMap(1.0);
    }
    // The true argument includes inactive objects; without it a hidden button would come back as
    // null and could not be told from a missing one.
    static PiggyBankButton* Button() { return engine::FindObjectOfType<PiggyBankButton>(true); }
    // Gives the first open screen, or null when there is none.
    static PiggyBankUI* Screen() {
        for (PiggyBankUI* ui : engine::FindObjectsOfType<PiggyBankUI>()) return ui;
        return nullptr;
    }
    static bool Shows(engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
};

TEST_F(EventPiggyScreenTest, TheMapButtonShowsAboveLevelTenWhileAtLeastASecondIsLeft) {
    LiveEvent(10, 0.0f);
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->gameObject()->activeSelf()) << "level 10";
    LeaveMap();
    LiveEvent(11, 0.0f);
    EXPECT_TRUE(Button()->gameObject()->activeSelf()) << "level 11";
    const double left = PiggyBankManager::Instance()->GetTimeRemaining().TotalSeconds();
    // Taken from the time left, so it fits an event of any length: with 100 s left the clock moves
    // 99.5 s. The second of frames after it gives the button a tick in which to notice.
    Advance(left - 0.5);
    StepSeconds(1.0);
    EXPECT_FALSE(Button()->gameObject()->activeSelf()) << "half a second left: hidden at the next tick";
}

// The full flag decides both which panel must be visible and which label is compared with text.
struct Tap {
    const char* name;
    float coins;
    bool full;
    const char* text;  // the full panel's message row text, or the cashback line of the information panel
};
void PrintTo(const Tap& t, std::ostream* os) { *os << t.name; }

// The fixture already derives from a GoogleTest test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class EventPiggyTapTest : public EventPiggyScreenTest, public ::testing::WithParamInterface<Tap> {};

TEST_P(EventPiggyTapTest, ATapOpensTheFullPanelFromSixtyCoinsAndTheInformationBelow) {
    const Tap& t = GetParam();
    LiveEvent(20, t.coins);
    Button()->FireClick();
    Step(2);
    PiggyBankUI* ui = Screen();
    ASSERT_NE(ui, nullptr);
    // Both panels are checked, so a tap that opened the two together, or neither, fails.
    EXPECT_EQ(Shows(ui->fullPiggyPopUp), t.full);
    EXPECT_EQ(Shows(ui->infoPopUp), !t.full);
    EXPECT_EQ((t.full ? ui->fullPiggyDescription : ui->piggyInfoDescription)->Get(), t.text);
}

// The rows stand on both sides of the limit: 59.5 must not round up to 60, and at 120 the same
// panel changes its message.
INSTANTIATE_TEST_SUITE_P(
    Coins, EventPiggyTapTest,
    ::testing::Values(Tap{"JustBelowSixty", 59.5f, false, "Get 20% cashback of your coin spend"},
                      Tap{"Sixty", 60.0f, true, "Good Work! Break your piggy or keep collecting coins."},
                      Tap{"Full", 120.0f, true, "The Piggy Bank Is full! Break piggy bank to get all coins you collected."}),
    [](const ::testing::TestParamInfo<Tap>& info) { return std::string(info.param.name); });

// The bar is the coins divided by the next step, and value is that step as displayed.
struct Description {
    const char* name;
    float coins;
    float bar;
    const char* value;
    int rate;
};
void PrintTo(const Description& d, std::ostream* os) { *os << d.name; }

class EventPiggyDescriptionTest : public EventPiggyScreenTest, public ::testing::WithParamInterface<Description> {};

// The screen is created directly because a tap with 60 coins or more would open the full panel
// instead.
TEST_P(EventPiggyDescriptionTest, TheDescriptionBarCountsTowardsTheNextStep) {
    const Description& d = GetParam();
    LiveEvent(20, d.coins);
    PiggyBankUI* ui = PiggyBankUI::Create();
    ASSERT_NE(ui, nullptr);
    ui->ShowPiggyDescriptionPopUp();
    EXPECT_FLOAT_EQ(ui->progress, d.bar);
    EXPECT_EQ(ui->coinValue->Get(), d.value);
    EXPECT_FALSE(ui->closeBtn->activeSelf());
    EXPECT_EQ(PiggyBankUI::Rate(d.coins), d.rate);
}

// Exactly 60 still belongs to the first step, 60 / 60 = 1.0 at rate 20. One coin more moves to the
// step of 120 and rate 10, and the bar falls to 61 / 120, about 0.51, since the first 60 are not
// subtracted.
INSTANTIATE_TEST_SUITE_P(Coins, EventPiggyDescriptionTest,
                         ::testing::Values(Description{"Thirty", 30.0f, 0.5f, "60", 20},
                                           Description{"Sixty", 60.0f, 1.0f, "60", 20},
                                           Description{"SixtyOne", 61.0f, 61.0f / 120.0f, "120", 10},
                                           Description{"Ninety", 90.0f, 0.75f, "120", 10}),
                         [](const ::testing::TestParamInfo<Description>& info) { return std::string(info.param.name); });

TEST_F(EventPiggyScreenTest, AResetCountsDownToZeroClosesOnceAndStopsTheBreakButtons) {
    LiveEvent(20, 45.0f);
    PiggyBankUI* ui = PiggyBankUI::Create();
    ASSERT_NE(ui, nullptr);
    ui->ShowPiggyInfoPopUp();
    Step(2);
    // The screen is destroyed during the test, so the raw pointer would dangle; the Ref turns
    // false instead.
    engine::Ref<PiggyBankUI> screen(ui);
    ASSERT_EQ(ui->coinCounter->origValue, 45);
    ui->OnResetBtnClick();
    // A second click while the first reset is still running must not disturb the countdown or the
    // closing.
    ui->OnResetBtnClick();
    EXPECT_EQ(PiggyBankManager::Instance()->GetCollectedCoins(), 0);
    ui->BreakPiggy();
    // 1.1 s lies past the 1 s count but before the close at about 1.5 s; the later 1.5 s brings
    // the total to 2.6 s.
    StepSeconds(1.1);
    EXPECT_EQ(ui->coinCounter->Get(), "0") << "the count runs from 45 to 0 in 1 s";
    EXPECT_TRUE(screen) << "and the screen waits half a second more";
    StepSeconds(1.5);
    EXPECT_FALSE(screen) << "then it closes";
    EXPECT_FALSE(Zorv::BillingManager::Instance()->IsProcessing) << "the break did not start a purchase";
}

TEST_F(EventPiggyScreenTest, ACounterAskedForTheSameValueFinishesAtOnce) {
    LiveEvent(20, 30.0f);
    PiggyBankUI* ui = PiggyBankUI::Create();
    ASSERT_NE(ui, nullptr);
    ui->ShowPiggyInfoPopUp();
    Step(2);
    int finished = 0;
    PiggyCoinCounter::OnCounterAnimFinish.Add(this, [&] { ++finished; });
    // The bank still holds the 30 already displayed, so the finish event has to fire inside this
    // call; no frame is stepped before the check.
    ui->coinCounter->PiggyCoinChanged();
    EXPECT_EQ(finished, 1);
    // The event is static and the handler refers to a local variable, so leaving it registered
    // would let a later count write to a dead one.
    PiggyCoinCounter::OnCounterAnimFinish.Remove(this);
}

TEST_F(EventPiggyScreenTest, TheNoticeShowsTheCoinsJustAddedOnce) {
    LiveEvent(20, 10.0f);
    PiggyNewCoinsAnim* notice = engine::FindObjectOfType<PiggyNewCoinsAnim>(true);
    ASSERT_NE(notice, nullptr);
    // Showing the notice uses this amount up, which is why the second Show reads +0.
    PiggyBankManager::Instance()->NetCoinsAdded = 12;
    notice->Show();
    EXPECT_EQ(notice->newCoins->Get(), "+12");
    StepSeconds(3.0);
    EXPECT_FALSE(notice->gameObject()->activeSelf()) << "hidden 2.5 s after showing";
    notice->Show();
    EXPECT_EQ(notice->newCoins->Get(), "+0");
}

TEST_F(EventPiggyScreenTest, WithASecondLeftTheInformationButtonOpensNothing) {
    LiveEvent(20, 70.0f);
    Advance(PiggyBankManager::Instance()->GetTimeRemaining().TotalSeconds() - 0.5);
    PiggyBankUI* ui = PiggyBankUI::Create();
    ASSERT_NE(ui, nullptr);
    // This screen is the one the final count expects; an information panel opened by the button
    // would make it two.
    ui->ShowOldPiggyDeal();  // stays open at the end
    ui->OnInfoBtnClick();
    Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<PiggyBankUI>().size(), 1u);
}

}  // namespace
}  // namespace vip_test
