#pragma once
// The support mail's tests: a game process on a data folder of its own with the clock frozen, a scripted device
// (Android, English, a known advertising id), the share double that records every mail, a configured support
// address, and a Contact Us button to tap. The mail a tap sends is split into its parts as support reads it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Scripts/Communicator.h"
#include "Scripts/TesterTool/IOSNativeUtility.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/Buttons/ContactUsButton.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/TestDevice.h"
#include "platform/share/SandboxShare.h"
#include "support/GameHost.h"
#include "support/LogRecorder.h"

namespace supportmail_test {

namespace fs = std::filesystem;

class SupportMailFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr const char* ADV_ID = "6f1c2a9e-5b7d-4e3f-9a1b-2c3d4e5f6a7b";
    static constexpr const char* SUPPORT = "help@plinkory.example";

    /// The parts of a mail's body around its data block.
    struct Body {
        bool wellFormed = false;
        std::string header;
        std::string block;
    };

    SupportMailFixture() {
        char pattern[] = "/tmp/plinkory-supportmail-XXXXXX";
        if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        device->platform = platform::RuntimePlatform::Android;
        device->deviceUniqueIdentifier = "device-0042";
        device->systemLanguageName = "English";
        platform::Device::SetCurrent(device);
        platform::Share::SetCurrent(share);
        host = testsupport::StartGameHost(folder_, 64, 48, START_UTC_MS);
        Communicator::Setting setting;
        setting.supportEmail = SUPPORT;
        Communicator::UseForTests(setting);
        Zorv::ZorvTween::Instance();
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvIdentifiers::Instance()->Initialize();
        device->AnswerAdvertisingId(ADV_ID, true, "");
        Zorv::ZorvEventManager::Instance()->Initialize();
        host->Step();
    }
    ~SupportMailFixture() override {
        host.reset();
        testsupport::ResetGameStatics();
        Zorv::ZorvCrypter::Configure("");
        IOSNativeUtility::SetIsRunningTestFlightBeta(false);
        Zorv::ZorvLibSetting::setAndroidPlatform(Zorv::ZorvLibSetting::AndroidPlatform::GOOGLE);
        Zorv::ZorvLibSetting::setAmazonUnderground(false);
        platform::Share::SetCurrent(nullptr);
        platform::Device::SetCurrent(nullptr);
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// A button as the screens place it: an engine button with the Contact Us behaviour on it.
    ContactUsButton* MakeButton(bool isContactUs) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("ContactUs");
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<ContactUsButton>();
        button->IsContactUs = isContactUs;
        return button;
    }
    /// A tap, then a moment past the tap guard.
    void Tap(ContactUsButton* button) {
        button->FireClick();
        host->Step(70);
    }
    /// Moves the game's clock on (the tap guard runs on frames, the named timers on the clock).
    static void Advance(std::chrono::seconds seconds) { engine::Clock::Advance(seconds); }

    /// The body split at its rules: 25 empty lines, 84 + 42 hyphens, the header, 42 hyphens and a line feed, the
    /// block, a line feed, 84 hyphens and two line feeds.
    static Body Split(const std::string& body) {
        Body out;
        const std::string top = std::string(25, '\n') + std::string(126, '-');
        const std::string bottom = "\n" + std::string(84, '-') + "\n\n";
        if (body.size() < top.size() + bottom.size() || body.compare(0, top.size(), top) != 0 ||
            body.compare(body.size() - bottom.size(), bottom.size(), bottom) != 0) {
            return out;
        }
        const std::string middle = body.substr(top.size(), body.size() - top.size() - bottom.size());
        const std::string closeHeader = std::string(42, '-') + "\n";
        const size_t end = middle.find(closeHeader);
        if (end == std::string::npos) return out;
        out.header = middle.substr(0, end);
        out.block = middle.substr(end + closeHeader.size());
        out.wellFormed = true;
        return out;
    }

    /// The last mail the share double recorded (fails the test when there is none).
    const platform::SandboxShare::Call& LastMail() const {
        EXPECT_FALSE(share->calls.empty());
        static const platform::SandboxShare::Call none;
        if (share->calls.empty()) return none;
        EXPECT_EQ(share->calls.back().kind, platform::SandboxShare::Kind::Mail);
        return share->calls.back();
    }

    testsupport::LogRecorder log;
    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    std::unique_ptr<engine::testing::Host> host;

private:
    fs::path folder_;
};

}  // namespace supportmail_test
