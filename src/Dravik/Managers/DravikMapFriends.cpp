/*
 * Joins what two managers hold into the level map's list: ids and accounts come from the social
 * map manager, the level from the score manager's highest-level index. It reads both without
 * changing them, so each result is a snapshot, and new scores or maps show after another call.
 */
#include "Dravik/Managers/DravikMapFriends.h"

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv::Dravik {

std::vector<DravikLBFriend> DravikMapFriends::Collect() {
    std::vector<DravikLBFriend> friends;
    Dravik* root = Dravik::HasInstance() ? Dravik::Instance() : nullptr;
    if (root == nullptr || !root->IsConnected() || !root->SocialMapManager || !root->ScoreManager) return friends;
    const DravikSocialMapManager& social = *root->SocialMapManager;
    const std::string me = root->UserId();
    const bool facebook = DravikAccounts::Read().facebookValid;
    for (const std::string& userId : social.FriendIds) {
        if (userId == me) continue;
        auto account = social.UserIdMap.find(userId);
        if (account == social.UserIdMap.end()) {
            ZorvLog::Error(userId + " :  Does not exist in UserIdMap");
            continue;
        }
        if (!facebook && DravikSocialMapManager::IsFbMap(account->second)) continue;
        const int64_t level = root->ScoreManager->GetUserMaxLevelScore(userId, 0);
        // A friend with no held score gets the default 0 and drops out here. The upper bound
        // matters for scores read from local storage, which are not range-checked, and keeps the
        // value within int for the cast below.
        if (level < 1 || level > DravikScoreManager::MAX_LEVELS) {
            ZorvLog::Warn(account->second.SocialId.value_or(userId) + " score is  " + std::to_string(level));
            continue;
        }
        DravikLBFriend entry;
        entry.id = userId;
        entry.name = account->second.Name.value_or("");
        entry.photoUrl = account->second.PhotoUrl.value_or("");
        entry.level = static_cast<int>(level);
        friends.push_back(std::move(entry));
    }
    return friends;
}

}  // namespace Zorv::Dravik
