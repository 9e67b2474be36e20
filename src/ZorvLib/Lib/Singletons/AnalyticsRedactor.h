#pragma once
// What an error line may carry to the analytics collector: the line with every secret taken out. Exception hits
// are made from log lines, and a log line can quote a reply, a header or an address; none of that may leave the
// device with a token, a password, a key or a credential in it.
//
// Taken out (each replaced by "[redacted]"): the values of settings the game knows to be secret (the backend's
// password and key), the value after a secret-sounding name ("token=…", "\"password\": \"…\"", "apiKey: …"), the
// word after "Bearer" or "Basic", the query, fragment and credentials of every web address, and every long opaque
// run of letters and digits (tokens, keys, signatures); mangled C++ names in stack traces are kept.
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

class AnalyticsRedactor {
public:
    AnalyticsRedactor() = delete;

    static constexpr const char* MARK = "[redacted]";
    /// Opaque runs (letters, digits and a few signs, with at least two digits) this long or longer are taken out.
    static constexpr size_t MIN_OPAQUE_RUN = 24;

    /// `text` without secrets.
    static std::string Redact(std::string_view text);
    /// The configured secret values that are looked for literally (the empty ones left out).
    static std::vector<std::string> KnownSecrets();
};

}  // namespace Zorv
