#pragma once
// One tourney as the backend runs it: its sign-up and play windows (UTC) and its prizes.
#include <memory>
#include <optional>
#include <string>
#include "DravikAPI/API/Model/TournamentData.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyServerObject {
    std::optional<std::string> TourneyId;
    DateTime EndDate;
    DateTime SingupStartDate;
    DateTime StartDate;
    DateTime SignupEndDate;
    std::shared_ptr<API::TournamentData> TournamentData;
};
ZORV_RECORD(TourneyServerObject, TourneyId, EndDate, SingupStartDate, StartDate, SignupEndDate, TournamentData)

}  // namespace Zorv::Dravik::API
