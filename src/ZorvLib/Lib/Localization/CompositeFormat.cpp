/*
 * Replaces numbered placeholders in a text with values in a single pass from left to right. Format
 * copies plain bytes, turns doubled braces into single ones, and hands each other opening brace to
 * ReadPlaceholder, which either parses a whole placeholder and reports where it ends or refuses
 * it. Refused or out-of-range mark-up is copied as written, so the scan continues after a fault.
 * The first fault found goes to the caller's `problem` string, if there is one.
 */
#include "ZorvLib/Lib/Localization/CompositeFormat.h"

#include <cstddef>
#include <vector>

namespace Zorv {
namespace {

// Wider than any label; keeps a mistyped "{0,99999999}" from asking for gigabytes.
constexpr int MAX_ALIGNMENT = 256;
constexpr std::size_t MAX_INDEX_DIGITS = 6;

// Compares against the ASCII range directly, so bytes of multi-byte UTF-8 characters, which may be
// negative as char, are simply not digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as 1 and alignment pads by characters rather than bytes.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void SkipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;
    std::size_t end = 0;  // one past the closing brace
};

// Reads "{index[,alignment][:format]}" starting at the opening brace `at`; false when it is not one.
bool ReadPlaceholder(std::string_view s, std::size_t at, Placeholder& out) {
    std::size_t i = at + 1;
    std::size_t digits = 0;
    std::size_t index = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // Six digits keep the index at or below 999999, so the multiplication cannot overflow.
        // Leading zeros count too: "{0000001}" is refused.
        if (++digits > MAX_INDEX_DIGITS) return false;
        index = index * 10 + static_cast<std::size_t>(s[i] - '0');
        ++i;
    }
    if (digits == 0) return false;
    // Blanks may follow the index, the comma and the width, as in "{0 , 5 }", but not the opening
    // brace or the minus sign.
    SkipBlanks(s, i);
    int alignment = 0;
    if (i < s.size() && s[i] == ',') {
        ++i;
        SkipBlanks(s, i);
        bool negative = false;
        if (i < s.size() && s[i] == '-') {
            negative = true;
            ++i;
        }
        std::size_t alignDigits = 0;
        long width = 0;
        while (i < s.size() && IsDigit(s[i])) {
            width = width * 10 + (s[i] - '0');
            // Tested after every digit, so the width stops growing long before it could overflow:
            // 256 passes, 257 refuses the whole placeholder.
            if (width > MAX_ALIGNMENT) return false;
            ++alignDigits;
            ++i;
        }
        if (alignDigits == 0) return false;
        alignment = static_cast<int>(negative ? -width : width);
        SkipBlanks(s, i);
    }
    if (i < s.size() && s[i] == ':') {
        // The format part runs to the first closing brace that is not doubled.
        ++i;
        while (i < s.size()) {
            // A doubled brace belongs to the format part: in "{0:a}}b}" the pair is skipped and
            // the last brace closes the placeholder.
            if (s[i] == '}' && !(i + 1 < s.size() && s[i + 1] == '}')) break;
            if ((s[i] == '}' || s[i] == '{') && i + 1 < s.size() && s[i + 1] == s[i]) ++i;
            else if (s[i] == '{') return false;
            ++i;
        }
    }
    // Also catches a text that ends before the closing brace. `out` is written only after this
    // test, so a refusal leaves it untouched.
    if (i >= s.size() || s[i] != '}') return false;
    out.index = index;
    out.alignment = alignment;
    out.end = i + 1;
    return true;
}

// Keeps the first fault and drops later ones; an empty string means that nothing has been reported
// yet.
void Note(std::string* problem, const std::string& what) {
    if (problem != nullptr && problem->empty()) *problem = what;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const std::string> args,
                                    std::string* problem) {
    if (problem != nullptr) problem->clear();
    std::string out;
    out.reserve(format.size() + 16);
    std::vector<bool> used(args.size(), false);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                Note(problem, "a '}' that closes no placeholder at byte " + std::to_string(i));
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        Placeholder p;
        // On refusal only the brace is copied and the scan resumes right behind it, so a valid
        // placeholder later in the same stretch still works: "{x {0}" with "A" gives "{x A".
        if (!ReadPlaceholder(format, i, p)) {
            Note(problem, "a '{' that opens no placeholder at byte " + std::to_string(i));
            out += '{';
            ++i;
            continue;
        }
        if (p.index >= args.size()) {
            Note(problem, "placeholder {" + std::to_string(p.index) + "} but " + std::to_string(args.size()) +
                              (args.size() == 1 ? " value" : " values"));
            out.append(format.substr(i, p.end - i));
            i = p.end;
            continue;
        }
        used[p.index] = true;
        const std::string& value = args[p.index];
        // The sign only chooses the side: with "ab", "{0,5}" puts three spaces before it and
        // "{0,-5}" three after. A value longer than the width is never cut.
        const std::size_t width = static_cast<std::size_t>(p.alignment < 0 ? -p.alignment : p.alignment);
        const std::size_t length = CodePoints(value);
        const std::size_t pad = width > length ? width - length : 0;
        if (p.alignment > 0) out.append(pad, ' ');
        // The value goes straight to the output and is not scanned again, so braces inside it stay
        // literal.
        out += value;
        if (p.alignment < 0) out.append(pad, ' ');
        i = p.end;
    }
    // Runs last, so an unused value is reported only when the text itself had no fault, and then
    // the lowest unused index is named.
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (!used[k]) Note(problem, "no placeholder {" + std::to_string(k) + "} for the value passed");
    }
    return out;
}

}  // namespace Zorv
