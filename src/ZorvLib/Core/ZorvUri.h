#pragma once
// An absolute URI (RFC 3986) taken apart: scheme, authority, path, query and fragment. The path comes back
// normalised (dot segments removed) and percent-escaped, so two spellings of one address compare equal and a
// path can never climb above its root.
#include <optional>
#include <string>
#include <string_view>

namespace Zorv {

class ZorvUri {
public:
    /// Parses `text` (surrounding blanks ignored); none with the reason in `error` when it is not an absolute URI.
    static std::optional<ZorvUri> TryParse(std::string_view text, std::string* error = nullptr);

    /// Lower case.
    const std::string& Scheme() const { return scheme_; }
    /// Lower case; IPv6 literals keep their brackets. Empty for URIs without authority.
    const std::string& Host() const { return host_; }
    /// -1 when none was given.
    int Port() const { return port_; }
    /// The port given, or the scheme's default (-1 when neither).
    int EffectivePort() const;
    /// Host, then ":" and the port only when it is not the scheme's default.
    std::string Authority() const;
    /// Begins with "/" when there is an authority; normalised and percent-escaped.
    const std::string& AbsolutePath() const { return path_; }
    /// Without the "?" and "#".
    const std::string& Query() const { return query_; }
    const std::string& Fragment() const { return fragment_; }

    /// The default port of a scheme (http 80, https 443, ftp 21, ws 80, wss 443), -1 when unknown.
    static int DefaultPort(std::string_view scheme);

private:
    ZorvUri() = default;

    std::string scheme_;
    std::string host_;
    int port_ = -1;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

}  // namespace Zorv
