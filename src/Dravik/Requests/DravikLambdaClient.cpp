/*
 * Signs one function call with the caller's session credentials, posts it and turns the reply into
 * a single callback. Invoke checks the address and the name, then asks the credentials source; the
 * rest runs in that source's callback, where SignedHeaders builds the headers and Http::Post sends
 * them. Both callbacks hold the shared State only weakly, so once the client is destroyed they
 * return without calling the caller. State also keeps the ids of open requests, which the
 * destructor cancels.
 */
#include "Dravik/Requests/DravikLambdaClient.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <set>

#include "DravikAPI/API/Utilities/DravikHasher.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvUri.h"
#include "engine/net/Http.h"

namespace Zorv::Dravik {

namespace {

constexpr const char* ALGORITHM = "AWS4-HMAC-SHA256";
constexpr const char* SERVICE = "lambda";
constexpr const char* FUNCTION_ERROR_HEADER = "X-Amz-Function-Error";

// The service's and the function's error replies carry their message under one of these.
std::string ErrorMessage(const std::string& body, const std::string& fallback) {
    // Parsing without exceptions turns a body that is not JSON into a discarded value, which is no
    // object, so the fallback is returned.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_object()) {
        for (const char* key : {"Message", "message", "errorMessage"}) {
            auto it = reply.find(key);
            if (it != reply.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
        }
    }
    return fallback;
}

}  // namespace

// Kept apart from the client so that callbacks can test through a weak_ptr whether the client
// still lives; a strong reference in them would defeat that test.
struct DravikLambdaClient::State {
    CredentialsSource credentials;
    std::string endpoint;
    std::set<engine::HttpRequestId> inFlight;
};

DravikLambdaClient::DravikLambdaClient(CredentialsSource credentials, std::string region, std::string endpoint)
    : state_(std::make_shared<State>()), region_(std::move(region)) {
    state_->credentials = std::move(credentials);
    state_->endpoint = std::move(endpoint);
}

DravikLambdaClient::~DravikLambdaClient() {
    // A forgotten client belongs to a logged-out identity: its replies must reach no one.
    for (engine::HttpRequestId id : state_->inFlight) engine::Http::Cancel(id);
}

// The name goes unescaped into the request path, so "/", "?" or "%" must not pass: "save-link_2"
// is accepted, "a/b" is not.
bool DravikLambdaClient::IsValidFunctionName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

engine::HttpHeaders DravikLambdaClient::SignedHeaders(const Credentials& credentials, const std::string& region,
                                                      const std::string& host, const std::string& path,
                                                      const std::string& payload, const std::string& amzDate) {
    const std::string dateStamp = amzDate.substr(0, 8);
    const std::string payloadHash = DravikHasher::HashAmazon(payload);
    const std::string signedHeaderNames = "host;x-amz-date;x-amz-security-token";
    // Each newline counts, since the service rebuilds this text and compares signatures. The empty
    // line after the path stands for an empty query string, and the header lines must keep the
    // order of signedHeaderNames.
    const std::string canonical = "POST\n" + path + "\n\nhost:" + host + "\nx-amz-date:" + amzDate +
                                  "\nx-amz-security-token:" + credentials.sessionToken + "\n\n" + signedHeaderNames +
                                  "\n" + payloadHash;
    const std::string scope = dateStamp + "/" + region + "/" + SERVICE + "/aws4_request";
    const std::string toSign =
        std::string(ALGORITHM) + "\n" + amzDate + "\n" + scope + "\n" + DravikHasher::HashAmazon(canonical);
    const std::vector<uint8_t> key = DravikHasher::GetSignatureKey(credentials.secretKey, dateStamp, region, SERVICE);
    engine::HttpHeaders headers;
    headers["X-Amz-Date"] = amzDate;
    headers["X-Amz-Security-Token"] = credentials.sessionToken;
    headers["Authorization"] = std::string(ALGORITHM) + " Credential=" + credentials.accessKeyId + "/" + scope +
                               ", SignedHeaders=" + signedHeaderNames +
                               ", Signature=" + DravikHasher::HmacAmazon(toSign, key);
    return headers;
}

void DravikLambdaClient::Invoke(const std::string& functionName, const std::string& payload, InvokeCallback callback) {
    if (state_->endpoint.empty()) {
        callback(false, "no cloud-function service is configured", false);
        return;
    }
    if (!IsValidFunctionName(functionName)) {
        callback(false, "not a cloud function name", false);
        return;
    }
    std::weak_ptr<State> weak = state_;
    const std::string region = region_;
    // The source may answer later, so everything but the state is captured by value.
    state_->credentials([weak, region, functionName, payload, callback](
                            const std::optional<Credentials>& credentials, const DravikIdentityClient::Failure& failure) {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        if (!credentials) {
            callback(false, failure.message.empty() ? "no session credentials" : failure.message, failure.serviceError);
            return;
        }
        const std::string path = "/2015-03-31/functions/" + functionName + "/invocations";
        // The endpoint already ends in "/", so the path loses its leading one here; the full path
        // is what gets signed.
        const std::string url = state->endpoint + path.substr(1);
        const std::optional<ZorvUri> uri = ZorvUri::TryParse(url);
        if (!uri) {
            callback(false, "the cloud-function address does not read", false);
            return;
        }
        engine::HttpOptions options;
        options.timeoutMs = TIMEOUT_MS;
        options.maxBodyBytes = MAX_REPLY_BYTES;
        // The signature covers host and path, so a redirected request would no longer match it.
        options.maxRedirects = 0;
        options.headers = SignedHeaders(*credentials, region, uri->Authority(), path, payload,
                                        DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'"));
        // The reply callback needs the id that Post only returns afterwards, hence the shared
        // holder filled in below.
        auto id = std::make_shared<engine::HttpRequestId>(0);
        *id = engine::Http::Post(
            url, payload, "application/json",
            [weak, id, callback](const engine::HttpReply& answer) {
                std::shared_ptr<State> live = weak.lock();
                if (!live) return;
                live->inFlight.erase(*id);
                // A function that fails by itself can still come back with a success status; only
                // this header tells.
                if (answer.success && !answer.headers.contains(FUNCTION_ERROR_HEADER)) {
                    callback(true, answer.body, false);
                } else if (answer.status > 0) {
                    // A status above 0 means that a server answered, so this counts as a service
                    // error.
                    callback(false, ErrorMessage(answer.body, answer.error.empty() ? "function error" : answer.error),
                             true);
                } else {
                    callback(false, answer.error.empty() ? "no reply" : answer.error, false);
                }
            },
            options);
        // A request already finished here must not be recorded, as its callback has run and
        // nothing would erase the id.
        if (engine::Http::IsPending(*id)) state->inFlight.insert(*id);
    });
}

}  // namespace Zorv::Dravik
