// The rate panel's reward: the app left within 10 s of the rate tap and back more than 10 s after it pays the
// offer through the gift screen 2 s after the thank-you dialog; a return at 10 s or sooner pays nothing, asks for
// a review and clears the rated flag; "later" only asks to be reminded.
#include <memory>
#include <string>

#include "gifts/GiftTestSupport.h"
#include "Scripts/RateDialog.h"
#include "Scripts/RateDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "engine/scene/Resources.h"
#include "platform/rate/SandboxRatePrompt.h"

namespace gifts_test {
namespace {

class RateRewardTest : public GiftTest {
protected:
    RateRewardTest() {
        prompt = std::make_shared<platform::SandboxRatePrompt>();
        platform::RatePrompt::SetCurrent(prompt);
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("RatePanel");
        go->SetActive(false);
        panel = go->AddComponent<RateDialogUI>();
    }
    ~RateRewardTest() override { platform::RatePrompt::SetCurrent(nullptr); }

    /// Taps rate, leaves after `leaveAfter` s and comes back `backAfter` s after the tap; the gems gained.
    int RateAndReturn(double leaveAfter, double backAfter) {
        panel->gameObject()->SetActive(true);
        host().Step();
        offer = panel->offeredCoins;
        const int before = OwnedGems();
        panel->RateNow();
        Advance(leaveAfter);
        host().FocusLost();
        host().Step();
        Advance(backAfter - leaveAfter);
        host().FocusGained();
        host().Step();
        StepSeconds(3.5);
        return OwnedGems() - before;
    }

    std::shared_ptr<platform::SandboxRatePrompt> prompt;
    RateDialogUI* panel = nullptr;
    int offer = 0;
};

TEST_F(RateRewardTest, AwayLongEnoughPaysTheOfferAndHidesThePanel) {
    EXPECT_EQ(RateAndReturn(9.0, 11.0), offer);
    EXPECT_GE(offer, 4);
    EXPECT_LE(offer, 6);
    EXPECT_TRUE(prompt->rated);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_GT(log.Count("Awarding: " + std::to_string(offer)), 0);
}

TEST_F(RateRewardTest, AMomentTooShortPaysNothingAndAsksForAReview) {
    prompt->rated = true;
    EXPECT_EQ(RateAndReturn(9.0, 10.0), 0);
    EXPECT_FALSE(prompt->rated);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_GT(log.Count("Faking for coins"), 0);
}

TEST_F(RateRewardTest, LeavingLongAfterTheTapIsNotAVisitToTheStore) {
    EXPECT_EQ(RateAndReturn(12.0, 30.0), 0);
    EXPECT_EQ(log.Count("Faking for coins"), 0);
}

TEST_F(RateRewardTest, LaterAsksToBeRemindedAndHidesThePanel) {
    panel->gameObject()->SetActive(true);
    host().Step();
    panel->LaterClicked();
    StepSeconds(1.0);
    EXPECT_TRUE(prompt->remindLater);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gifts_test
