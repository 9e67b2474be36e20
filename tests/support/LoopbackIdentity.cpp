/*
 * Plays the identity service from tables in memory. Each POST to "/" reaches Handle, which takes
 * the lock, lets a scripted refusal go first and otherwise asks Answer for the reply, then records
 * the call with the status it got. Answer turns the logins into account strings through Accounts,
 * finds the identities already linked to them, and grants or refuses from those two sets. Requests
 * arrive on the server's side while the test uses the public methods, so the tables, scripts and
 * request log are touched only under mutex_.
 */
#include "support/LoopbackIdentity.h"

#include <chrono>
#include <cstdio>

namespace testsupport {
namespace {

using json = nlohmann::json;

json Refusal(const std::string& type, const std::string& message) {
    return json{{"__type", type}, {"message", message}};
}

// A missing key and a value that is not a string both read as empty text, so a malformed field
// ends in an ordinary refusal and not in a JSON type exception.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LoopbackIdentity::LoopbackIdentity(std::string poolId) : poolId_(std::move(poolId)) {
    server_.Server().Post("/", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
}

// server_ is declared before the mutex and the tables, so its own destructor would run after
// theirs. Stopping here joins the serving thread while a running handler can still use them.
LoopbackIdentity::~LoopbackIdentity() { server_.Stop(); }

void LoopbackIdentity::AcceptToken(const std::string& providerKey, const std::string& token, const std::string& subject) {
    std::lock_guard lock(mutex_);
    // Accepting the same token again replaces its subject; identities linked earlier keep the old
    // account.
    tokens_[providerKey][token] = subject;
}

void LoopbackIdentity::AllowUnauthenticated(bool allow) {
    std::lock_guard lock(mutex_);
    allowUnauthenticated_ = allow;
}

void LoopbackIdentity::Script(const std::string& target, Fault fault, int times) {
    std::lock_guard lock(mutex_);
    // Scripts are searched in the order added and the first match wins. A `times` of 0 or less
    // still refuses one call, because the count is checked after use.
    scripted_.push_back({target, std::move(fault), times});
}

bool LoopbackIdentity::Start() { return server_.Start(); }

std::vector<LoopbackIdentity::Request> LoopbackIdentity::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackIdentity::Count(const std::string& target) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Request& request : requests_) n += request.target == target;
    return n;
}

std::vector<std::string> LoopbackIdentity::Identities() const {
    std::lock_guard lock(mutex_);
    return order_;
}

std::vector<std::string> LoopbackIdentity::IssuedSecrets() const {
    std::lock_guard lock(mutex_);
    return secrets_;
}

int64_t LoopbackIdentity::NowMs() const {
    // 0 marks the clock as unset, so the epoch itself cannot be set as a time.
    const int64_t set = nowMs_;
    if (set != 0) return set;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LoopbackIdentity::Handle(const httplib::Request& req, httplib::Response& res) {
    Request record;
    record.target = req.get_header_value("X-Amz-Target");
    // With exceptions off, unreadable text yields a discarded value, which is not an object and so
    // gets the 400 below.
    record.body = json::parse(req.body, nullptr, false);
    record.atMs = NowMs();
    json reply;
    int status = 200;
    {
        // One lock spans the script lookup, the answer and the record, so calls are logged in the
        // order in which they changed the tables.
        std::lock_guard lock(mutex_);
        std::optional<Fault> fault;
        for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
            if (!it->target.empty() && it->target != record.target) continue;
            fault = it->fault;
            // The fault was copied before this erase, and the loop ends at once because the
            // iterator is no longer valid. With `times` 2 the first call leaves 1 and the second
            // removes the entry.
            if (--it->times <= 0) scripted_.erase(it);
            break;
        }
        // A scripted refusal comes before any look at the body and never reaches Answer, so it
        // makes no identity and issues no credentials.
        if (fault) {
            status = fault->status;
            reply = Refusal(fault->type, fault->message);
        } else if (!record.body.is_object()) {
            status = 400;
            reply = Refusal("SerializationException", "The body is not a JSON object");
        } else {
            reply = Answer(record.target, record.body, status);
        }
        record.status = status;
        requests_.push_back(record);
    }
    res.status = status;
    res.set_content(reply.dump(), "application/x-amz-json-1.1");
}

// A returned value is the refusal to send; none means carry on. Missing or null logins are no
// error: they leave `accounts` empty, which Answer treats as an unauthenticated call. One unknown
// token refuses the whole call.
std::optional<json> LoopbackIdentity::Accounts(const json& body, std::set<std::string>& accounts, int& status) const {
    auto logins = body.find("Logins");
    if (logins == body.end() || logins->is_null()) return std::nullopt;
    if (!logins->is_object()) {
        status = 400;
        return Refusal("InvalidParameterException", "Logins must be a map");
    }
    for (const auto& [provider, token] : logins->items()) {
        auto known = tokens_.find(provider);
        const std::string text = token.is_string() ? token.get<std::string>() : std::string();
        if (known == tokens_.end() || known->second.count(text) == 0) {
            status = 400;
            return Refusal("NotAuthorizedException", "Invalid login token. Not a valid token for " + provider + ".");
        }
        // If "fb-token-1" of "graph.facebook.com" was accepted for "ann", this adds
        // "graph.facebook.com|ann". Another token of that provider for "ann" gives the same
        // account, so identities survive a change of token.
        accounts.insert(provider + "|" + known->second.at(text));
    }
    return std::nullopt;
}

json LoopbackIdentity::Answer(const std::string& target, const json& body, int& status) {
    std::set<std::string> accounts;
    if (std::optional<json> refused = Accounts(body, accounts, status)) return *refused;
    // The identities that these accounts are linked to already.
    std::set<std::string> linked;
    for (const auto& [id, links] : identities_) {
        for (const std::string& account : accounts) {
            if (links.count(account) > 0) linked.insert(id);
        }
    }
    if (target == GET_ID) {
        if (Text(body, "IdentityPoolId") != poolId_) {
            status = 400;
            return Refusal("ResourceNotFoundException", "IdentityPool '" + Text(body, "IdentityPoolId") + "' not found.");
        }
        if (accounts.empty() && !allowUnauthenticated_) {
            status = 400;
            return Refusal("NotAuthorizedException", "Unauthenticated access is not supported for this identity pool.");
        }
        // Logins that already belong to different identities are refused, since nothing here
        // merges two identities.
        if (linked.size() > 1) {
            status = 400;
            return Refusal("ResourceConflictException", "Cannot merge these identities: they are linked to other logins.");
        }
        std::string id;
        if (linked.empty()) {
            char made[64];
            // Numbered from the count made so far, so the first id ends in 000000000001 in every
            // run. order_ never shrinks, which keeps the ids unique.
            std::snprintf(made, sizeof(made), "us-east-1:00000000-0000-4000-8000-%012zu", order_.size() + 1);
            id = made;
            order_.push_back(id);
        } else {
            id = *linked.begin();
        }
        // A known account sent together with a new one links the new one to the same identity.
        // Without accounts nothing is linked, so each unauthenticated call makes a fresh identity.
        identities_[id].insert(accounts.begin(), accounts.end());
        return json{{"IdentityId", id}};
    }
    if (target == GET_CREDENTIALS) {
        const std::string id = Text(body, "IdentityId");
        auto identity = identities_.find(id);
        if (identity == identities_.end()) {
            status = 400;
            return Refusal("ResourceNotFoundException", "Identity '" + id + "' not found.");
        }
        // True when a login belongs to another identity: for id A, linked {B} or {A, B} is refused
        // and {A} passes. The check below also refuses a call without logins once the identity has
        // any link.
        const bool otherOwner = !linked.empty() && (linked.size() > 1 || *linked.begin() != id);
        if (otherOwner || (accounts.empty() && !identity->second.empty())) {
            status = 400;
            return Refusal("NotAuthorizedException",
                           "Logins don't match. Please include at least one valid login for this identity or identity pool.");
        }
        identity->second.insert(accounts.begin(), accounts.end());
        // Each issue stores exactly three secrets, so sizes 0, 3 and 6 give the numbers 1, 2 and
        // 3. Storing more or fewer per issue would break this count.
        const std::string n = std::to_string(secrets_.size() / 3 + 1);
        // The expiry is in whole seconds, sent as a floating-point number: a clock of 1999 ms
        // gives 1 + 3600 = 3601.0.
        json credentials = {{"AccessKeyId", "ASIALOOPBACKKEY" + n},
                            {"SecretKey", "loopback-secret-key-" + n + "-Qw3rty"},
                            {"SessionToken", "loopback-session-token-" + n + "-Zx9"},
                            {"Expiration", static_cast<double>(NowMs() / 1000 + 3600)}};
        secrets_.push_back(credentials["AccessKeyId"]);
        secrets_.push_back(credentials["SecretKey"]);
        secrets_.push_back(credentials["SessionToken"]);
        return json{{"IdentityId", id}, {"Credentials", credentials}};
    }
    // Reached only after the logins were checked, so a bad token is reported before an unknown
    // operation.
    status = 400;
    return Refusal("UnknownOperationException", "Unknown operation " + target);
}

}  // namespace testsupport
