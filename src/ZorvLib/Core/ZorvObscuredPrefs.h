#pragma once
// Dates over the protected settings store (engine::ObscuredPrefs), as 64-bit integers in one of two forms that
// are not interchangeable: SetDate/GetDate keep the tick count alone (read back as kind unspecified), SetTime/
// GetTime the 64-bit binary form that keeps the kind (a local date stored as its UTC instant and read back in the
// current time zone). A value that describes no valid date logs "Invalid datetime key: [key]: ..." and reads as the
// default; it is left in the store. Nothing is cached or saved to disk here.
#include <string>

#include "ZorvLib/Core/DateTime.h"

namespace Zorv {

class ZorvObscuredPrefs {
public:
    ZorvObscuredPrefs() = delete;

    static bool HasKey(const std::string& key);

    /// Stores the tick count.
    static void SetDate(const std::string& key, const DateTime& value);
    /// Stores the 64-bit binary form.
    static void SetTime(const std::string& key, const DateTime& value);

    /// The date of the stored tick count with kind unspecified; the earliest date when missing.
    static DateTime GetDate(const std::string& key);
    /// As above with `defaulValue` for a missing key or a value that is no valid date.
    static DateTime GetDate(const std::string& key, const DateTime& defaulValue);
    /// The date the stored binary form describes; the earliest date when missing.
    static DateTime GetTime(const std::string& key);
    /// As above with `defaulValue` for a missing key or a value that is no valid date.
    static DateTime GetTime(const std::string& key, const DateTime& defaulValue);
};

}  // namespace Zorv
