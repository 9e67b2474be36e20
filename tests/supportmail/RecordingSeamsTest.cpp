// The screen recorder's seams in a build that cannot record: the settings panel's recording switch never shows yet
// keeps the player's choice, and the recording share button shares exactly as the screenshot share button does,
// with its gift badge and recording look put away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scenes/RecordingScreens.h"
#include "Scenes/SocialScreens.h"
#include "Scripts/Communicator.h"
#include "Scripts/Settings/SettingToggle.h"
#include "Scripts/Settings/SettingsPanelPrefab.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Recording/IosRecorderShareButton.h"
#include "ZorvLib/Lib/Recording/IosRecordingToggle.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/device/TestDevice.h"
#include "platform/share/SandboxShare.h"
#include "screens/ScreensTestSupport.h"

namespace supportmail_test {
namespace {

// Gives each test a canvas for its screens, with a share double and a scripted device in place of
// the desktop forms.
class RecordingSeamsTest : public screens_test::ScreensTest {
protected:
    // The member initializers have already made share and device when this body runs, so both can
    // be installed before a screen is built on the canvas.
    RecordingSeamsTest() {
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        TextStrings::Instance()->Initialize("EN");
        platform::Share::SetCurrent(share);
        platform::Device::SetCurrent(device);
        canvas = UiBuilder::CreateCanvas("Popups", engine::Canvas::BLOCKABLE_LAYER, 100);
    }
    // The share and the device are process-wide, so they are put back here; otherwise the next
    // test would send its shares to this test's double.
    ~RecordingSeamsTest() override {
        platform::Share::SetCurrent(nullptr);
        platform::Device::SetCurrent(nullptr);
        engine::SceneManager::Reset();
    }

    // Shared with the platform layer while installed; the test keeps its own pointer to read the
    // recorded calls.
    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
    engine::Canvas* canvas = nullptr;
};

// Runs once with the stored choice on and once with it off, so a switch stuck at either value
// fails one of the two runs.
class RecordingSwitchTest : public RecordingSeamsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecordingSwitchTest, TheSwitchNeverShowsAndKeepsThePlayersChoice) {
    const bool stored = GetParam();
    // Stored before the panel is built, so that the switch has the player's choice to show from
    // its first frame.
    UserSetting().recordingOn = stored;
    engine::GameObject* panel = SettingsPanelPrefab::Build(canvas->transform());
    auto* settings = panel->GetComponent<SettingToggle>();
    panel->SetActive(true);
    host.Step(30);
    engine::GameObject* row = panel->transform()->Find("Window/Row-ID_RECORD")->gameObject();
    EXPECT_FALSE(row->activeInHierarchy());
    // An assertion, because the next line reads through the pointer.
    ASSERT_TRUE(settings->RecordingToggle);
    EXPECT_EQ(settings->RecordingToggle->isOn(), stored);
    EXPECT_EQ(UserSetting().recordingOn, stored) << "showing the choice does not change it";

    // A recorder that could record would set the switch; the choice is written through.
    row->GetComponent<IosRecordingToggle>()->SetToggle(!stored);
    EXPECT_EQ(UserSetting().recordingOn, !stored);
    // Closing and reopening makes the panel show the setting afresh. With a stored choice of true,
    // SetToggle(false) writes false, and after reopening the switch must read off while its row
    // stays hidden.
    panel->SetActive(false);
    panel->SetActive(true);
    host.Step(2);
    EXPECT_FALSE(row->activeInHierarchy());
    EXPECT_EQ(settings->RecordingToggle->isOn(), !stored);
}

INSTANTIATE_TEST_SUITE_P(Stored, RecordingSwitchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// Clicks both share buttons under equal conditions and compares what the share double recorded for
// each.
TEST_F(RecordingSeamsTest, TheRecordingShareSharesAsTheScreenshotShareAndHidesItsGift) {
    device->platform = platform::RuntimePlatform::Android;
    SocialScreens::BuildSharePanel(canvas->transform());
    engine::GameObject* screenshot =
        SocialScreens::BuildShareButton(canvas->transform(), {0.5f, 0.5f}, {-200.0f, 0.0f}, 120.0f);
    engine::GameObject* holder =
        RecordingScreens::BuildRecorderShareButton(canvas->transform(), {0.5f, 0.5f}, {200.0f, 0.0f}, 120.0f);
    // The holder starts inactive, so the test has to activate it by hand further down before it
    // can click the button inside.
    EXPECT_FALSE(holder->activeSelf()) << "no recording, nothing to share";
    EXPECT_FALSE(ZorvIosRecorder::Instance()->HasRecording());

    // Shown as a build that could record would show it, over a recording look left from before.
    engine::GameObject* go = holder->transform()->Find("RecorderShareButton")->gameObject();
    auto* recorder = go->GetComponent<IosRecorderShareButton>();
    engine::GameObject* gift = go->transform()->Find("GiftIcon")->gameObject();
    auto* plate = go->GetComponent<engine::Image>();
    // Puts the recording look on the plate before the holder is activated; the two frames after
    // that must take it off again and leave the gift hidden.
    plate->SetOverrideSprite(recorder->videoShareSprite);
    holder->SetActive(true);
    host.Step(2);
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_EQ(plate->overrideSprite(), nullptr);

    // The same seed before each click gives both share paths the same random numbers, so a text
    // picked at random comes out equal and a difference can come only from the buttons.
    engine::Random::Seed(42);
    screenshot->GetComponent<ShareScreenshotButton>()->FireClick();
    host.Step(70);
    engine::Random::Seed(42);
    recorder->FireClick();
    host.Step(70);
    // Stops the test unless there was exactly one share for each click, which also makes the two
    // indexes below valid. The calls are in click order: screenshot first, recorder second.
    ASSERT_EQ(share->calls.size(), 2u);
    const platform::SandboxShare::Call& byScreenshot = share->calls[0];
    const platform::SandboxShare::Call& byRecorder = share->calls[1];
    EXPECT_EQ(byRecorder.kind, byScreenshot.kind);
    EXPECT_EQ(byRecorder.caption, byScreenshot.caption);
    EXPECT_EQ(byRecorder.message, byScreenshot.message);
    EXPECT_EQ(byRecorder.subject, byScreenshot.subject);
    // Each share also copies a text, and the two copies must match as the shares do.
    ASSERT_EQ(share->copied.size(), 2u);
    EXPECT_EQ(share->copied[1], share->copied[0]);
    EXPECT_FALSE(gift->activeSelf());
}

}  // namespace
}  // namespace supportmail_test
