/*
 * Advertises one product on a button and opens its offer on a tap. Enabling checks the level gate
 * and then calls Set, which picks the product if none is given, plays the effect for a new one,
 * and fills the icon and tag. The last product shown is remembered in InMemoryMap, outside the
 * button, so a rebuilt button does not replay the effect.
 */
#include "Scripts/Shop/IAPProductAdButton.h"

#include <array>

#include "Localization/Localization.h"
#include "Scripts/AppConfig.h"
#include "Scripts/InMemoryMap.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/UI/Particles/TemplateSpawner.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using Row = Localization::rowIds;

void IAPProductAdButton::Awake() {
    time = TAP_GUARD_SECONDS;
    CancelAutoPlayButton::Awake();
    if (!img) img = gameObject()->GetComponent<engine::Image>();
    if (!spawner) spawner = gameObject()->GetComponentInChildren<TemplateSpawner>(true);
}

void IAPProductAdButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    // A missing UnlockManager counts as locked. The comparison is strict: level 7 hides the
    // button, level 8 shows it.
    const bool open = AppConfig::TEST ||
                      (UnlockManager::HasInstance() && UnlockManager::Instance()->MaxLevelUnlocked() > SHOWN_ABOVE_LEVEL);
    if (!open) {
        gameObject()->SetActive(false);
        return;
    }
    Set();
}

void IAPProductAdButton::Set() {
    // Only an empty id is filled, so a product assigned beforehand is kept and enabling again does
    // not choose anew.
    if (productToShow.empty()) productToShow = BuyDialog::GetProbableProductSku();
    InMemoryMap* session = InMemoryMap::Instance();
    // The object's name is the key, so buttons with the same name share one remembered product.
    const std::string key = gameObject()->name();
    if (session->Get<std::string>(key) != productToShow) {
        if (spawner) spawner->Spawn();
        session->Set(key, productToShow);
    }
    if (img) {
        const std::string sprite = BuyDialog::Instance()->GetItemIcon(productToShow);
        // A product without an icon leaves the current sprite in place.
        if (!sprite.empty()) img->SetSprite(sprite);
    }
    if (!remainingTime) return;
    const std::string countdown =
        SeasonalPackManager::GetSaleTimeRemaining(Zorv::BillingManager::GetPack(productToShow));
    // A pack with a running countdown shows its time; any other product gets one of the four tags
    // at random, drawn again on each call.
    if (!countdown.empty()) {
        remainingTime->SetPlain(countdown);
    } else {
        static constexpr std::array<Row, 4> TAGS = {Row::ID_GOLD, Row::ID_LOVE, Row::ID_SALE, Row::ID_TRY_ME};
        remainingTime->SetUnicode(TextStrings::Get(Zorv::ZorvRandom::pickRandom(TAGS)));
    }
    if (engine::Transform* badge = remainingTime->transform()->parent()) {
        // The label's parent is its badge, hidden when there is no text so that no empty badge
        // remains.
        badge->gameObject()->SetActive(!remainingTime->Get().empty());
    }
}

void IAPProductAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    if (productToShow.empty()) {
        ZorvLog::Error(gameObject()->name() + " Clicking when product id is empty..");
        // Set normally fills the id; this fallback lets the tap still open an offer.
        productToShow = Zorv::ProductIds::GOLD_XL;
    }
    BuyDialog::Instance()->BuyItem(productToShow, "", "", nullptr, false, "");
}

void IAPProductAdButton::OnDestroy() { engine::Tween::CancelAll(gameObject()); }
