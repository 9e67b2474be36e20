/*
 * Picks the share glyph once on waking and, at each tap, works out whether the photo may go along
 * before handing over to PhotoUI.
 */
#include "ZorvSocial/UIHelper/ShareScreenshotButton.h"

#include "ZorvLib/Core/ZorvPermissionRequester.h"
#include "ZorvSocial/UIHelper/PhotoUI.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/Device.h"

void ShareScreenshotButton::Awake() {
    ZorvButtonInteractable::Awake();
    SetImage();
}

void ShareScreenshotButton::SetImage() {
    if (!imgToChange) return;
    const platform::RuntimePlatform running = platform::Device::Current().Platform();
    // A platform counts only if its sprite is set. On Android without an Android sprite both flags
    // stay false, and the image keeps its scene sprite and position.
    const bool onAndroid = running == platform::RuntimePlatform::Android && android;
    const bool onIos = !onAndroid && running == platform::RuntimePlatform::IPhonePlayer && ios;
    if (!onAndroid && !onIos) return;
    imgToChange->SetSprite(onAndroid ? android : ios);
    if (auto* rect = engine::RectTransform::Of(imgToChange.get())) {
        rect->SetAnchoredPosition(onAndroid ? positionAndroid : positioniOS);
    }
}

bool ShareScreenshotButton::CanSharePhoto() const {
    if (shareTextOnly) return false;
    // Asked anew at each tap, so a permission granted or withdrawn in between takes effect without
    // rebuilding the button.
    if (sharePhotoOnlyIfPermission) return ZorvPermissionRequester::Instance()->HasExtPermission();
    return true;
}

void ShareScreenshotButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!PhotoUI::HasInstance()) return;
    PhotoUI::Instance()->Show(CanSharePhoto(), fbShare);
}
