#pragma once
// Replies to web requests kept for a number of hours under a request text the caller chooses, carried across runs
// in the protected store ("WebCacher.CachedRequests"). Expiry is on the network-corrected clock. Expired entries stop
// counting at once but leave the table only at the next RefreshPause (each return from the background).
#include <map>
#include <optional>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class WebCacher : public Zorv::ZorvSingleton<WebCacher> {
public:
    static constexpr const char* PP_KEY = "WebCacher.CachedRequests";

    struct Response {
        /// The cached reply; none in a record made without arguments.
        std::optional<std::string> response;
        /// On the corrected clock (local time); the earliest date in a record made without arguments.
        Zorv::DateTime expiry;

        Response() = default;
        /// The reply, expiring `hours` (fractions allowed) from now.
        Response(std::string response, double hours);
        /// The expiry is at or before now.
        bool IsExpired() const;
    };

    std::map<std::string, Response> CachedRequests;

    WebCacher() = default;

    /// RefreshPause: load and purge.
    void Initialize();
    /// An entry exists for `request` and has not expired.
    bool HasCache(const std::string& request) const;
    /// The cached reply while HasCache, else none.
    std::optional<std::string> GetCache(const std::string& request) const;
    /// Stores the reply under `request` for `hours`, replacing any entry.
    void AddToCache(const std::string& request, const std::string& response, double hours);
    void AddToCache(const std::string& request, const std::string& response, int hours);

    /// Writes the table to the protected store.
    void Save() override;
    /// Reloads the table from the protected store and drops the expired entries.
    void RefreshPause() override;
};

ZORV_RECORD(WebCacher::Response, response, expiry)
