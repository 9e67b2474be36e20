#include "ZorvLib/Core/ZorvPlayerPrefs.h"

#include <cctype>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"

namespace Zorv {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ZorvPlayerPrefs::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

void ZorvPlayerPrefs::SetDate(const std::string& key, const DateTime& value) {
    engine::PlayerPrefs::SetString(key, value.ToTicksString());
}

DateTime ZorvPlayerPrefs::GetDate(const std::string& key) { return GetDate(key, DateTime::MinValue); }

DateTime ZorvPlayerPrefs::GetDate(const std::string& key, const DateTime& defaulValue) {
    DateTime date;
    if (DateTime::TryParseTicks(engine::PlayerPrefs::GetString(key), date)) return date;
    return defaulValue;
}

void ZorvPlayerPrefs::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetString(key, value ? "True" : "False");
}

bool ZorvPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = engine::PlayerPrefs::GetString(key);
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "True")) return true;
    if (EqualsIgnoringCase(word, "False")) return false;
    return defaultValue;
}

}  // namespace Zorv
