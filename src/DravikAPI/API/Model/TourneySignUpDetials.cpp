/*
 * Builds a sign-up from the caller's values and reads the platform name itself, once, at
 * construction; a default-constructed record therefore has no Platform until someone sets it.
 */
#include "DravikAPI/API/Model/TourneySignUpDetials.h"

#include "DravikAPI/API/Model/TourneyConstants.h"

namespace Zorv::Dravik::API {

TourneySignUpDetials::TourneySignUpDetials(std::string tourneyId, std::string playerId, std::string country,
                                           std::shared_ptr<API::CustomSkill> skill)
    : TourneyId(std::move(tourneyId)),
      PlayerId(std::move(playerId)),
      Country(std::move(country)),
      Platform(TourneyConstants::PlatformName()),
      CustomSkill(std::move(skill)) {}

}  // namespace Zorv::Dravik::API
