#pragma once
// The tourney service's answer to one TourneyRequest: the envelope (Status 0 is a success), then what each
// operation asked for; whatever was not asked for stays null.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DravikAPI/API/Model/LeaderboardTuple.h"
#include "DravikAPI/API/Model/RequestResponseObject.h"
#include "DravikAPI/API/Model/SavedSignup.h"
#include "DravikAPI/API/Model/TourneyServerObject.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyResponse : RequestResponseObject<TourneyResponse> {
    int32_t Status = 0;
    std::optional<std::string> ErrorMessage;
    std::optional<std::vector<TourneyServerObject>> activeTourneyInfo;
    std::optional<std::vector<LeaderboardTuple>> lbTourney;
    std::optional<std::vector<LeaderboardTuple>> lbLeague;
    std::optional<std::vector<LeaderboardTuple>> lbCountry;
    std::optional<std::vector<LeaderboardTuple>> lbPremium;
    std::shared_ptr<LeaderboardTuple> savedScore;
    std::shared_ptr<SavedSignup> savedSignup;
    std::shared_ptr<SavedSignup> mySignup;
};
ZORV_RECORD(TourneyResponse, Status, ErrorMessage, activeTourneyInfo, lbTourney, lbLeague, lbCountry, lbPremium,
            savedScore, savedSignup, mySignup)

}  // namespace Zorv::Dravik::API
