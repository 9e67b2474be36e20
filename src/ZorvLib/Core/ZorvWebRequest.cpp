/*
 * Ties an HTTP call to a movable handle. Get and Post create a shared State and start the call
 * with a callback that fills it; Dispose, also run by the destructor and by move assignment,
 * cancels a call still under way. Only the handle owns the State, as the callback holds it weakly
 * and does nothing once it is gone.
 */
#include "ZorvLib/Core/ZorvWebRequest.h"

namespace Zorv {

engine::HttpCallback ZorvWebRequest::Filler(const std::shared_ptr<State>& state) {
    std::weak_ptr<State> weak = state;
    return [weak](const engine::HttpReply& reply) {
        if (auto live = weak.lock()) {
            // The reply is stored before completion, so that whoever the completion wakes can read
            // it.
            live->reply = reply;
            live->done.Complete();
        }
    };
}

ZorvWebRequest ZorvWebRequest::Get(const std::string& url, const engine::HttpOptions& options) {
    auto state = std::make_shared<State>();
    state->id = engine::Http::Get(url, Filler(state), options);
    return ZorvWebRequest(std::move(state));
}

ZorvWebRequest ZorvWebRequest::Post(const std::string& url, std::string body, const std::string& contentType,
                                    const engine::HttpOptions& options) {
    auto state = std::make_shared<State>();
    state->id = engine::Http::Post(url, std::move(body), contentType, Filler(state), options);
    return ZorvWebRequest(std::move(state));
}

ZorvWebRequest& ZorvWebRequest::operator=(ZorvWebRequest&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
    }
    return *this;
}

ZorvWebRequest::~ZorvWebRequest() { Dispose(); }

// A moved-from handle has no state and counts as done, so waiting on it does not hang.
engine::Async ZorvWebRequest::Done() const { return state_ ? state_->done : engine::Async::Completed(); }

bool ZorvWebRequest::isDone() const { return !state_ || state_->done.done(); }

const engine::HttpReply& ZorvWebRequest::reply() const {
    static const engine::HttpReply none;
    return state_ ? state_->reply : none;
}

void ZorvWebRequest::Dispose() {
    if (state_ && !state_->done.done()) {
        engine::Http::Cancel(state_->id);
        state_->done.Fail("cancelled");
    }
}

}  // namespace Zorv
