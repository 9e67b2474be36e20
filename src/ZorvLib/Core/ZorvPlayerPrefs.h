#pragma once
// Dates and booleans over the plain settings store (engine::PlayerPrefs), in the forms the saved data has always
// had: a date as its tick count in decimal digits (the kind is not kept), a boolean as "True" or "False".
// Nothing is cached and nothing is saved to disk here; integers and texts go to engine::PlayerPrefs directly.
#include <string>

#include "ZorvLib/Core/DateTime.h"

namespace Zorv {

class ZorvPlayerPrefs {
public:
    ZorvPlayerPrefs() = delete;

    static bool HasKey(const std::string& key);

    /// Stores the tick count as decimal text.
    static void SetDate(const std::string& key, const DateTime& value);
    /// The stored date with kind unspecified; the earliest date when missing or unreadable.
    static DateTime GetDate(const std::string& key);
    /// The stored date with kind unspecified; `defaulValue` when missing, not a decimal integer, or outside the
    /// range of dates. Logs nothing.
    static DateTime GetDate(const std::string& key, const DateTime& defaulValue);

    /// Stores "True" or "False".
    static void SetBool(const std::string& key, bool value);
    /// The stored boolean (letter case and surrounding blanks ignored); `defaultValue` when missing or not one.
    static bool GetBool(const std::string& key, bool defaultValue);
};

}  // namespace Zorv
