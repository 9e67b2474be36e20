/*
 * Turns a bought local product id into its rewards. A table maps the id to a kind, and Grant
 * switches on that kind to a helper or to the feature that owns the product. Bundles, seasonal,
 * retry and continue packs pass a gift list through GivePack, which appends the boosters and
 * adjusts the life settings before the gift manager gets the list. A sale reaches gem packs
 * through the request's percentage and bundles through amounts that are already scaled. After the
 * switch, a bonus that depends on the product's tier may refill the lives.
 */
#include "Scripts/Purchasing/ProductGrant.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/GiftManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/Shop/ShopUI.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"

namespace {

using Ids = Zorv::ProductIds;
using Row = Localization::rowIds;
using GiftType = GiftManager::GiftType;
using GiftReward = GiftManager::GiftReward;
constexpr int MINUTES_PER_HOUR = 60;

// Grant's switch has no default, so a new kind needs its own case there; without one its products
// would report success and give nothing.
enum class Kind { GemPack, Bundle, SeasonalPack, RetryHelp, ContinuePack, LevelUp, EndlessTreasure, PiggyBank, WeeklyPass };

std::optional<Kind> KindOf(std::string_view id) {
    struct Entry {
        const char* id;
        Kind kind;
    };
    // The count must match the rows. One set too high leaves an entry with a null id, which the
    // comparison below would then read as text.
    static constexpr std::array<Entry, 28> TABLE = {{
        {Ids::GOLD_S, Kind::GemPack},
        {Ids::GOLD_M, Kind::GemPack},
        {Ids::GOLD_L, Kind::GemPack},
        {Ids::GOLD_XL, Kind::GemPack},
        {Ids::GOLD_XXL, Kind::GemPack},
        {Ids::MINI_BUNDLE, Kind::Bundle},
        {Ids::MEGA_BUNDLE, Kind::Bundle},
        {Ids::PRO_BUNDLE, Kind::Bundle},
        {Ids::ULTRA_BUNDLE, Kind::Bundle},
        {Ids::WELCOME_PACK, Kind::SeasonalPack},
        {Ids::PREMIUM_PACK, Kind::SeasonalPack},
        {Ids::INDEPENDENCE_PACK, Kind::SeasonalPack},
        {Ids::CHRISTMAS_PACK, Kind::SeasonalPack},
        {Ids::RETRY_HELP_PACK, Kind::RetryHelp},
        {Ids::CONTINUE_PACK_1, Kind::ContinuePack},
        {Ids::CONTINUE_PACK_2, Kind::ContinuePack},
        {Ids::CONTINUE_PACK_3, Kind::ContinuePack},
        {Ids::CONTINUE_PACK_4, Kind::ContinuePack},
        {Ids::LEVELUP_1, Kind::LevelUp},
        {Ids::LEVELUP_2, Kind::LevelUp},
        {Ids::LEVELUP_5, Kind::LevelUp},
        {Ids::ENDLESS_TREASURE, Kind::EndlessTreasure},
        {Ids::ENDLESS_TREASURE_2, Kind::EndlessTreasure},
        {Ids::ENDLESS_TREASURE_3, Kind::EndlessTreasure},
        {Ids::ENDLESS_TREASURE_4, Kind::EndlessTreasure},
        {Ids::ENDLESS_TREASURE_5, Kind::EndlessTreasure},
        {Ids::PIGGY_BANK, Kind::PiggyBank},
        {Ids::VIP_WEEKLY_SUBSCRIPTION, Kind::WeeklyPass},
    }};
    for (const Entry& e : TABLE) {
        // The string_view on the left makes this compare characters, not pointers, so an id built
        // at run time matches too.
        if (id == e.id) return e.kind;
    }
    return std::nullopt;
}

// Without a toast instance the message is dropped; the grant itself does not depend on it.
void Toast(Row row, float seconds) {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->ShowZorv(TextStrings::Get(row), seconds);
}

void AddIf(std::vector<GiftReward>& list, GiftType type, int quantity, bool when) {
    if (when) list.emplace_back(type, quantity, ReasonLabel::Purchased);
}

/// Hands out `list` followed by the bundle's boosters. A pack's lives count twice: given as lives and added to the
/// cap for good; the cap rises first, so lives given at once are not cut by the old cap.
void GivePack(std::vector<GiftReward> list, const Zorv::Currency& c, int minutesPerHour, bool toast) {
    // Boosters the bundle lacks are left out, so the list carries no zero-quantity booster
    // entries.
    AddIf(list, GiftType::BOMB, c.Bomb, c.Bomb > 0);
    AddIf(list, GiftType::COLORFUL, c.Colorful, c.Colorful > 0);
    AddIf(list, GiftType::FIREBALL, c.Fireball, c.Fireball > 0);
    AddIf(list, GiftType::SNAKE, c.Snake, c.Snake > 0);
    if (ItemManager* items = ItemManager::Instance()) {
        items->IncrementCapOfLife(c.Hearts, false);
        // Two hours in the bundle give 2 * 60 = 120 for ordinary packs and 2 * 30 = 60 for
        // continue packs. A bundle without hours skips the call and leaves any running infinite
        // life alone.
        if (c.InfiniteLifeHours > 0) items->SetInfinite(static_cast<float>(c.InfiniteLifeHours * minutesPerHour));
    }
    GiftManager::Instance()->GiveGifts(list, ReasonLabel::Purchased);
    if (toast) Toast(Row::ID_ADDED_PACK, ProductGrant::PACK_TOAST_SECONDS);
}

// Both entries go in whatever their quantity, unlike those added through AddIf.
std::vector<GiftReward> GemsThenLives(const Zorv::Currency& c) {
    return {GiftReward(GiftType::GEMS, c.Gold, ReasonLabel::Purchased),
            GiftReward(GiftType::LIFE, c.Hearts, ReasonLabel::Purchased)};
}

void GrantGemPack(const Zorv::PurchaseRequest& request, const Zorv::Currency& o) {
    // Starts from the base bundle because GemPackGems applies the sale itself; the sale-scaled
    // bundle would count the bonus twice.
    const int gems = ProductGrant::GemPackGems(o.Gold, request.salePercent);
    if (gems < 1) {
        ZorvLog::Error("No gold to award for : " + request.productId);
    } else {
        // The audio manager may be absent, in which case the gems still come, without the sound.
        if (BaseManager::HasInstance()) BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxCoins);
        GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, gems, ReasonLabel::Purchased),
                                          ReasonLabel::Purchased);
    }
    // The shop closes whether or not there were gems to give.
    if (ShopUI::HasInstance()) ShopUI::Instance()->Close();
}

void GrantBundle(const Zorv::Currency& r) {
    // The life entry is unconditional and comes first; gems join only when the bundle has some,
    // and GivePack appends the boosters after them.
    std::vector<GiftReward> list{GiftReward(GiftType::LIFE, r.Hearts, ReasonLabel::Purchased)};
    AddIf(list, GiftType::GEMS, r.Gold, r.Gold > 0);
    GivePack(std::move(list), r, MINUTES_PER_HOUR, true);
    if (ShopUI::HasInstance()) ShopUI::Instance()->CloseBundleUI();
}

void GrantSeasonalPack(const std::string& id, const Zorv::Currency& r) {
    // Marks the pack as purchased before its gifts are handed out.
    SeasonalPackManager::Instance()->SetPackPurchased(SeasonalPackManager::PackOfProduct(id));
    GivePack({GiftReward(GiftType::LIFE, r.Hearts, ReasonLabel::Purchased)}, r, MINUTES_PER_HOUR, true);
}

void GrantLevelUp() {
    // The flag is static, so it can be set without a level select controller at hand. The running
    // level's reporter is told below only if a level view exists.
    LevelSelectController::UsingLevelUp = true;
    Toast(Row::ID_LEVEL_UP, ProductGrant::LEVEL_UP_TOAST_SECONDS);
    if (LevelFiguresView* level = engine::FindObjectOfType<LevelFiguresView>()) level->figures().reporter().Normal();
}

}  // namespace

int ProductGrant::GemPackGems(int baseGems, int salePercent) {
    if (salePercent <= 0) return baseGems;
    // A sale of 50 turns 15 base gems into 15 * 1.5 = 22.5, cut to 22. A percentage of zero or
    // less returns the base unchanged above.
    return static_cast<int>(static_cast<float>(baseGems) * (static_cast<float>(salePercent) / 100.0f + 1.0f));
}

// Asks the same table that Grant uses, so the two cannot disagree about an id.
bool ProductGrant::Knows(const std::string& productId) {
    const std::optional<Kind> kind = KindOf(productId);
    return kind.has_value();
}

bool ProductGrant::Grant(const Zorv::PurchaseRequest& request, const Zorv::Currency& r, const Zorv::Currency& o) {
    const std::string& id = request.productId;
    const std::optional<Kind> kind = KindOf(id);
    // Refusal comes before any reward is touched, which is what lets a false result mean that
    // nothing was given.
    if (!kind || !Knows(id)) {
        ZorvLog::Error("Unknown product id: " + id);
        return false;
    }
    switch (*kind) {
        case Kind::GemPack: GrantGemPack(request, o); break;
        case Kind::Bundle: GrantBundle(r); break;
        case Kind::SeasonalPack: GrantSeasonalPack(id, r); break;
        case Kind::RetryHelp: GivePack(GemsThenLives(r), r, MINUTES_PER_HOUR, true); break;
        // Never sale-scaled, and half an hour of infinite life per hour of the bundle.
        case Kind::ContinuePack:
            GivePack(GemsThenLives(o), o, CONTINUE_PACK_MINUTES_PER_HOUR, false);
            break;
        case Kind::LevelUp: GrantLevelUp(); break;
        case Kind::PiggyBank: GoldPiggyBankManager::Instance()->OnPiggyPurchaseSuccess(true); break;
        case Kind::WeeklyPass: Subscriptions::SubscriptionManager::Instance()->PlanPurchaseSuccess(request); break;
        // Each tier's product pays that tier, whether the ladder's screen is open or not.
        case Kind::EndlessTreasure: EndlessTreasureManager::AwardPaidTier(id); break;
    }
    // Runs after the product's own rewards and for whichever kind was granted, so a raised life
    // cap is already in place when the lives are refilled.
    if (Zorv::ProductIds::GetTier(id) >= FULL_LIFE_BONUS_TIER) {
        Toast(Row::ID_FREE_FULL_LIFE, PACK_TOAST_SECONDS);
        if (ItemManager* items = ItemManager::Instance()) items->FullLife();
    }
    return true;
}
