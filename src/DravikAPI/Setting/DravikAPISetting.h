#pragma once
// The backend's deployment settings, read once per run from the packaged settings asset "DravikAPISetting"
// (assets/Settings/DravikAPISetting.json). The shipped asset leaves the address empty, so the game plays offline.
// The password and the key are secrets: they are never compiled in and never written to a log.
#include <memory>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

class DravikAPISetting {
public:
    static constexpr const char* ASSET_NAME = "DravikAPISetting";
    static constexpr const char* CREDENTIALS_WARNING = "Dravik: Please set all data in Windows-> Dravik API -> Setting";

    std::string gameId;
    std::string apiKey;
    std::string password;
    bool isLoggingEnabled = false;
    bool isTest = false;
    /// The backend base address (scheme and host, ending in "/"); empty: no backend.
    std::string apiBaseUrl;
    /// The cloud gateway's address; nothing calls it.
    std::string gatewayUrl;
    /// The cloud identity service's address (https); empty: no backend identity.
    std::string identityUrl;
    /// The identity pool ("region:uuid"), used when the launch names none.
    std::string identityPoolId;
    /// The cloud-function service's address (https); empty: no cloud functions.
    std::string lambdaUrl;
    /// The cloud SDK's Java push-wrapper class on Android.
    std::string pushWrapperClass;

    /// The asset, loaded on first use and kept for the run; an empty record when it is missing or malformed.
    static DravikAPISetting& Instance();
    /// Forgets the cached asset and the warning (tests that ship an asset of their own).
    static void ResetForTests();
    /// Uses `setting` as the asset for the rest of the run (tests that point the game at a loopback backend).
    static void UseForTests(DravikAPISetting setting);

    /// Each runs CheckData, then answers the field as stored (untrimmed).
    static std::string getGameId();
    static std::string getAPIKey();
    static std::string getPassword();
    static bool isLogging() { return Instance().isLoggingEnabled; }
    static bool isTesting() { return Instance().isTest; }
    /// Warns once per run when a backend address is configured but the game id or the API key is missing; the
    /// password is not tested.
    static void CheckData();

    // Authoring operations of the asset; nothing calls them at run time.
    void SetGameId(const std::string& id);
    void SetAPIKey(const std::string& key);
    void setPassword(const std::string& value);
    void enableLogging(bool on) { isLoggingEnabled = on; }
    void enableTesting(bool on) { isTest = on; }
    void resetSettings();
    void DirtyEditor() {}

private:
    static std::unique_ptr<DravikAPISetting>& Cached();
    static inline bool credentialsWarning = false;
};

ZORV_RECORD(DravikAPISetting, gameId, apiKey, password, isLoggingEnabled, isTest, apiBaseUrl, gatewayUrl,
            identityUrl, identityPoolId, lambdaUrl, pushWrapperClass)

}  // namespace Zorv::Dravik
