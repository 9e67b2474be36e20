/*
 * Turns one graph user object into a typed record. FromJson refuses anything without a usable id,
 * then reads each remaining member through helpers that give an empty or default value when the
 * member is missing or has the wrong type, so a partial reply still yields a user.
 */
#include "Scripts/HelperClass/FacebookUserInfo.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    std::string text = it->get<std::string>();
    // The limit counts bytes, not characters. An overlong id is cut here too, but 512 bytes still
    // exceed the 64 allowed, so it is refused rather than accepted in shortened form.
    if (text.size() > FacebookUserInfo::MAX_TEXT_LENGTH) text.resize(FacebookUserInfo::MAX_TEXT_LENGTH);
    return text;
}

std::string Bound(const nlohmann::json& range, const char* key, const char* missing) {
    auto it = range.find(key);
    // A bound written as a string or a fraction counts as missing.
    if (it == range.end() || !it->is_number_integer()) return missing;
    return std::to_string(it->get<int64_t>());
}

// The graph writes birthdays as "MM/DD/YYYY" (or without the year, which we cannot date).
std::optional<Zorv::DateTime> ParseBirthday(const std::string& text) {
    int month = 0, day = 0, year = 0;
    char tail = 0;
    // The trailing %c detects leftover text: "03/15/1990" converts three values and passes,
    // "03/15" converts two, and "03/15/1990x" converts four, so both of those are refused.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &tail) != 3) return std::nullopt;
    Zorv::DateTime date;
    if (!Zorv::DateTime::TryCreate(year, month, day, 0, 0, 0, 0, Zorv::DateTimeKind::Unspecified, date)) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

bool FacebookUserInfo::IsUsableId(std::string_view id) {
    if (id.empty() || id.size() > MAX_ID_LENGTH) return false;
    for (char c : id) {
        const bool ok =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<FacebookUserInfo> FacebookUserInfo::FromJson(const nlohmann::json& user) {
    if (!user.is_object()) return std::nullopt;
    FacebookUserInfo info;
    info.Id = Text(user, "id");
    if (!IsUsableId(info.Id)) return std::nullopt;
    info.Name = Text(user, "name");
    info.FirstName = Text(user, "first_name");
    info.LastName = Text(user, "last_name");
    info.Email = Text(user, "email");
    const std::string gender = Text(user, "gender");
    info.Gender = gender == "male"     ? FacebookGender::Male
                  : gender == "female" ? FacebookGender::Female
                                       : FacebookGender::Unknown;
    if (auto it = user.find("age_range"); it != user.end() && it->is_object()) {
        // {"min": 21} becomes "21-1000", and an empty object becomes "0-1000"; without an
        // age_range object the text stays empty.
        info.AgeRange = Bound(*it, "min", "0") + "-" + Bound(*it, "max", "1000");
    }
    info.Birthday = ParseBirthday(Text(user, "birthday"));
    if (auto picture = user.find("picture"); picture != user.end() && picture->is_object()) {
        if (auto data = picture->find("data"); data != picture->end() && data->is_object()) {
            info.PictureUrl = Text(*data, "url");
        }
    }
    info.ProfileUrl = Text(user, "link");
    if (auto it = user.find("location"); it != user.end()) {
        // A location is an object {"id", "name"} in the graph; some replies give the name alone.
        info.Location = it->is_object() ? Text(*it, "name") : Text(user, "location");
    }
    return info;
}
