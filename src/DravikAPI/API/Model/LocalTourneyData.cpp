#include "DravikAPI/API/Model/LocalTourneyData.h"

#include <utility>

namespace Zorv::Dravik::API {

LocalTourneyData& LocalTourneyData::UpdateSavedScore(std::shared_ptr<LeaderboardTuple> savedScore) {
    SavedScore = std::move(savedScore);
    return *this;
}

LocalTourneyData& LocalTourneyData::UpdateSavedSignUp(std::shared_ptr<SavedSignup> savedSignUp) {
    SavedSignUp = std::move(savedSignUp);
    return *this;
}

Tourney* LocalTourneyData::GetTourneyFromId(const std::string& id) {
    auto it = Tournies.find(id);
    return it == Tournies.end() ? nullptr : &it->second;
}

Tourney* LocalTourneyData::GetOnGoingTourney() {
    return OnGoingTourneyId ? GetTourneyFromId(*OnGoingTourneyId) : nullptr;
}

Tourney* LocalTourneyData::GetPreviousTourney() {
    return PreviousTourneyId ? GetTourneyFromId(*PreviousTourneyId) : nullptr;
}

}  // namespace Zorv::Dravik::API
