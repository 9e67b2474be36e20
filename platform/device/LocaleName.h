#pragma once
// A locale name as the desktop's environment gives it ("zh_TW.UTF-8", "nb_NO@euro", "pt-BR", "sr_RS@latin"),
// split into language, script and territory, and the device language in the English form the game's text
// runtime expects ("ChineseTraditional", "Norwegian", "SerboCroatian").
#include <string>
#include <string_view>

namespace platform {

struct LocaleName {
    std::string language;   ///< lower case, "" when none ("C" and "POSIX" have none)
    std::string script;     ///< title case ("Hant", "Latn"), "" when none
    std::string territory;  ///< two upper-case letters, "" when none or not a two-letter region

    /// Parses "ll[_TT][.codeset][@modifier]" and the hyphenated "ll[-Ssss][-TT]" forms. Anything it cannot read
    /// leaves the parts empty.
    static LocaleName Parse(std::string_view text);
    /// The first non-empty of LC_ALL, LC_MESSAGES and LANG (the order in which the C library looks).
    static LocaleName FromEnvironment();

    /// The English language name; "Unknown" for an empty or unlisted language. Chinese is "ChineseTraditional"
    /// with the Hant script or in Taiwan, Hong Kong and Macao, otherwise "ChineseSimplified".
    std::string EnglishLanguageName() const;
};

}  // namespace platform
