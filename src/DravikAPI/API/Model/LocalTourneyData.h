#pragma once
// Everything about tourneys the device keeps between runs: the tourneys by id, which one runs and which ran
// before, the player's tourney identity, best and cached ranks, the ids of the tourney notifications, scores not
// yet posted, and the last saved score and sign-up.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "DravikAPI/API/Model/LeaderboardTuple.h"
#include "DravikAPI/API/Model/LocalScore.h"
#include "DravikAPI/API/Model/SavedSignup.h"
#include "DravikAPI/API/Model/Tourney.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct LocalTourneyData {
    std::map<std::string, Tourney> Tournies;
    std::optional<std::string> PreviousTourneyId;
    std::optional<std::string> OnGoingTourneyId;
    std::optional<std::string> PlayerId;
    std::optional<std::string> PlayerName;
    int32_t PlayerProfileId = 0;
    bool IsProfileIdUpdated = false;
    std::optional<std::string> PlayerCountry;
    int32_t BestLeagueRank = 0;
    int32_t BestGlobalRank = 0;
    int32_t BestPremiumRank = 0;
    int32_t BestCountryRank = 0;
    int32_t CachedLeagueRank = 0;
    int32_t CachedGlobalRank = 0;
    int32_t CachedPremiumRank = 0;
    int32_t CachedCountryRank = 0;
    int32_t TourneyEndWarningNotificationId = 0;
    int32_t TourneyStartNotificationId = 0;
    int32_t TourneyEndNotificationId = 0;
    std::map<std::string, LocalScore> LocalScoreData;
    std::shared_ptr<LeaderboardTuple> SavedScore;
    std::shared_ptr<SavedSignup> SavedSignUp;
    int32_t LastSignupRequestLevel = 0;
    DateTime LastActiveTourneyRequestTime;

    /// Sets SavedScore; answers the same record.
    LocalTourneyData& UpdateSavedScore(std::shared_ptr<LeaderboardTuple> savedScore);
    /// Sets SavedSignUp; answers the same record.
    LocalTourneyData& UpdateSavedSignUp(std::shared_ptr<SavedSignup> savedSignUp);
    /// The tourney kept under `id`; null when none is (valid until Tournies changes).
    Tourney* GetTourneyFromId(const std::string& id);
    /// The tourney under OnGoingTourneyId; null when that id is null or unknown.
    Tourney* GetOnGoingTourney();
    /// The tourney under PreviousTourneyId; null when that id is null or unknown.
    Tourney* GetPreviousTourney();
};
ZORV_RECORD(LocalTourneyData, Tournies, PreviousTourneyId, OnGoingTourneyId, PlayerId, PlayerName, PlayerProfileId,
            IsProfileIdUpdated, PlayerCountry, BestLeagueRank, BestGlobalRank, BestPremiumRank, BestCountryRank,
            CachedLeagueRank, CachedGlobalRank, CachedPremiumRank, CachedCountryRank,
            TourneyEndWarningNotificationId, TourneyStartNotificationId, TourneyEndNotificationId, LocalScoreData,
            SavedScore, SavedSignUp, LastSignupRequestLevel, LastActiveTourneyRequestTime)

}  // namespace Zorv::Dravik::API
