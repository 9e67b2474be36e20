/*
 * Holds one friend's identity and score and answers what lists and maps ask of it: which network
 * the friend comes from, whether it is the player, the highest level and the photo. The network is
 * read from the prefix of SocialId, and the id behind the prefix selects the photo source in
 * LoadPhoto. Levels are looked up in the backend on each call, not stored.
 */
#include "ZorvSocial/DravikLb/DravikLBFriend.h"

#include <algorithm>
#include <utility>

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/UnlockManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "fmt/format.h"

namespace {

// Returns an empty string when the prefix does not match, which LoadPhoto uses to tell that an id
// belongs to another network.
std::string After(const std::string& text, const char* prefix) {
    const std::string p(prefix);
    return text.rfind(p, 0) == 0 ? text.substr(p.size()) : std::string{};
}

}  // namespace

DravikLBFriend::DravikLBFriend(std::string socialId, std::string userId, std::string name, std::string photoUrl,
                               int64_t score)
    : Score(score), SocialId(std::move(socialId)), UserId(std::move(userId)), Name(std::move(name)),
      PhotoUrl(std::move(photoUrl)) {}

// UserId stays empty, so IsMe is false for such an entry.
DravikLBFriend DravikLBFriend::Invitable(const std::string& fbId, const std::string& name,
                                         const std::string& photoUrl) {
    DravikLBFriend entry(FACEBOOK_PREFIX + fbId, "", name, photoUrl, INVITABLE_SCORE);
    entry.IsInvitable = true;
    return entry;
}

bool DravikLBFriend::IsFbUser() const { return SocialId.rfind(FACEBOOK_PREFIX, 0) == 0; }
std::string DravikLBFriend::GetFbId() const { return After(SocialId, FACEBOOK_PREFIX); }
bool DravikLBFriend::IsNativeUser() const { return SocialId.rfind(GOOGLE_PREFIX, 0) == 0; }
std::string DravikLBFriend::GetNativeId() const { return After(SocialId, GOOGLE_PREFIX); }

bool DravikLBFriend::IsMe() const {
    using Zorv::Dravik::Dravik;
    return !UserId.empty() && Dravik::HasInstance() && UserId == Dravik::Instance()->UserId();
}

int64_t DravikLBFriend::GetMaxLevel() const {
    using Zorv::Dravik::Dravik;
    if (!Dravik::HasInstance()) return 0;
    int64_t floor = 0;
    // Only the player's own entry gets this floor. With level 40 unlocked it is 39, so a stored 35
    // yields 39 and a stored 52 yields 52.
    if (IsMe() && UnlockManager::HasInstance()) floor = UnlockManager::Instance()->MaxLevelUnlocked() - 1;
    const Dravik* root = Dravik::Instance();
    const int64_t scored = root->ScoreManager ? root->ScoreManager->GetUserMaxLevelScore(UserId, 0) : 0;
    return std::max(floor, scored);
}

// Tries the stored address, then the Facebook tables, then the game service. Each branch that
// hands the handler on returns at once, so it is never used after the move.
void DravikLBFriend::LoadPhoto(PhotoHandler downloaded) const {
    if (!downloaded) return;
    if (!PhotoUrl.empty()) {
        SocialPhoto::Load(PhotoUrl, std::move(downloaded), !IsInvitable);
        return;
    }
    const std::string fbId = GetFbId();
    if (!fbId.empty() && SPFacebook::HasInstance()) {
        SPFacebook* facebook = SPFacebook::Instance();
        const bool me = fbId == facebook->UserId() && facebook->s_CurrentUser.has_value();
        const FacebookUserInfo* user = me ? &*facebook->s_CurrentUser : facebook->GetFriendById(fbId);
        // Set before the invitable lookup, so it is true for the player and known friends but
        // false for someone found only among the invitables.
        bool keep = user != nullptr;
        if (user == nullptr) {
            auto invitable = facebook->ZorvInvitableFriends.find(fbId);
            if (invitable != facebook->ZorvInvitableFriends.end()) user = &invitable->second;
        }
        if (user != nullptr) {
            // Copied so that the load does not depend on a pointer into the manager's own data.
            const FacebookUserInfo copy = *user;
            facebook->LoadFbUserPhoto(copy, std::move(downloaded), keep);
            return;
        }
    }
    const std::string nativeId = GetNativeId();
    if (!nativeId.empty() && Zorv::ZorvGameServiceManager::HasInstance()) {
        Zorv::ZorvGameServiceManager* service = Zorv::ZorvGameServiceManager::Instance();
        // The service is asked only when this entry is its signed-in player, as GetAvatar takes no
        // id to choose another.
        if (service->IsConnected() && service->PlayerId() == nativeId) {
            service->GetAvatar(std::move(downloaded));
            return;
        }
    }
    // No source matched: the handler still gets its answer, a null texture, so callers must accept
    // null.
    downloaded(nullptr);
}

std::string DravikLBFriend::ToString() const {
    return fmt::format("[DravikLBFriend: Score={0}, SocialId={1}, UserId={2}, Name={3}, PhotoUrl={4}]", Score,
                       SocialId, UserId, Name, PhotoUrl);
}
