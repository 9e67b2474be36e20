#include "DravikAPI/API/Model/TourneyInstanceForScore.h"

#include "DravikAPI/API/Model/TourneyConstants.h"

namespace Zorv::Dravik::API {

TourneyInstanceForScore::TourneyInstanceForScore(std::string tourneyId, std::string leagueId, std::string playerId,
                                                 bool isPremium, std::string country,
                                                 std::shared_ptr<API::PlayerData> playerData,
                                                 std::shared_ptr<ScoreFormat> customScore)
    : TourneyId(std::move(tourneyId)),
      LeagueId(std::move(leagueId)),
      PlayerId(std::move(playerId)),
      IsPremium(isPremium),
      Country(std::move(country)),
      Platform(TourneyConstants::PlatformName()),
      PlayerData(std::move(playerData)),
      CustomScore(std::move(customScore)) {}

}  // namespace Zorv::Dravik::API
