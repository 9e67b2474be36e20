/*
 * Converts a notification record to and from one joined text and tells whether its moment has
 * passed. The constructor splits the text and reads the numbers strictly, while SerializedString
 * joins the same seven fields in the same order and wraps them in Base64. The two must change
 * together, and the constructor expects text that is already decoded.
 */
#include "Scripts/Notifications/ZorvLocalNotificationTemplate.h"

#include <charconv>
#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvBase64.h"

namespace Zorv::Notification {

namespace {

constexpr std::string_view FIELD_SEPARATOR = "|||";

// Empty fields are kept, so positions stay fixed: "1||||||a" gives "1", "" and "a", and an empty
// text gives one empty field.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(FIELD_SEPARATOR, start);
        fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return fields;
        start = at + FIELD_SEPARATOR.size();
    }
}

template <class T>
bool ReadNumber(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters, so "12a" fails, as do an empty text and a leading
    // space.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

ZorvLocalNotificationTemplate::ZorvLocalNotificationTemplate(const std::string& joined) {
    const std::vector<std::string> f = Split(joined);
    if (f.size() < 7) {
        ZorvLog::Error("ZorvLocalNotificationTemplate: " + std::to_string(f.size()) + " fields instead of 7; defaults kept");
        return;
    }
    int64_t ticks = 0;
    int action = 0;
    if (!ReadNumber(f[0], id) || !ReadNumber(f[3], ticks) || !ReadNumber(f[6], action) || action < 0 || action > 4) {
        ZorvLog::Error("ZorvLocalNotificationTemplate: unreadable id, date or action; defaults kept for them");
    }
    title = f[1];
    message = f[2];
    fireDate = DateTime::FromTicks(ticks, DateTimeKind::Local);
    pictureAdded = f[4] == "True";
    rewards = f[5];
    // Tested again because the branch above only logs; a number outside 0 to 4 must not be cast to
    // the enum.
    if (action >= 0 && action <= 4) inGameAction = static_cast<NotificationClickHandler::Action>(action);
}

// The comparison is strict, so an entry whose date equals the current tick has not fired yet.
bool ZorvLocalNotificationTemplate::IsFired() const { return fireDate.Ticks() < DateTime::Now().Ticks(); }

std::string ZorvLocalNotificationTemplate::SerializedString() const {
    // Language and rewardCollected are not part of this text. The spelling "True" matters, since
    // the constructor takes any other word as false.
    const std::string joined = std::to_string(id) + "|||" + title + "|||" + message + "|||" +
                               std::to_string(fireDate.Ticks()) + "|||" + (pictureAdded ? "True" : "False") + "|||" +
                               rewards + "|||" + std::to_string(static_cast<int>(inGameAction));
    return ZorvBase64::Encode(std::span(reinterpret_cast<const uint8_t*>(joined.data()), joined.size()));
}

}  // namespace Zorv::Notification
