#pragma once
// A player's sign-up to a tourney.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include "DravikAPI/API/Model/CustomSkill.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneySignUpDetials {
    std::optional<std::string> TourneyId;
    std::optional<std::string> PlayerId;
    std::optional<std::string> Country;
    /// The device's platform name when the identifiers manager runs; null otherwise.
    std::optional<std::string> Platform;
    std::shared_ptr<API::CustomSkill> CustomSkill;

    TourneySignUpDetials() = default;
    TourneySignUpDetials(std::string tourneyId, std::string playerId, std::string country,
                         std::shared_ptr<API::CustomSkill> skill);
};
ZORV_RECORD(TourneySignUpDetials, TourneyId, PlayerId, Country, Platform, CustomSkill)

}  // namespace Zorv::Dravik::API
