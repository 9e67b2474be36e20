/*
 * Holds the backend settings in one lazily filled slot that Instance, the credential getters and
 * the test hooks share. The getters go through CheckData first, which may warn but never blocks
 * them, so callers can still receive empty credentials.
 */
#include "DravikAPI/Setting/DravikAPISetting.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Zorv::Dravik {

// The slot is a function-local static, so it exists by the time anything first asks for it.
std::unique_ptr<DravikAPISetting>& DravikAPISetting::Cached() {
    static std::unique_ptr<DravikAPISetting> cached;
    return cached;
}

DravikAPISetting& DravikAPISetting::Instance() {
    std::unique_ptr<DravikAPISetting>& cached = Cached();
    if (cached) return *cached;
    // A default record goes into the slot before the asset is read. Each early return below can
    // therefore answer it, and a missing or malformed asset is not tried again on the next call.
    cached = std::make_unique<DravikAPISetting>();
    const std::string name = std::string("Settings/") + ASSET_NAME;
    // Not shipping the asset is one way a build plays offline: ask for it only when it is there.
    if (!engine::Resources::ResolvePath(name, {".json"})) {
        ZorvLog::Info(std::string(ASSET_NAME) + ": none shipped; the backend stays offline");
        return *cached;
    }
    std::optional<std::string> text = engine::Resources::LoadBytes(name, {".json"});
    std::optional<DravikAPISetting> read;
    // The last test catches a parse that succeeds but yields no record.
    if (!text || !ZorvJsonConvert::TryDeserializeObject(*text, read) || !read) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": the settings asset is not a settings record; using the defaults");
        return *cached;
    }
    *cached = std::move(*read);
    return *cached;
}

// Destroys the cached record, so a reference taken from Instance earlier must not be used
// afterwards.
void DravikAPISetting::ResetForTests() {
    Cached().reset();
    credentialsWarning = false;
}

// Also replaces the record, ending earlier references, but leaves the warning flag as it was.
void DravikAPISetting::UseForTests(DravikAPISetting setting) {
    Cached() = std::make_unique<DravikAPISetting>(std::move(setting));
}

std::string DravikAPISetting::getGameId() {
    CheckData();
    return Instance().gameId;
}

std::string DravikAPISetting::getAPIKey() {
    CheckData();
    return Instance().apiKey;
}

std::string DravikAPISetting::getPassword() {
    CheckData();
    return Instance().password;
}

void DravikAPISetting::CheckData() {
    if (credentialsWarning) return;
    const DravikAPISetting& setting = Instance();
    // A build without a backend address plays offline on purpose: its empty credentials are no mistake.
    if (setting.apiBaseUrl.empty()) return;
    // With an address and a game id but no API key, the first call warns and sets the flag, and
    // later calls return at the top. Complete credentials leave the flag unset, so the test runs
    // again on each call.
    if (setting.gameId.empty() || setting.apiKey.empty()) {
        credentialsWarning = true;
        engine::Log::Warning(CREDENTIALS_WARNING);
    }
}

void DravikAPISetting::SetGameId(const std::string& id) {
    if (id != gameId) gameId = id;
}

void DravikAPISetting::SetAPIKey(const std::string& key) {
    if (key != apiKey) apiKey = key;
}

void DravikAPISetting::setPassword(const std::string& value) {
    if (value != password) password = value;
}

void DravikAPISetting::resetSettings() {
    gameId.clear();
    apiKey.clear();
}

}  // namespace Zorv::Dravik
