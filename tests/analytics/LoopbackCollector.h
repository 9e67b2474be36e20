#pragma once
// An analytics collector on 127.0.0.1: it takes measurement-protocol posts at "/collect" and keeps each hit's
// parameters for assertions, in the order they arrived. A test can make it refuse hits with a status of its choice.
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace analytics_test {

struct CollectedHit {
    std::map<std::string, std::string> params;

    /// The value of `key`; empty when absent.
    std::string Get(const std::string& key) const {
        auto it = params.find(key);
        return it != params.end() ? it->second : std::string();
    }
    bool Has(const std::string& key) const { return params.count(key) != 0; }
};

class LoopbackCollector {
public:
    LoopbackCollector() {
        server_.Server().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            CollectedHit hit;
            httplib::Params params;
            httplib::detail::parse_query_text(req.body, params);
            for (const auto& [key, value] : params) hit.params[key] = value;
            {
                std::lock_guard lock(mutex_);
                hits_.push_back(std::move(hit));
            }
            res.status = refuseWith_.load() != 0 ? refuseWith_.load() : 200;
        });
    }

    bool Start() { return server_.Start(); }
    /// The base address the game is configured with.
    std::string BaseUrl() const { return server_.Url("/"); }

    std::vector<CollectedHit> Hits() const {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    /// Hits of a type ("event", "screenview", "exception", …).
    std::vector<CollectedHit> OfType(const std::string& type) const {
        std::vector<CollectedHit> out;
        for (const CollectedHit& hit : Hits()) {
            if (hit.Get("t") == type) out.push_back(hit);
        }
        return out;
    }
    /// Events of a category (and an action, when given).
    std::vector<CollectedHit> Events(const std::string& category, const std::string& action = {}) const {
        std::vector<CollectedHit> out;
        for (const CollectedHit& hit : OfType("event")) {
            if (hit.Get("ec") == category && (action.empty() || hit.Get("ea") == action)) out.push_back(hit);
        }
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        hits_.clear();
    }
    /// Answer every hit with `status` (0: 200 again).
    void RefuseWith(int status) { refuseWith_ = status; }

private:
    testsupport::LoopbackServer server_;
    mutable std::mutex mutex_;
    std::vector<CollectedHit> hits_;
    std::atomic<int> refuseWith_{0};
};

}  // namespace analytics_test
