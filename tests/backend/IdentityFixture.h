#pragma once
// The backend tests that need a player identity: the backend fixture plus a loopback identity service that knows
// one social-network account, the accounts the game sees handed in as plain facts, and the backend root started as
// the launch's batches start it (root first, transport two batches later).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikLogin.h"
#include "Dravik/Managers/DravikScoreLoader.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikScoreSaver.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "engine/core/Time.h"
#include "support/LoopbackIdentity.h"

namespace backend_test {

class IdentityFixture : public BackendFixture {
protected:
    static constexpr const char* POOL = "us-east-1:5d1e7a52-0000-4000-8000-00000000cafe";
    static constexpr const char* FB_TOKEN = "EAAG-fb-token-of-ann-7Hq";
    static constexpr const char* FB_USER = "1001";
    static constexpr const char* LOAD = "/LoadScoreAPI/";
    static constexpr const char* SAVE = "/SaveScoreAPI/";
    /// The first identity the loopback service makes.
    static constexpr const char* FIRST_ID = "us-east-1:00000000-0000-4000-8000-000000000001";

    explicit IdentityFixture(int width = 64, int height = 48) : BackendFixture(width, height), identity_(POOL) {
        identity_.AcceptToken(Zorv::Dravik::DravikLogin::FB_PROVIDER, FB_TOKEN, "ann");
        EXPECT_TRUE(identity_.Start());
        identity_.SetNowMs(START_UTC_MS);
        UseIdentity();
    }
    ~IdentityFixture() override { Zorv::Dravik::DravikAccounts::sourceForTests = nullptr; }

    /// The process starts afresh over the same folder; the accounts stay as the test set them.
    void RestartGame() {
        Restart();
        UseIdentity();
    }

    /// Moves the device clock, the backend's and the identity service's.
    void AdvanceHours(double hours) {
        BackendFixture::AdvanceHours(hours);
        identity_.SetNowMs(engine::Clock::UtcNowMs());
    }

    /// The player is logged in to the social network with `token` (the login the player asked for).
    void LogInToFacebook(const std::string& token = FB_TOKEN, std::vector<std::string> friends = {}) {
        accounts.facebookValid = true;
        accounts.facebookUserId = FB_USER;
        accounts.facebookToken = token;
        accounts.facebookFriendIds = std::move(friends);
    }

    /// The root and the transport started as the launch starts them.
    void LaunchBackend() {
        Zorv::Dravik::Dravik::Instance()->Initialize("", true);
        Launch();
    }

    static Zorv::Dravik::Dravik& Root() { return *Zorv::Dravik::Dravik::Instance(); }
    static Zorv::Dravik::DravikLogin& Login() { return *Zorv::Dravik::DravikLogin::Instance(); }

    /// Runs frames until `done` holds or `seconds` have passed; whether it holds.
    template <class Pred>
    bool StepUntil(Pred done, double seconds) {
        const int frames = static_cast<int>(seconds * FPS);
        for (int i = 0; i < frames && !done(); ++i) StepSeconds(1.0 / FPS);
        return done();
    }

    /// Bodies of the backend requests of one path, in order.
    std::vector<nlohmann::json> Bodies(const std::string& path) const {
        std::vector<nlohmann::json> out;
        for (const auto& request : backend().Requests()) {
            if (request.path == path) out.push_back(request.json);
        }
        return out;
    }

    static double Now() { return engine::Time::realtimeSinceStartup(); }

    testsupport::LoopbackIdentity& identity() { return identity_; }
    Zorv::Dravik::DravikAccounts::Facts accounts;

private:
    void UseIdentity() {
        Zorv::Dravik::DravikAPISetting& setting = Zorv::Dravik::DravikAPISetting::Instance();
        setting.identityUrl = identity_.BaseUrl();
        setting.identityPoolId = POOL;
        Zorv::Dravik::DravikAccounts::sourceForTests = [this] { return accounts; };
    }

    testsupport::LoopbackIdentity identity_;
};

}  // namespace backend_test
