/*
 * Cuts a text into the parts of an absolute URI: the scheme up to the first colon, then fragment,
 * query and authority, and what is left is the path. TryParse fills a ZorvUri step by step and
 * hands it out only when every check has passed; each refusal goes through Fail. The path is
 * escaped first and loses its dot segments after that, so the segment pass sees one uniform
 * spelling. Query and fragment are stored as written, and nothing is ever percent-decoded.
 */
#include "ZorvLib/Core/ZorvUri.h"

#include <cctype>
#include <vector>

#include "engine/core/Ascii.h"

namespace Zorv {
namespace {

constexpr size_t MAX_URI_LENGTH = 64 * 1024;

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Characters a path may hold as they are: unreserved, sub-delims, ":" and "@" (and "/" between segments).
bool IsPathChar(char c) {
    if (IsAlpha(c) || IsDigit(c)) return true;
    switch (c) {
        case '-': case '.': case '_': case '~':
        case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        case ':': case '@': case '/':
            return true;
        default:
            return false;
    }
}

std::string EscapePath(std::string_view path) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        // An escape that is already there is kept with upper-case digits, so escaping twice
        // changes nothing: "%2f" becomes "%2F". A "%" without two hex digits after it is escaped
        // itself, so "100%" becomes "100%25".
        if (c == '%' && i + 2 < path.size() && IsHex(path[i + 1]) && IsHex(path[i + 2])) {
            out.push_back('%');
            out.push_back(engine::Ascii::Upper(path[i + 1]));
            out.push_back(engine::Ascii::Upper(path[i + 2]));
            i += 2;
        } else if (IsPathChar(c)) {
            out.push_back(c);
        } else {
            // HEX needs an index from 0 to 15, which a negative char would not give. The UTF-8
            // bytes C3 A9 come out as "%C3%A9".
            auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0xf]);
        }
    }
    return out;
}

// RFC 3986 section 5.2.4 on a path that begins with "/": "." and ".." segments go, ".." never above the root.
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> kept;
    // The scan starts behind the leading "/", which the caller must provide. The loop runs while
    // pos equals the size too, so that the empty segment after a closing slash is kept: "/a/"
    // yields "a" and "" and is rebuilt as "/a/".
    size_t pos = 1;
    // Set when the last segment is a dot segment, because that names a directory: "/a/b/.."
    // becomes "/a/", not "/a".
    bool trailingSlash = false;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(pos, end - pos);
        bool last = end == path.size();
        // EscapePath leaves "%2E" in place, so the escaped spellings must be matched here as well;
        // otherwise "/a/%2E%2E/b" would keep its step upwards.
        if (segment == "." || segment == "%2E" || segment == "%2e") {
            trailingSlash = last;
        } else if (segment == ".." || segment == "%2E%2E" || segment == "%2e%2e" || segment == ".%2E" ||
                   segment == ".%2e" || segment == "%2E." || segment == "%2e.") {
            if (!kept.empty()) kept.pop_back();
            trailingSlash = last;
        } else {
            kept.push_back(segment);
            trailingSlash = false;
        }
        pos = end + 1;
    }
    std::string out;
    for (std::string_view segment : kept) {
        out.push_back('/');
        out.append(segment);
    }
    // When nothing is left, as with "/..", the result is still the root "/".
    if (out.empty() || trailingSlash) out.push_back('/');
    return out;
}

std::optional<ZorvUri> Fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
}

}  // namespace

// The comparison is case-sensitive, so the scheme must come in lower case, as TryParse stores it;
// "HTTP" would answer -1.
int ZorvUri::DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return -1;
}

int ZorvUri::EffectivePort() const { return port_ >= 0 ? port_ : DefaultPort(scheme_); }

std::string ZorvUri::Authority() const {
    // The test for a negative port comes first, or a URI without a port would be written as
    // "host:-1".
    if (port_ < 0 || port_ == DefaultPort(scheme_)) return host_;
    return host_ + ":" + std::to_string(port_);
}

std::optional<ZorvUri> ZorvUri::TryParse(std::string_view text, std::string* error) {
    text = engine::Ascii::Trim(text);
    if (text.empty()) return Fail(error, "Invalid URI: The URI is empty.");
    if (text.size() > MAX_URI_LENGTH) return Fail(error, "Invalid URI: The Uri string is too long.");
    for (char c : text) {
        // The cast lets UTF-8 bytes pass; as negative chars they would count as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return Fail(error, "Invalid URI: The URI holds a control character.");
        }
    }

    size_t colon = text.find(':');
    // The first character must be a letter and the loop checks the others up to the colon. "a/b:c"
    // is refused because of its slash, so a relative path with a colon in it is not taken for a
    // scheme.
    bool schemeOk = colon != std::string_view::npos && colon > 0 && IsAlpha(text[0]);
    for (size_t i = 1; schemeOk && i < colon; ++i) {
        char c = text[i];
        schemeOk = IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
    }
    if (!schemeOk) return Fail(error, "Invalid URI: The format of the URI could not be determined.");

    ZorvUri uri;
    uri.scheme_ = engine::Ascii::Lower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);

    // The fragment comes off before the query, since a "?" behind "#" belongs to the fragment:
    // "a:b#c?d" has the fragment "c?d" and no query.
    size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        uri.fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        uri.query_ = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }

    bool hasAuthority = rest.starts_with("//");
    if (hasAuthority) {
        rest.remove_prefix(2);
        size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);

        // User information up to the last "@" is dropped and not stored: "u:p@h:81" leaves "h:81".
        size_t at = authority.rfind('@');
        if (at != std::string_view::npos) authority = authority.substr(at + 1);
        std::string_view host = authority;
        std::string_view port;
        // The colons inside an IPv6 literal must not be taken for the port separator: "[::1]:8080"
        // gives the host "[::1]" and the port "8080".
        if (authority.starts_with('[')) {
            size_t close = authority.find(']');
            if (close == std::string_view::npos) {
                return Fail(error, "Invalid URI: The hostname could not be parsed.");
            }
            host = authority.substr(0, close + 1);
            std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return Fail(error, "Invalid URI: The hostname could not be parsed.");
                port = after.substr(1);
            }
        } else if (size_t portColon = authority.rfind(':'); portColon != std::string_view::npos) {
            host = authority.substr(0, portColon);
            port = authority.substr(portColon + 1);
        }
        for (char c : host) {
            if (c == ' ' || c == '\\' || c == '<' || c == '>' || c == '"' || c == '{' || c == '}' || c == '|' ||
                c == '^' || c == '`' || c == '%') {
                return Fail(error, "Invalid URI: The hostname could not be parsed.");
            }
        }
        if (host.empty() && (uri.scheme_ == "http" || uri.scheme_ == "https" || uri.scheme_ == "ws" ||
                             uri.scheme_ == "wss" || uri.scheme_ == "ftp")) {
            return Fail(error, "Invalid URI: The hostname could not be parsed.");
        }
        if (!port.empty()) {
            // Five digits make at most 99999, so the sum below cannot overflow before the range
            // check.
            if (port.size() > 5) return Fail(error, "Invalid URI: Invalid port specified.");
            int value = 0;
            for (char c : port) {
                if (!IsDigit(c)) return Fail(error, "Invalid URI: Invalid port specified.");
                value = value * 10 + (c - '0');
            }
            if (value > 65535) return Fail(error, "Invalid URI: Invalid port specified.");
            uri.port_ = value;
        }
        uri.host_ = engine::Ascii::Lower(host);
    }

    std::string path(rest);
    // This must come before the dot segments are removed, so that "/a\..\b" is reduced to "/b"
    // like its spelling with slashes.
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    // RemoveDotSegments needs a leading "/", so a path such as that of "mailto:a@b" is only
    // escaped.
    if (hasAuthority || path.starts_with('/')) {
        if (path.empty()) path = "/";
        uri.path_ = RemoveDotSegments(EscapePath(path));
    } else {
        uri.path_ = EscapePath(path);
    }
    return uri;
}

}  // namespace Zorv
