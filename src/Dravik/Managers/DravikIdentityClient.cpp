/*
 * Turns provider logins into an identity id and session credentials through two service calls.
 * GetCredentialsAsync first obtains the id when none is known, then AskCredentials requests the
 * credentials; both go through Send, which sorts failures into refusals and client errors. The
 * data sits in a shared State that reply handlers hold only weakly, so destroying the client
 * cancels its requests and silences late replies. A changed login drops the credentials but leaves
 * the identity id.
 */
#include "Dravik/Managers/DravikIdentityClient.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "engine/net/Http.h"

namespace Zorv::Dravik {

struct DravikIdentityClient::State {
    std::string poolId;
    std::string region;
    std::string endpoint;
    std::map<std::string, std::string> logins;
    std::string identityId;
    std::optional<Credentials> credentials;
    std::set<engine::HttpRequestId> inFlight;
};

namespace {

using json = nlohmann::json;

// DravikLogin plans a retry only for service errors, so a failure built here does not start one.
DravikIdentityClient::Failure ClientError(std::string message) {
    return {false, "", std::move(message)};
}

// Missing keys and values of another type both give empty text; reading a non-string as a string
// would throw.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// A refusal as the service words it: its type (the part after '#', when namespaced) and its message.
std::optional<DravikIdentityClient::Failure> ServiceError(const std::string& body) {
    // With exceptions off, unreadable text gives a discarded value, which is no object: the caller
    // then treats the failure as a transport one.
    json reply = json::parse(body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    std::string type = Text(reply, "__type");
    if (type.empty()) return std::nullopt;
    // "service#NotAuthorizedException" becomes "NotAuthorizedException"; a type without '#' stays
    // whole.
    if (auto hash = type.rfind('#'); hash != std::string::npos) type = type.substr(hash + 1);
    std::string message = Text(reply, "message");
    if (message.empty()) message = Text(reply, "Message");
    return DravikIdentityClient::Failure{true, type, message};
}

}  // namespace

DravikIdentityClient::DravikIdentityClient(std::string identityPoolId, std::string region, std::string endpoint)
    : state_(std::make_shared<State>()) {
    state_->poolId = std::move(identityPoolId);
    state_->region = std::move(region);
    state_->endpoint = std::move(endpoint);
}

DravikIdentityClient::~DravikIdentityClient() {
    // A forgotten client's replies must not reach anyone: its identity is no longer the player's.
    for (engine::HttpRequestId id : state_->inFlight) engine::Http::Cancel(id);
}

// An empty key or token changes nothing. Any accepted login, even with the same token, drops the
// credentials, as they were given for the earlier set of logins.
void DravikIdentityClient::AddLogin(const std::string& providerKey, const std::string& token) {
    if (providerKey.empty() || token.empty()) return;
    state_->logins[providerKey] = token;
    state_->credentials.reset();
}

void DravikIdentityClient::RemoveLogin(const std::string& providerKey) {
    if (state_->logins.erase(providerKey) > 0) state_->credentials.reset();
}

bool DravikIdentityClient::ContainsProvider(const std::string& providerKey) const {
    return state_->logins.count(providerKey) > 0;
}

std::vector<std::string> DravikIdentityClient::CurrentLoginProviders() const {
    std::vector<std::string> keys;
    for (const auto& [key, token] : state_->logins) keys.push_back(key);
    return keys;
}

size_t DravikIdentityClient::LoginsCount() const { return state_->logins.size(); }

void DravikIdentityClient::SetIdentityId(const std::string& id) { state_->identityId = id; }
const std::string& DravikIdentityClient::IdentityId() const { return state_->identityId; }
const std::string& DravikIdentityClient::IdentityPoolId() const { return state_->poolId; }
const std::string& DravikIdentityClient::Region() const { return state_->region; }

void DravikIdentityClient::Clear() { state_->credentials.reset(); }

void DravikIdentityClient::ClearIdentityCache() { state_->identityId.clear(); }

std::string DravikIdentityClient::LoginsJson() const {
    json logins = json::object();
    for (const auto& [key, token] : state_->logins) logins[key] = token;
    return logins.dump();
}

// May run `reply` before it returns, as with an empty address, so a caller must have its own state
// ready before the call.
void DravikIdentityClient::Send(const char* target, const std::string& body, Reply reply) {
    if (state_->endpoint.empty()) {
        reply(false, "", ClientError("no identity service is configured"));
        return;
    }
    engine::HttpOptions options;
    options.timeoutMs = TIMEOUT_MS;
    options.maxBodyBytes = MAX_REPLY_BYTES;
    // The body carries the provider tokens, so it must not follow a redirect to another address.
    options.maxRedirects = 0;
    options.headers[TARGET_HEADER] = target;
    std::weak_ptr<State> weak = state_;
    // The handler needs the id that Post returns only after the handler is built, hence the shared
    // slot. If the reply comes within Post, the slot is still 0 and erasing it from the set does
    // nothing.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = engine::Http::Post(
        state_->endpoint, body, CONTENT_TYPE,
        [weak, id, reply = std::move(reply)](const engine::HttpReply& answer) {
            std::shared_ptr<State> state = weak.lock();
            if (!state) return;
            state->inFlight.erase(*id);
            if (answer.success) {
                reply(true, answer.body, {});
            } else if (std::optional<Failure> refusal = ServiceError(answer.body)) {
                // A refusal arrives as a failed request with a readable body, so the body is tried
                // before the transport's error text.
                reply(false, "", *refusal);
            } else {
                reply(false, "", ClientError(answer.error.empty() ? "no reply" : answer.error));
            }
        },
        options);
    // The reply may already have come (a request refused before it went): only a pending one is kept.
    if (engine::Http::IsPending(*id)) state_->inFlight.insert(*id);
}

void DravikIdentityClient::GetIdentityIdAsync(IdentityCallback callback) {
    if (!state_->identityId.empty()) {
        callback(state_->identityId, {});
        return;
    }
    json body = {{"IdentityPoolId", state_->poolId}};
    // With no logins this is an empty object, which asks for a guest identity.
    body["Logins"] = json::parse(LoginsJson());
    std::weak_ptr<State> weak = state_;
    Send(GET_ID, body.dump(), [weak, callback](bool ok, const std::string& text, const Failure& failure) {
        if (!ok) {
            callback(std::nullopt, failure);
            return;
        }
        json reply = json::parse(text, nullptr, false);
        const std::string id = reply.is_object() ? Text(reply, "IdentityId") : std::string();
        if (id.empty()) {
            callback(std::nullopt, ClientError("the identity reply holds no identity id"));
            return;
        }
        if (auto state = weak.lock()) state->identityId = id;
        callback(id, {});
    });
}

// Asks the service on every call; kept credentials are not handed back from here. Without an id
// two requests run in a row, and a failed first one ends the chain with its failure.
void DravikIdentityClient::GetCredentialsAsync(CredentialsCallback callback) {
    if (!state_->identityId.empty()) {
        AskCredentials(std::move(callback));
        return;
    }
    std::weak_ptr<State> weak = state_;
    GetIdentityIdAsync([this, weak, callback](const std::optional<std::string>& id, const Failure& failure) {
        // The reply only comes while this client lives (Send drops it otherwise), so `this` is still valid.
        if (!id || !weak.lock()) {
            callback(std::nullopt, failure);
            return;
        }
        AskCredentials(callback);
    });
}

// Needs a known identity id; both callers make sure of it.
void DravikIdentityClient::AskCredentials(CredentialsCallback callback) {
    json body = {{"IdentityId", state_->identityId}};
    body["Logins"] = json::parse(LoginsJson());
    std::weak_ptr<State> weak = state_;
    Send(GET_CREDENTIALS, body.dump(), [weak, callback](bool ok, const std::string& text, const Failure& failure) {
        if (!ok) {
            callback(std::nullopt, failure);
            return;
        }
        json reply = json::parse(text, nullptr, false);
        const json* given = reply.is_object() && reply.contains("Credentials") ? &reply["Credentials"] : nullptr;
        if (given == nullptr || !given->is_object()) {
            callback(std::nullopt, ClientError("the credentials reply holds no credentials"));
            return;
        }
        Credentials credentials;
        credentials.accessKeyId = Text(*given, "AccessKeyId");
        credentials.secretKey = Text(*given, "SecretKey");
        credentials.sessionToken = Text(*given, "SessionToken");
        if (auto expiration = given->find("Expiration"); expiration != given->end() && expiration->is_number() &&
                                                          std::isfinite(expiration->get<double>())) {
            // The service gives seconds, possibly with a fraction: 1700000000.5 becomes
            // 1700000000500 ms. Without a usable number the minimum date stays, which DravikLogin
            // counts as stale.
            credentials.expiration = DateTime::FromUnixTimeMilliseconds(expiration->get<double>() * 1000.0);
        }
        // Key and secret are required; a missing session token goes on as empty text.
        if (credentials.accessKeyId.empty() || credentials.secretKey.empty()) {
            callback(std::nullopt, ClientError("the credentials reply is incomplete"));
            return;
        }
        if (auto state = weak.lock()) {
            state->credentials = credentials;
            const std::string id = Text(reply, "IdentityId");
            // Should the reply name another identity than the one asked about, later requests use
            // that one.
            if (!id.empty()) state->identityId = id;
        }
        callback(credentials, {});
    });
}

}  // namespace Zorv::Dravik
