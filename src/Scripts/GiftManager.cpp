/*
 * Builds weighted lists of gift kinds, picks from them at random, and routes finished gifts either
 * to GiftUI or straight to the stores. A draw repeats a kind in the list by its weight, so a
 * uniform pick does the weighting. GiveGift, GiveGifts and GiveEndlessGifts ask GiftScreenPresents
 * first and fall back to Award, which GiftUI also ends in once an item lands. BoosterOf is the one
 * mapping from gift kind to booster, shared by weights, icons and awards.
 */
#include "Scripts/GiftManager.h"

#include <algorithm>
#include <utility>

#include "Scripts/BoostManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/ItemManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvGuid.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "engine/core/Time.h"

using GiftType = GiftManager::GiftType;

namespace {

/// The booster kinds of the draws, in their order; the list draw has no rainbow step.
constexpr GiftType DRAW_BOOSTERS[] = {GiftType::BOMB, GiftType::COLORFUL, GiftType::FIREBALL, GiftType::ARROW,
                                      GiftType::SNAKE};

constexpr const char* THREE_BOMBER_ICON = "Boosters/Icons/ThreeBomber";

// Takes only kinds that BoosterOf maps, since the result is dereferenced unchecked. A locked
// booster, or no UnlockManager at all, weighs 0 and so stays out of the draw. With 5 held the
// weight is 3, with 6 it is 2.
int BoosterWeight(GiftType type) {
    const BoostType boost = *GiftManager::BoosterOf(type);
    if (!UnlockManager::HasInstance() || !UnlockManager::Instance()->IsUnlocked(boost)) return 0;
    const int held = BoostManager::Instance()->GetBoostCount(boost);
    return held < GiftManager::LOW_STOCK ? GiftManager::BOOSTER_WEIGHT_LOW : GiftManager::BOOSTER_WEIGHT;
}

// Without an ItemManager lives count as full, which keeps LIFE out of the draw.
bool LivesFull() { return !ItemManager::HasInstance() || ItemManager::Instance()->IsLifeFull(); }

/// Entries of the draw; `listed` says whether a kind may stand in it at all.
template <class Listed>
std::vector<GiftType> Entries(Listed listed, bool jackpot, bool coins, bool life, bool withRainbow) {
    std::vector<GiftType> entries;
    for (GiftType type : DRAW_BOOSTERS) {
        if (!withRainbow && type == GiftType::COLORFUL) continue;
        if (!listed(type)) continue;
        ZorvExtensions::AddN(entries, type, BoosterWeight(type));
    }
    if (life && listed(GiftType::LIFE) && !LivesFull()) ZorvExtensions::AddN(entries, GiftType::LIFE, GiftManager::LIFE_WEIGHT);
    // Gems also fill a list that is still empty, so the random pick has something to choose from.
    // This is tested before the jackpot is added: a list of JACKPOT alone gives 15 gems and 1
    // jackpot, not a certain jackpot.
    if ((coins && listed(GiftType::GEMS)) || entries.empty()) {
        ZorvExtensions::AddN(entries, GiftType::GEMS, GiftManager::GEMS_WEIGHT);
    }
    // Example: with only bombs (4 held) and arrows (6 held) unlocked, coins and jackpot on and
    // life off, the list has 3 + 2 + 15 + 1 = 21 entries, so the jackpot comes up once in 21.
    if (jackpot && listed(GiftType::JACKPOT)) ZorvExtensions::AddN(entries, GiftType::JACKPOT, GiftManager::JACKPOT_WEIGHT);
    return entries;
}

}  // namespace

// The new id keeps two gifts of the same kind, count and reason apart when GiftUI looks one up in
// its pending list.
GiftManager::GiftReward::GiftReward(GiftType kind, int count, ReasonLabel why)
    : type(kind), Id(Zorv::ZorvGuid::NewGuid()), quantity(count), reason(why) {}

std::string GiftManager::GiftReward::ToString() const {
    return "[" + Zorv::ZorvEnum::ToText(type) + ":" + std::to_string(quantity) + "]";
}

// A booster kind missing here gets no icon from GetGiftIcon and is refused by Award. DRAW_BOOSTERS
// may hold only kinds mapped here.
std::optional<BoostType> GiftManager::BoosterOf(GiftType type) {
    switch (type) {
    case GiftType::BOMB: return BoostType::Bomb;
    case GiftType::COLORFUL: return BoostType::Magic;
    case GiftType::PEEK: return BoostType::PeekUp;
    case GiftType::ARROW: return BoostType::Arrow;
    case GiftType::THREE_BUBBLE: return BoostType::ThreeBubbles;
    case GiftType::PLUS_BALLS: return BoostType::PlusBalls;
    case GiftType::FIREBALL: return BoostType::Fireball;
    case GiftType::SNAKE: return BoostType::Snake;
    case GiftType::THREE_BOMBER: return BoostType::ThreeBomber;
    default: return std::nullopt;
    }
}

std::vector<GiftType> GiftManager::DrawEntries(bool includeJackpot, bool includeCoins, bool includeLife) {
    return Entries([](GiftType) { return true; }, includeJackpot, includeCoins, includeLife, true);
}

// COLORFUL is skipped even when listed, so a list of COLORFUL alone yields 15 gems entries, as
// does LIFE alone while lives are full.
std::vector<GiftType> GiftManager::DrawEntries(const std::vector<GiftType>& availableGiftsToGive) {
    auto listed = [&](GiftType type) {
        return std::find(availableGiftsToGive.begin(), availableGiftsToGive.end(), type) != availableGiftsToGive.end();
    };
    // In this draw only a listed kind counts: the flags are the list itself (gems still stand in for an empty one).
    return Entries(listed, true, true, true, false);
}

GiftManager::GiftReward GiftManager::GetRandomGift(bool includeJackpot, bool includeCoins, bool includeLife) {
    return GiftReward(Zorv::ZorvRandom::pickRandom(DrawEntries(includeJackpot, includeCoins, includeLife)), 1);
}

GiftManager::GiftReward GiftManager::GetRandomGift(const std::vector<GiftType>& availableGiftsToGive) {
    return GiftReward(Zorv::ZorvRandom::pickRandom(DrawEntries(availableGiftsToGive)), 1);
}

SpriteHandle GiftManager::GetGiftIcon(GiftType type) {
    const SpriteLoader* sprites = SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr;
    // Resolved by path before the loader check, so this icon does not depend on a SpriteLoader.
    if (type == GiftType::THREE_BOMBER) return SpriteHandle::Resolve(THREE_BOMBER_ICON);
    if (sprites == nullptr) return {};
    if (type == GiftType::GEMS) return sprites->inAppItems.goldIcon;
    if (type == GiftType::LIFE) return sprites->itemSprites.life;
    if (std::optional<BoostType> boost = BoosterOf(type)) {
        if (auto icon = sprites->GetBoostIconSprite(*boost)) return *icon;
    }
    // Reached by JACKPOT and INFINITE_LIFE, and also by a booster for which the loader returns no
    // sprite.
    ZorvLog::Error("GiftManager.GetGiftIcon: Unknown gift Icon : " + Zorv::ZorvEnum::ToText(type));
    return sprites->others.adminGift;
}

bool GiftManager::GiftScreenPresents() { return GiftUI::HasInstance() && engine::Time::timeScale() == 1.0f; }

void GiftManager::GiveGift(const GiftReward& mygift, ReasonLabel reasonLabel, std::optional<engine::Vec3> initialPos,
                           std::function<void()> onAwarded) {
    if (GiftScreenPresents()) {
        GiftUI::Instance()->GiveGift(mygift, reasonLabel, initialPos, std::move(onAwarded), true);
        return;
    }
    // Booked with the reason the producer gives here: the record's own is Unknown unless it was made with one.
    Award(mygift, reasonLabel);
    if (onAwarded) onAwarded();
}

// The one reason passed in is used for the whole list on both paths; the reasons in the records
// are not read here.
void GiftManager::GiveGifts(const std::vector<GiftReward>& myGiftsList, ReasonLabel reason) {
    if (GiftScreenPresents()) {
        GiftUI::Instance()->GiveGift(myGiftsList, reason, {});
        return;
    }
    for (const GiftReward& gift : myGiftsList) Award(gift, reason);
}

void GiftManager::GiveEndlessGifts(const std::vector<GiftReward>& myGiftsList,
                                   const std::vector<engine::Ref<engine::Transform>>& positions, bool isClaimed,
                                   std::function<void()> onRewarded) {
    if (GiftScreenPresents()) {
        GiftUI::Instance()->GiveEndlessGiftsTimer(myGiftsList, positions, isClaimed, std::move(onRewarded));
        return;
    }
    // Booked with the reason in each record, as GiftUI's endless row does, because this call takes
    // no reason of its own.
    for (const GiftReward& gift : myGiftsList) AwardGiftImmediately(gift);
    // The tier's completion is the ladder's next step: it must not wait for a flight that never comes.
    if (onRewarded) onRewarded();
}

bool GiftManager::AwardGiftImmediately(const GiftReward& mygift) { return Award(mygift, mygift.reason); }

// Both the direct path and GiftUI's landings come through here, so a new kind needs its branch
// here or a mapping in BoosterOf. The quantity is passed on unchecked; GiftUI filters out zero and
// negative ones only when it reads its stored list.
bool GiftManager::Award(const GiftReward& gift, ReasonLabel reason) {
    if (gift.type == GiftType::GEMS) {
        ItemManager::Instance()->AddGems(gift.quantity, reason);
        return true;
    }
    if (gift.type == GiftType::LIFE) {
        ItemManager::Instance()->AddLife(gift.quantity, true, false);
        return true;
    }
    if (gift.type == GiftType::INFINITE_LIFE) {
        // The quantity is minutes here: a gift of 30 passes 30.0.
        ItemManager::Instance()->SetInfinite(static_cast<float>(gift.quantity));
        return true;
    }
    if (std::optional<BoostType> boost = BoosterOf(gift.type)) {
        BoostManager::Instance()->AddBoost(*boost, gift.quantity, reason);
        return true;
    }
    ZorvLog::Error("Invalid gift: " + gift.ToString());
    return false;
}
