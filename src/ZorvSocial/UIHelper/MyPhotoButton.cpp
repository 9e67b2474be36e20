#include "ZorvSocial/UIHelper/MyPhotoButton.h"

#include "Marrowby/LoginManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/MyPhotoImage.h"
#include "engine/core/GameObject.h"

void MyPhotoButton::Awake() {
    ZorvButtonInteractable::Awake();
    if (!img) img = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    if (!maxLevelText) maxLevelText = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
}

void MyPhotoButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    DravikLBCanvas::DataRefreshed.Add(this, [this] { RefreshPhoto(); });
    RefreshPhoto();
    if (maxLevelText && UnlockManager::HasInstance()) {
        maxLevelText->SetText(Zorv::ZorvStringLib::getNumberString(UnlockManager::Instance()->MaxLevelUnlocked(), true));
    }
}

void MyPhotoButton::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    DravikLBCanvas::DataRefreshed.Remove(this);
}

void MyPhotoButton::RefreshPhoto() {
    if (const engine::SpritePtr sprite = MyPhotoImage::MyPhotoSprite()) {
        if (img) img->SetOverrideSprite(sprite);
    }
}

void MyPhotoButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    FacebookManager* facebook = FacebookManager::Instance();
    // A valid game-service login always wins over the social network's (the sign-in panel logs the latter out),
    // so the walk never starts a login that would undo the other: with the game service it asks for nothing.
    if (!facebook->IsLoggedIn()) {
        if (!LoginManager::IsValidGoogleLogin()) facebook->Login();
    } else if (!facebook->HasGrantedFriendsPermissions()) {
        facebook->LoginWithFriendsPermission();
    }
    RefreshPhoto();
}
