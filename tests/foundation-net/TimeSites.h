#pragma once
// Loopback "time sites" for the network clock: each path answers HEAD (and GET) the way the test sets it, and every
// request is recorded in arrival order.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace net_test {

class TimeSites {
public:
    struct Answer {
        int status = 200;
        /// Sent as the "Date" header unless empty.
        std::string date;
        /// Hold the reply until Release().
        bool block = false;
    };

    TimeSites() {
        server_.Server().Get(R"(/site/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string name = req.matches[1];
            Answer answer;
            {
                std::unique_lock lock(mutex_);
                hits_.push_back(name);
                answer = answers_[name];
                if (answer.block) released_.wait(lock, [this] { return releasedAll_; });
            }
            res.status = answer.status;
            if (!answer.date.empty()) res.set_header("Date", answer.date);
        });
    }
    ~TimeSites() {
        Release();
        server_.Stop();
    }

    bool Start() { return server_.Start(); }
    /// The base address of site `name`.
    std::string Url(const std::string& name) const { return server_.Url("/site/" + name); }
    void Set(const std::string& name, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[name] = std::move(answer);
    }
    /// Names asked so far, in order.
    std::vector<std::string> Hits() const {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    size_t HitCount() const { return Hits().size(); }
    /// Lets blocked replies go (for good).
    void Release() {
        {
            std::lock_guard lock(mutex_);
            releasedAll_ = true;
        }
        released_.notify_all();
    }

private:
    testsupport::LoopbackServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedAll_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> hits_;
};

}  // namespace net_test
