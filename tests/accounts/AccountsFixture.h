#pragma once
// The fixture of the account tests: a game process on a data folder of its own with the clock frozen, every log line
// recorded, the internet up (the test can take it away and give it back), the sandbox social network, game service
// and platform sign-in installed, and a loopback graph server that records every request and answers the profile
// and friends requests from what the test put in `profile` and `friends`.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/HelperClass/SPFacebookSetting.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/testing/Host.h"
#include "platform/gameservice/GameService.h"
#include "platform/gameservice/SandboxGameService.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/SandboxAppleSignIn.h"
#include "platform/social/SandboxSocial.h"
#include "platform/social/Social.h"
#include "support/AnsweredFrames.h"
#include "support/GameHost.h"
#include "support/LogRecorder.h"
#include "support/LoopbackServer.h"

namespace accounts_test {

namespace fs = std::filesystem;

class AccountsFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;
    static constexpr const char* PLAYER_ID = "1000000001";
    static constexpr const char* PLAYER_TOKEN = "EAAB-secret-token-1";

    /// One request the graph server saw.
    struct GraphRequest {
        std::string method;
        /// Path and query exactly as sent.
        std::string target;
        std::string authorization;
    };

    AccountsFixture() {
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        profile = {{"id", PLAYER_ID},           {"name", "Ada Lovelace"},     {"first_name", "Ada"},
                   {"last_name", "Lovelace"},   {"email", "ada@example.org"}, {"gender", "female"},
                   {"age_range", {{"min", 21}}}};
        friends = {Friend("2000000001", "Bo"), Friend("2000000002", "Cy")};
        graph_.Server().Get(R"(/v1/.*)",
                            [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        graph_.Server().Post(R"(/v1/.*)",
                             [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        EXPECT_TRUE(graph_.Start());
        char pattern[] = "/tmp/plinkory-accounts-XXXXXX";
        if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        host_ = testsupport::StartGameHost(folder_, 64, 48, START_UTC_MS);
        Zorv::ZorvEventManager::Instance()->Initialize();
        Zorv::ZorvNetworkStatus::SetSource(
            [] { return Zorv::ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork; });
        Zorv::ZorvReachability* reach = Zorv::ZorvReachability::Instance();
        reach->pingStatus = reach->osStatus = Zorv::ZorvReachability::InternetStatus::Online;
        Zorv::ZorvServiceAddress::AllowLoopbackHttp(true);
        SPFacebookSetting setting;
        setting.appId = "app-1";
        setting.clientToken = "client-secret-7";
        setting.graphBaseUrl = graph_.Url("/v1/");
        SPFacebookSetting::UseForTests(setting);

        social = std::make_shared<platform::SandboxSocial>();
        social->defaultAccount = platform::SandboxSocial::Account{PLAYER_ID, PLAYER_TOKEN};
        platform::Social::SetCurrent(social);
        games = std::make_shared<platform::SandboxGameService>();
        platform::GameService::SetCurrent(games);
        apple = std::make_shared<platform::SandboxAppleSignIn>();
        platform::AppleSignIn::SetCurrent(apple);
    }
    ~AccountsFixture() override {
        host_.reset();
        engine::Http::Shutdown();
        platform::Social::SetCurrent(nullptr);
        platform::GameService::SetCurrent(nullptr);
        platform::AppleSignIn::SetCurrent(nullptr);
        SPFacebookSetting::ResetForTests();
        Zorv::ZorvServiceAddress::AllowLoopbackHttp(false);
        Zorv::ZorvNetworkStatus::SetSource({});
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    static nlohmann::json Friend(const std::string& id, const std::string& name) {
        return {{"id", id},
                {"name", name},
                {"first_name", name},
                {"picture", {{"data", {{"url", "https://pics.example/" + id}}}}}};
    }

    engine::testing::Host& host() { return *host_; }

    /// Runs frames for `seconds`, each after the replies in flight have come.
    void StepSeconds(double seconds) { testsupport::StepSecondsAnswered(*host_, seconds, FPS); }

    /// The internet goes away (one failed request) or comes back (one that succeeded).
    static void SetOnline(bool online) { Zorv::ZorvReachability::Instance()->ReportInternetResponse(online); }

    std::vector<GraphRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// Targets of the requests seen, in order.
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& r : Requests()) out.push_back(r.target);
        return out;
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

    /// Log lines of any level that contain `fragment`.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& e : log.Entries()) n += e.text.find(fragment) != std::string::npos;
        return n;
    }

    static std::string ProfileTarget() {
        return "/v1/me?fields=id,name,first_name,last_name,email,gender,birthday,age_range,picture";
    }
    static std::string FriendsTarget() {
        return "/v1/me?fields=friends.limit(50).fields(first_name,id,last_name,name,link,locale,picture)";
    }

    // Written by the test before the requests go out; read by the server thread.
    nlohmann::json profile;
    nlohmann::json friends;
    /// Replaces the whole reply body of the next requests when set.
    std::string rawReply;
    int replyStatus = 200;

    testsupport::LogRecorder log;
    std::shared_ptr<platform::SandboxSocial> social;
    std::shared_ptr<platform::SandboxGameService> games;
    std::shared_ptr<platform::SandboxAppleSignIn> apple;

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        requests_.push_back(GraphRequest{req.method, req.target, req.get_header_value("Authorization")});
        res.status = replyStatus;
        if (!rawReply.empty()) {
            res.set_content(rawReply, "application/json");
            return;
        }
        const std::string fields = req.get_param_value("fields");
        nlohmann::json body = profile;
        if (fields.rfind("friends", 0) == 0) body = {{"id", PLAYER_ID}, {"friends", {{"data", friends}}}};
        res.set_content(body.dump(), "application/json");
    }

    testsupport::LoopbackServer graph_;
    mutable std::mutex mutex_;
    std::vector<GraphRequest> requests_;
    fs::path folder_;
    std::unique_ptr<engine::testing::Host> host_;
};

}  // namespace accounts_test
