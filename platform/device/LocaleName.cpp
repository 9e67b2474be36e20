/*
 * Turns a locale name into language, script and territory, and from those into an English language
 * name. FromEnvironment picks the variable, Parse splits its value, and EnglishLanguageName looks
 * up the result. The lookup compares exact text and relies on the letter case Parse produces, so
 * parts filled in by hand must follow it too.
 */
#include "platform/device/LocaleName.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/core/Ascii.h"

namespace platform {
namespace {

struct LanguageRow {
    const char* code;
    const char* name;
};

// ISO 639 codes (the old Java ones too: "iw", "in") to the device language names of the engine's enumeration.
constexpr LanguageRow LANGUAGES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

// Empty text counts as not alphabetic, so a name with nothing before its first separator, such as
// "_US", is refused.
bool AllAlpha(std::string_view s) {
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return !s.empty();
}

std::string Title(std::string_view s) {
    std::string out = engine::Ascii::Lower(s);
    if (!out.empty()) out[0] = engine::Ascii::Upper(out[0]);
    return out;
}

}  // namespace

// Strips the tail first, then reads the pieces from left to right. "sr_RS.UTF-8@latin" loses
// "@latin" and ".UTF-8", yields language "sr" and territory "RS", and gets script "Latn" from the
// modifier.
LocaleName LocaleName::Parse(std::string_view text) {
    LocaleName out;
    // The codeset and the modifier say nothing about the language, except the script modifiers.
    std::string_view modifier;
    // The modifier must be taken before the codeset is cut, because it follows the codeset and
    // would be lost with it.
    if (size_t at = text.find('@'); at != std::string_view::npos) {
        modifier = text.substr(at + 1);
        text = text.substr(0, at);
    }
    if (size_t dot = text.find('.'); dot != std::string_view::npos) text = text.substr(0, dot);
    if (text.empty() || text == "C" || text == "POSIX") return out;

    size_t part = 0;
    while (!text.empty()) {
        size_t cut = text.find_first_of("_-");
        std::string_view piece = text.substr(0, cut);
        // The last piece needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text and the loop would never end.
        text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
        if (part == 0) {
            // Without a language of two or three letters the whole name is unreadable, so
            // "english_US" gives no territory either.
            if (!AllAlpha(piece) || piece.size() < 2 || piece.size() > 3) return LocaleName{};
            out.language = engine::Ascii::Lower(piece);
        } else if (piece.size() == 4 && AllAlpha(piece) && out.script.empty() && out.territory.empty()) {
            // A script counts only before the territory: "zh-Hant-TW" sets it, while in
            // "zh-TW-Hant" the last piece is ignored.
            out.script = Title(piece);
        } else if (piece.size() == 2 && AllAlpha(piece) && out.territory.empty()) {
            // Other pieces are skipped without failing the parse: "es-419" keeps language "es" and
            // leaves the territory empty.
            out.territory = engine::Ascii::Upper(piece);
        }
        ++part;
    }
    // A script written in the name itself wins over the modifier.
    if (out.script.empty()) {
        if (modifier == "latin") out.script = "Latn";
        else if (modifier == "cyrillic") out.script = "Cyrl";
    }
    return out;
}

LocaleName LocaleName::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even if it parses to nothing: LC_ALL=C hides
        // LANG=de_DE, and the language name becomes "Unknown".
        if (value != nullptr && *value != '\0') return Parse(value);
    }
    return LocaleName{};
}

std::string LocaleName::EnglishLanguageName() const {
    if (language == "zh") {
        // The territory is consulted only when no script is given: "zh_HK" is traditional,
        // "zh-Hans-HK" and plain "zh" are simplified.
        const bool traditional =
            script == "Hant" || (script.empty() && (territory == "TW" || territory == "HK" || territory == "MO"));
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageRow& row : LANGUAGES) {
        if (language == row.code) return row.name;
    }
    return "Unknown";
}

}  // namespace platform
