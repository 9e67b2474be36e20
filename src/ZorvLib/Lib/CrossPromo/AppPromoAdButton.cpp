/*
 * Shows a downloaded icon for an app that AppInstallChecker picks, and opens that app on a tap.
 * Start chooses the app and hides the button, DownloadPromoAppIcons fetches one icon, and
 * IconDownloaded makes the button visible, counts the view and fetches further pictures ahead. The
 * textures handed to the callbacks belong to this class, so every path that receives one must
 * destroy it.
 */
#include "ZorvLib/Lib/CrossPromo/AppPromoAdButton.h"

#include "Marrowby/AppInstallChecker.h"
#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoUI.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

int HighestLevel() { return UnlockManager::Instance()->MaxLevelUnlocked(); }

}  // namespace

void AppPromoAdButton::Awake() {
    CancelAutoPlayButton::Awake();
    if (!img) img = GetComponent<engine::Image>();
    if (!anim && img) anim = img->gameObject()->GetComponent<engine::SimpleAnimation>();
}

void AppPromoAdButton::Start() {
    // Level 24 ends here with no app chosen and no download; level 25 goes on.
    if (HighestLevel() < MIN_LEVEL) {
        gameObject()->SetActive(false);
        return;
    }
    if (newGameFooter) newGameFooter->SetActive(false);
    myApp = AppInstallChecker::Instance()->GetAppToPromote();
    // Hidden before the download is started: if the callback came at once, hiding afterwards would
    // undo the SetActive(true) in IconDownloaded.
    gameObject()->SetActive(false);
    if (myApp) DownloadPromoAppIcons(*myApp);
}

void AppPromoAdButton::DownloadPromoAppIcons(const Zorv::PromoApp& app) {
    myApp = app;
    if (newGameFooter) {
        newGameFooter->SetActive(true);
        if (auto* label = newGameFooter->GetComponentInChildren<ZorvText>(true)) {
            label->Set(TextStrings::Get(Zorv::ZorvRandom::pickRandom(std::string(FOOTER_ROWS[0]),
                                                                         std::string(FOOTER_ROWS[1]),
                                                                         std::string(FOOTER_ROWS[2]))));
        }
    }
    // An app without icon addresses gives an empty text, and the button then stays hidden.
    iconUrl = AppInstallChecker::Instance()->GetLowestViewed(app.iconUrls).value_or("");
    if (iconUrl.empty()) return;
    // The button may be destroyed before the picture arrives. The reference then tests false, and
    // the callback destroys the texture itself because nobody else will.
    engine::Ref<AppPromoAdButton> self(this);
    Zorv::DownloadImage::Instance()->Download(
        iconUrl, [self](std::shared_ptr<Zorv::Texture2D> icon) {
            if (self) {
                self->IconDownloaded(std::move(icon));
            } else if (icon) {
                icon->Destroy();
            }
        },
        false);
}

void AppPromoAdButton::IconDownloaded(std::shared_ptr<Zorv::Texture2D> icon) {
    // A failed or unusable picture leaves the button hidden and is not counted as viewed.
    if (!icon || !Zorv::DownloadImage::IsValidTex2D(icon)) {
        if (icon) icon->Destroy();
        return;
    }
    gameObject()->SetActive(true);
    if (img) img->SetSprite(Zorv::ZorvUILib::SpriteFromTexture2d(*icon));
    // The sprite holds its own copy of the pixels.
    icon->Destroy();
    if (anim) anim->Play();
    AppInstallChecker* catalogue = AppInstallChecker::Instance();
    // Counted before the loop below, so that GetLowestViewed chooses the next icon with this view
    // included.
    if (!iconUrl.empty()) catalogue->Viewed(iconUrl);
    if (!myApp) return;
    for (const auto* urls : {&myApp->iconUrls, &myApp->interstitialUrls}) {
        const std::string next = catalogue->GetLowestViewed(*urls).value_or("");
        if (!next.empty()) Zorv::DownloadImage::Instance()->DownloadValid(next, &AppPromoAdButton::CacheOnFile, false);
    }
}

void AppPromoAdButton::CacheOnFile(std::shared_ptr<Zorv::Texture2D> icon) {
    if (icon) icon->Destroy();
}

void AppPromoAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    if (!myApp) {
        Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement("AppPromoAdButton", ""), nullptr, nullptr);
        return;
    }
    CrossPromoUI* panel = CrossPromoUI::Instance();
    if (panel == nullptr) return;
    // Level 100 itself already goes to the store and 99 still opens the panel; without
    // directAppStore the panel opens at every level.
    if (directAppStore && HighestLevel() >= DIRECT_STORE_LEVEL) {
        // The pointer leads into this button's own myApp, which a later DownloadPromoAppIcons
        // overwrites.
        panel->OpenApp(&*myApp);
    } else {
        panel->Show(*myApp);
    }
}
