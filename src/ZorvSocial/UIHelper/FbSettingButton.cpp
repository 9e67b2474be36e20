/*
 * Shows whether the player is logged in to the social network and lets a click change that.
 * RefreshState reads the login state anew on login, logout and leaderboard refresh events, while
 * OnClick logs in directly or asks through a dialog before logging out. The listeners are keyed by
 * this object and removed in OnDisable, so the events reach it only while it is enabled.
 */
#include "ZorvSocial/UIHelper/FbSettingButton.h"

#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/MyPhotoImage.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

using rowIds = Localization::rowIds;

void FbSettingButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    FacebookManager::OnLogin.Add(this, [this] { RefreshState(); });
    SPFacebook::OnLogOut.Add(this, [this] { RefreshState(); });
    DravikLBCanvas::DataRefreshed.Add(this, [this] { RefreshState(); });
    // Catches a login or logout that happened while the button was disabled and not listening.
    RefreshState();
}

void FbSettingButton::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    FacebookManager::OnLogin.Remove(this);
    SPFacebook::OnLogOut.Remove(this);
    DravikLBCanvas::DataRefreshed.Remove(this);
}

void FbSettingButton::RefreshState() {
    const bool loggedIn = FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn();
    if (photo) photo->SetOverrideSprite(loggedIn ? MyPhotoImage::MyPhotoSprite() : nullptr);
    if (frame) frame->gameObject()->SetActive(loggedIn);
    // The text names what a click will do and not the present state: logged in, it offers to
    // disconnect.
    if (connectText) connectText->SetText(TextStrings::Get(loggedIn ? rowIds::ID_DISCONNECT : rowIds::ID_CONNECT));
}

void FbSettingButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (FacebookManager::Instance()->IsLoggedIn()) ShowDisconnectDialog();
    else FacebookManager::Instance()->Login();
}

void FbSettingButton::ShowDisconnectDialog() {
    if (!ZorvDialog::HasInstance()) return;
    // Stays null without the loader or a set icon; the dialog is shown all the same.
    engine::SpritePtr icon;
    if (SpriteLoader::HasInstance() && SpriteLoader::Instance()->others.warningIcon.IsSet()) {
        icon = engine::SpriteLibrary::Load(SpriteLoader::Instance()->others.warningIcon.name);
    }
    // Kept in a variable because the dialog reports its answer as a button's text: the callback
    // has to compare with the very string the button was given.
    const std::string yes = TextStrings::Get(rowIds::ID_YES);
    ZorvDialogUI* dialog = ZorvDialog::Instance()->Show(TextStrings::Get(rowIds::ID_FB_LOGOUT_WARNING),
                                                        TextStrings::Get(rowIds::ID_LOGOUT),
                                                        {yes, TextStrings::Get(rowIds::ID_NO)}, true, icon, nullptr,
                                                        true);
    if (dialog == nullptr) return;
    engine::Ref<FbSettingButton> self(this);
    dialog->Closed.Add(gameObject(), [self, yes](const std::string& answer) {
        // Any answer but yes leaves the player logged in.
        if (answer != yes) return;
        // Logging out does not need the button, so it stands outside the check on `self`; only the
        // redraw depends on it.
        SPFacebook::Instance()->Logout();
        // The social network's own logout event comes before it has logged out; the entry looks again after it.
        if (self) self->RefreshState();
    });
}
