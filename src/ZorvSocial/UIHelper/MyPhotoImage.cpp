/*
 * Cuts the leaderboard's photo of the player to a circle and lays it over an image, once on
 * enabling and again at each DataRefreshed until the component is disabled.
 */
#include "ZorvSocial/UIHelper/MyPhotoImage.h"

#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "engine/core/GameObject.h"

engine::SpritePtr MyPhotoImage::MyPhotoSprite() {
    if (!DravikLBCanvas::HasInstance()) return nullptr;
    const auto& photo = DravikLBCanvas::Instance()->MyPhoto;
    if (!Zorv::DownloadImage::IsValidTex2D(photo)) return nullptr;
    // Round builds a new texture on every call, so this belongs in refreshes, not in a per-frame
    // path.
    return Zorv::ZorvUILib::SpriteFromTexture2d(*SocialPhoto::Round(*photo));
}

void MyPhotoImage::Awake() {
    if (!img) img = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
}

void MyPhotoImage::OnEnable() {
    DravikLBCanvas::DataRefreshed.Add(this, [this] { RefreshPhoto(); });
    RefreshPhoto();
}

void MyPhotoImage::OnDisable() { DravikLBCanvas::DataRefreshed.Remove(this); }

void MyPhotoImage::RefreshPhoto() {
    // Without a valid photo this passes null on as the override, whereas MyPhotoButton leaves its
    // image as it was.
    if (img) img->SetOverrideSprite(MyPhotoSprite());
}
