/*
 * Ties the button's visibility to the login state and turns a tap into a permission request, a
 * share or an invite. Check sets the visibility from OnEnable and from the login event, while
 * OnClick passes several gates in order before it reaches FbAppRequestManager.
 */
#include "ZorvSocial/DravikLb/AddFbFriendButton.h"

#include "Marrowby/LoginManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "engine/core/GameObject.h"
#include "platform/device/Device.h"

void AddFbFriendButton::Awake() {
    CancelAutoPlayButton::Awake();
    // Subscribed for the whole life of the component, not per enable: Check can deactivate this
    // very object, and a later login must still reach it to show it again.
    FacebookManager::OnLogin.Add(this, [this] { Check(); });
}

void AddFbFriendButton::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
    CancelAutoPlayButton::OnDestroy();
}

void AddFbFriendButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    Check();
}

void AddFbFriendButton::Check() {
    const bool loggedIn = FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn();
    gameObject()->SetActive(!showOnlyIfFbConnected || loggedIn);
}

void AddFbFriendButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    // Returning here leaves lastFbClick untouched, so such a tap does not count in the alternation
    // below.
    if (BuyDialog::Instance()->ShowEnableInternet()) return;
    const bool android = platform::Device::Current().Platform() == platform::RuntimePlatform::Android;
    if (android && LoginManager::IsEnabled() && lastFbClick) {
        lastFbClick = false;
        return;
    }
    lastFbClick = true;
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook->HasGrantedFriendsPermissions()) {
        facebook->LoginWithFriendsPermission();
        return;
    }
    if (shareVariant) FbAppRequestManager::Instance()->ShareMe(nullptr);
    else FbAppRequestManager::Instance()->InviteAll(nullptr);
}
