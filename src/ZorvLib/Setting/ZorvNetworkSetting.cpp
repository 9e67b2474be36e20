/*
 * Builds a fresh network setting from the asset on every Load call, keeping no shared copy. Each
 * address goes through TakeAddress, which relies on IsWebAddress, so one bad entry costs only
 * itself.
 */
#include "ZorvLib/Setting/ZorvNetworkSetting.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUri.h"
#include "engine/scene/Resources.h"

namespace Zorv {
namespace {

// An entry that is present but unusable is worth a line; an empty one is the default and says nothing.
bool TakeAddress(const nlohmann::json& value, const char* what, std::string& out) {
    if (!value.is_string()) {
        ZorvLog::Error(std::string("ZorvNetworkSetting: ") + what + " is not a text");
        return false;
    }
    std::string url = value.get<std::string>();
    if (url.empty()) return false;
    if (!ZorvNetworkSetting::IsWebAddress(url)) {
        ZorvLog::Error(std::string("ZorvNetworkSetting: ") + what + " is not an http(s) address");
        return false;
    }
    // `out` is touched only on success, so a refused value leaves the caller's string unchanged.
    out = std::move(url);
    return true;
}

}  // namespace

// The length is tested before parsing, so oversized text never reaches the parser; 2048 characters
// pass this test, 2049 do not.
bool ZorvNetworkSetting::IsWebAddress(std::string_view url) {
    if (url.size() > MAX_URL_LENGTH) return false;
    auto uri = ZorvUri::TryParse(url);
    return uri && (uri->Scheme() == "https" || uri->Scheme() == "http") && !uri->Host().empty();
}

ZorvNetworkSetting ZorvNetworkSetting::Load() {
    ZorvNetworkSetting setting;
    auto json = engine::Resources::LoadSettings(ASSET);
    if (!json) return setting;
    if (!json->is_object()) {
        ZorvLog::Error("ZorvNetworkSetting: the settings asset is not an object");
        return setting;
    }
    // An explicit null counts as absent and logs nothing.
    if (auto it = json->find("timeServers"); it != json->end() && !it->is_null()) {
        if (!it->is_array()) {
            ZorvLog::Error("ZorvNetworkSetting: timeServers is not a list");
        } else {
            for (const auto& entry : *it) {
                std::string url;
                // TakeAddress runs before the size test, so bad entries past the limit are still
                // logged. A valid seventeenth address is dropped without a line.
                if (TakeAddress(entry, "a time site", url) && setting.timeServers.size() < MAX_TIME_SERVERS) {
                    setting.timeServers.push_back(std::move(url));
                }
            }
        }
    }
    if (auto it = json->find("geoIpUrl"); it != json->end() && !it->is_null()) {
        // The result can be ignored: on refusal geoIpUrl stays empty, which means not configured.
        TakeAddress(*it, "geoIpUrl", setting.geoIpUrl);
    }
    return setting;
}

}  // namespace Zorv
