#include "ZorvLib/Lib/Localization/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "ZorvLib/Core/ZorvLog.h"

namespace {

struct LanguageName {
    std::string_view code;
    const char* name;
};

// ISO 639-1 codes to the engine's names; the table's 16 languages and the ones players commonly run.
constexpr LanguageName NAMES[] = {
    {"en", "English"},   {"fr", "French"},     {"de", "German"},    {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},    {"tr", "Turkish"},    {"es", "Spanish"},   {"pt", "Portuguese"}, {"ru", "Russian"},
    {"nl", "Dutch"},     {"da", "Danish"},     {"sv", "Swedish"},   {"nb", "Norwegian"}, {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"fi", "Finnish"},    {"ar", "Arabic"},    {"pl", "Polish"},    {"uk", "Ukrainian"},
    {"cs", "Czech"},     {"el", "Greek"},      {"hu", "Hungarian"}, {"ro", "Romanian"},  {"th", "Thai"},
    {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"he", "Hebrew"},   {"hi", "Hindi"},
};

struct Source {
    std::mutex mutex;
    std::function<std::string()> fn;
};

Source& CurrentSource() {
    static Source source;
    return source;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void SystemLanguage::SetSource(std::function<std::string()> source) {
    std::lock_guard lock(CurrentSource().mutex);
    CurrentSource().fn = std::move(source);
}

std::string SystemLanguage::Name() {
    std::function<std::string()> fn;
    {
        std::lock_guard lock(CurrentSource().mutex);
        fn = CurrentSource().fn;
    }
    if (!fn) return FromEnvironment();
    try {
        std::string name = fn();
        return name.empty() ? "Unknown" : name;
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("SystemLanguage: the language source failed: ") + e.what());
    } catch (...) {
        ZorvLog::Error("SystemLanguage: the language source failed");
    }
    return "Unknown";
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-Script-territory
    std::string_view text = locale.substr(0, locale.find_first_of(".@"));
    std::string language = Lower(text.substr(0, text.find_first_of("_-")));
    std::string rest = text.size() > language.size() ? Lower(text.substr(language.size() + 1)) : std::string();
    if (language == "zh") {
        const bool traditional = rest.starts_with("hant") || rest.starts_with("tw") || rest.starts_with("hk") ||
                                 rest.starts_with("mo");
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageName& row : NAMES) {
        if (row.code == language) return row.name;
    }
    return "Unknown";
}

std::string SystemLanguage::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    return "Unknown";
}
