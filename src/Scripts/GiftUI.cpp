/*
 * Flies gift items to their counters and awards them on landing, with a stored pending list
 * covering the time in between. A gift joins pendingRewards and is flushed to disk before its
 * mover starts; on landing it leaves the list, is awarded, and both changes are saved together.
 * Awake reads what an earlier run left, and Start or a later AwardPendingGifts call presents it
 * again. Single gifts and lists go through GiveGift and Land, while the endless row has its own
 * timed path. Both share the flights_ counter, which keeps the overlay up until the last item is
 * down.
 */
#include "Scripts/GiftUI.h"

#include <algorithm>
#include <utility>

#include "Scripts/Ads/AdvLocationManager.h"
#include "Scripts/MoveMe.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/components/Tween.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

std::string ListText(const std::vector<GiftManager::GiftReward>& list) {
    return Zorv::ZorvJsonConvert::Serialize(list, "[]");
}

// All four fields must match. Gifts without an id can be equal to each other, and then it does not
// matter which one is removed, since the remaining list is the same.
bool SameGift(const GiftManager::GiftReward& a, const GiftManager::GiftReward& b) {
    return a.Id == b.Id && a.type == b.type && a.quantity == b.quantity && a.reason == b.reason;
}

}  // namespace

void GiftUI::Awake() {
    Zorv::ZorvSingletonScene<GiftUI>::Awake();
    if (layover) layover->SetActive(false);
    // Must come before Start, which may present the gifts read here.
    ReadPendingGifts();
}

void GiftUI::Start() {
    if (presentPendingOnStart) AwardPendingGifts();
}

// ---- the pending list -------------------------------------------------------------------------------------------

void GiftUI::ReadPendingGifts() {
    const std::string text = engine::ObscuredPrefs::GetString(PP_KEY_PENDING_GIFTS, "");
    // Keeps the raw text even if it proves unreadable or gets trimmed below. The list then no
    // longer matches it, so the next Save() writes the cleaned list.
    storedText_ = text;
    pendingRewards.clear();
    if (text.empty()) return;
    std::optional<std::vector<GiftReward>> read;
    // Text that parses to no list at all is treated like text that does not parse.
    if (!Zorv::ZorvJsonConvert::TryDeserializeObject(text, read) || !read) {
        ZorvLog::Error("GiftUI: the stored pending gifts are unreadable; starting with none");
        return;
    }
    if (read->size() > MAX_PENDING) {
        ZorvLog::Error("GiftUI: " + std::to_string(read->size()) + " stored pending gifts are more than any run "
                       "leaves; keeping the first " + std::to_string(MAX_PENDING));
        read->resize(MAX_PENDING);
    }
    // A gift of nothing, or of less than nothing, is no gift: it would only ever be refused on arrival.
    for (const GiftReward& gift : *read) {
        if (gift.quantity > 0) {
            pendingRewards.push_back(gift);
        } else {
            ZorvLog::Warn("GiftUI: dropping stored pending gift " + gift.ToString());
        }
    }
    // A separate copy of the gifts from the earlier run. pendingRewards will also take in gifts
    // launched by this screen, and AwardPendingGifts needs to tell the two apart.
    leftOver_ = pendingRewards;
}

// Updates storedText_ together with the stored value, so that Save() can see there is nothing new
// to write. It does not flush; callers decide when PlayerPrefs::Save() commits.
void GiftUI::StorePending() {
    storedText_ = ListText(pendingRewards);
    engine::ObscuredPrefs::SetString(PP_KEY_PENDING_GIFTS, storedText_);
}

void GiftUI::AddGiftToPending(const GiftReward& mygift) {
    pendingRewards.push_back(mygift);
    // On disk before it flies: a kill during the flight brings it back.
    StorePending();
    engine::PlayerPrefs::Save();
}

// Erases one matching entry only, so of two identical gifts in the air the second stays pending
// until it lands. A gift that is not found leaves the list as it was and is logged.
void GiftUI::RemoveGiftFromPending(const GiftReward& myGift) {
    auto it = std::find_if(pendingRewards.begin(), pendingRewards.end(),
                           [&](const GiftReward& g) { return SameGift(g, myGift); });
    if (it == pendingRewards.end()) {
        ZorvLog::Error("RemoveGiftFromPending gift does not exist: " + myGift.ToString() + " [in] " +
                       ListText(pendingRewards));
        return;
    }
    pendingRewards.erase(it);
    // Written, not flushed: the award that follows commits both together.
    StorePending();
}

void GiftUI::Save() {
    Zorv::ZorvSingletonScene<GiftUI>::Save();
    const std::string text = ListText(pendingRewards);
    ZorvLog::Info("GiftUI: Saving pending gifts: " + text);
    // Written through on every change already; a screen torn down after the store closed must not write again.
    if (text != storedText_) StorePending();
}

// Returns true if something was presented. Example: leftOver_ holds A and B, and C, launched by
// this screen, is still flying. A and B are taken out and given again, C stays, and the list ends
// as C, A, B. A second call finds leftOver_ empty and returns false.
bool GiftUI::AwardPendingGifts() {
    // Pending gifts of this screen's own flights land by themselves: presenting them again would pay twice.
    std::vector<GiftReward> again;
    for (const GiftReward& gift : leftOver_) {
        auto it = std::find_if(pendingRewards.begin(), pendingRewards.end(),
                               [&](const GiftReward& g) { return SameGift(g, gift); });
        // A leftover that has since gone from the pending list is not presented again.
        if (it == pendingRewards.end()) continue;
        pendingRewards.erase(it);
        again.push_back(gift);
    }
    // Cleared before presenting, so that another call cannot pick up the same gifts.
    leftOver_.clear();
    if (again.empty()) return false;
    ZorvLog::Warn("User have pending gifts: " + ListText(again));
    // Each joins the list again as it is presented.
    GiveGift(again, ReasonLabel::Unknown, {});
    return true;
}

// ---- first-gift flags -------------------------------------------------------------------------------------------

bool GiftUI::IsFirstGift(ReasonLabel reasonLabel) {
    // One flag per reason, keyed by the reason's name; a flag that was never stored means the
    // first gift is still to come.
    return !Zorv::ZorvPlayerPrefs::GetBool(FIRST_GIFT_GIVEN_KEY + Zorv::ZorvEnum::ToText(reasonLabel), false);
}

// Only gems use up the flag. It is set when the gift is launched, not when it lands, so a caller
// that wants to know must ask IsFirstGift before giving.
void GiftUI::MarkFirstGift(const GiftReward& gift, ReasonLabel reasonLabel) {
    if (gift.type != GiftType::GEMS || !IsFirstGift(reasonLabel)) return;
    Zorv::ZorvPlayerPrefs::SetBool(FIRST_GIFT_GIVEN_KEY + Zorv::ZorvEnum::ToText(reasonLabel), true);
}

// ---- presenting -------------------------------------------------------------------------------------------------

std::optional<GiftUI::Presentation> GiftUI::PresentationOf(GiftType type) const {
    switch (type) {
    case GiftType::GEMS: return Presentation{gemMover, gemDestination, TopGemsUI};
    case GiftType::LIFE: return Presentation{lifeMover, lifeDestination, TopLifeUI};
    case GiftType::INFINITE_LIFE: return Presentation{infiniteLifeMover, infiniteLifeDestination, TopLifeUI};
    case GiftType::BOMB: return Presentation{bombMover, bombDestination, topBoostUI};
    case GiftType::COLORFUL: return Presentation{colorfulMover, colorfulDestination, topBoostUI};
    case GiftType::PEEK: return Presentation{peekMover, peekDestination, topBoostUI};
    case GiftType::ARROW: return Presentation{arrowMover, arrowDestination, topBoostUI};
    case GiftType::THREE_BUBBLE: return Presentation{threeBubbleMover, threeBubbleDestination, topBoostUI};
    case GiftType::PLUS_BALLS: return Presentation{plusBallMover, plusBallDestination, topBoostUI};
    case GiftType::FIREBALL: return Presentation{fireballMover, fireballDestination, topBoostUI};
    case GiftType::SNAKE: return Presentation{snakeMover, snakeDestination, topBoostUI};
    case GiftType::THREE_BOMBER: return Presentation{threeBomberMover, threebomberDestination, topBoostUI};
    default: return std::nullopt;
    }
}

// Returns null, with an error logged, if the path is empty, nothing is instantiated or the item
// has no MoveMe; in the last case the item is destroyed again. Callers must then award the gift
// without a flight.
MoveMe* GiftUI::MakeMover(const std::string& prefab, engine::Transform* destination, float travelTime) {
    engine::GameObject* item = prefab.empty() ? nullptr : engine::Resources::Instantiate(prefab, transform());
    MoveMe* mover = item != nullptr ? item->GetComponent<MoveMe>() : nullptr;
    if (mover == nullptr) {
        if (item != nullptr) engine::Object::Destroy(item);
        ZorvLog::Error("GiftUI: no flying item \"" + prefab + "\"");
        return nullptr;
    }
    mover->destination = destination;
    mover->travelTime = travelTime;
    return mover;
}

// One call per launched item, matched by one LandOne on its arrival. With three items in the air,
// the overlay goes away at the third landing.
void GiftUI::ShowLayover() {
    ++flights_;
    if (layover) layover->SetActive(true);
}

void GiftUI::LandOne() {
    if (flights_ > 0) --flights_;
    // The overlay stays while other items of the same moment are still in the air.
    if (flights_ == 0 && layover) layover->SetActive(false);
}

void GiftUI::GiveGift(const GiftReward& mygift, ReasonLabel reasonLabel, std::optional<engine::Vec3> initialPos,
                      std::function<void()> onAwarded, bool giftSound) {
    (void)giftSound;
    gameObject()->SetActive(true);
    MarkFirstGift(mygift, reasonLabel);
    // Added before anything can fail, so the exits below must each take the gift out again,
    // directly or through Land.
    AddGiftToPending(mygift);
    const std::optional<Presentation> shown = PresentationOf(mygift.type);
    if (!shown) {
        ZorvLog::Error("Invalid gift: " + mygift.ToString());
        // Taken out so that a kind with no presentation does not come back on the next start.
        // Nothing is awarded and onAwarded is not run.
        RemoveGiftFromPending(mygift);
        engine::PlayerPrefs::Save();
        return;
    }
    MoveMe* mover = MakeMover(shown->mover, shown->destination.get(), TRAVEL_TIME);
    // The destination is checked as well as the mover, because an item without a target could not
    // arrive and trigger the award.
    if (mover == nullptr || !shown->destination) {
        // No way to fly it here: the gift is still the player's.
        if (mover != nullptr) engine::Object::Destroy(mover->gameObject());
        Land(mygift, reasonLabel, std::move(onAwarded));
        return;
    }
    if (shown->panel) shown->panel->Show();
    // Without a start position the item stays where its prefab puts it.
    if (initialPos) mover->transform()->SetPosition(*initialPos);
    engine::Ref<GiftUI> self = this;
    mover->Show(mygift.quantity, [self, mygift, reasonLabel, onAwarded = std::move(onAwarded)]() mutable {
        // If the screen is gone by arrival nothing is awarded here; the gift is still in the
        // stored list for the next screen to read.
        if (self) {
            // Land runs while this item still counts in flights_, so the overlay is hidden by
            // LandOne afterwards and not inside Awarded.
            self->Land(mygift, reasonLabel, std::move(onAwarded));
            self->LandOne();
        }
    });
    ShowLayover();
}

// Settles a gift, whether it flew or could not. The order matters: off the list, awarded, then one
// save, so a stop before the save leaves the flushed state with the gift still pending. onAwarded
// runs last, when the award is already stored.
void GiftUI::Land(GiftReward gift, ReasonLabel reasonLabel, std::function<void()> onAwarded) {
    RemoveGiftFromPending(gift);
    GiftManager::Award(gift, reasonLabel);
    // The award and the list without it reach the disk in one commit.
    engine::PlayerPrefs::Save();
    const bool boost = GiftManager::BoosterOf(gift.type).has_value();
    const bool gems = gift.type == GiftType::GEMS;
    const bool life = gift.type == GiftType::LIFE || gift.type == GiftType::INFINITE_LIFE;
    Awarded(boost, gems, life, reasonLabel);
    if (onAwarded) onAwarded();
}

// Launches the whole list in one go. onAwarded travels with the last gift in the list and so runs
// when that one lands, whichever lands last. For an empty list it does not run.
void GiftUI::GiveGift(const std::vector<GiftReward>& myGiftsList, ReasonLabel reasonLabel,
                      std::function<void()> onAwarded) {
    for (size_t i = 0; i < myGiftsList.size(); ++i) {
        const bool last = i + 1 == myGiftsList.size();
        GiveGift(myGiftsList[i], reasonLabel, std::nullopt, last ? std::move(onAwarded) : nullptr, true);
    }
}

// Tidies up after a landing: closes the panels of the awarded kind after a delay, and asks for an
// ad for three of the reasons.
void GiftUI::Awarded(bool closeTopBoostUI, bool closeTopGemUI, bool closeTopLifeUi, ReasonLabel reason) {
    const auto closeLater = [](const engine::Ref<TweenMe>& panel) {
        if (!panel) return;
        engine::Ref<TweenMe> ref = panel;
        engine::Tween::DelayedCall(panel->gameObject(), PANEL_CLOSE_DELAY, [ref] {
            // Checked again because the panel may have been destroyed during the delay.
            if (ref) ref->CloseDisable();
        });
    };
    if (closeTopBoostUI) closeLater(topBoostUI);
    if (closeTopGemUI) closeLater(TopGemsUI);
    if (closeTopLifeUi) closeLater(TopLifeUI);
    // Matters for a gift that landed without a flight, where no LandOne follows to hide the
    // overlay.
    if (flights_ == 0 && layover) layover->SetActive(false);
    switch (reason) {
    case ReasonLabel::SpinWheelGift: AdvLocationManager::ShowAd(AdLocation::SPIN_WHEEL, AD_DELAY); break;
    case ReasonLabel::LocalGift: AdvLocationManager::ShowAd(AdLocation::LOCAL_GIFT, AD_DELAY); break;
    case ReasonLabel::QuestGift: AdvLocationManager::ShowAd(AdLocation::QUEST_COMPLETE, AD_DELAY); break;
    default: break;
    }
}

// ---- the endless row --------------------------------------------------------------------------------------------

void GiftUI::GiveEndlessGiftsTimer(std::vector<GiftReward> myGiftsList,
                                   std::vector<engine::Ref<engine::Transform>> positions, bool isClaimed,
                                   std::function<void()> callback) {
    StartSteps(EndlessRow(std::move(myGiftsList), std::move(positions), isClaimed, std::move(callback)));
}

// Takes its arguments by value because the steps go on after the caller has returned, and
// references to the caller's lists could dangle by then.
engine::Steps GiftUI::EndlessRow(std::vector<GiftReward> gifts, std::vector<engine::Ref<engine::Transform>> positions,
                                 bool isClaimed, std::function<void()> callback) {
    for (size_t i = 0; i < gifts.size(); ++i) {
        // A gift with no slot, or with one that is gone, starts from the zero position and is
        // still given; only the error tells of it.
        engine::Vec3 from{};
        if (i < positions.size() && positions[i]) {
            from = positions[i]->position();
        } else {
            ZorvLog::Error("GiftUI: the endless row has no slot for gift " + std::to_string(i));
        }
        const bool last = i + 1 == gifts.size();
        GiveGiftEndless(gifts[i], from, isClaimed, last ? callback : nullptr, false);
        // Waits in real time, so a change of time scale during the row does not stretch the gaps.
        // Gift 0 starts at once and gift 2 two gaps later.
        co_await engine::RealSeconds{ENDLESS_GAP};
    }
}

// Unlike GiveGift, this books under the gift's own reason and does not go through Awarded, so it
// closes no top panel and asks for no ad. Each path out must take the gift off the pending list,
// award it, save, and clear isAwardingGift.
void GiftUI::GiveGiftEndless(const GiftReward& mygift, engine::Vec3 initialPos, bool isClaimed,
                             std::function<void()> onAwarded, bool unscaledTime) {
    ZorvLog::Info("Awarding: " + mygift.ToString());
    isAwardingGift = true;
    AddGiftToPending(mygift);
    MarkFirstGift(mygift, mygift.reason);
    std::string prefab;
    switch (mygift.type) {
    case GiftType::GEMS: prefab = gemMover; break;
    case GiftType::LIFE: prefab = lifeMover; break;
    case GiftType::BOMB: prefab = bombMover; break;
    case GiftType::COLORFUL: prefab = colorfulMover; break;
    case GiftType::ARROW: prefab = arrowMover; break;
    case GiftType::FIREBALL: prefab = fireballMover; break;
    case GiftType::SNAKE: prefab = snakeMover; break;
    case GiftType::INFINITE_LIFE: prefab = infiniteLifeMover; break;
    // PEEK, THREE_BUBBLE, PLUS_BALLS and THREE_BOMBER come here and are awarded as boosters.
    // JACKPOT comes here too, but Award refuses it.
    default: {
        // No item for it in the row, but the ladder's tier still holds it: award it without a flight.
        ZorvLog::Error("Invalid gift: " + mygift.ToString());
        RemoveGiftFromPending(mygift);
        GiftManager::Instance()->AwardGiftImmediately(mygift);
        engine::PlayerPrefs::Save();
        isAwardingGift = false;
        if (onAwarded) onAwarded();
        return;
    }
    }
    // Every kind in the row flies to the gem counter, whatever it is.
    MoveMe* mover = MakeMover(prefab, gemDestination.get(), ENDLESS_TRAVEL_TIME);
    if (mover == nullptr) {
        RemoveGiftFromPending(mygift);
        GiftManager::Instance()->AwardGiftImmediately(mygift);
        engine::PlayerPrefs::Save();
        isAwardingGift = false;
        if (onAwarded) onAwarded();
        return;
    }
    mover->maxSize = ENDLESS_MAX_SIZE;
    mover->minSize = ENDLESS_MIN_SIZE;
    // A claimed row starts its items at a lower y than the slot, an unclaimed one at a higher y.
    // The slot's depth is dropped, since z is set to 0.
    const float shift = isClaimed ? -ENDLESS_OFFSET : ENDLESS_OFFSET;
    mover->transform()->SetPosition(engine::Vec3{initialPos.x, initialPos.y + shift, 0.0f});
    engine::Ref<GiftUI> self = this;
    mover->ShowEndless(
        std::to_string(mygift.quantity),
        [self, mygift, onAwarded = std::move(onAwarded)] {
            // A screen gone meanwhile leaves the gift pending for the next one.
            if (!self) return;
            self->RemoveGiftFromPending(mygift);
            GiftManager::Instance()->AwardGiftImmediately(mygift);
            engine::PlayerPrefs::Save();
            self->LandOne();
            if (onAwarded) onAwarded();
            // Cleared after the callback, so code run by onAwarded still reads it as true; on the
            // paths without a flight it is cleared first.
            self->isAwardingGift = false;
        },
        unscaledTime);
    ShowLayover();
}
