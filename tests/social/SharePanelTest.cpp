// The share button and panel: the sharing text reaches the share double exactly as the message bank gives it, on
// the clipboard too (so a cancelled sheet still leaves it there), under the game's name; which photo rule a button
// passes on; a captured screen presented with its zoom before the same share; and a button that allows the photo
// capturing the screen at its tap and sharing that picture with the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Scenes/SocialScreens.h"
#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvPermissionRequester.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"
#include "ZorvSocial/UIHelper/PhotoUI.h"
#include "ZorvSocial/UIHelper/ShareScreenshotButton.h"
#include "engine/core/Clock.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "platform/device/TestDevice.h"
#include "platform/share/SandboxShare.h"
#include "support/ArtifactDir.h"
#include "support/GameHost.h"
#include "support/ParamNames.h"

namespace social_test {
namespace {

namespace fs = std::filesystem;
using Kind = platform::SandboxShare::Kind;

// Builds the panel and a text-sharing button on one canvas in a running game host, with doubles
// for the share and the device. A tap goes from the button to the panel and on to the share
// double, which keeps the call in calls and the copied text in copied and clipboard; the tests
// compare the two.
class SharePanelTest : public ::testing::Test {
protected:
    SharePanelTest() {
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal. Each test gets a folder of its own.
        char pattern[] = "/tmp/plinkory-share-XXXXXX";
        if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        // The screen size matters to the capture test, which expects a picture of 540 by 960.
        host_ = testsupport::StartGameHost(folder_, 540, 960, 1'710'072'000'000);
        platform::Share::SetCurrent(share);
        platform::Device::SetCurrent(device);
        // Desktop is the starting platform, so a text share is expected as a ShareSheet unless a
        // test changes the platform.
        device->platform = platform::RuntimePlatform::LinuxPlayer;
        Communicator::Setting setting;
        // This link is what the sharing text must end with in the tap test.
        setting.gameLink = "plk.example/go";
        Communicator::UseForTests(setting);
        canvas = UiBuilder::CreateCanvas("Canvas", engine::Canvas::DEFAULT_LAYER, 0)->transform();
        panel = SocialScreens::BuildSharePanel(canvas);
        button = SocialScreens::BuildShareButton(canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, 150.0f)
                     ->GetComponent<ShareScreenshotButton>();
        host_->Step();
    }
    // The host goes first, while the doubles it may still use are installed, and its folder goes
    // last. The error_code form of remove_all reports a failed removal instead of throwing out of
    // a destructor.
    ~SharePanelTest() override {
        host_.reset();
        Communicator::UseForTests(std::nullopt);
        platform::Share::SetCurrent(nullptr);
        platform::Device::SetCurrent(nullptr);
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
    // The fixture doesn't own these three objects and never deletes them; they are not to be used
    // once host_ is reset.
    engine::Transform* canvas = nullptr;
    PhotoUI* panel = nullptr;
    ShareScreenshotButton* button = nullptr;
    fs::path folder_;
    std::unique_ptr<engine::testing::Host> host_;
};

TEST_F(SharePanelTest, ATapSharesTheSharingTextWithItsLinkAndLeavesItOnTheClipboard) {
    button->FireClick();
    ASSERT_EQ(share->calls.size(), 1u);
    const platform::SandboxShare::Call& call = share->calls[0];
    EXPECT_EQ(call.kind, Kind::ShareSheet);
    EXPECT_EQ(call.subject, "Plinkory");
    const std::string suffix = " plk.example/go";
    // Proves that there is text in front of the link, and keeps the subtraction below from
    // wrapping around on a short message.
    ASSERT_GT(call.message.size(), suffix.size());
    EXPECT_EQ(call.message.substr(call.message.size() - suffix.size()), suffix);
    // Comparing the whole list also proves that the text was copied exactly once.
    EXPECT_EQ(share->copied, std::vector<std::string>{call.message});
}

TEST_F(SharePanelTest, OnAndroidTheTextGoesToThePlugInsTextShareUnderTheGamesName) {
    // Changed after the panel was built, which shows that the platform is read at the time of the
    // share.
    device->platform = platform::RuntimePlatform::Android;
    panel->Show(false, true);
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].kind, Kind::TextShare);
    EXPECT_EQ(share->calls[0].caption, "Plinkory");
    EXPECT_EQ(share->calls[0].message, share->clipboard);
}

struct PhotoRuleCase {
    const char* name;
    bool textOnly;
    bool onlyIfPermission;
    bool canShare;
};

void PrintTo(const PhotoRuleCase& c, std::ostream* os) { *os << c.name; }

class PhotoRuleTest : public SharePanelTest, public ::testing::WithParamInterface<PhotoRuleCase> {};

// Checks the rule twice: as the button answers it, and as the panel holds it after the tap. Both
// flags must be set before FireClick, because the tap is what hands the rule over.
TEST_P(PhotoRuleTest, TheButtonPassesItsPhotoRule) {
    const PhotoRuleCase& c = GetParam();
    button->shareTextOnly = c.textOnly;
    button->sharePhotoOnlyIfPermission = c.onlyIfPermission;
    EXPECT_EQ(button->CanSharePhoto(), c.canShare);
    button->FireClick();
    EXPECT_EQ(panel->canSharePhoto, c.canShare);
}

// The photo is allowed when both flags are false; either flag set on its own gives false here.
INSTANTIATE_TEST_SUITE_P(Buttons, PhotoRuleTest,
                         ::testing::Values(PhotoRuleCase{"TextOnly", true, false, false},
                                           PhotoRuleCase{"OnlyWithPermission", false, true, false},
                                           PhotoRuleCase{"Photo", false, false, true}),
                         [](const ::testing::TestParamInfo<PhotoRuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SharePanelTest, ACapturedScreenZoomsInThenSharesAndAMissingOneEndsQuietly) {
    // A capture that failed arrives as null: nothing is shared and the panel's tweened object
    // stays inactive.
    panel->HandleScreenCaptured(nullptr);
    EXPECT_TRUE(share->calls.empty());
    EXPECT_FALSE(panel->myTweener->gameObject()->activeSelf());

    auto shot = std::make_shared<Zorv::Texture2D>(64, 96, Zorv::Texture2D::Format::RGBA32);
    panel->HandleScreenCaptured(shot);
    // The zoom scales the frame around the image, not the image itself, so the parent is the one
    // to watch.
    engine::Transform* frame = panel->myImageToShow->transform()->parent();
    EXPECT_FLOAT_EQ(frame->localScale().x, panel->initialScale);
    EXPECT_TRUE(panel->myTweener->gameObject()->activeSelf());
    EXPECT_TRUE(share->calls.empty()) << "the share waits for the zoom";
    // Turns seconds into frames at 60 a second, with 0.3 seconds to spare after the zoom: a zoom
    // of 0.2 seconds would give (0.2 + 0.3) * 60 = 30 frames.
    host_->Step(static_cast<int>((panel->scaleTweenTime + 0.3f) * 60.0f));
    EXPECT_FLOAT_EQ(frame->localScale().x, 1.0f);
    EXPECT_TRUE(panel->blackBground->gameObject()->activeSelf());
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].message, share->clipboard);
    // The panel keeps the very texture it was handed, not a copy, as the shared pointers are
    // compared.
    EXPECT_EQ(panel->prevTex, shot);
}

TEST_F(SharePanelTest, AButtonThatAllowsThePhotoSharesTheScreenAsItWasAtTheTap) {
    // A red screen under the panel, with a share button that allows the photo, so that the picture can be told
    // from a blank one.
    engine::RectTransform* red = UiBuilder::Stretch("Red", canvas);
    // Red 0.9 is about 229 of 255 and green 0.1 about 25, well clear of the limits of 200 and 60
    // checked at the end.
    UiBuilder::AddImage(red->gameObject(), "", engine::Color{0.9f, 0.1f, 0.1f, 1.0f}, false);
    // Siblings are drawn in order, so being first puts the red behind the panel and the buttons
    // instead of over them.
    red->SetAsFirstSibling();
    auto* photoButton = SocialScreens::BuildShareButton(canvas, {0.5f, 0.0f}, {0.0f, 200.0f}, 150.0f, true)
                            ->GetComponent<ShareScreenshotButton>();
    host_->Step();

    photoButton->FireClick();
    // The tap just starts the capture; the picture is there after the host has stepped, and until
    // then the name shown for it stays active.
    EXPECT_TRUE(panel->isCapturing);
    EXPECT_TRUE(panel->screenshotItems->activeSelf()) << "the game's name goes into the captured frame";
    // This share is dropped, not queued: the count after the zoom is still one.
    panel->Show(false, false);
    EXPECT_TRUE(share->calls.empty()) << "a second share waits for the capture";
    host_->Step(2);
    EXPECT_FALSE(panel->isCapturing);
    EXPECT_FALSE(panel->screenshotItems->activeSelf());
    ASSERT_NE(panel->prevTex, nullptr);
    host_->Step(static_cast<int>((panel->scaleTweenTime + 0.3f) * 60.0f));
    const std::string shot = (testsupport::ArtifactDir("social-screens") / "share-screenshot.png").string();
    EXPECT_TRUE(host_->SaveScreenshot(shot)) << shot;

    ASSERT_EQ(share->calls.size(), 1u);
    const platform::SandboxShare::Call& call = share->calls[0];
    EXPECT_EQ(call.kind, Kind::Picture);
    EXPECT_EQ(call.caption, "Plinkory");
    EXPECT_EQ(call.message, share->clipboard);
    // The 1 by 1 size is a placeholder. Loading the PNG replaces it, so the size checks below
    // measure the shared picture itself.
    Zorv::Texture2D picture(1, 1, Zorv::Texture2D::Format::RGBA32);
    ASSERT_TRUE(picture.LoadImage(call.png)) << "the share carries a PNG";
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);
    // A point near the corner, away from the buttons, where the red backdrop shows.
    const SDL_Color corner = picture.GetPixel(20, 20);
    EXPECT_GT(corner.r, 200);
    EXPECT_LT(corner.g, 60);
}

TEST_F(SharePanelTest, APictureThatCannotBeWrittenLeavesTheTextShare) {
    // A destroyed texture leaves no picture to encode, though its pointer is not null. The share
    // then falls back to the desktop's sheet and still carries the text.
    auto destroyed = std::make_shared<Zorv::Texture2D>(8, 8, Zorv::Texture2D::Format::RGBA32);
    destroyed->Destroy();
    Zorv::ZorvSocialShareUtility::ShareMedia("Plinkory", "hello", destroyed, false);
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].kind, Kind::ShareSheet);
    EXPECT_EQ(share->calls[0].message, "hello");
}

}  // namespace
}  // namespace social_test
