/*
 * Collects ids in three queues and turns them into one request once the planned time has come. The
 * queueing methods call Enqueue, which sets nextHit and wakes Update; Update calls LoadNow, and
 * LoadRequest starts the Fetch coroutine, whose reply reaches ScoresLoadedFromCloud. There timers
 * are rearmed, the parts of the reply go to the score, social map and user data managers, and
 * OnDataLoaded is raised. Timers decide what may be asked, while isFetching keeps Update from
 * starting a second batch during the first.
 */
#include "Dravik/Managers/DravikScoreLoader.h"

#include <algorithm>

#include "DravikAPI/API/Core/DravikAPI.h"
#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Dravik/Managers/DravikUserDataManager.h"
#include "Dravik/Requests/ScoreReply.h"
#include "Dravik/Managers/DravikTimers.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Zorv::Dravik {
namespace {

// Keeps the first of equal items in their original order, so {b, a, b} gives {b, a}. The
// comparison needs nothing but ==, which lets one template serve both strings and SocialKey; the
// cost grows with the square of the list.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
    std::vector<T> out;
    for (const T& item : list) {
        if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    }
    return out;
}

std::string MyId() { return Dravik::HasInstance() ? Dravik::Instance()->UserId() : std::string(); }

/// Clears the loader's in-flight flag however its request ends: answered, or dropped with the sequence.
// Made by a constructor, and the callback named before the wait: g++ 12 destroyed such temporaries of a
// coroutine twice (a freed life token of the component, seen under valgrind).
struct FetchGuard {
    FetchGuard(DravikScoreLoader* owner, bool isBatched) : loader(owner), batched(isBatched) {}
    FetchGuard(const FetchGuard&) = delete;
    engine::Ref<DravikScoreLoader> loader;
    // False for an unbatched request, whose end must not clear the flag of a batch still in
    // flight.
    bool batched;
    ~FetchGuard() {
        if (loader && batched) loader->isFetching = false;
    }
};

}  // namespace

std::string DravikScoreLoader::GetFriendEventKey(const std::string& accountId) {
    return std::string(EVENT_LOAD_FRIEND_SCORE) + accountId;
}

void DravikScoreLoader::Update() {
    // Nothing planned, or a plan not yet due: off the frame walk until Enqueue plans one, or its time comes.
    if (!isFetchPending) {
        SleepUpdate();
        return;
    }
    if (isFetching) return;
    if (engine::Time::realtimeSinceStartup() <= nextHit) {
        SleepUpdate(nextHit);
        return;
    }
    // Without a connection the plan stays pending and is tried again next frame, with the queues
    // untouched.
    if (!Dravik::HasInstance() || !Dravik::Instance()->IsConnected()) return;
    LoadNow();
}

// Plans merge toward the earlier time. At second 100, with nextHit still FLT_MAX, a delay of 10
// plans 110; a delay of 5 at second 102 moves that to 107, and both go out in one request. A
// nextHit already past is simply replaced by now + delay.
void DravikScoreLoader::Enqueue(float delay) {
    const float now = engine::Time::realtimeSinceStartup();
    if (nextHit < now) {
        nextHit = now + delay;
    } else {
        nextHit = std::max(now + 1.0f, std::min(nextHit, now + delay));
    }
    isFetchPending = true;
    WakeUpdate();
}

void DravikScoreLoader::LoadSocialIds(const std::vector<std::string>& socialIds) {
    pendingSocialQueue.insert(pendingSocialQueue.end(), socialIds.begin(), socialIds.end());
    Enqueue(10.0f);
}

void DravikScoreLoader::LoadFriendScores(const std::vector<std::string>& userIds) {
    pendingFriendUserIdsQueue.insert(pendingFriendUserIdsQueue.end(), userIds.begin(), userIds.end());
    Enqueue(5.0f);
}

void DravikScoreLoader::LoadCrossUserData(const std::vector<SocialKey>& keys, bool loadNow) {
    pendingCrossQueue.insert(pendingCrossQueue.end(), keys.begin(), keys.end());
    if (loadNow) {
        // LoadNow leaves the cross queue waiting while this timer is not due, so an urgent load
        // has to make it due first.
        DravikTimers::MakeDue(EVENT_LOAD_CROSS_PROMO);
        Enqueue(1.0f);
    } else {
        Enqueue(15.0f);
    }
}

void DravikScoreLoader::Refresh(bool firstLoad) {
    if (firstLoad) LoadMyScoreDataNow();
    Enqueue(5.0f);
}

void DravikScoreLoader::IdentityChanged() {
    DravikTimers::MakeDue(EVENT_LOAD_MY_DATA);
    DravikTimers::MakeDue(EVENT_LOAD_FRIEND_SCORE);
    DravikTimers::MakeDue(EVENT_LOAD_CROSS_PROMO);
}

void DravikScoreLoader::LoadMyScoreDataNow() {
    LoadScoreRequest request;
    request.UserId = MyId();
    LoadRequest(std::move(request), false);
}

void DravikScoreLoader::LoadNow() {
    // Cleared before the request is built, so an Enqueue during the flight sets up a new batch.
    isFetchPending = false;
    LoadScoreRequest request;
    if (DravikTimers::IsDue(EVENT_LOAD_MY_DATA)) request.UserId = MyId();
    if (!pendingCrossQueue.empty() && DravikTimers::IsDue(EVENT_LOAD_CROSS_PROMO)) {
        request.CrossPromoIds = Distinct(pendingCrossQueue);
        pendingCrossQueue.clear();
    }
    // Ids whose timer is not due are left out of the request, and clearing the queue drops them
    // too; the cross queue instead waits for its timer as a whole.
    auto dueOnly = [](const std::vector<std::string>& queue) {
        std::vector<std::string> out;
        for (const std::string& id : Distinct(queue)) {
            if (DravikTimers::IsDue(GetFriendEventKey(id))) out.push_back(id);
        }
        return out;
    };
    if (!pendingSocialQueue.empty()) {
        request.SocialIds = dueOnly(pendingSocialQueue);
        pendingSocialQueue.clear();
    }
    if (!pendingFriendUserIdsQueue.empty()) {
        request.FriendUserIds = dueOnly(pendingFriendUserIdsQueue);
        pendingFriendUserIdsQueue.clear();
    }
    LoadRequest(std::move(request), true);
}

void DravikScoreLoader::LoadRequest(LoadScoreRequest request, bool batched) {
    ZorvLog::Dbg("Loading: " + request.ToJson());
    if (batched) isFetching = true;
    request.CleanUp();
    // This also happens in ordinary runs, for example when no timer is due. No coroutine starts
    // then, so there is no guard to clear the flag and it is reset by hand.
    if (request.IsEmpty()) {
        engine::Log::Info("There is nothing to load, ignoring the request");
        if (batched) isFetching = false;
        return;
    }
    std::string json = request.ToJson();
    // The ids of friends are personal: the body goes to the debug log only.
    ZorvLog::Warn("Loading scores for " + std::to_string(request.SocialIds ? request.SocialIds->size() : 0) +
                  " accounts and " + std::to_string(request.FriendUserIds ? request.FriendUserIds->size() : 0) +
                  " friends" + (request.UserId ? " and the player" : ""));
    ZorvLog::Dbg("Loading scores for: " + json);
    StartSteps(Fetch(std::move(json), batched));
}

// The body is taken by value because the coroutine can outlive the call that starts it; a
// reference could dangle after the wait.
engine::Steps DravikScoreLoader::Fetch(std::string json, bool batched) {
    FetchGuard guard(this, batched);
    const std::string url = API::DravikAPI::LOAD_SCORE_API();
    if (url.empty()) co_return;
    ++requestsSent;
    engine::Ref<DravikScoreLoader> self(this);
    API::DravikAPI::Callback onReply = [self](bool success, const std::string& text) {
        // A failed call rearms no timer, so what was due before it stays due.
        if (!self || !success) return;
        LoadScoreResponse response;
        if (ScoreReply::Read(text, response, "DravikScoreLoader")) self->ScoresLoadedFromCloud(response);
    };
    co_await API::DravikAPI::CallGlobalLambdaProxy(url, std::move(json), std::move(onReply));
}

void DravikScoreLoader::ScoresLoadedFromCloud(const LoadScoreResponse& cloudScores) {
    ZorvLog::Warn("ScoresLoadedFromCloud");
    Dravik* root = Dravik::HasInstance() ? Dravik::Instance() : nullptr;
    if (cloudScores.Scores) {
        const std::string me = MyId();
        // The own timer is rearmed only if a score in the reply names the player. The check for an
        // empty id keeps a score with an empty user from counting as the player's before an
        // identity is known.
        const bool mine = std::any_of(cloudScores.Scores->begin(), cloudScores.Scores->end(),
                                      [&](const DravikScore& score) { return !me.empty() && score.UserId == me; });
        if (mine) DravikTimers::Rearm(EVENT_LOAD_MY_DATA, LOAD_MY_SCORE_HOURS);
        if (root != nullptr && root->ScoreManager) root->ScoreManager->ScoreListLoaded(cloudScores.Scores);
    }
    if (cloudScores.SocialMaps) {
        for (const DravikSocialMap& map : *cloudScores.SocialMaps) {
            if (map.SocialId && !map.SocialId->empty()) DravikTimers::Rearm(GetFriendEventKey(*map.SocialId), LOAD_FRIEND_SCORE_HOURS);
        }
        if (root != nullptr && root->SocialMapManager) root->SocialMapManager->SocialMapsLoaded(cloudScores.SocialMaps);
    }
    if (cloudScores.CrossUserData) {
        DravikTimers::Rearm(EVENT_LOAD_CROSS_PROMO, LOAD_CROSS_PROMO_HOURS);
        if (root != nullptr && root->UserDataManager) root->UserDataManager->LoadedCrossDataFromCloud(*cloudScores.CrossUserData);
    }
    if (cloudScores.MyUserData && root != nullptr && root->UserDataManager) {
        root->UserDataManager->LoadedMyDataFromCloud(cloudScores.MyUserData);
    }
    // Raised last, so listeners find the managers already handed this reply.
    Dravik::OnDataLoaded.Invoke();
}

}  // namespace Zorv::Dravik
