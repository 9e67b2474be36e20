/*
 * Builds the content of app requests, link shares and friend posts, hands it to the platform
 * dialogs and reduces the answer to one bool where a callback is served. InviteAll takes its
 * recipients from ToFbArray, sends them through SendRequest and, on success, stamps lastInvited in
 * memory and in ZorvObscuredPrefs; LastInvitedHoursGap measures from that stamp. The answer
 * handlers hold a Ref to the manager and test it before doing anything. Update has to poll the
 * dialogs for those answers to arrive.
 */
#include "ZorvSocial/Core/FbAppRequestManager.h"

#include "Scripts/AppConfig.h"
#include "Scripts/Communicator.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "engine/core/Ref.h"
#include "platform/share/Share.h"
#include "platform/share/SocialDialogs.h"

using rowIds = Localization::rowIds;

void FbAppRequestManager::Initialize() {
    initialInvite = true;
    lastInvited = Zorv::ZorvObscuredPrefs::GetDate(FbLastInvitedKey, Zorv::DateTime::MinValue);
}

// A lastInvited of MinValue gives a huge gap, so a player who never invited passes. The bound is
// inclusive: 90 minutes after an invite, hours = 1.5 is already met. If the clock was set back
// before the stamp, the gap is negative and a positive `hours` fails.
bool FbAppRequestManager::LastInvitedHoursGap(double hours) const {
    return (Zorv::DateTime::Now() - lastInvited).TotalHours() >= hours;
}

std::optional<std::string> FbAppRequestManager::GetPicUri() {
    const std::string path = Communicator::GetMyPromoPicPath();
    if (!SocialPhoto::IsFetchable(path)) return std::nullopt;
    return path;
}

void FbAppRequestManager::ShareMe(Callback callback) {
    const std::string title = Communicator::GetSharingTextWithoutLink();
    const std::string description = TextStrings::Get(rowIds::ID_LOVE) + " Plinkory";
    // Copied before the dialog opens, so the text is on the clipboard even when the share is
    // cancelled or fails.
    platform::Share::Current().CopyToClipboard(title);
    platform::LinkShareContent content{Communicator::WEBSITE_URI(), title, description, GetPicUri().value_or("")};
    engine::Ref<FbAppRequestManager> self(this);
    platform::SocialDialogs::Current().ShareLink(content, [self, callback](const platform::ShareResult& result) {
        if (!self || !callback) return;
        callback(result.error.empty() && !result.cancelled);
    });
}

void FbAppRequestManager::Poke(const std::string& friendId, const std::string& message, Callback result) {
    platform::FeedShareContent content;
    content.toId = friendId;
    content.link = Communicator::WEBSITE_URI();
    content.linkName = LINK_NAME;
    content.linkCaption = message.empty() ? Communicator::GetSharingText() : message;
    content.picture = GetPicUri().value_or("");
    engine::Ref<FbAppRequestManager> self(this);
    platform::SocialDialogs::Current().FeedShare(content, [self, result](const platform::ShareResult& reply) {
        if (!self || !result) return;
        // Stricter than ShareMe: an answer without error or cancel still counts as failure when it
        // carries no post id.
        result(reply.error.empty() && !reply.cancelled && !reply.postId.empty());
    });
}

std::optional<std::vector<std::string>> FbAppRequestManager::ToFbArray(bool includeFriends) {
    if (!UnlockManager::HasInstance() || !SPFacebook::HasInstance()) return std::nullopt;
    // A nullopt from here does not stop InviteAll; it sends the request with an empty recipient
    // list.
    if (!AppConfig::TEST && UnlockManager::Instance()->MaxLevelUnlocked() < MIN_INVITE_LEVEL) return std::nullopt;
    SPFacebook* facebook = SPFacebook::Instance();
    std::vector<std::string> ids;
    if (includeFriends) ids = facebook->friendsIds();
    std::vector<std::string> invitable;
    for (const auto& [id, user] : facebook->ZorvInvitableFriends) invitable.push_back(id);
    // Only the invitable friends are shuffled, and before the cut below, so that later lists can
    // reach players beyond the first MAX_FRIENDS. Initialize sets the flag again.
    if (!initialInvite) ZorvExtensions::Shuffle(invitable);
    initialInvite = false;
    ids.insert(ids.end(), invitable.begin(), invitable.end());
    if (ids.empty()) return std::nullopt;
    // Friends stand first and so survive the cut: 30 friends and 40 invitable make 70 ids, of
    // which all 30 friends and the first 20 invitable remain.
    if (ids.size() > MAX_FRIENDS) ids.resize(MAX_FRIENDS);
    return ids;
}

void FbAppRequestManager::InviteAll(Callback invitedCb) {
    // The handler keeps this very list, because the answer must be compared with what was sent;
    // another ToFbArray call could return a different one.
    const std::optional<std::vector<std::string>> to = ToFbArray(false);
    engine::Ref<FbAppRequestManager> self(this);
    SendRequest(to, [self, to, invitedCb](const platform::AppRequestResult& reply) {
        if (!self) return;
        // Without a preset list the player chose in the dialog: any recipient with a request id counts.
        const bool allAsked = to ? reply.to.size() == to->size() : !reply.to.empty();
        // With 50 preset recipients, a reply naming 49 is not a success, and the stored invite
        // time stays as it was.
        const bool sent = reply.error.empty() && !reply.cancelled && allAsked && !reply.requestId.empty();
        if (sent) {
            self->lastInvited = Zorv::DateTime::Now();
            Zorv::ZorvObscuredPrefs::SetDate(FbLastInvitedKey, self->lastInvited);
        }
        if (invitedCb) invitedCb(sent);
    });
}

// The callback is dropped here, also for the single-recipient overload, which ends in this one.
// These invites leave lastInvited alone, so they do not affect LastInvitedHoursGap.
void FbAppRequestManager::SendInvite(const std::optional<std::vector<std::string>>& userTokens, Callback) {
    SendRequest(userTokens, nullptr);
}

void FbAppRequestManager::SendInvite(const std::string& userToken, Callback callback) {
    SendInvite(std::vector<std::string>{userToken}, std::move(callback));
}

void FbAppRequestManager::SendRequest(const std::optional<std::vector<std::string>>& to,
                                      std::function<void(const platform::AppRequestResult&)> judged) {
    platform::AppRequestContent content;
    content.message = TextStrings::Get(rowIds::ID_FB_INVITE_DIALOG_DESC);
    content.to = to.value_or(std::vector<std::string>{});
    content.data = content.message;
    content.title = TextStrings::Get(rowIds::ID_FB_INVITE_DIALOG);
    platform::SocialDialogs::Current().AppRequest(content, std::move(judged));
}

void FbAppRequestManager::Update() {
    platform::SocialDialogs& dialogs = platform::SocialDialogs::Current();
    dialogs.Poll();
    if (dialogs.PollIdle()) SleepUpdate();  // until a dialog queues an answer (pollWaker_)
}
