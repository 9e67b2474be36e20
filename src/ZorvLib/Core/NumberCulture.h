#pragma once
// The few culture facts that number texts need: group separator, decimal mark, minus sign, currency symbol.
// Display texts and price parsing follow the current culture, which starts as the device's (ICU's default
// locale) and is never changed by the game; tests pin it to make texts predictable.
#include <string>
#include <string_view>

namespace Zorv {

class NumberCulture {
public:
    std::string name;            ///< BCP 47 name, "" for the invariant culture
    std::string groupSeparator;  ///< UTF-8, e.g. "," or "." or a no-break space
    std::string decimalMark;
    std::string minusSign;
    std::string currencySymbol;

    /// The culture number texts use now (the device's until SetCurrent is called).
    static const NumberCulture& Current();
    /// Replaces the current culture (tests and tools only; the game never sets one).
    static void SetCurrent(const NumberCulture& culture);
    /// Group ",", decimal ".", minus "-", currency "¤".
    static const NumberCulture& Invariant();
    /// The culture of ICU's default locale (from the environment's LANG/LC_ALL).
    static NumberCulture Device();
    /// A culture by name ("en-US", "de-DE", "fr_FR"); the invariant culture, named as asked, when ICU does not
    /// know it.
    static NumberCulture FromName(std::string_view name);
};

}  // namespace Zorv
