/*
 * Fills one friend's view from a DravikLBFriend and sends an invite or a poke when it is tapped.
 * Initialize writes the texts, star, frame and crown at once and asks for the photo, which comes
 * back through PhotoArrived; that either puts the picture in or falls back to the name. The copy
 * kept in `user` ties these steps together: the photo callback compares itself with it, and
 * FriendClicked acts on it. One object can be filled again with another entry, so Initialize has
 * to undo what the last one left.
 */
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Scripts/Communicator.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Lib/UI/Image/RandomImage.h"
#include "ZorvLib/Lib/UI/Text/TruncateName.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "ZorvSocial/DravikLb/FriendFrame.h"
#include "ZorvSocial/DravikLb/LBStar.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Utf8.h"

using rowIds = Localization::rowIds;

namespace {

// The label's texts sit on or below its object, so mark-up is turned off on each of them;
// Initialize calls this before it sets a name.
void PlainText(TruncateName* label) {
    if (label == nullptr) return;
    for (engine::Text* text : label->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        text->SetSupportRichText(false);
    }
}

// Rich text goes off before Set runs, so the text is never set while mark-up is still on.
void SetMapLabel(MapLabel* label, const std::string& text) {
    if (label == nullptr) return;
    label->settings().richText = false;
    label->Set(text);
}

// Takes the slot as a member pointer, so that one place holds both checks. Null means no loader or
// an unset slot; LBStar::Set and the crown code then keep the picture they have.
engine::SpritePtr Registry(SpriteHandle OtherSprites::*slot) {
    if (!SpriteLoader::HasInstance()) return nullptr;
    const SpriteHandle& handle = SpriteLoader::Instance()->others.*slot;
    return handle.IsSet() ? engine::SpriteLibrary::Load(handle.name) : nullptr;
}

bool BackendConnected() {
    return Zorv::Dravik::Dravik::HasInstance() && Zorv::Dravik::Dravik::Instance()->IsConnected();
}

}  // namespace

void DravikLBFriendUI::Initialize(const DravikLBFriend& entry) {
    user = entry;
    if (scoreText) {
        std::string score;
        // Invitable is tested first because such a friend's score is only a sorting value,
        // 2147483647, which the next branch would print. A playing friend with a score of 0 or
        // less gets an empty text.
        if (entry.IsInvitable) score = TextStrings::Get(rowIds::ID_HELLO);
        else if (entry.Score > 0) score = Zorv::ZorvStringLib::getNumberString(entry.Score, false);
        scoreText->SetSupportRichText(false);
        scoreText->SetText(score);
    }
    PlainText(nameText.get());
    PlainText(alternatePhotoText.get());
    if (nameText) nameText->SetText(entry.Name);
    if (alternatePhotoText) alternatePhotoText->SetText("");
    SetMapLabel(nameLabel.get(), Zorv::ZorvStringLib::Truncate(entry.Name, MAP_NAME_LENGTH));
    SetMapLabel(alternateLabel.get(), "");
    if (star) {
        // Reset puts the star's own sprite back first, so a missing registry sprite leaves that
        // one and not the star of the entry before.
        star->Reset();
        if (entry.IsInvitable) star->Set(Registry(&OtherSprites::invitableStar), "");
        else star->Set(Registry(&OtherSprites::leaderboardStar),
                       Zorv::ZorvStringLib::getNumberString(entry.GetMaxLevel(), false));
    }
    if (frame && BackendConnected()) {
        frame->Reset();
        if (entry.IsInvitable) frame->SetInvitable();
        else frame->SetLevel(static_cast<int>(entry.GetMaxLevel()));
    }
    // The crown may be a UI image in a row or a sprite renderer on the map, so both are tried.
    // Without a registry sprite it keeps its own picture but still shows or hides.
    if (crown) {
        crown->SetActive(entry.IsTopRanker);
        if (engine::SpritePtr sprite = Registry(&OtherSprites::winnerCrown)) {
            if (auto* image = crown->GetComponent<engine::Image>()) image->SetSprite(sprite);
            if (auto* renderer = crown->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
        }
    }
    // The UI image wins over the sprite renderer. With neither there is nowhere to put a photo, so
    // none is loaded and the fallback name is not used either.
    engine::GameObject* photoObject = photo ? photo->gameObject() : photoRenderer ? photoRenderer->gameObject() : nullptr;
    if (photoObject != nullptr) {
        // PhotoArrived turns the placeholder off once a picture is in, so each new entry has to
        // turn it on again.
        if (auto* placeholder = photoObject->GetComponent<RandomImage>()) {
            placeholder->SetEnabled(true);
            placeholder->SetNow();
        }
        engine::Ref<DravikLBFriendUI> self(this);
        // Both ids go into the key because either can be empty: an invitable friend with social id
        // "Facebook.12" gives "Facebook.12|".
        const std::string shownUser = entry.SocialId + "|" + entry.UserId;
        entry.LoadPhoto([self, shownUser](std::shared_ptr<Zorv::Texture2D> texture) {
            // A pooled row may show someone else by the time a slow photo arrives.
            if (!self || self->user.SocialId + "|" + self->user.UserId != shownUser) return;
            self->PhotoArrived(texture);
        });
    }
    // Set to false as well as true, so a row that showed the player before stops animating for
    // someone else.
    if (animateMyself && photoObject != nullptr) {
        if (auto* animator = photoObject->GetComponent<engine::Animator>()) animator->SetEnabled(entry.IsMe());
    }
}

// Runs only after the callback has checked that the row still shows the same friend. Without a
// valid texture it returns before the placeholder is turned off, so the placeholder stays behind
// the name.
void DravikLBFriendUI::PhotoArrived(const std::shared_ptr<Zorv::Texture2D>& texture) {
    if (!Zorv::DownloadImage::IsValidTex2D(texture)) {
        ShowFallbackName();
        return;
    }
    engine::GameObject* photoObject = photo ? photo->gameObject() : photoRenderer ? photoRenderer->gameObject() : nullptr;
    if (photoObject == nullptr) return;
    if (auto* placeholder = photoObject->GetComponent<RandomImage>()) placeholder->SetEnabled(false);
    engine::SpritePtr sprite = Zorv::ZorvUILib::SpriteFromTexture2d(*SocialPhoto::Round(*texture));
    if (photo) photo->SetSprite(sprite);
    if (photoRenderer && sprite) {
        // A sprite is drawn at its pixel size: a downloaded photo takes the placeholder's size on the map.
        if (mapPhotoWidth <= 0.0f && photoRenderer->sprite()) mapPhotoWidth = photoRenderer->sprite()->worldSize().x;
        const float width = sprite->worldSize().x;
        if (mapPhotoWidth > 0.0f && width > 0.0f) {
            engine::Transform* t = photoRenderer->transform();
            // Like the width, the scale is read only once, before the first photo changes it.
            // Reading it again later would take a fitted photo's scale for the placeholder's, and
            // sizes would drift with each photo.
            if (mapPhotoScale <= 0.0f) mapPhotoScale = t->localScale().x;
            // Width times scale stays the same: a placeholder 1.2 wide at scale 0.5 covers 0.6, so
            // a photo 2.4 wide gets 0.5 * 1.2 / 2.4 = 0.25 and covers 0.6 too.
            const float scale = mapPhotoScale * mapPhotoWidth / width;
            t->SetLocalScale({scale, scale, 1.0f});
        }
        photoRenderer->SetSprite(sprite);
    }
    SetMapLabel(alternateLabel.get(), "");
}

// Has to come after Initialize, which writes the friend's name into the same label. With 3 it
// shows "+3"; 0 or less leaves the name.
void DravikLBFriendUI::ShowMore(int more) {
    if (more > 0) SetMapLabel(nameLabel.get(), "+" + std::to_string(more));
}

void DravikLBFriendUI::ShowFallbackName() {
    if (alternatePhotoText) alternatePhotoText->SetText(user.Name);
    // Cut by character and not by byte, so a first letter of several bytes stays whole. An empty
    // name gives "?".
    const std::string initial = user.Name.empty() ? "?" : engine::Utf8::Substring(user.Name, 0, 1);
    SetMapLabel(alternateLabel.get(), initial);
}

void DravikLBFriendUI::FriendClicked() {
    const std::string fbId = user.GetFbId();
    // Invites and pokes need a social-network id. Without one the tap asks for the friends
    // permission if it is not granted yet, and otherwise only logs.
    if (fbId.empty()) {
        if (FacebookManager::HasInstance() && !FacebookManager::Instance()->HasGrantedFriendsPermissions()) {
            FacebookManager::Instance()->LoginWithFriendsPermission();
        } else {
            ZorvLog::Warn("Not fb user: " + user.SocialId + "  ,  " + user.UserId);
        }
        return;
    }
    ZorvLog::Info("clicked fb friend: " + user.Name);
    if (user.IsInvitable) FbAppRequestManager::Instance()->SendInvite(fbId, nullptr);
    else FbAppRequestManager::Instance()->Poke(fbId, GetPokeMessage(user.UserId), nullptr);
}

// The queued level comes first, then the current or highest one; with no level above 0 the general
// sharing text is used.
std::string DravikLBFriendUI::GetPokeMessage(const std::string& friendUserId) {
    if (!Zorv::ZorvGoogleAnalytics::HasInstance()) return Communicator::GetSharingText();
    int level = LevelSelectController::QueuedLevel;
    if (level <= 0) level = Zorv::ZorvGoogleAnalytics::Instance()->GetCurrentOrMaxLevel();
    if (level <= 0) return Communicator::GetSharingText();
    using Zorv::Dravik::Dravik;
    int64_t theirs = 0;
    int64_t mine = 0;
    if (Dravik::HasInstance() && Dravik::Instance()->ScoreManager) {
        theirs = Dravik::Instance()->ScoreManager->GetScore(friendUserId, level, 0);
        mine = Dravik::Instance()->ScoreManager->GetMyScore(level, 0);
    }
    // With 500 against the player's 800 the friend gets the boo text. A tie gets the chasing text,
    // and so does a missing score manager, since both scores then stay 0.
    return theirs < mine ? Communicator::GetBooMessage(level) : Communicator::GetChasingMessage(level);
}
