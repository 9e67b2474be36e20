#pragma once
// The promotion panel: the promoted game's name, a line of description, a promotional line, its least-viewed
// full-size picture (fetched when the panel opens, shown when it arrives) and a button that opens the game's store
// page with our referrer. It lives hidden in its scene until Show.
//
// Store links are built only from a well-formed package id, percent-encoded; they open the store app
// ("market://details"), or the web store's https page when the store app cannot open them. Offline, the
// no-internet dialog shows instead and nothing opens.
#include <memory>
#include <optional>
#include <string>

#include "Marrowby/PromoApp.h"
#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class PlaneTweener;
class ZorvText;

class CrossPromoUI : public Zorv::ZorvSingletonSafe<CrossPromoUI> {
public:
    static constexpr const char* RESOURCE_NAME = "CrossPromoUI";
    /// The store app's page of a game.
    static constexpr const char* MARKET_DETAILS = "market://details";
    /// {0} the page, {1} the promoted package, {2} our own package; the referrer is encoded once.
    static constexpr const char* STORE_URL_FORMAT =
        "{0}?id={1}&referrer=utm_source%3Dtivarquel%26utm_medium%3Dinappcross%26utm_campaign%3D{2}";
    /// The promotional lines, one drawn at random.
    static constexpr const char* PROMO_ROWS[] = {"ID_NEWAPP_1", "ID_NEWAPP_2"};

    engine::Ref<PlaneTweener> myTweener;
    engine::Ref<ZorvText> titleText;
    engine::Ref<ZorvText> descriptionText;
    engine::Ref<ZorvText> myPromoText;
    /// Shows the downloaded picture as its override sprite.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> adAttributionTag;
    bool showAdAttribution = false;
    /// The picture shown now; the panel owns it.
    std::shared_ptr<Zorv::Texture2D> downloadedInterstitial;
    std::optional<int> loadViewTimeout;
    std::optional<Zorv::PromoApp> myApp;
    /// The picture being fetched for the game shown; arrivals for another picture are dropped.
    std::string pendingPicture;

    /// Fills the panel for `app`, opens it and fetches its least-viewed picture.
    void Show(const Zorv::PromoApp& app);
    /// The download button.
    void Click();
    /// Opens `toOpen`'s store page (or the offline dialog), then closes the panel.
    void OpenApp(const Zorv::PromoApp* toOpen);
    /// The store link of package `toApp` on `path` with the referrer of package `fromApp`; empty (logged) when
    /// either package id is not one.
    static std::string GetStoreUrl(const std::string& path, const std::string& toApp, const std::string& fromApp);
    void Close();
    /// Drops the picture shown.
    void Clean();
    void ViewLoaded();
    void CancelTween();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PictureArrived(const std::string& url, std::shared_ptr<Zorv::Texture2D> picture);
    static std::string PercentEncode(const std::string& text);
};
