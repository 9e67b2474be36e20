#pragma once
// Per-request settings of engine::Http, with their defaults.
#include <cstddef>

#include "engine/net/HttpReply.h"

namespace engine {

struct HttpOptions {
    /// Longest the whole exchange may take, redirects included, in milliseconds (0 or less: the default).
    long timeoutMs = 30000;
    /// Request headers. Names and values holding a line break are refused (the request fails).
    HttpHeaders headers;
    /// Largest response body accepted, in bytes; a larger one fails with "too large".
    size_t maxBodyBytes = 8 * 1024 * 1024;
    /// Redirects followed before the request fails (0 or less: none).
    long maxRedirects = 5;
};

}  // namespace engine
