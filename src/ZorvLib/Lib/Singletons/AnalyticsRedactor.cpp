#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"

#include <cctype>
#include <regex>

#include "DravikAPI/Setting/DravikAPISetting.h"
#include "engine/net/Http.h"
#include "engine/text/Utf8.h"

namespace Zorv {
namespace {

// Too short a secret would take out ordinary words; such a secret is no secret anyway.
constexpr size_t MIN_KNOWN_SECRET = 4;
constexpr int MIN_OPAQUE_DIGITS = 2;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string RedactAddresses(const std::string& text) {
    static const std::regex address(R"(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>]+)");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it) {
        out.append(last, text.cbegin() + it->position());
        const std::string redacted = engine::Http::RedactUrl(it->str());
        out += redacted;
        if (redacted.size() < it->str().size()) out += AnalyticsRedactor::MARK;
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

std::string RedactNamedValues(const std::string& text) {
    static const std::regex named(
        R"((["']?)([A-Za-z0-9_.\-]*(?:token|password|passwd|pwd|secret|credential|api[_\-]?key|access[_\-]?key|)"
        R"(private[_\-]?key|authorization|cookie|session[_\-]?id|signature)[A-Za-z0-9_.\-]*)\1(\s*[:=]\s*))"
        R"(("[^"]*"|'[^']*'|[^\s,;&}\])]+))",
        std::regex::icase);
    static const std::regex scheme(R"(\b(Bearer|Basic)\s+[A-Za-z0-9._~+/=\-]+)", std::regex::icase);
    // The scheme first: "Authorization: Bearer …" names a secret whose value is the word after the scheme.
    std::string out = std::regex_replace(text, scheme, std::string("$1 ") + AnalyticsRedactor::MARK);
    return std::regex_replace(out, named, std::string("$1$2$1$3") + AnalyticsRedactor::MARK);
}

std::string RedactOpaqueRuns(const std::string& text) {
    // "/" ends a run: paths are not secrets, and a key in Base64 still leaves long runs between its slashes.
    static const std::regex run("[A-Za-z0-9+=_\\-]{" + std::to_string(AnalyticsRedactor::MIN_OPAQUE_RUN) + ",}");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), run), end; it != end; ++it) {
        const std::string piece = it->str();
        bool letter = false;
        int digits = 0;
        for (unsigned char c : piece) {
            letter = letter || std::isalpha(c);
            digits += std::isdigit(c) ? 1 : 0;
        }
        // Names with a number in them ("Downloader2", "level_data_42") are words; random text has digits all over.
        // A mangled name ("_ZN4Zorv…") is a stack frame, not a secret.
        const bool keep = !letter || digits < MIN_OPAQUE_DIGITS || piece.starts_with("_Z");
        out.append(last, text.cbegin() + it->position());
        out += keep ? piece : AnalyticsRedactor::MARK;
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

}  // namespace

std::vector<std::string> AnalyticsRedactor::KnownSecrets() {
    std::vector<std::string> secrets;
    const Dravik::DravikAPISetting& backend = Dravik::DravikAPISetting::Instance();
    for (const std::string* value : {&backend.password, &backend.apiKey}) {
        // The transport trims what it sends; the untrimmed form may stand in a line too.
        for (std::string_view form : {std::string_view(*value), engine::Utf8::Trim(*value)}) {
            if (form.size() >= MIN_KNOWN_SECRET) secrets.emplace_back(form);
        }
    }
    return secrets;
}

std::string AnalyticsRedactor::Redact(std::string_view text) {
    std::string out(text);
    for (const std::string& secret : KnownSecrets()) ReplaceAll(out, secret, MARK);
    out = RedactAddresses(out);
    out = RedactNamedValues(out);
    return RedactOpaqueRuns(out);
}

}  // namespace Zorv
