/*
 * Reads the transport's four settings from one JSON asset. Initialize leaves early, with the
 * fields unchanged, when the asset is absent or is no object; otherwise it sets all four.
 */
#include "Scripts/LeastForms/DravikAPI.h"

#include <nlohmann/json.hpp>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/text/Utf8.h"
#include "engine/scene/Resources.h"

namespace Zorv::Dravik::API {

namespace {

// A missing key and a value of another type both give empty text, so a gameId written as the
// number 42 reads as empty.
std::string TextOf(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts: the text "true" or the number 1 reads as false.
bool BoolOf(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

void DravikAPI::Init() { LeastFormNotice::Write(TypeLabel(), "keeps the backend settings, sends no request"); }

void DravikAPI::Initialize() {
    // Not shipping the asset is how a build plays offline: ask for it only when it is there.
    if (!engine::Resources::ResolvePath(std::string("Settings/") + SETTINGS_ASSET, {".json"})) {
        ZorvLog::Info(TypeLabel() + ": no " + SETTINGS_ASSET + " shipped; the backend stays offline");
        return;
    }
    std::optional<nlohmann::json> settings = engine::Resources::LoadSettings(SETTINGS_ASSET);
    if (!settings || !settings->is_object()) {
        ZorvLog::Error(TypeLabel() + ": " + SETTINGS_ASSET + " is not a settings object; using the defaults");
        return;
    }
    // Trimming turns an id made only of blanks into an empty one, the same as no id.
    DravikGameId = std::string(engine::Utf8::Trim(TextOf(*settings, "gameId")));
    ZorvAPIKey = std::string(engine::Utf8::Trim(TextOf(*settings, "apiKey")));
    enableLogging = BoolOf(*settings, "isLoggingEnabled");
    isTest = BoolOf(*settings, "isTest");
}

}  // namespace Zorv::Dravik::API
