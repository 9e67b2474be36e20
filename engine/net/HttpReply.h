#pragma once
// What an HTTP request answers: delivered to its callback from Http::Poll on the main thread.
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Orders header names without regard to ASCII letter case, as HTTP compares them.
struct HttpHeaderLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            char ca = Lower(a[i]), cb = Lower(b[i]);
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
    static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
};

/// Header name to value; a header that came more than once holds its values joined by ", ".
using HttpHeaders = std::map<std::string, std::string, HttpHeaderLess>;

struct HttpReply {
    bool success = false;  ///< the exchange completed and the status is 2xx
    long status = 0;       ///< the final response's status, 0 when none arrived
    std::string body;      ///< text or bytes; empty on a transport failure
    HttpHeaders headers;   ///< of the final response (after redirects)
    std::string error;     ///< why success is false ("too large", a transport message, "HTTP 404"); else empty
};

}  // namespace engine
