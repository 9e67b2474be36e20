/*
 * Runs the wheel screen around three pieces of shared state: the spin count in ItemManager, the
 * stored purchase index and the named free-spin timer. Opening the screen, buying a spin and
 * finishing one all lead to Check, which goes on to EnableSpin or shows the purchase panel. The
 * wheel reports back through callbacks: the finish callback spends the spin, turns the section
 * back into a prize and passes it to Present, whose completion callback unlocks the close button.
 * ZorvUpdate keeps the countdown footer in step with the spin count.
 */
#include "Scripts/SpinWheelUI.h"

#include <string>

#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BoostManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"

using GiftType = GiftManager::GiftType;

namespace {

template <size_t N>
int Pick(const std::array<int, N>& values) {
    return values[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(values))];
}

std::string KindName(GiftType kind) { return Zorv::ZorvEnum::ToText(kind); }

}  // namespace

void SpinWheelUI::Awake() {
    if (closeBtn) closeBtnTween = closeBtn->GetComponent<TweenMe>();
    if (wheel) {
        // The close button locks as soon as the wheel is touched; Present's completion callback is
        // what unlocks it.
        wheel->OnTapDown.Add(this, [this] { DisableCloseBtn(); });
        wheel->OnPegKick.Add(this, [this] { PlaySound(tickClip); });
    }
}

void SpinWheelUI::OnDestroy() {
    if (wheel) {
        wheel->OnTapDown.Remove(this);
        wheel->OnPegKick.Remove(this);
    }
}

void SpinWheelUI::PlaySound(const engine::AudioClipPtr& clip) {
    if (sound && clip) sound->PlayOneShot(clip);
}

void SpinWheelUI::OnEnable() {
    // Cleared before Check, because EnableSpin refuses to arm the wheel while this is set.
    isWheelSpinning = false;
    ZorvUpdater::OnEnable();
    Check();
}

void SpinWheelUI::Check() {
    // Loaded first, so the price shown below comes from the stored index, unless a free spin
    // resets it in between.
    ReadBuyIndex();
    Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance();
    if (timers != nullptr && timers->IsReady(MY_EVENT_KEY, true)) {
        // The timer is set again together with the grant, so the further Check calls after a
        // purchase or a finished spin do not grant the same free spin twice.
        timers->ResetRegisterEvent(MY_EVENT_KEY, FREE_SPIN_SECONDS);
        AddFreeSpin();
    }
    if (ItemManager::Spins != 0) {
        if (buySpinButton) {
            engine::Ref<SpinWheelUI> self(this);
            engine::Ref<TweenMe> panel = buySpinButton;
            // The callback runs when the closing tween is done, by which time the screen may be
            // gone; the references are tested before use.
            buySpinButton->Close([self, panel] {
                if (self && panel) panel->gameObject()->SetActive(false);
            });
        }
        EnableSpin();
        return;
    }
    if (buySpinPrice) buySpinPrice->Set(std::to_string(GetSpinPrice()));
    if (buySpinButton) {
        buySpinButton->gameObject()->SetActive(true);
        buySpinButton->Show();
    }
}

void SpinWheelUI::EnableSpin() {
    if (ItemManager::Spins <= 0 || isWheelSpinning || !wheel) return;
    // The prize is settled here, before the wheel turns. Only its section number goes to the
    // wheel, and OnWheelFinished maps the reported section back through the same list.
    const int section = GetSection(GetExpectedPrize());
    wheel->Initialize(section, [this] { OnWheelStarted(); }, [this](int s) { OnWheelFinished(s); });
}

// Drawing only from the kinds on the wheel means GetSection can find the result.
GiftType SpinWheelUI::GetExpectedPrize() { return GiftManager::Instance()->GetRandomGift(availableGifts).type; }

int SpinWheelUI::GetSection(GiftType kind) const {
    for (size_t i = 0; i < availableGifts.size(); ++i) {
        // The first match wins, so a kind listed twice would only ever stop at its earlier
        // section.
        if (availableGifts[i] == kind) return static_cast<int>(i);
    }
    ZorvLog::Error("SpinWheelUI.GetSection : Invalid GiftType: " + KindName(kind));
    return 0;
}

GiftType SpinWheelUI::GetPrize(int section) const {
    if (section >= 0 && section < static_cast<int>(availableGifts.size())) return availableGifts[section];
    ZorvLog::Error("SpinWheelUI.GetPrize : Invalid section: " + std::to_string(section));
    return GiftType::GEMS;
}

int32_t SpinWheelUI::GetMyQuantity(GiftType kind) {
    switch (kind) {
    // Refills to the cap: with a cap of 5 and 2 lives left the prize is 3. At full lives it still
    // gives 1, never an empty prize.
    case GiftType::LIFE: return std::max(1, ItemManager::CapOfLife - ItemManager::Lifes);
    case GiftType::GEMS:
        // The first gift for this reason draws its amount from a separate table.
        return GiftUI::IsFirstGift(ReasonLabel::SpinWheelGift) ? Pick(AppConfig::FirstGoldGift::GoldGiftSpinWheel)
                                                              : Pick(AppConfig::GoldGiftSpinWheel);
    default: return 1;
    }
}

SpinWheelUI::GiftReward SpinWheelUI::newGiftReward(GiftType kind) { return GiftReward(kind, GetMyQuantity(kind)); }

// Builds the list of boosters the player has already unlocked and draws one of them. PEEK is a
// candidate here although the wheel's own section list does not hold it.
SpinWheelUI::GiftReward SpinWheelUI::CheckUnlockedGift() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    std::vector<GiftType> candidates;
    const std::pair<GiftType, BoostType> kinds[] = {
        {GiftType::BOMB, BoostType::Bomb},         {GiftType::ARROW, BoostType::Arrow},
        {GiftType::THREE_BUBBLE, BoostType::ThreeBubbles}, {GiftType::PEEK, BoostType::PeekUp},
        {GiftType::FIREBALL, BoostType::Fireball}, {GiftType::COLORFUL, BoostType::Magic}};
    for (const auto& [gift, boost] : kinds) {
        if (unlocks != nullptr && unlocks->IsUnlocked(boost)) candidates.push_back(gift);
    }
    // With nothing unlocked (tester mode only) the jackpot adds one more life rather than a locked booster.
    if (candidates.empty()) return newGiftReward(GiftType::LIFE);
    return newGiftReward(candidates[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(candidates))]);
}

void SpinWheelUI::OnWheelStarted() { isWheelSpinning = true; }

void SpinWheelUI::OnWheelFinished(int section) {
    // The spin is charged when the wheel stops, not when it starts, and before the Check below,
    // which must see the reduced count.
    if (ItemManager* items = ItemManager::Instance()) items->SpendSpin(1);
    const GiftType kind = GetPrize(section);
    ZorvLog::Warn("OnWheelFinished.Reward: " + KindName(kind));
    PlaySound(winClip);
    if (kind != GiftType::JACKPOT) {
        Present({newGiftReward(kind)});
    } else {
        // A jackpot gives lives and gems together, and a random yes or no decides whether a
        // booster joins them.
        std::vector<GiftReward> gifts = {newGiftReward(GiftType::LIFE), newGiftReward(GiftType::GEMS)};
        if (Zorv::ZorvRandom::getRandomBool()) gifts.push_back(CheckUnlockedGift());
        Present(std::move(gifts));
    }
    Check();
    isWheelSpinning = false;
}

void SpinWheelUI::Present(std::vector<GiftReward> gifts) {
    // The gift screen may call back after this screen has been destroyed, so the callback holds a
    // checked reference instead of the bare pointer.
    engine::Ref<SpinWheelUI> self(this);
    auto onAwarded = [self] {
        if (self) self->EnableCloseBtn();
    };
    if (GiftUI::HasInstance()) {
        if (gifts.size() == 1) GiftUI::Instance()->GiveGift(gifts.front(), ReasonLabel::SpinWheelGift, {}, onAwarded);
        else GiftUI::Instance()->GiveGift(gifts, ReasonLabel::SpinWheelGift, onAwarded);
        return;
    }
    // No gift screen: the prize is awarded at once and the screen can be closed again.
    GiftManager::Instance()->GiveGifts(gifts, ReasonLabel::SpinWheelGift);
    onAwarded();
}

void SpinWheelUI::ReadBuyIndex() { buyIndex = engine::ObscuredPrefs::GetInt(BUY_INDEX_KEY, 0); }

void SpinWheelUI::BuyIndexChanged() { engine::ObscuredPrefs::SetInt(BUY_INDEX_KEY, buyIndex); }

void SpinWheelUI::AddFreeSpin() {
    // Going back to entry 0 returns the next purchase to the first price in the table; the reset
    // is saved below.
    buyIndex = 0;
    if (ItemManager* items = ItemManager::Instance()) items->AddSpin(1, false);
    BuyIndexChanged();
}

void SpinWheelUI::AddPurchasedSpin() {
    // The index can step one past the table here. With four prices, buying at index 3 stores 4,
    // which GetSpinPrice then brings back to 3, so the last price repeats.
    ++buyIndex;
    if (ItemManager* items = ItemManager::Instance()) items->AddSpin(1, false);
    BuyIndexChanged();
}

int32_t SpinWheelUI::GetSpinPrice() {
    constexpr int last = static_cast<int>(AppConfig::SPIN_WHEEL_COST.size()) - 1;
    // A stored index past the table (or below it) is priced by the nearest entry; only the memory copy moves.
    if (buyIndex > last) buyIndex = last;
    if (buyIndex < 0) buyIndex = 0;
    // The cast drops the fraction: a factor of 1.5 on a cost of 25 gives 37.
    return static_cast<int32_t>(AppConfig::ConfigAdjustFactor() *
                                static_cast<float>(AppConfig::SPIN_WHEEL_COST[static_cast<size_t>(buyIndex)]));
}

void SpinWheelUI::BuySpinClicked() {
    const int32_t price = GetSpinPrice();
    ItemManager* items = ItemManager::Instance();
    // A failed payment opens the diamond shop and leaves both the spin count and the index as they
    // were.
    if (items == nullptr || !items->TrySpendGems(price, ReasonLabel::SpinWheelBuy)) {
        GameSceneController::OpenPopup(GameSceneController::DIAMOND_SHOP);
        return;
    }
    AddPurchasedSpin();
    // With a spin now in stock, Check closes the purchase panel and goes on to EnableSpin.
    Check();
}

void SpinWheelUI::DisableCloseBtn() {
    if (closeBtn) closeBtn->SetInteractable(false);
    if (closeBtnTween) closeBtnTween->Close();
}

void SpinWheelUI::EnableCloseBtn() {
    if (closeBtn) closeBtn->SetInteractable(true);
    if (closeBtnTween) closeBtnTween->Show();
}

void SpinWheelUI::ZorvUpdate() {
    // The countdown label is optional, but without it the footer is not shown or hidden here
    // either.
    if (!nextFreeSpinText) return;
    if (ItemManager::Spins <= 0) {
        // Testing the active state makes the opening tween start once, not again on every update
        // while the player has no spins.
        if (footer && !footer->gameObject()->activeSelf()) {
            footer->gameObject()->SetActive(true);
            footer->Show();
        }
        Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance();
        // Without the timer manager the label shows a default time span.
        const Zorv::TimeSpan remaining = timers != nullptr ? timers->GetTimeRemaining(MY_EVENT_KEY) : Zorv::TimeSpan();
        nextFreeSpinText->Set(TextStrings::GetFmt(Localization::rowIds::ID_WHEEL_FREE_SPIN,
                                                      ZorvExtensions::ToZorvString(remaining)));
    } else if (footer && footer->gameObject()->activeSelf()) {
        footer->CloseDisable();
    }
}
