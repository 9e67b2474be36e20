#pragma once
// A backend on 127.0.0.1 that speaks the game's backend protocol, for the tests of every backend client: one POST
// of JSON per call, authorised by the "bubbleid" and "bubble" headers (the token is decrypted and its game id,
// password and time are checked; 401 otherwise), with per-game data in memory: device records, the remote
// configuration, purchase summaries, scores, social maps, user data and friend links. Every request is recorded
// (headers, decrypted token, body) for assertions, and any path can be scripted to fail: a status code, a stall
// past the client's time-out, a body of the test's choice, an envelope Status other than 0, or an edit of the
// reply (out-of-range values).
//
//     testsupport::LoopbackBackend backend(*testsupport::LoopbackBackend::SecretsFromAssets());
//     backend.AddGame("plinkory", "pass-1");
//     backend.WithGame("plinkory", [](auto& game) { game.config = {{"setting", {{"MinGap", 30}}}}; });
//     ASSERT_TRUE(backend.Start());
//     ... point the game at backend.BaseUrl() ...
//     EXPECT_EQ(backend.Count("/UserDeviceSyncAPI/"), 1u);
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace testsupport {

class LoopbackBackend {
public:
    /// The token cipher's key and vector, as the backend shares them with the game.
    struct Secrets {
        std::array<uint8_t, 32> key{};
        std::array<uint8_t, 16> vector{};
    };
    /// The key and vector the game's cipher settings asset completes to; none when the asset is unusable.
    static std::optional<Secrets> SecretsFromAssets();

    /// What one game keeps. Records are JSON as the wire carries them.
    struct Game {
        std::string password;
        /// The remote configuration; null: the backend has none.
        nlohmann::json config;
        /// Advertising identity to the stored device record.
        std::map<std::string, nlohmann::json> devices;
        /// Advertising identity to purchase summary; a device without one gets a zero summary.
        std::map<std::string, nlohmann::json> purchases;
        /// User id to level to best score.
        std::map<std::string, std::map<int64_t, int64_t>> scores;
        /// Social id ("Facebook.123") to social map.
        std::map<std::string, nlohmann::json> socialMaps;
        /// User id to user-data snapshot.
        std::map<std::string, nlohmann::json> userData;
        std::vector<nlohmann::json> links;
    };

    /// A scripted failure of the next calls of one path.
    struct Fault {
        /// Answer with this HTTP status (and an envelope naming it); 0: the endpoint's own status.
        int status = 0;
        /// Hold the reply this long, or until ReleaseStalls or the backend stops.
        double stallSeconds = 0.0;
        /// Answer this text instead of the endpoint's reply.
        std::optional<std::string> body;
        /// Answer this envelope Status with an ErrorMessage.
        std::optional<int> envelopeStatus;
        /// Edits the endpoint's reply before it goes.
        std::function<void(nlohmann::json&)> edit;
    };

    /// One request as it arrived.
    struct Request {
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
        /// The body read as JSON; null when it is not JSON.
        nlohmann::json json;
        /// The decrypted token, its members in the order sent; null when it could not be decrypted.
        nlohmann::ordered_json token;
        /// The status answered.
        int status = 0;
    };

    explicit LoopbackBackend(Secrets secrets, LoopbackServer::Scheme scheme = LoopbackServer::Scheme::Http);
    ~LoopbackBackend();
    LoopbackBackend(const LoopbackBackend&) = delete;
    LoopbackBackend& operator=(const LoopbackBackend&) = delete;

    /// Adds (or resets) a game the backend serves, with the password its tokens must carry.
    void AddGame(const std::string& gameId, const std::string& password);
    /// Edits a game's data under the backend's lock (a game that does not exist is added with no password).
    void WithGame(const std::string& gameId, const std::function<void(Game&)>& edit);
    /// A copy of a game's data.
    Game GameCopy(const std::string& gameId) const;

    /// Makes the next `times` calls of `path` ("/UserDeviceSyncAPI/"; empty: any path) fail as `fault` says.
    void Script(const std::string& path, Fault fault, int times = 1);
    /// Lets every stalled reply go now.
    void ReleaseStalls();

    /// The backend's clock for the token check, in milliseconds since 1970 UTC; unset: the system clock.
    void SetNowMs(int64_t utcMs) { nowMs_ = utcMs; }
    /// How far a token's time may lie from the backend's clock; 300 s unless set.
    void SetToleranceSeconds(int seconds) { toleranceSeconds_ = seconds; }

    bool Start();
    /// "http://127.0.0.1:<port>/": the base address the game is configured with.
    std::string BaseUrl() const { return server_.Url("/"); }
    LoopbackServer& Server() { return server_; }

    std::vector<Request> Requests() const;
    /// Requests of one path answered so far.
    size_t Count(const std::string& path) const;
    void ClearRequests();

    /// "yyyy-MM-ddTHH:mm:ss" (UTC) as milliseconds since 1970; none when it is not that form.
    static std::optional<int64_t> ParseTokenTime(const std::string& text);

private:
    struct Scripted {
        std::string path;
        Fault fault;
        int times = 0;
    };

    void Handle(const httplib::Request& req, httplib::Response& res);
    /// Decrypts and checks the token; the status to answer (200 when authorised) and the token read.
    int Authorise(const httplib::Request& req, nlohmann::ordered_json& token) const;
    nlohmann::json Answer(const std::string& path, Game& game, const nlohmann::json& body, int& status);
    std::optional<Fault> TakeFault(const std::string& path);
    void Stall(double seconds);

    static nlohmann::json UserDeviceSync(Game& game, const nlohmann::json& body);
    static nlohmann::json LoadScore(const std::map<std::string, Game>& games, Game& game, const nlohmann::json& body);
    static nlohmann::json SaveScore(Game& game, const nlohmann::json& body);
    static nlohmann::json GetLinkFriends(Game& game, const nlohmann::json& body);
    static nlohmann::json SaveLinkFriend(Game& game, const nlohmann::json& body, int& status);

    Secrets secrets_;
    LoopbackServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, Game> games_;
    std::vector<Scripted> scripted_;
    std::vector<Request> requests_;
    std::atomic<int64_t> nowMs_{0};
    std::atomic<int> toleranceSeconds_{300};
    std::mutex stallMutex_;
    std::condition_variable stallWake_;
    uint64_t releases_ = 0;
    bool stopping_ = false;
};

}  // namespace testsupport
