/*
 * Fills a hidden panel for one promoted game, fetches its picture in the background and sends the
 * player to the store. Show sets myApp and pendingPicture; the download answers later through
 * PictureArrived, which compares its address with pendingPicture before it touches the panel.
 * Click passes the stored game to OpenApp, which builds the link, opens it and closes the panel.
 * The panel owns the downloaded texture, and Clean is where a shown one is destroyed.
 */
#include "ZorvLib/Lib/CrossPromo/CrossPromoUI.h"

#include <fmt/format.h>

#include <cctype>

#include "Marrowby/AppInstallChecker.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/Communicator.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoSetting.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/browser/Browser.h"

using Zorv::PromoApp;

void CrossPromoUI::Awake() {
    Zorv::ZorvSingletonSafe<CrossPromoUI>::Awake();
    gameObject()->SetActive(false);
}

void CrossPromoUI::OnDisable() { engine::Tween::CancelAll(gameObject()); }

void CrossPromoUI::OnDestroy() { Clean(); }

void CrossPromoUI::Show(const PromoApp& app) {
    const auto& setting = Zorv::ConfigDownloader::Instance()->config.setting;
    // Without a downloaded setting the attribution counts as required.
    showAdAttribution = setting ? setting->ShowAdAttribution : true;
    myApp = app;
    const bool english = TextStrings::Instance()->IsEnglish();
    // In English the title is the game's name and the second text its description. In other
    // languages the title is the "unlocked" text and the name moves to the second one, so the
    // description is not used.
    if (titleText) titleText->Set(english ? app.name.value_or("") : TextStrings::Get("ID_UNLOCKED"));
    if (descriptionText) descriptionText->Set(english ? app.description.value_or("") : app.name.value_or(""));
    if (myPromoText) {
        myPromoText->Set(TextStrings::Get(Zorv::ZorvRandom::pickRandom(std::string(PROMO_ROWS[0]),
                                                                       std::string(PROMO_ROWS[1]))));
    }
    // Set even when no picture is found: an empty value matches no address still being fetched, so
    // a late picture of the previous game is dropped.
    pendingPicture = AppInstallChecker::Instance()->GetLowestViewed(app.interstitialUrls).value_or("");
    if (!pendingPicture.empty()) {
        engine::Ref<CrossPromoUI> self(this);
        const std::string url = pendingPicture;
        Zorv::DownloadImage::Instance()->DownloadValid(
            url, [self, url](std::shared_ptr<Zorv::Texture2D> picture) {
                if (self) {
                    self->PictureArrived(url, std::move(picture));
                } else if (picture) {
                    picture->Destroy();
                }
            },
            false);
    }
    if (showAdAttribution && adAttributionTag) adAttributionTag->SetActive(true);
    gameObject()->SetActive(true);
    if (myTweener) myTweener->Show();
}

void CrossPromoUI::PictureArrived(const std::string& url, std::shared_ptr<Zorv::Texture2D> picture) {
    if (!picture) return;
    // A slow picture of a game shown before must not land in this game's panel.
    if (url != pendingPicture) {
        picture->Destroy();
        return;
    }
    // Clean comes before the assignment, as it destroys whatever downloadedInterstitial holds; run
    // after it, the new picture would go.
    Clean();
    downloadedInterstitial = std::move(picture);
    // A view is counted when the picture arrives, not when the panel opens, so a failed download
    // leaves the count as it was.
    AppInstallChecker::Instance()->Viewed(url);
    if (img) img->SetOverrideSprite(Zorv::ZorvUILib::SpriteFromTexture2d(*downloadedInterstitial));
}

void CrossPromoUI::Click() {
    if (!myApp) {
        ZorvLog::Warn("myApp is null!");
        return;
    }
    ZorvLog::Info("Opening app: " + myApp->name.value_or(""));
    OpenApp(&*myApp);
}

std::string CrossPromoUI::PercentEncode(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: 0xC3 gives c >> 4 = 12 and so "%C3", while a negative char would
    // index before HEX. An "&" (0x26) becomes "%26".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += {'%', HEX[c >> 4], HEX[c & 0xf]};
        }
    }
    return out;
}

std::string CrossPromoUI::GetStoreUrl(const std::string& path, const std::string& toApp, const std::string& fromApp) {
    if (!AppInstallChecker::IsValidPackageId(toApp) || !AppInstallChecker::IsValidPackageId(fromApp)) {
        ZorvLog::Error("CrossPromoUI: a package id is not a package id; no store link");
        return {};
    }
    // The page goes in as it is and only the ids are encoded here; the format's own %3D and %26
    // are already encoded.
    const std::string link = fmt::format(fmt::runtime(STORE_URL_FORMAT), path, PercentEncode(toApp),
                                         PercentEncode(fromApp));
    ZorvLog::Info("Store Url = " + link);
    return link;
}

void CrossPromoUI::OpenApp(const PromoApp* toOpen) {
    if (toOpen == nullptr) return;
    ZorvLog::Info(fmt::format("toOpen  {0} ", toOpen->ToString()));
    if (Zorv::ZorvReachability::IsOffline()) {
        BuyDialog::Instance()->ShowEnableInternet();
        return;
    }
    const std::string package = toOpen->package.value_or("");
    const std::string own = Communicator::PACKAGE();
    const std::string storeLink = GetStoreUrl(MARKET_DETAILS, package, own);
    // The web page is tried only when a link was built and the store app did not take it. An id
    // refused by GetStoreUrl skips both and goes on to Close.
    if (!storeLink.empty() && !platform::Browser::Current().OpenURL(storeLink)) {
        const std::string page = Zorv::CrossPromoSetting::WebStorePage();
        if (!page.empty()) {
            const std::string webLink = GetStoreUrl(page, package, own);
            if (!webLink.empty()) platform::Browser::Current().OpenURL(webLink);
        }
    }
    Close();
}

void CrossPromoUI::Close() {
    if (!myTweener) return;
    engine::Ref<CrossPromoUI> self(this);
    myTweener->Close([self] {
        // Clean waits for the tweener's callback, and the Ref covers a panel destroyed before it
        // runs.
        if (self) self->Clean();
    });
}

void CrossPromoUI::Clean() {
    if (!downloadedInterstitial) return;
    // The sprite is made from this texture, so the image lets go of it before the texture is
    // destroyed.
    if (img) img->SetOverrideSprite(nullptr);
    downloadedInterstitial->Destroy();
    downloadedInterstitial.reset();
}

void CrossPromoUI::ViewLoaded() {
    CancelTween();
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Hide();
}

void CrossPromoUI::CancelTween() {
    if (loadViewTimeout) engine::Tween::Cancel(*loadViewTimeout);
    loadViewTimeout.reset();
}
