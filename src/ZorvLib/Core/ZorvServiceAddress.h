#pragma once
// The base address of a service the game talks to over HTTPS (the backend, the static-data host), checked once
// when it is read from its settings asset: https only, a plain scheme://host[:port][/path] without credentials,
// query or fragment. Plain http is taken only for 127.0.0.1 and only while the test switch is on, so a shipped
// build can never send a token in clear.
#include <optional>
#include <string>
#include <string_view>

namespace Zorv {

class ZorvServiceAddress {
public:
    ZorvServiceAddress() = delete;

    /// The address ending in exactly one "/", or none (with one error line naming `owner`) when it is refused.
    /// An empty address is none without a line: the service is simply not configured.
    static std::optional<std::string> Validate(std::string_view address, std::string_view owner);

    /// Lets Validate take http://127.0.0.1 (loopback test servers). Off unless a test turns it on.
    static void AllowLoopbackHttp(bool allow) { allowLoopbackHttp = allow; }
    static bool LoopbackHttpAllowed() { return allowLoopbackHttp; }

private:
    static inline bool allowLoopbackHttp = false;
};

}  // namespace Zorv
