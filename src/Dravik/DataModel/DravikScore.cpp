/*
 * Builds the log text and the key of a score, and repairs a reply's score array in place before it
 * is decoded into records. SaturateList passes both numbers of each entry through Saturate, which
 * may rewrite them, and keeps the entries that pass in their order.
 */
#include "Dravik/DataModel/DravikScore.h"

#include <cmath>
#include <limits>

namespace Zorv::Dravik {
namespace {

constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();

/// The member as a signed 64-bit number, saturated; false when it is absent or not a number.
bool Saturate(JsonValue& entry, const char* member) {
    auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) return true;  // absent keeps the record's default
    // Tested before is_number_integer, which also holds for unsigned values: 9223372036854775808
    // becomes MAX here.
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() > static_cast<uint64_t>(MAX)) *it = MAX;
        return true;
    }
    if (it->is_number_integer()) return true;
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (std::isnan(value)) return false;
        // The bound is 2^63, since a double cannot hold MAX exactly; casting a value at or beyond
        // it would be undefined. Inside the range 12.9 becomes 12 and -12.9 becomes -12.
        if (value >= 9.2233720368547758e18) {
            *it = MAX;
        } else if (value <= -9.2233720368547758e18) {
            *it = MIN;
        } else {
            *it = static_cast<int64_t>(std::trunc(value));
        }
        return true;
    }
    return false;
}

}  // namespace

std::string DravikScore::ToString() const {
    return "[DravikScore: LevelId=" + std::to_string(LevelId) + ", UserId=" + UserId.value_or("") +
           ", ScoreValue=" + std::to_string(ScoreValue) + "]";
}

std::string DravikScore::GetKey(const std::string& gameId, const std::string& userId) {
    return gameId + DELIM + userId;
}

int DravikScore::SaturateList(JsonValue& scores) {
    if (!scores.is_array()) return 0;
    int dropped = 0;
    JsonValue kept = JsonValue::array();
    for (JsonValue& entry : scores) {
        if (!entry.is_object() || !Saturate(entry, "LevelId") || !Saturate(entry, "ScoreValue")) {
            ++dropped;
            continue;
        }
        kept.push_back(std::move(entry));
    }
    // Swapped in only after the loop, which moves entries out of the old array.
    scores = std::move(kept);
    return dropped;
}

}  // namespace Zorv::Dravik
