#pragma once
// A sign-up as the backend keeps it, with the league it placed the player in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "DravikAPI/API/Model/CustomSkill.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct SavedSignup {
    std::optional<std::string> TourneyId;
    std::optional<std::string> PlayerId;
    std::optional<std::string> LeagueId;
    int32_t Skill = 0;
    std::shared_ptr<API::CustomSkill> CustomSkill;
};
ZORV_RECORD(SavedSignup, TourneyId, PlayerId, LeagueId, Skill, CustomSkill)

}  // namespace Zorv::Dravik::API
