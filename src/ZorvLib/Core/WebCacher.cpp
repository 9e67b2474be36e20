#include "ZorvLib/Core/WebCacher.h"

#include <vector>

#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

WebCacher::Response::Response(std::string response, double hours)
    : response(std::move(response)), expiry(ZorvUnbiasedTime::Now().AddHours(hours)) {}

bool WebCacher::Response::IsExpired() const { return expiry <= ZorvUnbiasedTime::Now(); }

void WebCacher::Initialize() { RefreshPause(); }

bool WebCacher::HasCache(const std::string& request) const {
    auto it = CachedRequests.find(request);
    return it != CachedRequests.end() && !it->second.IsExpired();
}

std::optional<std::string> WebCacher::GetCache(const std::string& request) const {
    if (!HasCache(request)) return std::nullopt;
    return CachedRequests.at(request).response;
}

void WebCacher::AddToCache(const std::string& request, const std::string& response, double hours) {
    CachedRequests.insert_or_assign(request, Response(response, hours));
}

void WebCacher::AddToCache(const std::string& request, const std::string& response, int hours) {
    AddToCache(request, response, static_cast<double>(hours));
}

void WebCacher::Save() {
    // A table that cannot be written leaves the last good text in the store.
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, CachedRequests, "");
}

void WebCacher::RefreshPause() {
    CachedRequests = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, Response>>(PP_KEY, {});
    std::vector<std::string> expired;
    for (const auto& [request, entry] : CachedRequests) {
        if (entry.IsExpired()) expired.push_back(request);
    }
    for (const auto& request : expired) CachedRequests.erase(request);
}
