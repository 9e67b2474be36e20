/*
 * Keeps the player's links and referral in localLinkFriendData, which nearly all the methods here
 * read or change in memory; Save and Store write it out. Init loads and trims that data, then
 * schedules the first refresh. A refresh runs from RefreshPause through DelayedRefresh to
 * GetLinkFriendsNow, whose reply goes to LinksReceived and is merged by UpdateUnsyncedFriends. An
 * upload through CreateFriendNow ends in the same fetch. The data-loaded and login events both
 * lead to OnUserDataLoaded, which decides on the referral reward.
 */
#include "Dravik/Requests/DravikLinkFriendsManager.h"

#include <algorithm>
#include <set>

#include "Dravik/Requests/LinkReward.h"
#include "DravikAPI/API/Core/DravikAPI.h"
#include "DravikAPI/API/Model/GetLinkFriendsRequest.h"
#include "DravikAPI/API/Model/GetLinkFriendsResponse.h"
#include "DravikAPI/API/Model/SaveLinkFriendResponse.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/GiftManager.h"
#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikLogin.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/components/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv::Dravik::API {

namespace {

const char* TrueFalse(bool ok) { return ok ? "True" : "False"; }

}  // namespace

// ---- identity ----------------------------------------------------------------------------------------------

std::string DravikLinkFriendsManager::GameId() { return Dravik::GameId(); }

// Answers an empty string while there is no Dravik instance. Callers compare ids with this, so
// they must also cope with an empty own id.
std::string DravikLinkFriendsManager::MyUserId() {
    return Dravik::HasInstance() ? Dravik::Instance()->UserId() : std::string();
}

std::optional<std::string> DravikLinkFriendsManager::MyName() {
    const DravikAccounts::Facts facts = DravikAccounts::Read();
    if (!facts.facebookProfile || facts.facebookProfile->name.empty()) return std::nullopt;
    return facts.facebookProfile->name;
}

bool DravikLinkFriendsManager::SocialLoggedIn() { return DravikAccounts::Read().facebookValid; }

// ---- life cycle --------------------------------------------------------------------------------------------

void DravikLinkFriendsManager::Init() {
    // Loading comes after listening, and the list is created when the store holds none, because
    // the rest of Init dereferences it unchecked.
    Listen();
    localLinkFriendData = ZorvJsonPrefs::DeserializeObscuredPrefs<LocalLinkFriendData>(SAVE_PATH_LOCAL_DATA, {});
    if (!localLinkFriendData.LinkFriends) localLinkFriendData.LinkFriends.emplace();
    if (const size_t dropped = Sanitize(*localLinkFriendData.LinkFriends)) {
        ZorvLog::Error("DravikLinkFriendsManager: " + std::to_string(dropped) +
                       " stored links are no links the game made; dropped");
    }
    // AddToRewardedList appends, so cutting the tail keeps the earliest ids.
    if (auto& rewarded = localLinkFriendData.CurrentSuccessFulReferals; rewarded && rewarded->size() > MAX_LINKS) {
        rewarded->resize(MAX_LINKS);
    }
    engine::Ref<DravikLinkFriendsManager> self(this);
    // The call has fired once the lambda runs, so its id is cleared before RefreshPause would try
    // to cancel it. The 2 s here and the 10 s in DelayedRefresh add up to 12 s before the first
    // fetch.
    tweenId = engine::Tween::DelayedCall(gameObject(), DELAY_FETCH, [self] {
        if (!self) return;
        self->tweenId.reset();
        self->RefreshPause();
    });
    if (!localLinkFriendData.LinkFriends->empty()) LinkFriendsUpdated.Invoke(*localLinkFriendData.LinkFriends);
}

void DravikLinkFriendsManager::Listen() {
    // Removing first keeps a repeated Init from registering the handler twice.
    Dravik::OnDataLoaded.Remove(this);
    Dravik::OnDataLoaded.Add(this, [this] { OnUserDataLoaded(); });
    DravikLogin::OnDravikLogin.Remove(this);
    DravikLogin::OnDravikLogin.Add(this, [this] { OnUserDataLoaded(); });
}

// The handlers hold a bare this, so they must be gone before the object is.
void DravikLinkFriendsManager::OnDestroy() {
    Dravik::OnDataLoaded.Remove(this);
    DravikLogin::OnDravikLogin.Remove(this);
}

void DravikLinkFriendsManager::CancelPendingCall() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
}

// Replaces whatever refresh is waiting: the delayed call is cancelled in every case, and in a new
// session an earlier wait is stopped and started again from zero. Several calls in a row thus lead
// to one fetch.
void DravikLinkFriendsManager::RefreshPause() {
    CancelPendingCall();
    if (LocalAnalytics::HasInstance() && LocalAnalytics::Instance()->IsContinuedSession) return;
    if (delayedRefreshCor) StopSteps(*delayedRefreshCor);
    delayedRefreshCor = StartSteps(DelayedRefresh());
}

engine::Steps DravikLinkFriendsManager::DelayedRefresh() {
    co_await engine::Seconds{REFRESH_DELAY};
    // The wait is over, so the handle is dropped; a later RefreshPause then starts a new wait
    // instead of stopping these steps.
    delayedRefreshCor.reset();
    if (ZorvEventManager::Instance()->IsReady(EVENT_FETCH_FRIENDS, true)) GetLinkFriendsNow();
}

// Also drops the first refresh if its delayed call has not fired yet; Store writes the same data
// and leaves that call alone.
void DravikLinkFriendsManager::Save() {
    CancelPendingCall();
    Store();
}

void DravikLinkFriendsManager::Store() {
    ZorvJsonPrefs::SerializeObscuredPrefs(SAVE_PATH_LOCAL_DATA, localLinkFriendData);
}

// ---- fetching and uploading --------------------------------------------------------------------------------

void DravikLinkFriendsManager::GetLinkFriendsNow() {
    GetLinkFriendsRequest request;
    request.GameId = GameId();
    request.UserId = MyUserId();
    // Returning here leaves the 6-hour wait as it is, since only LinksReceived restarts it.
    if (ZorvReachability::IsOffline() || !request.IsValid()) return;
    const std::string body = request.ToJson();
    // Bodies name players: only the debug log shows them.
    if (DravikAPI::HasInstance()) {
        DravikAPI::Instance()->Log("~~~GetLinkFriends : " + std::to_string(body.size()) + " bytes");
    }
    ZorvLog::Dbg("~~~GetLinkFriends : " + body);
    // The reply can arrive after the scene has let go of this object, so the callback holds a Ref
    // and tests it before use.
    engine::Ref<DravikLinkFriendsManager> self(this);
    StartSteps(DravikAPI::CallGlobalLambdaProxy(
        DravikAPI::GET_LINK_FRIENDS_API(), body, [self](bool ok, const std::string& text) {
            ZorvLog::Warn(std::string("~~~GetLinkFriends: Success= ") + TrueFalse(ok));
            if (!self) return;
            if (!ok) {
                ZorvLog::Warn("GetLinkFriends: Failed to get: " + text);
                return;
            }
            GetLinkFriendsResponse reply;
            reply.FromJson(text);
            // The call itself can succeed while the backend reports a failure in the body, so both
            // are checked before anything is merged.
            if (!reply.IsSuccess()) {
                ZorvLog::Error("GetLinkFriends : Failed: " +
                               ZorvJsonConvert::SerializeObject(reply, Formatting::None, ""));
                return;
            }
            self->LinksReceived(reply);
        }));
}

void DravikLinkFriendsManager::LinksReceived(const GetLinkFriendsResponse& reply) {
    ZorvLog::Dbg("~~~GetLinkFriends Response= " +
                 ZorvJsonConvert::SerializeObjectIgnoreNull(reply, Formatting::Indented, ""));
    // A reply without links leaves the local list alone and raises no event, yet still counts as a
    // fetch and restarts the 6 hours below.
    if (reply.linkFriends && !reply.linkFriends->empty()) {
        std::vector<LinkFriend> received = *reply.linkFriends;
        if (const size_t dropped = Sanitize(received)) {
            ZorvLog::Warn("GetLinkFriends: " + std::to_string(dropped) +
                          " links of the reply name no players; ignored");
        }
        UpdateUnsyncedFriends(received);
    }
    ZorvEventManager::Instance()->ResetRegisterEventHours(EVENT_FETCH_FRIENDS, REFRESH_HOURS_FRIENDS);
}

// Removes links without a UserId before cutting to MAX_LINKS, so that unusable entries take no
// places. With 1005 links, 3 of them unnamed, 1002 remain after the first step and 1000 after the
// second, and the answer is 5.
size_t DravikLinkFriendsManager::Sanitize(std::vector<LinkFriend>& links) {
    const size_t before = links.size();
    std::erase_if(links, [](const LinkFriend& lf) { return !lf.UserId || lf.UserId->empty(); });
    if (links.size() > MAX_LINKS) links.resize(MAX_LINKS);
    return before - links.size();
}

void DravikLinkFriendsManager::UpdateUnsyncedFriends(const std::vector<LinkFriend>& serverList) {
    auto& local = localLinkFriendData.LinkFriends;
    if (!local) local.emplace();
    for (const LinkFriend& server : serverList) {
        // Links are matched by UserId alone. For a known one only the rewards are taken over, and
        // the other local fields stay as they are.
        auto same = std::find_if(local->begin(), local->end(),
                                 [&](const LinkFriend& lf) { return lf.UserId == server.UserId; });
        if (same != local->end()) {
            // New links are added only up to MAX_LINKS: with 999 kept and 3 unknown ones received,
            // the first is added and the other two are skipped, while known links are still
            // updated.
            same->FriendRewards = server.FriendRewards;
        } else if (local->size() < MAX_LINKS) {
            local->push_back(server);
        }
    }
    LinkFriendsUpdated.Invoke(*local);
}

// Sends nothing while offline or when one of the three ids is missing, and queues nothing for
// later; the caller gets no answer, only the log does.
void DravikLinkFriendsManager::CreateFriendNow(const LinkFriend& linkFriend) {
    if (ZorvReachability::IsOffline() || !linkFriend.IsValid()) {
        ZorvLog::Warn("~~~~create link friend failed, offline? not valid friend?");
        return;
    }
    const std::string body = linkFriend.ToJson();
    if (DravikAPI::HasInstance()) {
        DravikAPI::Instance()->Log("CreateLinkFriendNow : " + std::to_string(body.size()) + " bytes");
    }
    ZorvLog::Dbg("CreateLinkFriendNow : " + body);
    engine::Ref<DravikLinkFriendsManager> self(this);
    StartSteps(DravikAPI::CallGlobalLambdaProxy(
        DravikAPI::SAVE_LINK_FRIENDS_API(), body, [self](bool ok, const std::string& text) {
            ZorvLog::Warn(std::string("~~~~CreateLinkFriendNow: Success= ") + TrueFalse(ok));
            if (!self) return;
            if (!ok) {
                ZorvLog::Warn("~~~~CreateLinkFriendNow: Failed to get: " + text);
                return;
            }
            SaveLinkFriendResponse reply;
            reply.FromJson(text);
            if (!reply.IsSuccess()) {
                ZorvLog::Error("~~~~CreateLinkFriendNow : Failed: " +
                               ZorvJsonConvert::SerializeObject(reply, Formatting::None, ""));
                return;
            }
            ZorvLog::Dbg("~~~~~CreateLinkFriendNow Response= " +
                         ZorvJsonConvert::SerializeObjectIgnoreNull(reply, Formatting::Indented, ""));
            // Fetches without asking IsReady, so an upload shows its result even inside the 6
            // hours.
            self->GetLinkFriendsNow();
        }));
}

// The link is added locally before the upload and stays there when the upload fails. It is in
// memory only until the next Save or Store.
void DravikLinkFriendsManager::CreateLinkFriend(const std::string& friendId, const std::string& friendName,
                                                const std::string& friendDp) {
    LinkFriend lf;
    lf.Initialize();
    lf.UserName = MyName();
    lf.FriendDp = friendDp;
    lf.FriendId = friendId;
    lf.FriendName = friendName;
    lf.IsReferral = false;
    AddToLocalLinkFriends(lf);
    CreateFriendNow(lf);
    ZorvGoogleAnalytics::SendEventHit(Constants::Analytics::Social::LINKFRIEND,
                                      friendId + " has invited" + lf.UserId.value_or(""), "", 0);
}

void DravikLinkFriendsManager::AddToLocalLinkFriends(const LinkFriend& lf) {
    auto& local = localLinkFriendData.LinkFriends;
    if (!local) local.emplace();
    local->push_back(lf);
}

// ---- referrals ---------------------------------------------------------------------------------------------

void DravikLinkFriendsManager::SaveReferalFriendWithId(const std::string& friendId, const std::string& friendName,
                                                       const std::string& dp) {
    const std::string me = MyUserId();
    // Without a backend identity the own id is empty and only an empty friendId is refused here.
    // OnUserDataLoaded therefore compares again once the id is known.
    if (friendId.empty() || friendId == me) {
        ZorvLog::Error("DravikLinkFriendsManager: a player cannot be their own referral; not kept");
        return;
    }
    LinkFriend lf;
    lf.Initialize();
    lf.UserDp = "0";
    lf.FriendDp = dp;
    lf.FriendName = friendName;
    lf.FriendId = friendId;
    lf.IsReferral = true;
    AddLocalReferalFriend(lf);
}

void DravikLinkFriendsManager::AddLocalReferalFriend(const LinkFriend& lf) {
    // A new object is made instead of changing the old one, so pointers handed out earlier by
    // GetReferalFriend keep showing the earlier referral.
    localLinkFriendData.ReferralLinkFriend = std::make_shared<LinkFriend>(lf);
    ReferalFriendUpdated.Invoke(lf);
}

bool DravikLinkFriendsManager::InGameScene() { return engine::SceneManager::ActiveSceneName() == GAME_SCENE; }

// Runs on either event and possibly many times, so each condition must hold again on every run. A
// player who is in a level or not logged in just returns with IsRewarded untouched, and a later
// event tries again.
void DravikLinkFriendsManager::OnUserDataLoaded() {
    if (!Dravik::HasInstance() || !SocialLoggedIn()) return;
    // Only a player who has not got past the first level counts as new.
    if (LevelPlayerPrefs::GetMaxUnlockedLevel() > 1) return;
    const std::shared_ptr<LinkFriend>& referral = localLinkFriendData.ReferralLinkFriend;
    const std::string me = MyUserId();
    if (!referral || !referral->FriendId || referral->FriendId->empty() || me.empty() || *referral->FriendId == me) {
        return;
    }
    if (localLinkFriendData.IsRewarded || InGameScene()) return;
    CreateMyReferralFriend();
    // Set before the gift, so that an event raised while the gift is given finds the reward
    // already taken. The gift does not wait for the reply to the upload.
    localLinkFriendData.IsRewarded = true;
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(GiftManager::GiftType::GEMS, ReferalReward),
                                      ReasonLabel::FriendReferal_Accept);
    // The flag goes to disk with the gift, so that a run cut short can never give the reward again.
    Store();
    engine::PlayerPrefs::Save();
}

// Builds a fresh link from the stored referral: the player's ids come from Initialize, the
// friend's from the record. The stored referral itself is not changed. An unreadable name does not
// stop the upload, which then goes out as "Guest".
void DravikLinkFriendsManager::CreateMyReferralFriend() {
    const std::shared_ptr<LinkFriend>& referral = localLinkFriendData.ReferralLinkFriend;
    if (!referral) return;
    LinkFriend lf;
    lf.Initialize();
    lf.IsReferral = true;
    lf.FriendName = referral->FriendName;
    lf.FriendId = referral->FriendId;
    lf.FriendRewards = std::vector<LinkReward>{LinkReward(0, ReferalReward)};
    if (std::optional<std::string> name = MyName()) {
        lf.UserName = *name;
        lf.FriendDp = referral->FriendDp;
    } else {
        ZorvLog::Error("DravikLinkFriendsManager: the player's social-network name cannot be read; sent as a guest");
        lf.UserName = "Guest";
        lf.UserDp = "0";
    }
    ZorvGoogleAnalytics::SendEventHit(Constants::Analytics::Social::LINKFRIEND,
                                      lf.FriendId.value_or("") + " has invited" + lf.UserId.value_or(""), "", 1);
    CreateFriendNow(lf);
}

// With "A" stored, a request for "B" is refused and logged, while "A" passes. If either side has
// no id there is nothing to contradict, so the answer is true.
bool DravikLinkFriendsManager::IsValidReferralRequest(const LinkFriend& linkFriend) const {
    const std::shared_ptr<LinkFriend>& stored = localLinkFriendData.ReferralLinkFriend;
    const std::string storedId = stored ? stored->FriendId.value_or("") : std::string();
    const std::string newId = linkFriend.FriendId.value_or("");
    if (storedId.empty() || newId.empty() || storedId == newId) return true;
    ZorvLog::Error("You are trying to change my referral to:" + newId + " but my original referral = " + storedId);
    return false;
}

// Checks only and records nothing; AddToRewardedList does the recording. A missing list answers
// false here, whereas IsNotRewarded takes it as not rewarded.
bool DravikLinkFriendsManager::CanCollectReferalReward(const std::string& id) const {
    const auto& rewarded = localLinkFriendData.CurrentSuccessFulReferals;
    if (!rewarded || id.empty() || id == MyUserId()) return false;
    if (std::find(rewarded->begin(), rewarded->end(), id) != rewarded->end()) return false;
    // With 19 ids in the list one more can be collected; with 20 none can.
    if (rewarded->size() >= static_cast<size_t>(MAX_REFERAL_CAP)) return false;
    return !InGameScene();
}

// Appends without looking for duplicates or the cap, so CanCollectReferalReward has to be asked
// first. The id reaches the store with the next Save or Store.
void DravikLinkFriendsManager::AddToRewardedList(const std::string& id) {
    auto& rewarded = localLinkFriendData.CurrentSuccessFulReferals;
    if (!rewarded) rewarded.emplace();
    rewarded->push_back(id);
}

bool DravikLinkFriendsManager::IsNotRewarded(const std::string& userId) const {
    const auto& rewarded = localLinkFriendData.CurrentSuccessFulReferals;
    return !rewarded || std::find(rewarded->begin(), rewarded->end(), userId) == rewarded->end();
}

bool DravikLinkFriendsManager::CanRewardGift(const std::string& userId) const {
    if (userId.empty() || userId == MyUserId()) return false;
    if (!SocialLoggedIn()) return false;
    const auto& links = localLinkFriendData.LinkFriends;
    if (!links) return false;
    // FriendRewards only has to be present; an empty list counts too. A link without a UserId
    // never matches.
    const bool linked = std::any_of(links->begin(), links->end(), [&](const LinkFriend& lf) {
        return lf.FriendRewards.has_value() && lf.UserId == userId;
    });
    return linked && IsNotRewarded(userId);
}

}  // namespace Zorv::Dravik::API
