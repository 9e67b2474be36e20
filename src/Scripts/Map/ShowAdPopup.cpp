/*
 * Runs one greeting sequence per map visit and decides what to offer at its end. Start either
 * handles the parental notice and stops, or starts Sequence, a coroutine whose early co_return
 * ends the visit before the offers. ShowPopup then walks its chain, where the local flags
 * offerMark and otherPopup tell later steps what has already opened. Stamps in InMemoryMap are
 * read through CheckDeltaTime and written through SetTime, so gaps hold across visits, while Start
 * resets advertisementShown and AdvGapMulti for each new run.
 */
#include "Scripts/Map/ShowAdPopup.h"

#include <algorithm>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/GiftUI.h"
#include "Scripts/InMemoryMap.h"
#include "Scripts/Ads/AdvLocationManager.h"
#include "Scripts/Ads/AdvManager.h"
#include "Marrowby/AppInstallChecker.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoUI.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankButton.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/RateDialog.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/UnlockManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/device/Device.h"
#include "platform/rate/RatePrompt.h"

namespace {

using Zorv::DateTime;
using Subscriptions::SubscriptionManager;
using Row = Localization::rowIds;

constexpr float SESSION_MANY = 16;
constexpr float LATE_GAP_FACTOR = 0.85f;

int MaxLevel() { return UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 0; }

// A higher factor raises the sale and cross-promotion chances in ShowPopup and lengthens the
// cross-promotion gap, but lowers the interstitial chance.
float PremiumFactor() { return Zorv::AdvManager::GetPremimumFactor(); }

bool IsAndroid() { return platform::Device::Current().Platform() == platform::RuntimePlatform::Android; }

// Without analytics the player counts as not having paid, so the low ad levels apply.
int64_t SpendLevel() { return Zorv::LocalAnalytics::HasInstance() ? Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0; }

}  // namespace

void ShowAdPopup::Announce(const std::string& name) {
    ZorvLog::Info("ShowAdPopup: " + name);
    PopupShown.Invoke(name);
}

bool ShowAdPopup::IsParentalPopupShown() { return engine::ObscuredPrefs::GetBool(PP_PARENTAL_REQ, false); }
void ShowAdPopup::SetParentalPopupShown(bool shown) { engine::ObscuredPrefs::SetBool(PP_PARENTAL_REQ, shown); }

void ShowAdPopup::ShowEndlessTreasureBtn(bool show) {
    if (endlessTreasureBtn) endlessTreasureBtn->SetActive(show);
}

int ShowAdPopup::MIN_LEVEL_FOR_AD() {
    if (SpendLevel() > 0) return 100;
    return platform::Device::Current().Platform() == platform::RuntimePlatform::IPhonePlayer ? 7 : 6;
}

bool ShowAdPopup::CheckDeltaTime(const std::string& key, float seconds) {
    const DateTime last = InMemoryMap::Instance()->Get<DateTime>(key, DateTime::MinValue);
    return (DateTime::UtcNow() - last).TotalSeconds() > static_cast<double>(seconds);
}

void ShowAdPopup::SetTime(const std::string& key) { InMemoryMap::Instance()->Set(key, DateTime::UtcNow()); }

void ShowAdPopup::ResetForTests() {
    PopupShown.Clear();
    runsOnVisit = false;
}

void ShowAdPopup::Start() {
    // The flag is set before any step, so a second Start on the same object does nothing.
    if (started_ || !runsOnVisit) return;
    started_ = true;
    advertisementShown = false;
    AdvGapMulti = 1.0f;
    // From 16 app sessions on, the gap that ShowAdvertisement demands shrinks to 85 percent.
    if (Zorv::LocalAnalytics::HasInstance() && Zorv::LocalAnalytics::Instance()->GetAppSessionCount() >= SESSION_MANY) {
        AdvGapMulti *= LATE_GAP_FACTOR;
    }
    // The notice takes the place of the whole sequence: Start returns below, and ads, gifts and
    // offers wait for a later visit. The flag is kept in stored preferences, so it outlives the
    // session.
    if (IsAndroid() && !Zorv::ZorvLibSetting::IsAmazon() && !IsParentalPopupShown()) {
        if (ZorvDialog::HasInstance()) {
            ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_PARENTAL_CONTROL_INFO),
                                         TextStrings::Get(Row::ID_PARENTAL_CONTROL), {TextStrings::Get(Row::ID_AGREE)},
                                         false, nullptr, nullptr, true);
        }
        SetParentalPopupShown(true);
        Announce("ParentalControl");
        return;
    }
    StartSteps(Sequence());
}

void ShowAdPopup::Awake() {
    ZorvSingletonScene::Awake();
    // The gold bank's button says while its tutorial shows; the bank clears it after a break.
    GoldPiggyBankManager::showingPiggyTutorial = &showingPiggyTutorial_;
}

void ShowAdPopup::OnDestroy() {
    // The manager's pointer aims at a field of this object and must not outlive it. The comparison
    // leaves the pointer alone if another instance has registered its own flag in the meantime.
    if (GoldPiggyBankManager::showingPiggyTutorial == &showingPiggyTutorial_) GoldPiggyBankManager::showingPiggyTutorial = nullptr;
    ZorvSingletonScene::OnDestroy();
}

void ShowAdPopup::OnDisable() { engine::Tween::CancelAll(gameObject()); }

engine::Steps ShowAdPopup::Sequence() {
    co_await engine::Seconds{SEQUENCE_DELAY};
    // The result is kept because step 8 of ShowPopup skips the interstitial when the forced ad has
    // already run.
    advertisementShown = AdvLocationManager::ShowAd(AdLocation::MAP_FORCE, 0.0f);
    if (advertisementShown) Announce("ForcedAd");
    if (GiftUI::HasInstance() && GiftUI::Instance()->AwardPendingGifts()) Announce("PendingGifts");
    {
        // Holds the sequence while a gift is being awarded, so that later popups do not open on
        // top of it. With no GiftUI the condition is true at once.
        engine::Until gifts{[] { return !GiftUI::HasInstance() || GiftUI::Instance()->IsNotAwardingGift(); }};
        co_await gifts;
    }
    // Read after the wait, because the tutorial may have begun during it. The remaining steps are
    // then dropped for this visit.
    if (showingPiggyTutorial_) co_return;
    if (SubscriptionManager::HasInstance() && SubscriptionManager::Instance()->IsSubscriptionSuccessPopUpPending) {
        SubscriptionManager::Instance()->ShowFreeRewardsPopUp();
        Announce("VipWelcome");
        // The sequence resumes when the manager reports the pending flag down, which keeps the
        // steps below from stacking on the welcome popup.
        engine::Until cleared{[] {
            return SubscriptionManager::HasInstance() && !SubscriptionManager::Instance()->IsSubscriptionSuccessPopUpPending;
        }};
        co_await cleared;
    }
    // A VIP popup or an admin gift uses up the visit: ShowPopup is skipped and anyPopupKey stays
    // unstamped, so the gap does not hold back offers on the next visit.
    if (ShowLevelSpecificPopups()) co_return;
    if (AdminGiftChecker::HasInstance() && AdminGiftChecker::Instance()->AwardGiftIfAny()) {
        Announce("AdminGift");
        co_return;
    }
    // Without analytics the play time is 0, which fails the 10-second test and keeps the offer
    // chain off. With 12 seconds played and the last stamp 70 seconds old, a level 5 player gets
    // the chain; with a stamp 50 seconds old, not.
    const float playTime = Zorv::LocalAnalytics::HasInstance() ? Zorv::LocalAnalytics::Instance()->GetSessionPlayTimeInSeconds() : 0.0f;
    if (MaxLevel() >= MIN_LEVEL_FOR_POPUP && playTime > FIRST_POPUP_DELAY && CheckDeltaTime(anyPopupKey, MIN_POPUP_GAP)) {
        ShowPopup();
    }
}

bool ShowAdPopup::ShowLevelSpecificPopups() {
    if (!SubscriptionManager::HasInstance()) return false;
    SubscriptionManager& vip = *SubscriptionManager::Instance();
    // The order is the priority: expiry, then purchase, then the free reward, with at most one
    // popup opened per call.
    if (vip.CanShowExpiryPopUp()) {
        vip.ShowExpiredSubscriptionPopUP(SubscriptionManager::WEEKLY_PASS);
        Announce("VipExpired");
        return true;
    }
    if (vip.CanShowBuyPopUp()) {
        vip.ShowSubscriptionBuyPopUp("store");
        vip.BuyPopUpShown();
        Announce("VipBuy");
        return true;
    }
    if (vip.IsFreeRewardReady()) {
        vip.ShowWeeklyMonthlyFreeRewardsPopUp();
        Announce("VipDaily");
        return true;
    }
    return false;
}

// A return without stamping anyPopupKey lets the next visit try again without waiting out the gap.
// Steps 2 to 5 do not return but set offerMark, which skips steps 7 and 8 and leads to the stamp
// in step 9, unless step 6 returns first.
void ShowAdPopup::ShowPopup() {
    const int level = MaxLevel();
    // 1. The rate prompt, online only; its showing leaves the gap unstamped.
    if (Zorv::ZorvReachability::IsReachable()) {
        platform::RatePrompt& rate = platform::RatePrompt::Current();
        const bool amazon = Zorv::ZorvLibSetting::IsAmazon();
        const int current = GlobalData::GetCurrentLevel();
        const bool rateLevel = std::find(std::begin(rateLevels), std::end(rateLevels), current) != std::end(rateLevels);
        // On Amazon two more conditions apply: this version is not yet rated, and the current
        // level is in rateLevels. There level 120 can prompt and level 121 cannot.
        if (rate.ShouldPromptRate() && (!amazon || (!rate.RatedThisVersion() && rateLevel))) {
            if (RateDialog::HasInstance()) RateDialog::Instance()->Prompt();
            Announce("RatePrompt");
            return;
        }
    }
    bool offerMark = false;
    // 2. The welcome pack, on the visit that opens its level.
    const bool treasureLive = EndlessTreasureManager::HasInstance() && EndlessTreasureManager::Instance()->IsEventLive();
    const bool welcomeBought = SeasonalPackManager::Instance()->IsPackPurchased(SeasonalPackManager::PackType::WELCOME);
    // Being at level 13 is not enough: the hand-over must also carry 13 as the newly unlocked
    // level. A live treasure event holds the pack back.
    if (MapHandOver::NewUnlockedLevel == WELCOME_PACK_LEVEL && level == WELCOME_PACK_LEVEL && !welcomeBought &&
        !treasureLive) {
        BuyDialog::Instance()->BuyItem(Zorv::ProductIds::WELCOME_PACK, "", "", nullptr, true, "");
        Announce("WelcomePack");
        offerMark = true;
    }
    // 3-4. The sale shop, at a chance that grows with what the player has paid.
    const float saleChance = std::clamp(100.0f * PremiumFactor(), 10.0f, 90.0f);
    if (!offerMark && SaleManager::Instance()->GetIAPSaleInfo().has_value()) {
        // The stamp is written only when the shop opens, so a lost draw does not start the
        // 600-second gap.
        if (Zorv::ZorvRandom::getRandomWeightageBool(saleChance) && CheckDeltaTime(salePopupKey, MIN_SALE_OR_IAP_POPUP_GAP)) {
            SetTime(salePopupKey);
            PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
            Announce("SaleShop");
            offerMark = true;
        }
    }
    // 5. The gold piggy bank's final offer, whatever was shown before.
    if (GoldPiggyBankManager::IsUnlocked()) {
        const GoldPiggyBankManager& gold = *GoldPiggyBankManager::Instance();
        // Needs a full bank whose time has run out and whose final offer has not been seen.
        // offerMark is not tested, so this can follow a welcome pack or a sale.
        if (gold.IsPiggyBankFull() && gold.IsExpired() && !gold.IsFinalOfferSaw()) {
            if (GoldPiggyBankButton* button = engine::FindObjectOfType<GoldPiggyBankButton>()) button->ShowPiggyBankUI();
            MapHandOver::needShowPlayDialog = false;
            Announce("PiggyFinalOffer");
            offerMark = true;
        }
    }
    // 6. The endless treasure's start screen; it leaves the gap unstamped.
    if (EndlessTreasureManager::HasInstance() && EndlessTreasureManager::Instance()->CanShowEventStartPopUp()) {
        EndlessTreasureManager::Instance()->ShowPopUp(GetUIParent());
        ShowEndlessTreasureBtn(true);
        Announce("EndlessTreasure");
        return;
    }
    // 7. Cross-promotion, else the social connect panel.
    bool otherPopup = true;
    if (!offerMark) {
        const float premium = PremiumFactor();
        std::optional<Zorv::PromoApp> app;
        // The tests short-circuit, so an app is looked up only after level, draw and gap have
        // passed. A premium factor of 0.5 gives a chance of 50 and a gap of 120 seconds; 0.1 gives
        // 20, the lower bound, and 24 seconds.
        const bool promote = level >= MIN_CROSS_PROMO_LEVEL &&
                             Zorv::ZorvRandom::getRandomWeightageBool(std::clamp(100.0f * premium, 20.0f, 60.0f)) &&
                             CheckDeltaTime(crossPromoKey, 240.0f * premium) && AppInstallChecker::HasInstance() &&
                             (app = AppInstallChecker::Instance()->GetAppToPromote()).has_value();
        if (promote) {
            SetTime(crossPromoKey);
            if (CrossPromoUI::HasInstance()) CrossPromoUI::Instance()->Show(*app);
            Announce("CrossPromo");
        } else {
            otherPopup = false;
            const bool loggedOut = FacebookManager::HasInstance() && !FacebookManager::Instance()->IsLoggedIn();
            // Level and login come first, so the event timer is not queried for players who cannot
            // get this panel.
            if (level >= MIN_FB_CONNECT_LEVEL && loggedOut &&
                Zorv::ZorvEventManager::Instance()->IsReady(fbConnectPopupKeyEvent, true)) {
                Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(fbConnectPopupKeyEvent, FB_CONNECT_HOURS);
                // The social sign-in panel comes with the social screens; the chain keeps its turn for it.
                Announce("FbConnect");
                otherPopup = true;
            }
        }
    }
    // 8. The interstitial.
    if (!advertisementShown && !otherPopup && level >= MIN_LEVEL_FOR_AD() &&
        Zorv::ZorvRandom::getRandomWeightageBool((1.0f - PremiumFactor()) * 90.0f) && ShowAdvertisement()) {
        SetTime(anyPopupKey);
        return;
    }
    // 9.
    if (otherPopup) {
        SetTime(anyPopupKey);
        return;
    }
    // 10. A product offer on its own gap.
    if (CheckDeltaTime(iapPopupKey, MIN_SALE_OR_IAP_POPUP_GAP)) {
        SetTime(iapPopupKey);
        const bool gold = Zorv::ZorvRandom::getRandomBool();
        BuyDialog::Instance()->BuyItem(gold ? BuyDialog::GetProbableGoldSku() : BuyDialog::GetProbableProductSku(), "", "",
                                       nullptr, false, "");
        Announce(gold ? "ProductOffer:Gold" : "ProductOffer:Product");
        SetTime(anyPopupKey);
        return;
    }
    ZorvLog::Warn("No popup to show");
}

bool ShowAdPopup::ShowAdvertisement() {
    const float gap = Zorv::AdvManager::Instance()->GetLastAdShownDeltaSec();
    float minGap = 0.0f;
    // With no downloaded setting the minimum stays 0, and any positive time since the last ad is
    // enough.
    if (Zorv::ConfigDownloader::HasInstance()) {
        const auto& setting = Zorv::ConfigDownloader::Instance()->config.setting;
        if (setting) minGap = static_cast<float>(setting->MinGap);
    }
    // With a MinGap of 100 and the multiplier at 0.85, an ad 80 seconds ago blocks this one and an
    // ad 90 seconds ago does not.
    if (gap <= AdvGapMulti * minGap) return false;
    Zorv::AdvManager::Instance()->ShowInterstitial(Zorv::AdPlacement("Interstitial", ""), 0.0f, nullptr);
    Announce("Interstitial");
    return true;
}
