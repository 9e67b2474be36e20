#pragma once
// The cross-promotion tests' game: the backend fixture's process (restartable over its data folder, online, a
// test device that says it is an Android phone), the installed-apps double installed as the platform's, the
// picture host, and a way to hand the game a remote configuration as the device sync does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Marrowby/AppInstallChecker.h"
#include "Marrowby/ConfigDownloader.h"
#include "backend/BackendFixture.h"
#include "PictureHost.h"
#include "platform/apps/SandboxApps.h"

namespace crosspromo_test {

class CrossPromoFixture : public backend_test::BackendFixture {
protected:
    static constexpr const char* OWN_PACKAGE = "com.tivarquel.Plinkory";

    CrossPromoFixture() {
        EXPECT_TRUE(pictures.Started());
        InstallPlatform();
    }
    ~CrossPromoFixture() override { platform::Apps::SetCurrent(nullptr); }

    /// The picture folder the configurations name.
    std::string Folder() const { return pictures.Folder(); }

    /// The game receives `text` as a new remote configuration (and announces it).
    static void Receive(const std::string& text) {
        auto config = Zorv::ConfigDownloader::Read(text);
        ASSERT_NE(config, nullptr) << text;
        Zorv::ConfigDownloader::Instance()->ConfigDownloaded(config);
    }
    /// A configuration whose pictures live on the test's host, listing `apps` (a JSON array).
    std::string ConfigWith(const std::string& apps) const {
        return R"({"PromoAppDir": ")" + Folder() + R"(", "toPromote": )" + apps + "}";
    }

    static AppInstallChecker& Catalogue() { return *AppInstallChecker::Instance(); }
    /// Package ids of the promotable games, in order.
    static std::vector<std::string> Promotable() {
        std::vector<std::string> ids;
        for (const auto& app : Catalogue().canPromote) ids.push_back(app.package.value_or("<none>"));
        return ids;
    }

    /// The app quits and starts again; the platform layers are set up as before.
    void RestartGame() {
        Restart();
        InstallPlatform();
    }

    std::shared_ptr<platform::SandboxApps> apps = std::make_shared<platform::SandboxApps>();
    PictureHost pictures;

private:
    void InstallPlatform() {
        device().platform = platform::RuntimePlatform::Android;
        platform::Apps::SetCurrent(apps);
    }

};

}  // namespace crosspromo_test
