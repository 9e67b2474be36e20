/*
 * Converts dates and booleans to text for the plain store and back, with the caller's default for
 * text that does not parse.
 */
#include "ZorvLib/Core/ZorvPlayerPrefs.h"

#include <cctype>
#include <string_view>

#include "engine/core/Ascii.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {
namespace {


}  // namespace

bool ZorvPlayerPrefs::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

void ZorvPlayerPrefs::SetDate(const std::string& key, const DateTime& value) {
    engine::PlayerPrefs::SetString(key, value.ToTicksString());
}

DateTime ZorvPlayerPrefs::GetDate(const std::string& key) { return GetDate(key, DateTime::MinValue); }

DateTime ZorvPlayerPrefs::GetDate(const std::string& key, const DateTime& defaulValue) {
    DateTime date;
    // The parsed date is handed out only when the parse succeeded.
    if (DateTime::TryParseTicks(engine::PlayerPrefs::GetString(key), date)) return date;
    return defaulValue;
}

void ZorvPlayerPrefs::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetString(key, value ? "True" : "False");
}

bool ZorvPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = engine::PlayerPrefs::GetString(key);
    // The view points into text, so text has to stay alive through the comparisons.
    const std::string_view word = engine::Ascii::Trim(text);
    if (engine::Ascii::EqualsIgnoreCase(word, "True")) return true;
    if (engine::Ascii::EqualsIgnoreCase(word, "False")) return false;
    // For example, " true " reads as true, while "1" or "yes" ends here with the default.
    return defaultValue;
}

}  // namespace Zorv
