/*
 * Passes a click on to FacebookManager after the base button has handled it.
 */
#include "ZorvSocial/UIHelper/FbLoginButton.h"

#include "ZorvSocial/Core/FacebookManager.h"

void FbLoginButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    FacebookManager::Instance()->LoginWithFriendsPermission();
}
