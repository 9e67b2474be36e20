#pragma once
// One call to the tourney service, which may carry several operations at once; each operation is present or null
// and the JSON leaves the null ones out. The builder operations each set one operation and answer the request, so
// that a call reads as a chain: TourneyRequest(id).AddGetLeagueLeaderboard(...).AddTourneyInfo(...).
#include <memory>
#include <optional>
#include <string>

#include "DravikAPI/API/Model/CountryLeaderboard.h"
#include "DravikAPI/API/Model/Leaderboard.h"
#include "DravikAPI/API/Model/LeagueLeaderboard.h"
#include "DravikAPI/API/Model/RequestResponseObject.h"
#include "DravikAPI/API/Model/TourneyAndPlayer.h"
#include "DravikAPI/API/Model/TourneyInfo.h"
#include "DravikAPI/API/Model/TourneyInstanceForScore.h"
#include "DravikAPI/API/Model/TourneySignUpDetials.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyRequest : RequestResponseObject<TourneyRequest> {
    std::optional<std::string> GameId;
    std::shared_ptr<LeagueLeaderboard> OpGetLeagueLb;
    std::shared_ptr<CountryLeaderboard> OpGetCountryLb;
    std::shared_ptr<Leaderboard> OpGetTourneyLb;
    std::shared_ptr<Leaderboard> OpGetPremiumLb;
    std::shared_ptr<TourneyInfo> OpGetTourneyInfo;
    std::shared_ptr<TourneyInstanceForScore> OpSaveTourneyScore;
    std::shared_ptr<TourneySignUpDetials> OpSaveTourneySignup;
    std::shared_ptr<TourneyAndPlayer> OpGetTourneySignup;
    std::shared_ptr<TourneyAndPlayer> OpGetTourneyScore;

    TourneyRequest() = default;
    explicit TourneyRequest(std::string gameId);
    /// Every operation but the two lookups of a player (sign-up and score), which stay null.
    TourneyRequest(std::string gameId, std::shared_ptr<LeagueLeaderboard> opGetLeagueLeaderboard,
                   std::shared_ptr<CountryLeaderboard> opGetCountryLeaderboard,
                   std::shared_ptr<Leaderboard> opGetTourneyLeaderboard,
                   std::shared_ptr<Leaderboard> opGetPremiumLeaderboard, std::shared_ptr<TourneyInfo> opGetTourneyInfo,
                   std::shared_ptr<TourneyInstanceForScore> opSaveTourneyScore,
                   std::shared_ptr<TourneySignUpDetials> opSaveTourneySignup);

    TourneyRequest& AddGetLeagueLeaderboard(std::shared_ptr<LeagueLeaderboard> op);
    TourneyRequest& AddCountryLeaderboard(std::shared_ptr<CountryLeaderboard> op);
    TourneyRequest& AddToruneyLeaderboard(std::shared_ptr<Leaderboard> op);
    TourneyRequest& AddPremiumLeaderboard(std::shared_ptr<Leaderboard> op);
    TourneyRequest& AddTourneyInfo(std::shared_ptr<TourneyInfo> op);
    TourneyRequest& AddTourneyScore(std::shared_ptr<TourneyInstanceForScore> op);
    TourneyRequest& AddTourneySignupDetails(std::shared_ptr<TourneySignUpDetials> op);
    /// The sign-up lookup of a player (OpGetTourneySignup), not a league operation.
    TourneyRequest& AddGetLeague(std::shared_ptr<TourneyAndPlayer> op);
    TourneyRequest& AddGetTourneyScore(std::shared_ptr<TourneyAndPlayer> op);

    /// The names of the operations present, in member order, each followed by ", "; empty when none is.
    std::string ToAnalyticsString() const;
};
ZORV_RECORD(TourneyRequest, GameId, OpGetLeagueLb, OpGetCountryLb, OpGetTourneyLb, OpGetPremiumLb, OpGetTourneyInfo,
            OpSaveTourneyScore, OpSaveTourneySignup, OpGetTourneySignup, OpGetTourneyScore)

}  // namespace Zorv::Dravik::API
