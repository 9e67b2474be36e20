#pragma once
// The player's locale as the backend receives it: country code and name, language code and name.
#include <string>

namespace Zorv {

struct ZorvLocale {
    std::string CountryCode;
    std::string CountryName;
    std::string LanguageCode;
    std::string LangageName;

    /// "[ZorvLocale: CountryCode=US, CountryName=United States, LanguageCode=EN, LangageName=]".
    std::string ToString() const {
        return "[ZorvLocale: CountryCode=" + CountryCode + ", CountryName=" + CountryName +
               ", LanguageCode=" + LanguageCode + ", LangageName=" + LangageName + "]";
    }
    bool operator==(const ZorvLocale&) const = default;
};

}  // namespace Zorv
