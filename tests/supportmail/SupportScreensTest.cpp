// The support mail where the player meets it on the home screen: the settings panel's Contact Us button and the
// deletion's mail beside the two consents, each opening its mail; the recording share stays out of sight beside
// the share button. The pictures go to the build folder (supportmail-screens/), or to docs/screens with
// PLINKORY_SCREENS_DIR; the mails the share double recorded are written beside them for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "Localization/LocalizationRow.h"
#include "Scripts/Communicator.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Special/FBConnectUI.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/Buttons/ContactUsButton.h"
#include "engine/ui/Text.h"
#include "platform/device/TestDevice.h"
#include "platform/share/SandboxShare.h"
#include "screens/HomeSceneFixture.h"
#include "support/ArtifactDir.h"

namespace supportmail_test {
namespace {

class SupportScreensTest : public screens_test::HomeSceneTest {
protected:
    SupportScreensTest() {
        platform::Share::SetCurrent(share);
        platform::Device::SetCurrent(device);
        Communicator::Setting setting;
        setting.supportEmail = "help@plinkory.example";
        Communicator::UseForTests(setting);
        ItemManager::Instance();
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvEventManager::Instance()->Initialize();
    }
    ~SupportScreensTest() override {
        Communicator::UseForTests(std::nullopt);
        platform::Share::SetCurrent(nullptr);
        platform::Device::SetCurrent(nullptr);
    }

    void Shot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("supportmail-screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
    }
    /// The last recorded mail as a text file beside the pictures (under the build folder only).
    void KeepMail(const std::string& name) {
        ASSERT_FALSE(share->calls.empty());
        const platform::SandboxShare::Call& mail = share->calls.back();
        const std::filesystem::path dir = std::filesystem::path(PLINKORY_BINARY_DIR) / "supportmail-screens";
        std::filesystem::create_directories(dir);
        std::ofstream out(dir / (name + ".txt"));
        out << "To: " << mail.filtersOrRecipients << "\nSubject: " << mail.subject << "\n" << mail.message;
    }

    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
};

TEST_F(SupportScreensTest, TheSettingsPanelsContactUsButtonOpensTheFeedbackMail) {
    LoadHome();
    Tap(Object("HomeCanvas/PlayArea/SettingsButton"));
    host.Step(40);
    engine::GameObject* contact = Object("SettingsPanel/Window/ContactUsButton");
    ASSERT_NE(contact, nullptr);
    EXPECT_NE(contact->GetComponent<ContactUsButton>(), nullptr);
    engine::Transform* row = contact->transform()->parent()->Find("Row-ID_RECORD");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->gameObject()->activeSelf()) << "the recording row hides itself";
    Shot("settings-contact-us");

    Tap(contact);
    host.Step(10);
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].kind, platform::SandboxShare::Kind::Mail);
    EXPECT_EQ(share->calls[0].subject, "Plinkory Feedback ");
    EXPECT_EQ(share->calls[0].filtersOrRecipients, "help@plinkory.example");
    KeepMail("feedback-mail");
}

TEST_F(SupportScreensTest, TheDeletionsMailStandsBesideTheConsentsAndAsksForTheServersData) {
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    LoadHome();
    ASSERT_TRUE(FBConnectUI::HasInstance());
    FBConnectUI* panel = FBConnectUI::Instance();
    panel->Show();
    host.Step(60);
    panel->OnDeleteDataClick();
    host.Step(40);
    engine::GameObject* mail = Object("DeleteDataPopup/Window/DeletionMailButton");
    ASSERT_NE(mail, nullptr);
    Shot("sign-in-deletion-mail");

    Tap(mail);
    host.Step(10);
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].subject, "Plinkory Account Deletion ");
    EXPECT_EQ(share->calls[0].filtersOrRecipients, "help@plinkory.example");
    EXPECT_FALSE(panel->cond1->isOn()) << "the mail asks for nothing on this device";
    KeepMail("deletion-mail");

    // The longer sentences of other languages wrap before they shrink, and never below the readable size.
    for (std::string_view column : LocalizationRow::CODES) {
        const std::string code(column);
        SCOPED_TRACE(code);
        TextStrings::Instance()->Initialize(code);
        host.Step(2);
        for (const char* label : {"ServerDataText", "DeletionMailButton/Label"}) {
            auto* text = Object(std::string("DeleteDataPopup/Window/") + label)->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->text().empty()) << label;
            EXPECT_GE(text->fontSizeUsedForBestFit(), UiBuilder::READABLE_TEXT_SIZE) << label << ": " << text->text();
        }
        if (code == "RU" || code == "DE") Shot("sign-in-deletion-mail-" + code);
    }
}

TEST_F(SupportScreensTest, TheRecordingShareStaysHiddenBesideTheShareButton) {
    LoadHome();
    EXPECT_NE(Object("HomeCanvas/LoginArea/ShareButton"), nullptr);
    engine::Transform* recording = Object("HomeCanvas/LoginArea")->transform()->Find("RecordingShare");
    ASSERT_NE(recording, nullptr);
    EXPECT_FALSE(recording->gameObject()->activeSelf());
}

}  // namespace
}  // namespace supportmail_test
