#pragma once
// One tourney as the device keeps it: the four leaderboards as last fetched and the copies shown before, the
// player's league and stars, when each board was fetched, and the prizes once checked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DravikAPI/API/Model/LeaderboardTuple.h"
#include "DravikAPI/API/Model/PrizePattern.h"
#include "DravikAPI/API/Model/TourneyServerObject.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct Tourney {
    std::vector<LeaderboardTuple> LeagueLeaderboard;
    std::vector<LeaderboardTuple> CountryLeaderboard;
    std::vector<LeaderboardTuple> PremiumLeaderboard;
    std::vector<LeaderboardTuple> GlobalLeaderboard;
    std::vector<LeaderboardTuple> CachedLeagueLeaderboard;
    std::vector<LeaderboardTuple> CachedCountryLeaderboard;
    std::vector<LeaderboardTuple> CachedPremiumLeaderboard;
    std::vector<LeaderboardTuple> CachedGlobalLeaderboard;
    std::optional<std::string> LeagueId;
    int32_t TotalStar = 0;
    int32_t CurrentLeagueRank = 0;
    std::shared_ptr<TourneyServerObject> TourneyInfo;
    DateTime LastLeagueUpdateTime;
    DateTime LastGlobalLBUpdateTime;
    DateTime LastPremiumLBUpdateTime;
    DateTime LastCountryLBUpdateTime;
    bool IsRewardCollected = false;
    bool IsRewardChecked = false;
    std::shared_ptr<PrizePattern> LeagueReward;
    std::shared_ptr<PrizePattern> GlobalReward;
    std::shared_ptr<PrizePattern> PremiumReward;
    std::shared_ptr<PrizePattern> CountryReward;

    Tourney() = default;
    explicit Tourney(std::shared_ptr<TourneyServerObject> tourneyInfo) : TourneyInfo(std::move(tourneyInfo)) {}

    /// The tourney started strictly before the network-corrected UTC now and ends strictly after it; false (logged)
    /// without its dates.
    bool IsLive() const;
    /// The four leaderboards become the cached ones.
    void CacheLeaderboards();
};
ZORV_RECORD(Tourney, LeagueLeaderboard, CountryLeaderboard, PremiumLeaderboard, GlobalLeaderboard,
            CachedLeagueLeaderboard, CachedCountryLeaderboard, CachedPremiumLeaderboard, CachedGlobalLeaderboard,
            LeagueId, TotalStar, CurrentLeagueRank, TourneyInfo, LastLeagueUpdateTime, LastGlobalLBUpdateTime,
            LastPremiumLBUpdateTime, LastCountryLBUpdateTime, IsRewardCollected, IsRewardChecked, LeagueReward,
            GlobalReward, PremiumReward, CountryReward)

}  // namespace Zorv::Dravik::API
