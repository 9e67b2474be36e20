/*
 * Fills a tourney request and names its operations for analytics. The constructors and the chained
 * setters only store the pointers they are handed, so an operation counts as present exactly when
 * its pointer is not null. ToAnalyticsString reads those same pointers when it is called, so it
 * reflects what has been set up to that moment.
 */
#include "DravikAPI/API/Model/TourneyRequest.h"

#include <utility>

namespace Zorv::Dravik::API {

TourneyRequest::TourneyRequest(std::string gameId) : GameId(std::move(gameId)) {}

// Parameters follow member order. The tourney and premium leaderboards share one type, so the
// compiler accepts them swapped; check their order at each call. A null argument simply leaves
// that operation out.
TourneyRequest::TourneyRequest(std::string gameId, std::shared_ptr<LeagueLeaderboard> opGetLeagueLeaderboard,
                               std::shared_ptr<CountryLeaderboard> opGetCountryLeaderboard,
                               std::shared_ptr<Leaderboard> opGetTourneyLeaderboard,
                               std::shared_ptr<Leaderboard> opGetPremiumLeaderboard,
                               std::shared_ptr<TourneyInfo> opGetTourneyInfo,
                               std::shared_ptr<TourneyInstanceForScore> opSaveTourneyScore,
                               std::shared_ptr<TourneySignUpDetials> opSaveTourneySignup)
    : GameId(std::move(gameId)),
      OpGetLeagueLb(std::move(opGetLeagueLeaderboard)),
      OpGetCountryLb(std::move(opGetCountryLeaderboard)),
      OpGetTourneyLb(std::move(opGetTourneyLeaderboard)),
      OpGetPremiumLb(std::move(opGetPremiumLeaderboard)),
      OpGetTourneyInfo(std::move(opGetTourneyInfo)),
      OpSaveTourneyScore(std::move(opSaveTourneyScore)),
      OpSaveTourneySignup(std::move(opSaveTourneySignup)) {}

// As in the other setters, a second call replaces the earlier operation and a null pointer removes
// it. The answer is a reference to this same request, not a copy.
TourneyRequest& TourneyRequest::AddGetLeagueLeaderboard(std::shared_ptr<LeagueLeaderboard> op) {
    OpGetLeagueLb = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddCountryLeaderboard(std::shared_ptr<CountryLeaderboard> op) {
    OpGetCountryLb = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddToruneyLeaderboard(std::shared_ptr<Leaderboard> op) {
    OpGetTourneyLb = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddPremiumLeaderboard(std::shared_ptr<Leaderboard> op) {
    OpGetPremiumLb = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddTourneyInfo(std::shared_ptr<TourneyInfo> op) {
    OpGetTourneyInfo = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddTourneyScore(std::shared_ptr<TourneyInstanceForScore> op) {
    OpSaveTourneyScore = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddTourneySignupDetails(std::shared_ptr<TourneySignUpDetials> op) {
    OpSaveTourneySignup = std::move(op);
    return *this;
}

// Takes the same type as AddGetTourneyScore but fills a different member, so mixing up the two
// compiles and sends the other lookup.
TourneyRequest& TourneyRequest::AddGetLeague(std::shared_ptr<TourneyAndPlayer> op) {
    OpGetTourneySignup = std::move(op);
    return *this;
}

TourneyRequest& TourneyRequest::AddGetTourneyScore(std::shared_ptr<TourneyAndPlayer> op) {
    OpGetTourneyScore = std::move(op);
    return *this;
}

std::string TourneyRequest::ToAnalyticsString() const {
    // Each name is a hand-written literal beside its null test, so a new operation needs a row
    // here as well as its place in the record list.
    const std::pair<bool, const char*> operations[] = {
        {OpGetLeagueLb != nullptr, "OpGetLeagueLb"},           {OpGetCountryLb != nullptr, "OpGetCountryLb"},
        {OpGetTourneyLb != nullptr, "OpGetTourneyLb"},         {OpGetPremiumLb != nullptr, "OpGetPremiumLb"},
        {OpGetTourneyInfo != nullptr, "OpGetTourneyInfo"},     {OpSaveTourneyScore != nullptr, "OpSaveTourneyScore"},
        {OpSaveTourneySignup != nullptr, "OpSaveTourneySignup"}, {OpGetTourneySignup != nullptr, "OpGetTourneySignup"},
        {OpGetTourneyScore != nullptr, "OpGetTourneyScore"},
    };
    std::string text;
    for (const auto& [present, name] : operations) {
        // The separator follows the last name too: with only the league leaderboard and the
        // tourney info set, the text is "OpGetLeagueLb, OpGetTourneyInfo, ".
        if (present) text += std::string(name) + ", ";
    }
    return text;
}

}  // namespace Zorv::Dravik::API
