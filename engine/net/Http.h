#pragma once
// The engine's HTTP(S) client over libcurl's multi interface. No threads of ours: the app calls Poll once per frame,
// which moves every transfer along and delivers finished replies to their callbacks on the calling thread. A callback
// never runs inside the call that started its request, even when the request fails at once. No retries; TLS
// certificates and host names are always verified, and a request made over https follows redirects to https
// addresses only. URLs written to the log lose their query string and credentials.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpReply.h"

namespace engine {

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpReply&)>;

class Http {
public:
    /// Fetches `url`; the reply's body holds the text or bytes. Answers the request's id (never 0).
    static HttpRequestId Get(const std::string& url, HttpCallback callback, const HttpOptions& options = {});
    /// Posts `json` as "application/json".
    static HttpRequestId PostJson(const std::string& url, std::string json, HttpCallback callback,
                                  const HttpOptions& options = {});
    /// Posts `fields` as "application/x-www-form-urlencoded", in the given order.
    static HttpRequestId PostForm(const std::string& url,
                                  const std::vector<std::pair<std::string, std::string>>& fields,
                                  HttpCallback callback, const HttpOptions& options = {});
    /// Posts `body` with the given content type.
    static HttpRequestId Post(const std::string& url, std::string body, const std::string& contentType,
                              HttpCallback callback, const HttpOptions& options = {});
    /// Asks for the response headers only.
    static HttpRequestId Head(const std::string& url, HttpCallback callback, const HttpOptions& options = {});

    /// Drops a request; its callback never runs. Answers whether it was still pending.
    static bool Cancel(HttpRequestId id);
    /// Whether the request's callback is still to come.
    static bool IsPending(HttpRequestId id);
    static size_t PendingCount();

    /// Moves transfers along and runs the callbacks of the requests that finished. Once per frame, main thread.
    static void Poll();
    /// Blocks up to `timeoutMs` until a transfer has something to do (headless loops and tests, instead of sleeping).
    /// Answers at once when nothing is in flight or a reply is waiting for Poll.
    static void WaitForActivity(int timeoutMs);
    /// Blocks up to `timeoutMs` until a reply is waiting for Poll; false at once when nothing is in flight, or when
    /// the time ran out. Tests step their next frame after it, so a slow server costs time, never frames.
    static bool WaitForReply(int timeoutMs);
    /// Drops every request (no callback runs) and releases libcurl. Http may be used again afterwards.
    static void Shutdown();

    /// Verifies servers against the certificates of this PEM file instead of the system's (loopback tests that
    /// serve https with a certificate of their own); empty goes back to the system's. Verification stays on.
    static void SetCaBundle(std::string pemPath);

    /// `url` without its query string, fragment and user credentials: the form that may be logged.
    static std::string RedactUrl(std::string_view url);
};

}  // namespace engine
