#pragma once
// Downloads backend data in batches: the player's own scores and user data, the scores and social maps of friends
// known by their account ids, the scores of linked friends by their backend ids, and the player's user data in the
// maker's other games. Friend requests are queued and go together a few seconds later; each account is asked
// again only after 3 hours. One batched request is in flight at a time.
#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/LoadScoreRequest.h"
#include "Dravik/Requests/LoadScoreResponse.h"
#include "Dravik/Requests/SocialKey.h"
#include "engine/core/Component.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik {

class DravikScoreLoader : public engine::Component {
public:
    static constexpr const char* EVENT_LOAD_MY_DATA = "DravikScoreLoader.EVENT_LOAD_MY_DATA";
    static constexpr const char* EVENT_LOAD_FRIEND_SCORE = "DravikScoreLoader.EVENT_LOAD_FRIEND_SCORE";
    static constexpr const char* EVENT_LOAD_CROSS_PROMO = "DravikScoreLoader.EVENT_LOAD_CROSS_PROMO";
    static constexpr float LOAD_MY_SCORE_HOURS = 3.0f;
    static constexpr float LOAD_FRIEND_SCORE_HOURS = 3.0f;
    static constexpr float LOAD_CROSS_PROMO_HOURS = 3.0f;

    std::vector<std::string> pendingSocialQueue;
    std::vector<SocialKey> pendingCrossQueue;
    std::vector<std::string> pendingFriendUserIdsQueue;
    /// Real seconds since start of the next batched request. Planned through Enqueue only: the frame step sleeps
    /// until the plan's time.
    float nextHit = FLT_MAX;
    bool isFetching = false;
    bool isFetchPending = false;

    /// Asks for the player's own data at once, whatever the timers and the batch in flight.
    void LoadMyScoreDataNow();
    /// Plans a batched request `delay` seconds from now; an earlier plan stays, but never closer than 1 s.
    void Enqueue(float delay);
    void LoadSocialIds(const std::vector<std::string>& socialIds);
    void LoadFriendScores(const std::vector<std::string>& userIds);
    void LoadCrossUserData(const std::vector<SocialKey>& keys, bool loadNow);
    void Refresh(bool firstLoad);
    /// The timers of the own data, the friends and the other games are due now (a never registered one stays so).
    void IdentityChanged();
    /// Builds the batched request from the queues and the timers and sends it.
    void LoadNow();
    void ScoresLoadedFromCloud(const LoadScoreResponse& cloudScores);

    static std::string GetFriendEventKey(const std::string& accountId);

    /// Requests sent in this run (tests).
    int requestsSent = 0;

protected:
    void Update() override;

private:
    void LoadRequest(LoadScoreRequest request, bool batched);
    engine::Steps Fetch(std::string json, bool batched);
};

}  // namespace Zorv::Dravik
