#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"

#include <algorithm>
#include <array>

#include "DravikAPI/Setting/DravikAPISetting.h"
#include "engine/net/Http.h"
#include "engine/text/Utf8.h"

// Every pass is one walk over the text: a log line is outside text of any length and shape, and a pattern engine
// that backtracks takes seconds on a few kilobytes of one letter and overflows the stack on a few hundred.
namespace Zorv {
namespace {

// Too short a secret would take out ordinary words; such a secret is no secret anyway.
constexpr size_t MIN_KNOWN_SECRET = 4;
constexpr int MIN_OPAQUE_DIGITS = 2;

constexpr std::array<std::string_view, 15> SECRET_NAMES = {
    "token",    "password",  "passwd",     "pwd",           "secret", "credential", "apikey",   "api_key",
    "api-key", "accesskey", "privatekey", "authorization", "cookie", "session",    "signature"};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// Names: letters, digits and the joiners of identifiers and keys.
bool IsNameChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '_' || c == '.' || c == '-'; }
// Opaque runs: what tokens and keys are written with, except "/" (paths are not secrets).
bool IsOpaqueChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '=' || c == '_' || c == '-'; }
// The word after an auth scheme: the characters of a bearer token.
bool IsTokenChar(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' || c == '=' ||
           c == '-';
}
bool EndsAddress(char c) { return IsSpace(c) || c == '"' || c == '\'' || c == '<' || c == '>'; }
bool EndsValue(char c) { return IsSpace(c) || c == ',' || c == ';' || c == '&' || c == '}' || c == ']' || c == ')'; }

std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string RedactAddresses(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t mark = text.find("://"); mark != std::string::npos; mark = text.find("://", std::max(mark + 3, copied))) {
        size_t start = mark;
        while (start > copied && (IsAlpha(text[start - 1]) || IsDigit(text[start - 1]) || text[start - 1] == '+' ||
                                  text[start - 1] == '.' || text[start - 1] == '-')) {
            --start;
        }
        while (start < mark && !IsAlpha(text[start])) ++start;
        if (start == mark) continue;
        size_t end = mark + 3;
        while (end < text.size() && !EndsAddress(text[end])) ++end;
        const std::string_view address(text.data() + start, end - start);
        const std::string redacted = engine::Http::RedactUrl(address);
        out.append(text, copied, start - copied);
        out += redacted;
        if (redacted.size() < address.size()) out += AnalyticsRedactor::MARK;
        copied = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string RedactSchemes(const std::string& text) {
    const std::string lower = ToLower(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const bool wordStart = i == 0 || !IsAlpha(text[i - 1]);
        size_t word = 0;
        if (wordStart && lower.compare(i, 6, "bearer") == 0) word = 6;
        if (wordStart && lower.compare(i, 5, "basic") == 0) word = 5;
        if (word != 0 && i + word < text.size() && IsSpace(text[i + word])) {
            size_t value = i + word;
            while (value < text.size() && IsSpace(text[value])) ++value;
            size_t end = value;
            while (end < text.size() && IsTokenChar(text[end])) ++end;
            if (end > value) {
                out.append(text, i, word);
                out += ' ';
                out += AnalyticsRedactor::MARK;
                i = end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

bool NamesASecret(std::string_view name) {
    const std::string lower = ToLower(name);
    return std::any_of(SECRET_NAMES.begin(), SECRET_NAMES.end(),
                       [&](std::string_view secret) { return lower.find(secret) != std::string::npos; });
}

std::string RedactNamedValues(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        out.append(text, i, end - i);
        if (!NamesASecret(std::string_view(text).substr(i, end - i))) {
            i = end;
            continue;
        }
        // name, an optional closing quote, blanks, ":" or "=", blanks, then the value (quoted or bare).
        size_t at = end;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || (text[at] != ':' && text[at] != '=')) {
            i = end;
            continue;
        }
        ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        out.append(text, end, at - end);
        // A value an earlier pass took out stays as it is (its "]" would otherwise end a bare value early).
        const std::string_view mark = AnalyticsRedactor::MARK;
        if (text.compare(at, mark.size(), mark) == 0) {
            out += mark;
            i = at + mark.size();
            continue;
        }
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
            const char quote = text[at];
            const size_t close = text.find(quote, at + 1);
            out += quote;
            out += AnalyticsRedactor::MARK;
            if (close == std::string::npos) {
                i = text.size();
            } else {
                out += quote;
                i = close + 1;
            }
            continue;
        }
        size_t valueEnd = at;
        while (valueEnd < text.size() && !EndsValue(text[valueEnd])) ++valueEnd;
        if (valueEnd > at) out += AnalyticsRedactor::MARK;
        i = valueEnd;
    }
    return out;
}

std::string RedactOpaqueRuns(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (!IsOpaqueChar(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        bool letter = false;
        int digits = 0;
        while (end < text.size() && IsOpaqueChar(text[end])) {
            letter = letter || IsAlpha(text[end]);
            digits += IsDigit(text[end]) ? 1 : 0;
            ++end;
        }
        const std::string_view run(text.data() + i, end - i);
        // Names with a number in them ("Downloader2", "level_data_42") are words; random text has digits all
        // over. A mangled name ("_ZN4Zorv…") is a stack frame, not a secret.
        const bool secret = run.size() >= AnalyticsRedactor::MIN_OPAQUE_RUN && letter &&
                            digits >= MIN_OPAQUE_DIGITS && !run.starts_with("_Z");
        if (secret) {
            out += AnalyticsRedactor::MARK;
        } else {
            out.append(run);
        }
        i = end;
    }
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
    // The scheme first: "Authorization: Bearer …" names a secret whose value is the word after the scheme.
    out = RedactSchemes(out);
    out = RedactNamedValues(out);
    return RedactOpaqueRuns(out);
}

}  // namespace Zorv
