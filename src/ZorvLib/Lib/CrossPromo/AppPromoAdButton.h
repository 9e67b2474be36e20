#pragma once
// The small promotion button: from level 25 it shows the icon of a game the catalogue picks (the least-viewed of
// its icons), with an animated bounce and a caption; a tap opens the promotion panel, or goes straight to the store
// where the screen asks for it and the player is past level 100. It stays hidden until its icon has arrived, and
// with nothing to promote it never shows.
#include <memory>
#include <optional>
#include <string>

#include "Marrowby/PromoApp.h"
#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SimpleAnimation;
}  // namespace engine

class AppPromoAdButton : public CancelAutoPlayButton {
public:
    /// Below this highest unlocked level the button never shows.
    static constexpr int MIN_LEVEL = 25;
    /// From this highest unlocked level a screen that asks for it sends a tap straight to the store.
    static constexpr int DIRECT_STORE_LEVEL = 100;
    /// The caption's rows, one drawn at random.
    static constexpr const char* FOOTER_ROWS[] = {"ID_CUTE", "ID_SWEET", "ID_AWESOME"};

    /// Shows the icon; the image on the button's own object unless a builder set one.
    engine::Ref<engine::Image> img;
    /// Played when the icon shows; optional.
    engine::Ref<engine::SimpleAnimation> anim;
    bool directAppStore = false;
    std::optional<Zorv::PromoApp> myApp;
    /// A caption under the icon with one text child; optional.
    engine::Ref<engine::GameObject> newGameFooter;
    std::string iconUrl;

    /// Takes `app`, shows the caption and fetches the app's least-viewed icon.
    void DownloadPromoAppIcons(const Zorv::PromoApp& app);
    /// Shows the icon that arrived, counts its view and fetches the next pictures ahead.
    void IconDownloaded(std::shared_ptr<Zorv::Texture2D> icon);
    /// Drops a picture that was fetched only to fill the file cache.
    static void CacheOnFile(std::shared_ptr<Zorv::Texture2D> icon);
    void OnClick() override;

protected:
    void Awake() override;
    void Start() override;
};
