/*
 * Opens the leaderboard panel on enabling and closes it on disabling. Check also runs on each
 * login event, so a permission granted later can still open the panel.
 */
#include "ZorvSocial/DravikLb/ShowDravikLeaderboard.h"

#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvSocial/DravikLb/HideDravikLeaderboard.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void ShowDravikLeaderboard::OnEnable() {
    FacebookManager::OnLogin.Add(this, [this] { Check(); });
    Check();
}

void ShowDravikLeaderboard::OnDisable() {
    FacebookManager::OnLogin.Remove(this);
    // The opening held in tweenId is cancelled before the panel closes, or it could open the panel
    // again afterwards.
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
    HideDravikLeaderboard::CloseLeaderboard();
}

void ShowDravikLeaderboard::Check() {
    const bool granted = FacebookManager::HasInstance() && FacebookManager::Instance()->HasGrantedFriendsPermissions();
    if (showOnlyIfFBConnected && !granted) return;
    // Only the sign of addDelay counts: 0.2 and 5 both wait DELAY_SECONDS, one second.
    if (addDelay > 0.0f) {
        tweenId = engine::Tween::DelayedCall(gameObject(), DELAY_SECONDS, [] { Open(); }).id();
        return;
    }
    Open();
}

void ShowDravikLeaderboard::Open() {
    if (PopupCanvas::HasInstance()) PopupCanvas::Show(PopupCanvas::PopupType::DRAVIK_LEADERBOARD);
}
