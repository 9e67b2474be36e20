/*
 * Loads the analytics settings asset on first use and keeps one record for the run. The first call
 * stores an empty record and replaces it only when the asset parses and its property id passes the
 * check, so a failed load is not tried again on later calls.
 */
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalyticsSetting.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"
#include "engine/text/Utf8.h"

namespace Zorv {

std::unique_ptr<ZorvGoogleAnalyticsSetting>& ZorvGoogleAnalyticsSetting::Cached() {
    static std::unique_ptr<ZorvGoogleAnalyticsSetting> cached;
    return cached;
}

const ZorvGoogleAnalyticsSetting& ZorvGoogleAnalyticsSetting::Instance() {
    std::unique_ptr<ZorvGoogleAnalyticsSetting>& cached = Cached();
    if (cached) return *cached;
    cached = std::make_unique<ZorvGoogleAnalyticsSetting>();
    const std::string name = std::string("Settings/") + ASSET_NAME;
    // A missing asset is not an error: the empty record is returned without a log line.
    if (!engine::Resources::ResolvePath(name, {".json"})) return *cached;
    std::optional<std::string> text = engine::Resources::LoadBytes(name, {".json"});
    std::optional<ZorvGoogleAnalyticsSetting> read;
    if (!text || !ZorvJsonConvert::TryDeserializeObject(*text, read) || !read) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": the settings asset is not a settings record; analytics stay off");
        return *cached;
    }
    read->trackingId = std::string(engine::Utf8::Trim(read->trackingId));
    // The check follows the trim, so " UA-1 " is taken as "UA-1", while "UA 1" or "UA-1&x=2" is
    // refused and the collector address is dropped with it.
    if (read->trackingId.size() > MAX_TRACKING_ID ||
        read->trackingId.find_first_of("&=?# \t\r\n") != std::string::npos) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": the property id is not a plain id; analytics stay off");
        return *cached;
    }
    *cached = std::move(*read);
    return *cached;
}

void ZorvGoogleAnalyticsSetting::UseForTests(ZorvGoogleAnalyticsSetting setting) {
    // The old record is destroyed here, so a reference obtained from Instance earlier must not be
    // used afterwards.
    Cached() = std::make_unique<ZorvGoogleAnalyticsSetting>(std::move(setting));
}

void ZorvGoogleAnalyticsSetting::ResetForTests() { Cached().reset(); }

}  // namespace Zorv
