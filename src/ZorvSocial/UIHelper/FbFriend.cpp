/*
 * Keeps one friend to beat on show during a level and moves on when the running score passes them.
 * Pick starts afresh on enabling and when the rows change, Refresh chooses the target, and Update
 * compares the score with winTargetScore. Photos come back through callbacks to ShowPhoto, which
 * fades the old picture down before SetPhoto exchanges it. Update sleeps while there is no score
 * to pass, so whatever may set a new target has to call WakeUpdate.
 */
#include "ZorvSocial/UIHelper/FbFriend.h"

#include <limits>

#include "Dravik/Managers/Dravik.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "engine/components/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// The largest int64_t, so `Score() > winTargetScore` cannot hold and the target stays until the
// next pick.
constexpr int64_t NOBODY_TO_BEAT = std::numeric_limits<int64_t>::max();

bool HasInvitables() { return SPFacebook::HasInstance() && !SPFacebook::Instance()->ZorvInvitableFriends.empty(); }

}  // namespace

int64_t FbFriend::Score() const {
    // Without a running level the score is 0, so any playing friend with a score above 0 is still
    // ahead.
    if (!GameplayControllerComponent::HasInstance()) return 0;
    const GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    return rules != nullptr ? rules->CurrentScore : 0;
}

void FbFriend::OnEnable() {
    ZorvButtonBase::OnEnable();
    // Rows made for another level (the map's last list) would give a wrong target: rank this level first.
    if (DravikLBCanvas::HasInstance()) DravikLBCanvas::Instance()->Activate();
    // Scores that arrive during the level bring their friends in at once.
    DravikLBCanvas::DataRefreshed.Add(this, [this] { Pick(); });
    Pick();
}

void FbFriend::OnDisable() {
    DravikLBCanvas::DataRefreshed.Remove(this);
    ZorvButtonBase::OnDisable();
}

// Forgets the last photo and name as well as hiding the parts; otherwise ShowPhoto could take the
// same friend for one already on show and return early.
void FbFriend::Pick() {
    if (score) score->SetText("");
    const bool identity = Zorv::Dravik::Dravik::HasInstance() && Zorv::Dravik::Dravik::Instance()->IsInitialized();
    const bool rows = DravikLBCanvas::HasInstance() && !DravikLBCanvas::Instance()->LevelScoreList.empty();
    // Invitable friends are enough by themselves; ranked rows count only once the backend is
    // initialized.
    IsEnabled = (identity && rows) || HasInvitables();
    if (photo) photo->SetOverrideSprite(nullptr);
    prevText2D.reset();
    prevFallback.clear();
    shown = false;
    if (IsEnabled) Refresh();
    ShowParts();
    // Called even when the widget is not enabled: Update then puts itself back to sleep.
    WakeUpdate();
}

void FbFriend::Update() {
    // With nobody to beat no score gets past the target: only a new pick (Pick, Refresh) gives it one.
    if (!IsEnabled || winTargetScore <= 0 || winTargetScore == NOBODY_TO_BEAT) {
        SleepUpdate();
        return;
    }
    // A tie is not a pass: with a target of 500, a score of 500 keeps the friend and 501 picks the
    // next.
    if (Score() > winTargetScore) Refresh();
}

void FbFriend::Refresh() {
    if (myName) myName->SetText("");
    if (score) score->SetText("");
    const int64_t running = Score();
    winIndex = -1;
    const std::vector<DravikLBFriend>* rows =
        DravikLBCanvas::HasInstance() ? &DravikLBCanvas::Instance()->LevelScoreList : nullptr;
    if (rows != nullptr) {
        // Goes from the end of the list towards the top, so with the best score first it stops at
        // the nearest friend ahead. For rows 900, 500, 200 and a running score of 300 it skips 200
        // and stops at 500, index 1; at 950 winIndex stays -1.
        for (int i = static_cast<int>(rows->size()) - 1; i >= 0; --i) {
            const DravikLBFriend& row = (*rows)[static_cast<size_t>(i)];
            if (!row.IsInvitable && row.Score > running) {
                winIndex = i;
                break;
            }
        }
    }
    // Cleared before a new choice is made, so a tap cannot invite or poke the friend shown before.
    invitableToken.reset();
    fbFriendId.reset();
    winTargetScore = 0;
    WakeUpdate();  // a new target may come with it
    engine::Ref<FbFriend> self(this);
    if (winIndex >= 0) {
        // A copy, so the name, score and ids used below do not depend on the list staying as it
        // is.
        const DravikLBFriend target = (*rows)[static_cast<size_t>(winIndex)];
        winTargetScore = target.Score;
        if (target.IsInvitable) {
            invitableToken = target.GetFbId();
        } else {
            if (score) score->SetText(std::to_string(target.Score));
            // A friend without a social-network id leaves this unset; a tap then pauses the game
            // instead of poking.
            if (!target.GetFbId().empty()) fbFriendId = target.GetFbId();
        }
        // When one friend follows another, `shown` is still true, so the new score appears at once
        // while the photo is still loading. After Pick both wait for ShowPhoto.
        ShowParts();
        const std::string fallback = target.Name;
        target.LoadPhoto([self, fallback](std::shared_ptr<Zorv::Texture2D> texture) {
            if (self) self->ShowPhoto(texture, fallback);
        });
        return;
    }
    if (HasInvitables()) {
        winTargetScore = NOBODY_TO_BEAT;
        SPFacebook* facebook = SPFacebook::Instance();
        // Drawn again at each Refresh, so the face may change after a tap has sent an invite.
        const FacebookUserInfo user = Zorv::ZorvRandom::pickRandom(facebook->ZorvInvitableFriendsList(), INVITABLE_POOL);
        invitableToken = user.Id;
        const std::string fallback = user.Name;
        facebook->LoadFbUserPhoto(user, [self, fallback](std::shared_ptr<Zorv::Texture2D> texture) {
            if (self) self->ShowPhoto(texture, fallback);
        }, false);
        return;
    }
    // The player's own photo leaves both ids unset, so a tap on it pauses the game.
    if (DravikLBCanvas::HasInstance() && DravikLBCanvas::Instance()->MyPhoto) {
        winTargetScore = NOBODY_TO_BEAT;
        ShowPhoto(DravikLBCanvas::Instance()->MyPhoto, "");
        invitableToken.reset();
        return;
    }
    // Nobody left to beat and no photo of the player: the widget steps aside.
    shown = false;
    ShowParts();
}

void FbFriend::ShowParts() {
    if (photo) photo->gameObject()->SetActive(shown);
    if (score) {
        engine::Transform* pill = score->transform()->parent();
        // The score's parent is its pill and is hidden with it. If the parent is this widget
        // itself, only the text's object is switched, as hiding the parent would hide the whole
        // button.
        engine::GameObject* holder = pill != nullptr && pill != transform() ? pill->gameObject() : score->gameObject();
        holder->SetActive(shown && !score->text().empty());
    }
}

void FbFriend::ShowPhoto(const std::shared_ptr<Zorv::Texture2D>& texture, const std::string& fallback) {
    // A friend whose photo is missing or refused still shows, by name: the face of the one before must not stay.
    if (shown && texture == prevText2D && fallback == prevFallback) return;
    if (myName) myName->SetText("");
    prevText2D = texture;
    prevFallback = fallback;
    shown = true;
    ShowParts();
    // Without an image or its rect transform there is nothing to fade, so the change is made at
    // once.
    if (!photo || engine::RectTransform::Of(photo.get()) == nullptr) {
        SetPhoto(texture, fallback);
        return;
    }
    // A fade still running belongs to the photo before: its end must not bring that one back.
    engine::Tween::CancelAll(photo->gameObject());
    engine::Ref<FbFriend> self(this);
    // The picture changes at the dimmest point: alpha falls to 0.1 in 0.4 seconds, SetPhoto runs,
    // and alpha climbs back to 1 in 0.6, one second in all.
    engine::Tween::Alpha(photo.get(), FADED_ALPHA, FADE_OUT_SECONDS).Unscaled().OnComplete([self, texture, fallback] {
        if (!self) return;
        self->SetPhoto(texture, fallback);
        if (self->photo) engine::Tween::Alpha(self->photo.get(), 1.0f, FADE_IN_SECONDS).Unscaled();
    });
}

void FbFriend::SetPhoto(const std::shared_ptr<Zorv::Texture2D>& texture, const std::string& fallback) {
    if (!photo) return;
    if (Zorv::DownloadImage::IsValidTex2D(texture)) {
        photo->SetOverrideSprite(Zorv::ZorvUILib::SpriteFromTexture2d(*SocialPhoto::Round(*texture)));
        if (myName) myName->SetText("");
        return;
    }
    // With no valid texture the override goes and the name stands in. Mark-up is off because the
    // name is another player's text.
    photo->SetOverrideSprite(nullptr);
    if (myName) {
        myName->SetSupportRichText(false);
        myName->SetText(fallback);
    }
}

// Login comes before everything else, so a logged-out tap neither invites nor pauses. An invite or
// a poke ends in Refresh; pausing leaves the target as it is.
void FbFriend::OnClick() {
    ZorvButtonBase::OnClick();
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook->IsLoggedIn()) {
        facebook->Login();
        return;
    }
    if (invitableToken) {
        FbAppRequestManager::Instance()->SendInvite(*invitableToken, nullptr);
    } else if (fbFriendId) {
        FbAppRequestManager::Instance()->Poke(*fbFriendId, "", nullptr);
    } else {
        if (gameSceneController) gameSceneController->PauseGame();
        return;
    }
    Refresh();
}
