#pragma once
// One HTTP request that a step sequence waits for:
//
//     ZorvWebRequest request = ZorvWebRequest::Get(url);
//     co_await request.Done();
//     if (request.reply().success) ...
//
// Dropping the request (it going out of scope, or the sequence being stopped) cancels it when it is still in
// flight, so a reply never reaches a sequence that is gone.
#include <memory>
#include <string>

#include "engine/core/Async.h"
#include "engine/net/Http.h"

namespace Zorv {

class ZorvWebRequest {
public:
    /// Sends a GET for `url`.
    static ZorvWebRequest Get(const std::string& url, const engine::HttpOptions& options = {});
    /// Sends a POST of `body` with the given content type.
    static ZorvWebRequest Post(const std::string& url, std::string body, const std::string& contentType,
                               const engine::HttpOptions& options = {});

    ZorvWebRequest(ZorvWebRequest&& other) noexcept = default;
    ZorvWebRequest& operator=(ZorvWebRequest&& other) noexcept;
    ZorvWebRequest(const ZorvWebRequest&) = delete;
    ZorvWebRequest& operator=(const ZorvWebRequest&) = delete;
    ~ZorvWebRequest();

    /// Done once the reply arrived.
    engine::Async Done() const;
    bool isDone() const;
    /// The reply; empty until done.
    const engine::HttpReply& reply() const;
    /// Cancels the request when it is still in flight.
    void Dispose();

private:
    struct State {
        engine::HttpRequestId id = 0;
        engine::Async done;
        engine::HttpReply reply;
    };
    explicit ZorvWebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    /// The callback that fills a request's state, as long as the request still exists.
    static engine::HttpCallback Filler(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace Zorv
