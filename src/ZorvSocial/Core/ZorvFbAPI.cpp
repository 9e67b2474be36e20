/*
 * Answers a graph request from WebCacher when it holds an entry for the same method and query, and
 * otherwise asks SPFacebook and stores a successful raw reply. The callback may be empty on either
 * path.
 */
#include "ZorvSocial/Core/ZorvFbAPI.h"

#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvLib/Core/WebCacher.h"
#include "engine/core/Log.h"

// The method is part of the key so that a GET and a POST of "me" do not share an entry:
// "GET|||||me" and "POST|||||me".
std::string ZorvFbAPI::GetQueryKey(const std::string& query, const std::string& method) {
    return method + "|||||" + query;
}

void ZorvFbAPI::API(const std::string& query, const std::string& method,
                    std::function<void(const ZorvFbResult&)> callback, double cacheHours) {
    const std::string key = GetQueryKey(query, method);
    if (std::optional<std::string> cached = WebCacher::Instance()->GetCache(key)) {
        if (callback) callback(ZorvFbResult(true, *cached));
        return;
    }
    SPFacebook::Instance()->GraphRequest(
        query, method, [key, query, cacheHours, callback = std::move(callback)](const GraphReply& reply) {
            if (reply.Failed()) {
                engine::Log::Warning("Fb Error: " + (reply.cancelled ? std::string("cancelled") : reply.error) +
                                     " for " + query);
                if (callback) callback(ZorvFbResult(false, ""));
                return;
            }
            // The cache is tested again because the answer comes later, and filled before the
            // callback so that a repeat from inside it can find the entry.
            if (WebCacher::HasInstance()) WebCacher::Instance()->AddToCache(key, reply.raw, cacheHours);
            if (callback) callback(ZorvFbResult(true, reply.raw));
        });
}
