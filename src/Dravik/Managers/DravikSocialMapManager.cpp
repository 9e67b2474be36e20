/*
 * Keeps account links in SocialIdMap, keyed by prefixed account id, and derives FriendIds and
 * UserIdMap from it. Loading, merging and deleting links all end in SocialIdMapUpdated, which
 * rebuilds both tables and saves the links, so an edit made to the tables alone is lost. Friend
 * lists go to the score loader as download requests. The player's own account events pass through
 * SubmitSocialMap to the score saver, which later calls GetSocialMapsToUpload and gives the
 * reply's links to SocialMapsLoaded.
 */
#include "Dravik/Managers/DravikSocialMapManager.h"

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikScoreLoader.h"
#include "Dravik/Managers/DravikScoreSaver.h"
#include "Dravik/Requests/SocialKey.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/components/Tween.h"
#include "engine/core/Ref.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Dravik {
namespace {

Dravik* Root() { return Dravik::HasInstance() ? Dravik::Instance() : nullptr; }

std::optional<std::string> NonEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

bool DravikSocialMapManager::Connected() {
    Dravik* root = Root();
    return root != nullptr && root->IsConnected();
}

// The stored links are read before the handlers are added, so the load cannot overwrite what an
// event brings. The closing Refresh handles friend lists that arrived before the handlers existed.
void DravikSocialMapManager::Initialize() {
    ReadLocal();
    ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { SubmitSocialMap(); });
    ZorvGameServiceManager::ActionFriendsListLoaded.Add(this, [this] { NativeFriendsLoaded(); });
    SPFacebook::OnUserDataRequestCompleteAction.Add(this, [this](const FbUserDataResult&) { SubmitSocialMap(); });
    SPFacebook::OnFriendsDataRequestCompleteAction.Add(this, [this](const FbFriendsResult&) { OnFbFriendsLoaded(); });
    Refresh();
}

void DravikSocialMapManager::ReadLocal() {
    SocialIdMap = ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, DravikSocialMap>>(PP_KEY, {});
    SocialIdMapUpdated();
}

void DravikSocialMapManager::Refresh() {
    NativeFriendsLoaded();
    OnFbFriendsLoaded();
    OnCrossIdsLoaded();
}

void DravikSocialMapManager::NativeFriendsLoaded() {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    Dravik* root = Root();
    // Connected() has to come before root->ScoreLoader: it is true only when the root exists,
    // which makes the dereference valid.
    if (!accounts.gameServiceExists || accounts.googleFriendIds.empty() || !Connected() || !root->ScoreLoader) return;
    std::vector<std::string> ids;
    // Ids carry their network's prefix, 42 becoming Google.42, so equal ids from two networks stay
    // apart as keys.
    for (const std::string& id : accounts.googleFriendIds) ids.push_back(GOOGLE_PREFIX + id);
    root->ScoreLoader->LoadSocialIds(ids);
}

void DravikSocialMapManager::OnFbFriendsLoaded() {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    Dravik* root = Root();
    // With no friends the player's own account is not asked for either, as it only rides at the
    // end of their list.
    if (!accounts.facebookValid || accounts.facebookFriendIds.empty() || !Connected() || !root->ScoreLoader) return;
    std::vector<std::string> ids;
    for (const std::string& id : accounts.facebookFriendIds) ids.push_back(FACEBOOK_PREFIX + id);
    // The player's own account last: the reply then maps it too.
    if (!accounts.facebookUserId.empty()) ids.push_back(FACEBOOK_PREFIX + accounts.facebookUserId);
    root->ScoreLoader->LoadSocialIds(ids);
}

void DravikSocialMapManager::OnCrossIdsLoaded() {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    Dravik* root = Root();
    if (accounts.facebookCrossIds.empty() || !Connected() || !root->ScoreLoader) return;
    std::vector<SocialKey> keys;
    for (const DravikAccounts::CrossId& entry : accounts.facebookCrossIds) {
        if (entry.gameId == Dravik::GameId()) continue;
        keys.push_back({FACEBOOK_PREFIX + entry.fbId, entry.gameId});
    }
    if (!keys.empty()) root->ScoreLoader->LoadCrossUserData(keys, false);
}

void DravikSocialMapManager::OnLinkFriendUpdate(const std::vector<std::pair<std::string, std::string>>& links) {
    Dravik* root = Root();
    if (links.empty() || root == nullptr || !root->ScoreLoader) return;
    // The set drops repeats: links (A,B) and (A,C) ask for A, B and C once each.
    std::set<std::string> users;
    for (const auto& [friendId, userId] : links) {
        if (!friendId.empty()) users.insert(friendId);
        if (!userId.empty()) users.insert(userId);
    }
    root->ScoreLoader->LoadFriendScores(std::vector<std::string>(users.begin(), users.end()));
}

void DravikSocialMapManager::SubmitSocialMap() {
    // Restarting the wait folds a burst of account events into one: events at 0 s and 4 s arm the
    // saver once, at 14 s, and its own 25 s delay puts the check at 39 s.
    if (tweenId) engine::Tween::Cancel(*tweenId);
    engine::Ref<DravikSocialMapManager> self(this);
    tweenId = engine::Tween::DelayedCall(
        gameObject(), SUBMIT_DELAY,
        [self] {
            if (!self) return;
            self->tweenId.reset();
            Dravik* root = Root();
            if (root != nullptr && root->ScoreSaver) root->ScoreSaver->Refresh();
        },
        true);
}

void DravikSocialMapManager::OnDestroy() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
}

std::vector<DravikSocialMap> DravikSocialMapManager::GetSocialMapsToUpload(bool forceUpload) {
    std::vector<DravikSocialMap> list;
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    Dravik* root = Root();
    const std::string me = root != nullptr ? root->UserId() : std::string();
    auto consider = [&](DravikSocialMap map) {
        // SocialId must be set before the lambda is called, since it is dereferenced unchecked.
        auto stored = SocialIdMap.find(*map.SocialId);
        if (forceUpload || stored == SocialIdMap.end() || !stored->second.IsSame(&map)) list.push_back(std::move(map));
    };
    if (accounts.gameServiceExists && accounts.gameServiceConnected && !accounts.googlePlayerId.empty()) {
        DravikSocialMap map;
        map.SocialId = GOOGLE_PREFIX + accounts.googlePlayerId;
        map.UserId = me;
        map.Name = NonEmpty(accounts.googlePlayerName);
        consider(std::move(map));
    }
    if (!accounts.facebookUserId.empty() && accounts.facebookProfile) {
        DravikSocialMap map;
        map.SocialId = FACEBOOK_PREFIX + accounts.facebookUserId;
        map.UserId = me;
        map.Name = NonEmpty(accounts.facebookProfile->name);
        map.Email = NonEmpty(accounts.facebookProfile->email);
        map.PhotoUrl = NonEmpty(accounts.facebookProfile->photoUrl);
        consider(std::move(map));
    }
    // Runs even for an empty list, so each call rebuilds the tables and writes the store. The
    // merge does not wait for the upload's answer.
    SocialMapsLoaded(list);
    return list;
}

void DravikSocialMapManager::SocialMapsLoaded(const std::optional<std::vector<DravikSocialMap>>& friends) {
    if (!friends) return;
    // Names and e-mail addresses of friends: the maps themselves go to the debug log only.
    ZorvLog::Info(" Friends from dravik: " + std::to_string(friends->size()) + " maps");
    for (const DravikSocialMap& map : *friends) {
        ZorvLog::Dbg(" Friends from dravik: " + map.ToString());
        // The new link replaces the old one whole, so a field it lacks is lost; one without an
        // account id has no key and is skipped.
        if (map.SocialId && !map.SocialId->empty()) SocialIdMap[*map.SocialId] = map;
    }
    SocialIdMapUpdated();
}

void DravikSocialMapManager::SocialIdMapUpdated() {
    FriendIds.clear();
    UserIdMap = {};
    for (const auto& [socialId, map] : SocialIdMap) {
        const std::string user = map.UserId.value_or("");
        // A link with no user stays in SocialIdMap and is saved, but reaches neither table.
        if (user.empty()) continue;
        // The player's own links pass here too, so FriendIds can hold the player's id.
        FriendIds.insert(user);
        // Keys come in text order: for one user, Facebook.1 is taken, Facebook.5 replaces it and
        // Google.2 is rejected.
        if (UserIdMap.count(user) == 0 || IsFbMap(map)) {
            UserIdMap[user] = map;
        } else {
            ZorvLog::Info("rejecting map: " + socialId);
        }
    }
    std::string friends;
    for (const std::string& id : FriendIds) friends += (friends.empty() ? "" : ",") + id;
    ZorvLog::Info(" SocialIdMapUpdated: MyFriends = [" + friends + "]");
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, SocialIdMap);
}

// The rebuild saves the emptied map under the key just deleted, so an empty map is what stays
// stored.
void DravikSocialMapManager::DeleteLocal() {
    engine::ObscuredPrefs::DeleteKey(PP_KEY);
    SocialIdMap.clear();
    SocialIdMapUpdated();
}

// None means either an unknown account or a known one whose link has no user.
std::optional<std::string> DravikSocialMapManager::GetUserId(const std::string& socialId) const {
    auto it = SocialIdMap.find(socialId);
    if (it == SocialIdMap.end()) return std::nullopt;
    return it->second.UserId;
}

bool DravikSocialMapManager::IsFbMap(const DravikSocialMap& map) {
    return map.SocialId && map.SocialId->starts_with(FACEBOOK_PREFIX);
}

}  // namespace Zorv::Dravik
