/*
 * Runs HTTP requests through one shared libcurl multi handle and hands the replies to callbacks.
 * Start registers a request under a new id; Collect moves the transfers along and queues the ids
 * of finished ones; Poll takes that queue and calls the callbacks. A request that cannot start
 * goes through the same queue, so no callback runs inside the call that made the request.
 * Transfers advance only while Poll or WaitForReply is called, and the shared Client has no lock,
 * so calls must not overlap between threads.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include <memory>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

// Once Start has stored it, a request has either a transfer or a reply, never both; InFlight and
// Poll depend on this.
struct Request {
    std::unique_ptr<HttpTransfer> transfer;  ///< null once finished
    HttpCallback callback;
    std::optional<HttpReply> reply;          ///< set once finished, until delivered
    std::string logName;                     ///< method and redacted address
};

struct Client {
    CURLM* multi = nullptr;
    bool curlReady = false;
    std::unordered_map<HttpRequestId, Request> requests;
    // Holds ids rather than pointers because a request can be cancelled while it waits; its id
    // then stays here and Poll skips it.
    std::vector<HttpRequestId> finished;  ///< in finishing order, waiting for Poll
    HttpRequestId nextId = 1;
    bool polling = false;
};

Client& TheClient() {
    static Client client;
    return client;
}

// On failure the multi handle stays null, so the next request tries again. curlReady is tracked
// separately so that such a retry does not repeat the global initialisation.
bool EnsureMulti(Client& client) {
    if (client.multi != nullptr) return true;
    if (!client.curlReady) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        client.curlReady = true;
        // Transfers run without curl's signal handling (it is not thread-safe), so a TLS write to a socket the
        // server has closed would raise SIGPIPE and end the game. Ignore it unless someone installed a handler.
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            std::signal(SIGPIPE, SIG_IGN);
        }
    }
    client.multi = curl_multi_init();
    return client.multi != nullptr;
}

// For requests whose handle is not in the multi handle: the transfer is destroyed without being
// removed from it, which is Detach's job. The callback is left for Poll.
void FinishNow(Client& client, HttpRequestId id, Request& request, std::string error) {
    HttpReply reply;
    reply.error = std::move(error);
    request.reply = std::move(reply);
    request.transfer.reset();
    client.finished.push_back(id);
}

// Returns a valid id even when the request fails at once; the caller learns of the failure through
// the callback.
HttpRequestId Start(HttpTransfer::Def def, HttpCallback callback) {
    Client& client = TheClient();
    HttpRequestId id = client.nextId++;
    Request request;
    request.callback = std::move(callback);
    // Must be built before def is moved into the transfer below.
    request.logName = fmt::format("{} {}", HttpTransfer::MethodName(def.method), Http::RedactUrl(def.url));
    Log::Debug(fmt::format("Http: {}", request.logName));

    if (!EnsureMulti(client)) {
        FinishNow(client, id, request, "cannot start libcurl");
    } else {
        request.transfer = std::make_unique<HttpTransfer>(std::move(def));
        std::string error;
        if (!request.transfer->Prepare(error)) {
            FinishNow(client, id, request, std::move(error));
        } else {
            CURL* easy = request.transfer->Handle();
            // Curl carries the id, not the address of request, because this local object is moved
            // into the map below.
            curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
            CURLMcode added = curl_multi_add_handle(client.multi, easy);
            if (added != CURLM_OK) FinishNow(client, id, request, curl_multi_strerror(added));
        }
    }
    // No completion can be missed by storing the request this late, as curl reports one only after
    // Collect has driven the transfer. The move passes on just the pointer, so the HttpTransfer
    // keeps its address.
    client.requests.emplace(id, std::move(request));
    return id;
}

// The easy handle has to leave the multi handle before its owner is destroyed. Calling this on a
// finished request does nothing, and the map entry stays.
void Detach(Client& client, Request& request) {
    if (request.transfer && client.multi != nullptr) curl_multi_remove_handle(client.multi, request.transfer->Handle());
    request.transfer.reset();
}

// Moves the transfers along and queues the replies of those that finished, for Poll to deliver.
void Collect(Client& client) {
    if (client.multi == nullptr) return;
    int running = 0;
    // Does what is possible without blocking; waiting is left to the callers.
    curl_multi_perform(client.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(client.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The needed fields are copied now, because the message is no longer valid once its handle
        // is removed.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        void* privateData = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
        auto it = client.requests.find(static_cast<HttpRequestId>(reinterpret_cast<uintptr_t>(privateData)));
        if (it == client.requests.end() || !it->second.transfer) {
            curl_multi_remove_handle(client.multi, easy);
            continue;
        }
        Request& request = it->second;
        // Finish has to come before Detach, which destroys the transfer.
        request.reply = request.transfer->Finish(result);
        Detach(client, request);
        client.finished.push_back(it->first);
    }
}

// Requests that are finished but not delivered have no transfer and do not count, so the waits do
// not block for them.
bool InFlight(const Client& client) {
    for (const auto& [id, request] : client.requests) {
        if (request.transfer != nullptr) return true;
    }
    return false;
}

// Form bodies keep only RFC 3986's unreserved characters as they are.
std::string FormEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Bytes are read as unsigned because a negative char would give a negative index into HEX. The
    // two UTF-8 bytes of an e with an acute accent become %C3%A9, and a space becomes %20, not a
    // plus sign.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0xf]);
        }
    }
    return out;
}

}  // namespace

HttpRequestId Http::Get(const std::string& url, HttpCallback callback, const HttpOptions& options) {
    return Start({HttpTransfer::Method::Get, url, {}, {}, options}, std::move(callback));
}

HttpRequestId Http::PostJson(const std::string& url, std::string json, HttpCallback callback,
                             const HttpOptions& options) {
    return Post(url, std::move(json), "application/json", std::move(callback), options);
}

// The fields ("a", "1 2") and ("b", "x&y") give a=1%202&b=x%26y. Order and duplicate names are
// kept.
HttpRequestId Http::PostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                             HttpCallback callback, const HttpOptions& options) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Works for an empty first name too, since the equals sign is always written and the body
        // is then no longer empty.
        if (!body.empty()) body.push_back('&');
        body += FormEncode(name);
        body.push_back('=');
        body += FormEncode(value);
    }
    return Post(url, std::move(body), "application/x-www-form-urlencoded", std::move(callback), options);
}

HttpRequestId Http::Post(const std::string& url, std::string body, const std::string& contentType,
                         HttpCallback callback, const HttpOptions& options) {
    return Start({HttpTransfer::Method::Post, url, std::move(body), contentType, options}, std::move(callback));
}

HttpRequestId Http::Head(const std::string& url, HttpCallback callback, const HttpOptions& options) {
    return Start({HttpTransfer::Method::Head, url, {}, {}, options}, std::move(callback));
}

// Also drops a finished request that awaits delivery; its callback is destroyed without being
// called. Returns false for an unknown id and for one already delivered, including from inside its
// own callback.
bool Http::Cancel(HttpRequestId id) {
    Client& client = TheClient();
    auto it = client.requests.find(id);
    if (it == client.requests.end()) return false;
    Detach(client, it->second);
    Log::Debug(fmt::format("Http: {} cancelled", it->second.logName));
    client.requests.erase(it);
    return true;
}

// Stays true after the transfer finishes, until Poll is about to call the callback.
bool Http::IsPending(HttpRequestId id) { return TheClient().requests.count(id) != 0; }

size_t Http::PendingCount() { return TheClient().requests.size(); }

void Http::Poll() {
    Client& client = TheClient();
    // A callback that polls again would deliver replies out of order; the outer Poll finishes the work.
    if (client.polling) return;
    client.polling = true;

    Collect(client);

    // Requests started or failing inside these callbacks finish in a later Poll.
    std::vector<HttpRequestId> batch;
    batch.swap(client.finished);
    for (HttpRequestId id : batch) {
        // Looked up afresh for each id, because the previous callback may have added or removed
        // requests.
        auto it = client.requests.find(id);
        if (it == client.requests.end()) continue;  // cancelled meanwhile
        HttpCallback callback = std::move(it->second.callback);
        // The reply is present: an id enters the queue only after its reply has been set.
        HttpReply reply = std::move(*it->second.reply);
        std::string logName = std::move(it->second.logName);
        // Erased before the callback runs, so the callback can start or cancel requests without
        // disturbing an entry in use, and no longer sees this one as pending.
        client.requests.erase(it);

        if (reply.success) {
            Log::Debug(fmt::format("Http: {} answered {}", logName, reply.status));
        } else {
            Log::Warning(fmt::format("Http: {} failed: {}", logName, reply.error));
        }
        if (!callback) continue;
        // An exception that escaped would leave polling set, and every later Poll would return
        // without doing anything.
        try {
            callback(reply);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Http: the callback of {} threw: {}", logName, e.what()));
        } catch (...) {
            Log::Error(fmt::format("Http: the callback of {} threw", logName));
        }
    }
    client.polling = false;
}

// Sleeps until curl has something to do or the time is up, but neither advances a transfer nor
// delivers a reply; Poll has to follow. Returns at once when a reply is already queued or nothing
// is in flight.
void Http::WaitForActivity(int timeoutMs) {
    Client& client = TheClient();
    if (client.multi == nullptr || !client.finished.empty() || !InFlight(client)) return;
    curl_multi_poll(client.multi, nullptr, 0, timeoutMs < 0 ? 0 : timeoutMs, nullptr);
}

// Drives the transfers until a reply is queued, but leaves the callbacks to Poll. Returns false at
// the deadline, or at once when nothing is in flight.
bool Http::WaitForReply(int timeoutMs) {
    Client& client = TheClient();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (true) {
        if (!client.finished.empty()) return true;
        if (client.multi == nullptr || !InFlight(client)) return false;
        // Comes before the time check, so a timeout of zero still makes one pass.
        Collect(client);
        if (!client.finished.empty()) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        // Sleeps in slices of at most 50 ms: with 120 ms left and no activity the waits are about
        // 50, 50 and 20.
        curl_multi_poll(client.multi, nullptr, 0, static_cast<int>(std::min<decltype(left)>(left, 50)), nullptr);
    }
}

void Http::SetCaBundle(std::string pemPath) { HttpTransfer::SetCaBundle(std::move(pemPath)); }

// Tears down in the order curl needs: easy handles, multi handle, then the global state.
// Outstanding callbacks are dropped without being called. A later request starts curl again, and
// as nextId runs on, old ids do not name new requests.
void Http::Shutdown() {
    Client& client = TheClient();
    for (auto& [id, request] : client.requests) Detach(client, request);
    client.requests.clear();
    client.finished.clear();
    if (client.multi != nullptr) curl_multi_cleanup(client.multi);
    client.multi = nullptr;
    if (client.curlReady) curl_global_cleanup();
    client.curlReady = false;
}

// Keeps query, fragment and user info out of the log lines. Without a scheme the authority is
// taken to start at the first character.
std::string Http::RedactUrl(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    std::string_view kept = url.substr(0, cut);
    size_t scheme = kept.find("://");
    size_t authorityBegin = scheme == std::string_view::npos ? 0 : scheme + 3;
    // Limits the search to the part before the path, so an @ in the path is kept.
    size_t authorityEnd = kept.find('/', authorityBegin);
    std::string_view authority = kept.substr(authorityBegin, authorityEnd == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : authorityEnd - authorityBegin);
    // The last @ ends the user info: an authority of a@b@host is reduced to host.
    size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(kept);
    return std::string(kept.substr(0, authorityBegin)) + std::string(kept.substr(authorityBegin + at + 1));
}

}  // namespace engine
