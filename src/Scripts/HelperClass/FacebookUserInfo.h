#pragma once
// One user of the social network as a graph reply describes it: the logged-in player's profile or one friend.
// Built from the reply's JSON; members the reply leaves out stay empty. Ids are checked (letters, digits, "_" and
// "-", at most MAX_ID_LENGTH) because they become part of photo addresses: a reply with another id is not a user.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "ZorvLib/Core/DateTime.h"

enum class FacebookGender { Unknown, Male, Female };

class FacebookUserInfo {
public:
    static constexpr size_t MAX_ID_LENGTH = 64;
    /// Longest text member kept; longer ones are cut.
    static constexpr size_t MAX_TEXT_LENGTH = 512;

    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string LastName;
    std::string Email;
    FacebookGender Gender = FacebookGender::Unknown;
    /// "<min>-<max>", "0" standing for a missing minimum and "1000" for a missing maximum; empty when not given.
    std::string AgeRange;
    std::optional<Zorv::DateTime> Birthday;
    std::string PictureUrl;
    std::string ProfileUrl;
    std::string Location;

    /// The user of a graph object ("id", "name", "first_name", ...); none when it has no usable id.
    static std::optional<FacebookUserInfo> FromJson(const nlohmann::json& user);
    /// Whether `id` can stand in an address: 1 to MAX_ID_LENGTH letters, digits, "_" or "-".
    static bool IsUsableId(std::string_view id);
};
