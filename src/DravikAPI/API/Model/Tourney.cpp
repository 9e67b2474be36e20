#include "DravikAPI/API/Model/Tourney.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

namespace Zorv::Dravik::API {

bool Tourney::IsLive() const {
    if (!TourneyInfo) {
        ZorvLog::Error("Tourney: no tourney dates; it is not live");
        return false;
    }
    const DateTime now = ZorvUnbiasedTime::UtcNow();
    return TourneyInfo->StartDate < now && TourneyInfo->EndDate > now;
}

void Tourney::CacheLeaderboards() {
    CachedLeagueLeaderboard = LeagueLeaderboard;
    CachedCountryLeaderboard = CountryLeaderboard;
    CachedPremiumLeaderboard = PremiumLeaderboard;
    CachedGlobalLeaderboard = GlobalLeaderboard;
}

}  // namespace Zorv::Dravik::API
