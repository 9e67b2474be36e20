#pragma once
// The one door to the game's backend: CallGlobalLambdaProxy posts a JSON body to an absolute address with the two
// auth headers (a fresh token each time), a 60-second time-out and no retry, and calls back once with (success,
// text). It keeps the backend game id and the logging switch from the settings asset, and its Initialize starts
// the device identifiers and the device sync.
//
// What reaches the log: the counter, the address and the sizes at warning level; request and reply bodies (device
// records carry names, e-mail addresses and ids) only at debug level; the token and the password never.
#include <cstdint>
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik::API {

class DravikAPI : public ZorvSingleton<DravikAPI> {
public:
    using Callback = std::function<void(bool success, const std::string& text)>;

    static constexpr int CLIENT_TIMEOUT = 60;
    static constexpr const char* DEPLOYMENT_STAGE = "prod";
    static constexpr const char* CONTENT_TYPE = "application/json; charset=utf-8";

    /// The configured backend base address ("https://host/"), empty when none or refused: the game plays offline.
    static std::string GLOBAL_DRAVIK_API_PATH();
    static std::string LOAD_SCORE_API() { return Under("LoadScoreAPI/"); }
    static std::string SAVE_SCORE_API() { return Under("SaveScoreAPI/"); }
    static std::string USER_DEVICE_API() { return Under("UserDeviceSyncAPI/"); }
    static std::string GET_LINK_FRIENDS_API() { return Under("LinkFriendsAPI/get"); }
    static std::string SAVE_LINK_FRIENDS_API() { return Under("LinkFriendsAPI/save"); }
    static std::string TOURNEY_API() { return Under("TourneyAPI/"); }
    /// The cloud gateway's address with the stage; nothing calls it.
    static std::string DRAVIK_API_PATH();

    std::string DravikGameId;
    std::string ZorvAPIKey;
    bool isTest = false;
    bool enableLogging = false;
    /// Requests started in this run; shown in the log lines.
    static inline int32_t i = 0;
    /// The time-out every request gets; tests lower it to see a stall end without waiting a minute.
    static inline int clientTimeoutSeconds = CLIENT_TIMEOUT;

    DravikAPI() = default;

    /// Reads the settings asset, keeps the game id, key and switches, then starts the device identifiers and the
    /// device sync (its first check 10 s later).
    void Initialize();
    /// The same start with explicit values.
    void Initialize(const std::string& gameId, const std::string& apiKey, bool logging, bool testing);
    /// The access-key pair is accepted and ignored.
    void Initialize(const std::string& gameId, const std::string& apiKey, const std::string& accessKeyId,
                    const std::string& accessKey, bool logging, bool testing);

    /// Writes `message` at normal level while logging is on. Callers pass nothing personal here.
    void Log(const std::string& message) const;

    /// One request, as a step sequence the caller starts on its own component (stopping it drops the request and
    /// the callback). `callback` runs exactly once on completion: (true, body) for a 2xx reply whatever its
    /// envelope says, (false, the client's error text) for a transport failure or a status of 400 and above.
    static engine::Steps CallGlobalLambdaProxy(std::string apiPath, std::string json, Callback callback);

    /// Forgets the address read from the settings (tests that ship their own).
    static void ResetForTests();

private:
    static std::string Under(const char* path);
    static std::string& CachedBase();
    static inline bool baseRead = false;
};

}  // namespace Zorv::Dravik::API
