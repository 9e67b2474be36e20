/*
 * Runs one request from validation to reply. Prepare checks the caller's headers, then builds the
 * header list and the curl handle; while curl drives the handle, OnHeader and OnBody fill reply_,
 * and Finish combines that with curl's result code. The handle holds raw pointers to this object,
 * its body, its header list and its error buffer, so all of them must outlive the handle. The
 * certificate path is one value shared by every transfer and is read during Prepare, so a change
 * reaches only transfers prepared later.
 */
#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>

#include "engine/core/Ascii.h"

namespace engine {
namespace {

constexpr const char* USER_AGENT = "Plinkory";
// Addresses come from settings and remote configuration: only the web's own schemes, also after a redirect.
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
// What an https request may be redirected to: never down to plain http.
constexpr const char* SECURE_PROTOCOLS = "https";

std::string& CaBundlePath() {
    static std::string path;
    return path;
}

bool IsHttps(std::string_view url) { return Ascii::StartsWithIgnoreCase(url, "https://"); }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

HttpTransfer::HttpTransfer(Def def) : def_(std::move(def)) {}

// The handle goes first, because curl does not copy the header list and the handle refers to it
// until cleanup. Freeing a null list does nothing, so this also suits a transfer whose Prepare
// failed early.
HttpTransfer::~HttpTransfer() {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    curl_slist_free_all(requestHeaders_);
}

void HttpTransfer::SetCaBundle(std::string pemPath) { CaBundlePath() = std::move(pemPath); }

const char* HttpTransfer::MethodName(Method method) {
    switch (method) {
        case Method::Get: return "GET";
        case Method::Post: return "POST";
        case Method::Head: return "HEAD";
    }
    return "?";
}

bool HttpTransfer::Prepare(std::string& error) {
    const HttpOptions& options = def_.options;
    for (const auto& [name, value] : options.headers) {
        // A line break would end the header early and turn the rest into another header line; a
        // colon in the name would move the point where the value starts. Checking before the
        // handle exists means a refused request leaves nothing to release.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
            error = "invalid request header";
            return false;
        }
    }
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        error = "cannot create a transfer";
        return false;
    }

    // The map compares names without regard to case, so a caller's "content-type" is found as well
    // and no second one is added below.
    bool hasContentType = options.headers.count("Content-Type") != 0;
    auto addHeader = [this](const std::string& line) {
        // A failed append returns null and leaves the old list intact, so requestHeaders_ is
        // replaced only on success; otherwise the destructor could no longer free it.
        curl_slist* grown = curl_slist_append(requestHeaders_, line.c_str());
        if (grown != nullptr) requestHeaders_ = grown;
        return grown != nullptr;
    };
    bool headersOk = true;
    for (const auto& [name, value] : options.headers) {
        // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
        headersOk &= addHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    if (def_.method == Method::Post) {
        if (!hasContentType && !def_.contentType.empty()) headersOk &= addHeader("Content-Type: " + def_.contentType);
        // Without this curl waits for a "100 Continue" before sending large bodies.
        headersOk &= addHeader("Expect:");
    }
    if (!headersOk) {
        error = "out of memory";
        return false;
    }

    CURLcode rc = CURLE_OK;
    // The first failing option stays in rc and turns the later calls into no-ops, so one check at
    // the end suffices. curl_easy_setopt is variadic and reads numbers as long or curl_off_t,
    // hence the L suffixes and casts at the calls.
    auto set = [&rc, this](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, def_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(def_.url) ? SECURE_PROTOCOLS : ALLOWED_PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    // curl reads 0 as "no time-out" and -1 as "any number of redirects"; neither is something a caller means.
    set(CURLOPT_MAXREDIRS, options.maxRedirects > 0 ? options.maxRedirects : 0L);
    set(CURLOPT_TIMEOUT_MS, options.timeoutMs > 0 ? options.timeoutMs : HttpOptions{}.timeoutMs);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CaBundlePath().empty()) set(CURLOPT_CAINFO, CaBundlePath().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, USER_AGENT);
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    set(CURLOPT_HTTPHEADER, requestHeaders_);
    // The body is passed by pointer and explicit size: curl does not copy it, and zero bytes
    // inside it are sent like any others. def_.body must therefore stay unchanged until the
    // exchange ends.
    switch (def_.method) {
        case Method::Get:
            set(CURLOPT_HTTPGET, 1L);
            break;
        case Method::Head:
            set(CURLOPT_NOBODY, 1L);
            break;
        case Method::Post:
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(def_.body.size()));
            set(CURLOPT_POSTFIELDS, def_.body.data());
            break;
    }
    if (rc != CURLE_OK) {
        error = curl_easy_strerror(rc);
        return false;
    }
    return true;
}

// Moves the collected reply out, so it is meant to be called once per transfer. Status stays 0
// when no response arrived.
HttpReply HttpTransfer::Finish(CURLcode result) {
    HttpReply reply = std::move(reply_);
    reply_ = {};
    long status = 0;
    if (easy_ != nullptr) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply.status = status;
    // Tested first because a stop by OnBody reaches here as a general write error; the flag keeps
    // the real reason. The other code comes from curl itself, when the announced size is over the
    // limit.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        reply.error = "too large";
    } else if (result != CURLE_OK) {
        // The buffer holds the more specific message, but curl does not fill it for every failure.
        reply.error = errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
        // A reply such as 404 keeps its body, since the exchange itself completed with CURLE_OK.
        reply.error = fmt::format("HTTP {}", status);
    } else {
        reply.success = true;
    }
    // A cut-off body is not the resource; hand out nothing rather than a part of it.
    if (!reply.success && result != CURLE_OK) reply.body.clear();
    return reply;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    std::string& body = transfer->reply_.body;
    // Counts what has really arrived, so the limit also holds when the server announces no length.
    // With a limit of 10 and 8 bytes stored, a chunk of 2 is accepted and a chunk of 4 aborts.
    if (body.size() + bytes > transfer->def_.options.maxBodyBytes) {
        transfer->tooLarge_ = true;
        return 0;  // anything but `bytes` makes curl abort the exchange
    }
    body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    HttpHeaders& headers = transfer->reply_.headers;
    // Each response of a redirect chain starts with its status line; only the last response's headers count.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return bytes;
    }
    // Splits at the first colon only, so a value such as an address keeps its own colons. Lines
    // without one, like the blank line ending the headers, are skipped; returning `bytes` tells
    // curl to go on.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    std::string_view name = Ascii::Trim(line.substr(0, colon));
    std::string_view value = Ascii::Trim(line.substr(colon + 1));
    if (name.empty()) return bytes;
    auto it = headers.find(name);
    if (it == headers.end()) {
        headers.emplace(std::string(name), std::string(value));
    } else {
        // "Vary: A" followed by "vary: B" ends as one entry, "A, B", under the spelling that came
        // first.
        it->second.append(", ").append(value);
    }
    return bytes;
}

}  // namespace engine
