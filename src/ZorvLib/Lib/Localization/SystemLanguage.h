#pragma once
// The device language as the text runtime asks for it: the OS language's English name ("French", "Norwegian",
// "ChineseTraditional"), "Unknown" when it cannot tell. The source is settable so that the platform's device
// facts (or a test) can answer; the default reads the POSIX locale variables of this machine.
//
//     SystemLanguage::SetSource([] { return platform::Device::Current().SystemLanguageName(); });
#include <functional>
#include <string>
#include <string_view>

class SystemLanguage {
public:
    SystemLanguage() = delete;

    /// Replaces the source; an empty function goes back to the locale variables.
    static void SetSource(std::function<std::string()> source);
    /// The current source's answer; "Unknown" when it fails or answers nothing.
    static std::string Name();

    /// The English name for a POSIX locale text ("nb_NO.UTF-8", "zh_TW", "zh_Hans_CN", "C"): the names of the
    /// table's 16 languages and a few others; "Unknown" for the rest.
    static std::string FromLocale(std::string_view locale);
    /// FromLocale of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
    static std::string FromEnvironment();
};
