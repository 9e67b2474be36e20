// The gold piggy bank on the map as a player meets it: the button hidden for a filling free bank and pointing at
// the full one, whose screen breaks it for free; a paid bank's screen below and from half, with the store away;
// the countdown of a full bank and its last chance; and a bought bank paid while the map was not even open.
// Screenshots of the button, the screens and the break land in the build folder.
#include <string>

#include "Scripts/PiggyBank/GoldPiggyBankButton.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankUI.h"
#include "Scripts/PiggyBank/PiggyBankEventUI.h"
#include "Scripts/PiggyBank/PiggyBreakAnimation.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/Text.h"
#include "map/MapTestSupport.h"

namespace piggy_test {
namespace {

using Gpm = GoldPiggyBankManager;

// Runs the bank against a loaded map scene and real taps, so the checks cover what the button and
// screen objects show as well as the manager's numbers.
class PiggyBankScreensTest : public map_test::MapTest {
protected:
    // The dialog prefabs are registered before one of them is instantiated by its constant; the
    // missing-store test later counts the dialog it opens.
    PiggyBankScreensTest() {
        Zorv::ZorvUpdateManager::Instance()->Initialize();
        Zorv::ZorvEventManager::Instance()->Initialize();
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    }

    static Gpm* Bank() { return Gpm::Instance(); }
    static GoldPiggyBankButton* Button() { return engine::FindObjectOfType<GoldPiggyBankButton>(true); }
    // A missing button and an inactive one both count as hidden.
    static bool ButtonShown() { return Button() != nullptr && Button()->root->activeInHierarchy(); }
    static GoldPiggyBankUI* Screen() { return engine::FindObjectOfType<GoldPiggyBankUI>(); }
    // Looks only at the object's own flag, so a child of a hidden parent still counts as shown.
    // Check ButtonShown first when asking about parts of the button.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Text(const engine::Ref<ZorvText>& t) { return t ? t->Get() : std::string(); }

    // Taps the centre of the object's world rectangle through the input system, then waits 0.6
    // seconds so that a screen has time to open or close before the next check.
    void TapOn(engine::GameObject* go) {
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        input.Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        Wait(0.6f);
    }
    /// The map with the bank as given, after its first second.
    void MapWithBank(int coins, int capacity, bool free) {
        Progress(40, 2);
        // The bank is replaced before the map loads, so the new button starts from this bank. A
        // test may call this twice to compare two banks.
        Bank()->CreateNewPiggyBank(coins, capacity, free);
        LoadMap();
        Wait(1.0f);
    }
    // Checks only that the picture was written; its content is not compared with anything.
    std::string Picture(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        return path;
    }
    // A dialog already on its way out is left out of the count.
    static int OpenDialogs() {
        int n = 0;
        for (ZorvDialogUI* d : engine::FindObjectsOfType<ZorvDialogUI>()) n += d->isClosing() ? 0 : 1;
        return n;
    }
};

TEST_F(PiggyBankScreensTest, AFillingFreeBankHasNoButtonAndAFullOnePointsAtItsFreeBreak) {
    MapWithBank(33, 35, true);
    EXPECT_FALSE(ButtonShown());

    MapWithBank(35, 35, true);
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(Shown(Button()->tutorialObj));
    Picture("map-piggy-bank-tutorial");
    TapOn(Button()->gameObject());
    GoldPiggyBankUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->closeButton));
    EXPECT_TRUE(Shown(screen->tutorialOverlay));
    EXPECT_EQ(Text(screen->priceTxt), "FREE");
    EXPECT_EQ(Text(screen->messageTxt), "The Piggy Bank Is full! Break piggy bank to get all coins you collected.");
    Picture("piggy-bank-free");
    // The free screen cannot be closed; the break pays 35 gems and the break screen shows them.
    screen->ClosePopUp();
    Wait(0.5f);
    // Comparing the pointer shows that the same screen stayed open, not that another one replaced
    // it.
    ASSERT_EQ(Screen(), screen);
    TapOn(screen->playbtn.get());
    // The gems must be there after 0.2 seconds, while the break still plays. The waits then add up
    // to 2.8 seconds, by which time the animation is back at "Entry" and the screen is gone.
    Wait(0.2f);
    EXPECT_EQ(map_test::OwnedGems(), 35);
    ASSERT_TRUE(Button()->piggyParent);
    EXPECT_EQ(Button()->piggyParent->lastAnim, "Break");
    // The button must keep the broken bank's 35 coins for display, because the manager moves on to
    // an empty bank of 200.
    EXPECT_EQ(Button()->lastShownAmount, 35);
    Wait(0.6f);
    Picture("piggy-bank-break");
    Wait(2.0f);
    EXPECT_EQ(Button()->piggyParent->lastAnim, "Entry");
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Bank()->MaxCoinToCollect(), 200);
    EXPECT_TRUE(Shown(Button()->emptyPiggyBank));
}

TEST_F(PiggyBankScreensTest, APaidBankBreaksFromHalfAndAsksToEnableBillingWithoutAStore) {
    // Half of 200 is 100, so 99 is the last locked count and the single coin added later unlocks
    // the break.
    MapWithBank(99, 200, false);
    ASSERT_TRUE(ButtonShown());
    EXPECT_FALSE(Shown(Button()->tutorialObj));
    TapOn(Button()->gameObject());
    GoldPiggyBankUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->closeButton));
    EXPECT_TRUE(Shown(screen->btnLocked));
    EXPECT_FALSE(Shown(screen->playbtn));
    EXPECT_EQ(Text(screen->messageTxt), "Beat levels to earn coins!\nFill the Piggy Bank to break it");
    EXPECT_EQ(screen->progressBarTxt->text(), "99/200");
    Picture("piggy-bank-filling");
    // The play button is hidden here, so the method is called directly: it must refuse by itself,
    // without opening a dialog.
    screen->BreakPiggy();
    EXPECT_EQ(OpenDialogs(), 0);
    screen->ClosePopUp();
    Wait(0.6f);
    EXPECT_EQ(Screen(), nullptr);

    Bank()->AddCoins(1);
    TapOn(Button()->gameObject());
    screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->btnLocked));
    EXPECT_TRUE(Shown(screen->playbtn));
    EXPECT_EQ(Text(screen->messageTxt), "Good Work! Break your piggy or keep collecting coins.");
    Picture("piggy-bank-breakable");
    // No store here: the player is told to enable purchases and nothing is asked of the store.
    TapOn(screen->playbtn.get());
    EXPECT_EQ(OpenDialogs(), 1);
    // CapturePurchase keeps the chosen bank under this key until the grant. Its absence shows that
    // the attempt stopped before a request was recorded.
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(Gpm::PIGGY_PURCHASE_BANK_KEY));
    EXPECT_EQ(Bank()->CollectedCoin(), 100);
}

TEST_F(PiggyBankScreensTest, AFullBankCountsDownItsOfferAndItsLastChanceShutsTheBankWhenClosed) {
    Progress(40, 2);
    // Creating a bank already at 200 would not start the closing timer, so it is made one coin
    // short and filled through AddCoins, which starts the 60 minutes.
    Bank()->CreateNewPiggyBank(199, 200, false);
    Bank()->AddCoins(1);
    map_test::MapTest::Progress(40, 2);
    // 30 of the 60 minutes pass before the map loads, which leaves the "30:00" read below.
    engine::Clock::Advance(std::chrono::minutes(30));
    LoadMap();
    Wait(1.0f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(Shown(Button()->fullPiggyBank));
    ASSERT_TRUE(Shown(Button()->timerRootObj));
    EXPECT_EQ(Text(Button()->timerTxt), "30:00");
    Picture("map-piggy-bank-full");

    int timerEnds = 0;
    GoldPiggyBankButton::onTimerEnd.Add(this, [&] { ++timerEnds; });
    // 30 and 31 minutes make 61, one past the closing time.
    engine::Clock::Advance(std::chrono::minutes(31));
    Wait(0.5f);
    EXPECT_FALSE(Shown(Button()->timerRootObj));
    // The event fires again and again while the expired bank is on the map, over ten times in half
    // a second here, so its handlers must tolerate repeats.
    EXPECT_GT(timerEnds, 10);
    // The handler holds a reference to the local counter and must be removed before the test
    // returns.
    GoldPiggyBankButton::onTimerEnd.Remove(this);

    TapOn(Button()->gameObject());
    GoldPiggyBankUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->notNow));
    EXPECT_TRUE(Shown(screen->playbtn));
    EXPECT_EQ(Text(screen->messageTxt),
              "Ohh no..You are gonna lose all your piggy coins. Last chance to get all coins!");
    Picture("piggy-bank-last-chance");
    TapOn(screen->notNow.get());
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(Gpm::IsBankOpen());
    // The button has to hide on the open map, without a reload.
    EXPECT_FALSE(ButtonShown());
}

TEST_F(PiggyBankScreensTest, ABankBoughtAwayFromTheMapIsPaidAndItsButtonShowsItEmptyOnTheNextVisit) {
    Progress(40, 2);
    Bank()->CreateNewPiggyBank(150, 200, false);
    // The choice is recorded before the grant, so the payout does not depend on which bank could
    // be bought when it arrives.
    Bank()->CapturePurchase(Gpm::Bank::Gold);
    // The grant arrives with no map, no button and no bank screen.
    Bank()->OnPiggyPurchaseSuccess(true);
    Wait(1.0f);
    EXPECT_EQ(map_test::OwnedGems(), 150);
    LoadMap();
    Wait(1.0f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(Shown(Button()->emptyPiggyBank));
    // The map is first loaded after the payout, so the widget must take 0/200 from the bank
    // itself, having seen no purchase event.
    auto* widget = engine::FindObjectOfType<PiggyBankEventUI>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->progressBarTxt->text(), "0/200");
}

TEST_F(PiggyBankScreensTest, ABuyWhileTheScreenIsOpenClosesItAndPlaysTheBreakWithTheBoughtCoins) {
    MapWithBank(150, 200, false);
    TapOn(Button()->gameObject());
    ASSERT_NE(Screen(), nullptr);
    Bank()->CapturePurchase(Gpm::Bank::Gold);
    Bank()->OnPiggyPurchaseSuccess(true);
    Wait(1.2f);
    EXPECT_EQ(Screen(), nullptr);
    // The 150 shown is the amount paid out, although the bank is already empty by then.
    EXPECT_EQ(Button()->lastShownAmount, 150);
    // The grant and the closing of the screen together must lead to one break, not one each.
    EXPECT_EQ(Button()->breaksPlayed, 1);
    EXPECT_EQ(map_test::OwnedGems(), 150);
    // With the 1.2 seconds above this makes 3.2 seconds after the grant, enough for the break to
    // end and the animation to return to "Entry".
    Wait(2.0f);
    EXPECT_EQ(Button()->piggyParent->lastAnim, "Entry");
}

}  // namespace
}  // namespace piggy_test
