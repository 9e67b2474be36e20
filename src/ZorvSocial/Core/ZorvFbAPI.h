#pragma once
// Graph requests whose replies are kept in the web cache (WebCacher) for a number of hours, so that a repeated
// request is answered from the cache without asking the graph. A failed request is never cached. Nothing calls it
// in this build: the cross-app ids it would ask for have no reader yet.
#include <functional>
#include <string>

#include "ZorvSocial/Core/ZorvFbResult.h"

class ZorvFbAPI {
public:
    ZorvFbAPI() = delete;

    /// The cache key of a request: the method's name ("GET", "POST", "DELETE"), "|||||" and the query.
    static std::string GetQueryKey(const std::string& query, const std::string& method);
    /// `callback` receives one result: at once from an unexpired cache entry, else when the graph answered.
    static void API(const std::string& query, const std::string& method,
                    std::function<void(const ZorvFbResult&)> callback, double cacheHours);
};
