#pragma once
// What greets the player on each visit of the level map: a one-time parental notice on Android store builds;
// otherwise, 0.3 s in, the forced map interstitial, the gifts left pending, the VIP popups, an admin gift, and then
// one offer or service popup chosen by a fixed chain of conditions, chances and gaps (rate prompt, welcome pack,
// sale shop, gold piggy bank final offer, endless-treasure start, cross-promotion, social connect, interstitial,
// product offer). It also owns the parent under which other features open their map popups.
//
// The gaps are stamped in the session map and vanish with the app; a key never stamped counts as long ago.
// Every popup the chain opens is announced through PopupShown, in order, with its name.
#include <string>

#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShowAdPopup : public Zorv::ZorvSingletonScene<ShowAdPopup> {
public:
    static constexpr int MIN_LEVEL_FOR_POPUP = 5;
    static constexpr int WELCOME_PACK_LEVEL = 13;
    static constexpr int MIN_FB_CONNECT_LEVEL = 399;
    static constexpr int MIN_CROSS_PROMO_LEVEL = 25;
    static constexpr float FIRST_POPUP_DELAY = 10.0f;
    static constexpr float MIN_POPUP_GAP = 60.0f;
    static constexpr float MIN_SALE_OR_IAP_POPUP_GAP = 600.0f;
    static constexpr float SEQUENCE_DELAY = 0.3f;
    static constexpr float FB_CONNECT_HOURS = 96.0f;
    static constexpr const char* fbConnectPopupKeyEvent = "FbConnectPopupKeyEvent";
    static constexpr const char* PP_PARENTAL_REQ = "ShowPopup.ParentalControl";
    static constexpr const char* anyPopupKey = "AnyPopup";
    static constexpr const char* salePopupKey = "SalePopup";
    static constexpr const char* crossPromoKey = "CrossPromoPopup";
    static constexpr const char* iapPopupKey = "IapPopup";
    static constexpr int rateLevels[] = {40, 120, 200, 400, 600, 900};

    /// The name of each popup the chain opens, as it opens it.
    static inline engine::Event<const std::string&> PopupShown;
    /// The chain runs on each map visit; tests of other map features turn it off to have the bare map.
    static inline bool runsOnVisit = true;

    engine::Ref<engine::Transform> UIParent;
    engine::Ref<engine::GameObject> endlessTreasureBtn;
    bool advertisementShown = false;
    float AdvGapMulti = 1.0f;

    engine::Transform* GetUIParent() const { return UIParent.get(); }
    bool showingPiggyTutorial() const { return showingPiggyTutorial_; }
    void SetShowingPiggyTutorial(bool on) { showingPiggyTutorial_ = on; }
    static bool IsParentalPopupShown();
    static void SetParentalPopupShown(bool shown);
    void ShowEndlessTreasureBtn(bool show);

    /// The VIP step; true when it opened a popup.
    bool ShowLevelSpecificPopups();
    /// The offer chain.
    void ShowPopup();
    /// UTC now minus the stamp of `key` is strictly more than `seconds`.
    static bool CheckDeltaTime(const std::string& key, float seconds);
    static void SetTime(const std::string& key);
    bool ShowAdvertisement();
    /// 100 for a player who has paid; otherwise 7 on iOS and 6 elsewhere.
    static int MIN_LEVEL_FOR_AD();
    /// Statics back to their first-run values, the chain off (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    engine::Steps Sequence();
    static void Announce(const std::string& name);
    bool showingPiggyTutorial_ = false;
    bool started_ = false;
};
