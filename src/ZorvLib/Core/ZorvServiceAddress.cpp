/*
 * Turns a configured address into a base ending in one slash, or into nothing, by cutting trailing
 * slashes, then checking the scheme, the authority, forbidden characters and finally the
 * plain-http exception.
 */
#include "ZorvLib/Core/ZorvServiceAddress.h"

#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

std::optional<std::string> ZorvServiceAddress::Validate(std::string_view address, std::string_view owner) {
    while (!address.empty() && address.back() == '/') address.remove_suffix(1);
    if (address.empty()) return std::nullopt;
    auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        ZorvLog::Error(std::string(owner) + ": the configured address " + std::string(why) + "; the service is off");
        return std::nullopt;
    };
    std::string_view rest;
    bool secure = false;
    if (address.starts_with("https://")) {
        rest = address.substr(8);
        secure = true;
    } else if (address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        return refuse("is not an https address");
    }
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || authority.find('@') != std::string_view::npos ||
        address.find_first_of("?# \t\r\n") != std::string_view::npos) {
        return refuse("must be a plain address without credentials, query or fragment");
    }
    if (!secure) {
        const std::string_view host = authority.substr(0, authority.find(':'));
        if (host != "127.0.0.1" || !allowLoopbackHttp) return refuse("is not an https address");
    }
    return std::string(address) + "/";
}

}  // namespace Zorv
