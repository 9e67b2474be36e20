// The rate panel on the map and the library's rate button. The panel: prompted, it shows the request and the gems
// offered, Later asks to be reminded and hides it, Rate opens the store's page. The button: it removes itself when
// no prompt is due, pays straight into the inventory when its thank-you dialog closes after a long enough visit to
// the store, asks for a real review after a short one, and never pays when its scene does not let it.
#include <memory>
#include <string>

#include "rewards/RewardScreensSupport.h"
#include "Scripts/RateCoinsButton.h"
#include "Scripts/RateDialog.h"
#include "Scripts/RateDialogUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/rate/SandboxRatePrompt.h"

namespace rewards_test {
namespace {

class RateScreenTest : public RewardScreensTest {
protected:
    RateScreenTest() {
        prompt = std::make_shared<platform::SandboxRatePrompt>();
        platform::RatePrompt::SetCurrent(prompt);
    }
    ~RateScreenTest() override { platform::RatePrompt::SetCurrent(nullptr); }

    /// Seconds of game and wall time alike (the rate rules read the device clock).
    void Pass(double seconds) {
        nowMs += static_cast<int64_t>(seconds * 1000.0);
        engine::Clock::FreezeAtMs(nowMs);
        Wait(static_cast<float>(seconds));
    }
    /// Leaves for the store `leaveAfter` s after the tap and comes back `backAfter` s after it.
    void VisitStore(double leaveAfter, double backAfter) {
        Pass(leaveAfter);
        host.FocusLost();
        host.Step();
        nowMs += static_cast<int64_t>((backAfter - leaveAfter) * 1000.0);
        engine::Clock::FreezeAtMs(nowMs);
        host.FocusGained();
        host.Step();
    }
    Zorv::RateCoinsButton* Button(bool award) {
        engine::GameObject* canvas = engine::GameObject::Find("MapUI");
        engine::RectTransform* rect = UiBuilder::Rect("RateCoins", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {0.0f, 0.0f}, {300.0f, 120.0f});
        rect->gameObject()->SetActive(false);
        UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/Green");
        auto* button = rect->gameObject()->AddComponent<Zorv::RateCoinsButton>();
        button->CAN_AWARD_RATE = award;
        button->coins = {7};
        rect->gameObject()->SetActive(true);
        return button;
    }
    static ZorvDialogUI* OpenDialog() { return engine::GameObject::FindObjectOfType<ZorvDialogUI>(); }

    std::shared_ptr<platform::SandboxRatePrompt> prompt;
    int64_t nowMs = START_UTC_MS;
};

TEST_F(RateScreenTest, ThePromptedPanelOffersGemsAndLaterPutsItAway) {
    Progress(20);
    LoadMap();
    ASSERT_TRUE(RateDialog::HasInstance());
    RateDialog::Instance()->Prompt();
    Wait(0.6f);
    engine::GameObject* panel = OnScreen("RewardScreens/RateDialog/RateDialogUI");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeSelf());
    auto* ui = panel->GetComponent<RateDialogUI>();
    EXPECT_EQ(ui->rewardedCoinsText->Get(), "+" + std::to_string(ui->offeredCoins) + " Coins");
    EXPECT_FALSE(ui->text->Get().empty());
    Shot("rate-panel");

    Tap(panel->transform()->Find("Window/RateButton")->gameObject());
    EXPECT_EQ(prompt->trace.back(), "RateNow");
    Wait(1.2f);
    Tap(panel->transform()->Find("Window/LaterButton")->gameObject());
    Wait(0.6f);
    EXPECT_EQ(prompt->trace.back(), "RemindLater");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RateScreenTest, TheRateButtonLeavesWhenNoPromptIsDue) {
    prompt->rated = true;
    Progress(20);
    LoadMap();
    engine::Ref<Zorv::RateCoinsButton> button(Button(true));
    host.Step();
    EXPECT_FALSE(button);
}

struct VisitCase {
    const char* name;
    bool award;
    double leaveAfter;
    double backAfter;
    int paid;
    bool rated;
};

void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class RateButtonVisitTest : public RateScreenTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(RateButtonVisitTest, PaysOnlyForALongEnoughVisitWhenAllowed) {
    const VisitCase& c = GetParam();
    Progress(20);
    LoadMap();
    Zorv::RateCoinsButton* button = Button(c.award);
    host.Step();
    const int gems = ItemManager::Gems;
    Tap(button->gameObject());
    EXPECT_EQ(prompt->trace.back(), "OpenRatingPage");
    EXPECT_FALSE(button->button->interactable());
    VisitStore(c.leaveAfter, c.backAfter);
    EXPECT_TRUE(button->button->interactable() || !button->gameObject()->activeSelf());
    if (ZorvDialogUI* dialog = OpenDialog()) {
        // Paid only once the player closes the thank-you dialog.
        Wait(1.0f);
        EXPECT_EQ(ItemManager::Gems, gems);
        Tap(dialog->closeButton->gameObject());
    }
    Wait(1.5f);
    EXPECT_EQ(ItemManager::Gems - gems, c.paid);
    EXPECT_EQ(prompt->rated, c.rated);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, RateButtonVisitTest,
    ::testing::Values(VisitCase{"LongVisitPays", true, 20.0, 31.0, 7, true},
                      VisitCase{"ShortVisitAsksForAReview", true, 5.0, 10.0, 0, false},
                      VisitCase{"LeavingLateIsNoVisit", true, 31.0, 60.0, 0, false},
                      VisitCase{"NotAllowedNeverPays", false, 5.0, 40.0, 0, false}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rewards_test
