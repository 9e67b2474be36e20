#pragma once
// A tourney score kept on the device until it is posted.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct LocalScore {
    int32_t Star = 0;
    std::optional<std::string> TourneyId;
    bool IsPostSuccess = false;
    DateTime TimeStamp;

    LocalScore() = default;
    LocalScore(int32_t star, std::string tourneyId, bool isPosted, DateTime timeStamp)
        : Star(star), TourneyId(std::move(tourneyId)), IsPostSuccess(isPosted), TimeStamp(timeStamp) {}
};
ZORV_RECORD(LocalScore, Star, TourneyId, IsPostSuccess, TimeStamp)

}  // namespace Zorv::Dravik::API
