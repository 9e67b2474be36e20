#pragma once
// The cross-promotion tests' game: the backend fixture's process (restartable over its data folder, online, a
// test device that says it is an Android phone), the installed-apps double installed as the platform's, a
// picture host on 127.0.0.1 that serves PNGs under "/crosspromo/" and counts each request, and a way to hand the
// game a remote configuration as the device sync does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Marrowby/AppInstallChecker.h"
#include "Marrowby/ConfigDownloader.h"
#include "backend/BackendFixture.h"
#include "foundation-net/PngBytes.h"
#include "platform/apps/SandboxApps.h"
#include "support/LoopbackServer.h"

namespace crosspromo_test {

class CrossPromoFixture : public backend_test::BackendFixture {
protected:
    static constexpr const char* OWN_PACKAGE = "com.tivarquel.Plinkory";

    CrossPromoFixture() {
        pictures_.Server().Get(R"(/crosspromo/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const std::string path = req.matches[1];
            ++served_[path];
            auto it = pngs_.find(path);
            if (it == pngs_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        EXPECT_TRUE(pictures_.Start());
        InstallPlatform();
    }
    ~CrossPromoFixture() override { platform::Apps::SetCurrent(nullptr); }

    /// The picture folder the configurations name.
    std::string Folder() const { return pictures_.Url("/crosspromo/"); }
    /// Serves a 64 x 64 picture at "/crosspromo/<path>".
    void Serve(const std::string& path) {
        std::string png = net_test::PngBytes(64, 64);
        std::lock_guard lock(mutex_);
        pngs_[path] = std::move(png);
    }
    /// Requests of "/crosspromo/<path>" so far.
    int Served(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = served_.find(path);
        return it == served_.end() ? 0 : it->second;
    }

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

private:
    void InstallPlatform() {
        device().platform = platform::RuntimePlatform::Android;
        platform::Apps::SetCurrent(apps);
    }

    testsupport::LoopbackServer pictures_;
    std::mutex mutex_;
    std::map<std::string, std::string> pngs_;
    std::map<std::string, int> served_;
};

}  // namespace crosspromo_test
