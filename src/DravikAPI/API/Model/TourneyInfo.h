#pragma once
// The tourney request's ask for the running tourneys.
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyInfo {
    bool get = false;

    TourneyInfo() = default;
    explicit TourneyInfo(bool b) : get(b) {}
};
ZORV_RECORD(TourneyInfo, get)

}  // namespace Zorv::Dravik::API
