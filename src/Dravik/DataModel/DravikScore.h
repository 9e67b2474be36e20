#pragma once
// The best score of one backend user on one level, as the score calls carry it and the score store keeps it.
#include <cstdint>
#include <optional>
#include <string>

#include "Dravik/DataModel/BaseModel.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv::Dravik {

struct DravikScore : BaseModel {
    int64_t LevelId = 0;
    /// The scorer; absent in uploads, where the request names the user.
    std::optional<std::string> UserId;
    int64_t ScoreValue = 0;

    /// "[DravikScore: LevelId=.., UserId=.., ScoreValue=..]".
    std::string ToString() const;
    /// Game id, DELIM, user id.
    static std::string GetKey(const std::string& gameId, const std::string& userId);

    /// Makes a reply's "Scores" array readable entry by entry: integers beyond the 64-bit range saturate, a
    /// fractional number is cut toward zero, and an entry whose level or score is not a number is dropped, so one
    /// odd entry never costs the rest of the reply. Answers how many entries were dropped.
    static int SaturateList(JsonValue& scores);
};
ZORV_RECORD(DravikScore, LevelId, UserId, ScoreValue, DateUpdated)

}  // namespace Zorv::Dravik
