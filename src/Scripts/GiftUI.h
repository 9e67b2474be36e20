#pragma once
// The gift screen of a scene. Each gift is an item that flies from where it was won to the counter of its kind
// while that counter's top panel is open, and is awarded when it lands. Every presented gift stands in the pending
// list until it has landed; the list is written through to the protected store when a gift joins it and when it
// leaves it, the leaving in the same commit as the award, so a gift whose flight a kill cut short comes back
// exactly once and a landed gift never pays twice. One first-gift flag per reason lets producers make a feature's
// first gem gift larger. The endless-treasure ladder's row of gifts is the second presentation: the items rise in
// place from the tier's slots one after another.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/core/Transform.h"

class MoveMe;

class GiftUI : public Zorv::ZorvSingletonScene<GiftUI> {
public:
    using GiftReward = GiftManager::GiftReward;
    using GiftType = GiftManager::GiftType;

    static constexpr float TRAVEL_TIME = 1.5f;
    static constexpr const char* PP_KEY_PENDING_GIFTS = "GiftUI.PendingGifts";
    static constexpr const char* FIRST_GIFT_GIVEN_KEY = "GiftUI.FIRST_GIFT_GIVEN_KEY";
    /// Seconds a top panel stays after its item landed, and before the interstitial is asked for.
    static constexpr float PANEL_CLOSE_DELAY = 1.5f;
    static constexpr float AD_DELAY = 1.0f;
    /// The endless row: flight time, sizes, the real-time gap between items, and the start offset.
    static constexpr float ENDLESS_TRAVEL_TIME = 0.5f;
    static constexpr float ENDLESS_MAX_SIZE = 0.84f;
    static constexpr float ENDLESS_MIN_SIZE = 0.8f;
    static constexpr float ENDLESS_GAP = 0.045f;
    static constexpr float ENDLESS_OFFSET = 0.1f;
    /// The longest pending list read back; more than this is no list the game wrote.
    static constexpr size_t MAX_PENDING = 256;

    /// Where one kind flies and which top panel opens for it.
    struct Presentation {
        /// Prefab of the flying item (a MoveMe).
        std::string mover;
        engine::Ref<engine::Transform> destination;
        engine::Ref<TweenMe> panel;
    };

    // Mover prefabs and destinations, set by the scene.
    std::string gemMover, lifeMover, bombMover, colorfulMover, arrowMover, peekMover, threeBubbleMover, plusBallMover,
        fireballMover, snakeMover, threeBomberMover, infiniteLifeMover;
    engine::Ref<engine::Transform> gemDestination, lifeDestination, bombDestination, colorfulDestination,
        arrowDestination, peekDestination, threeBubbleDestination, plusBallDestination, fireballDestination,
        snakeDestination, threebomberDestination, infiniteLifeDestination;
    /// The top counters opened during a flight; a scene whose counters always stand leaves them empty.
    engine::Ref<TweenMe> topBoostUI, TopGemsUI, TopLifeUI;
    /// Swallows taps while a gift flies.
    engine::Ref<engine::GameObject> layover;
    /// Whether the screen presents what the last run left pending as soon as it starts (the map, until its pop-up
    /// chain asks for them itself).
    bool presentPendingOnStart = false;

    bool isAwardingGift = false;
    std::vector<GiftReward> pendingRewards;

    /// Presents one gift (from `initialPos`, a point of the screen, when given); `giftSound` is the callers' and
    /// unused: the item sounds its own arrival.
    void GiveGift(const GiftReward& mygift, ReasonLabel reasonLabel, std::optional<engine::Vec3> initialPos = {},
                  std::function<void()> onAwarded = {}, bool giftSound = true);
    /// Presents the list all at once; `onAwarded` rides on the last gift only.
    void GiveGift(const std::vector<GiftReward>& myGiftsList, ReasonLabel reasonLabel,
                  std::function<void()> onAwarded = {});
    /// The endless row: one gift every ENDLESS_GAP seconds of real time, from the matching position.
    void GiveEndlessGiftsTimer(std::vector<GiftReward> myGiftsList, std::vector<engine::Ref<engine::Transform>> positions,
                               bool isClaimed, std::function<void()> callback = {});
    void GiveGiftEndless(const GiftReward& mygift, engine::Vec3 initialPos, bool isClaimed,
                         std::function<void()> onAwarded, bool unscaledTime);
    /// Presents again what an earlier screen left pending (reason Unknown); false when nothing is. Gifts of this
    /// screen still in the air are not presented a second time.
    bool AwardPendingGifts();
    bool IsNotAwardingGift() const { return !isAwardingGift; }
    /// The reason's first gem gift has not been given yet.
    static bool IsFirstGift(ReasonLabel reasonLabel);

    void AddGiftToPending(const GiftReward& mygift);
    void RemoveGiftFromPending(const GiftReward& myGift);
    void ReadPendingGifts();
    void Save() override;
    void Awarded(bool closeTopBoostUI, bool closeTopGemUI, bool closeTopLifeUi, ReasonLabel reason);

    /// The kind's presentation; none for a kind the screen does not fly (the jackpot).
    std::optional<Presentation> PresentationOf(GiftType type) const;
    /// Items in the air now.
    int Flights() const { return flights_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StorePending();
    void MarkFirstGift(const GiftReward& gift, ReasonLabel reasonLabel);
    void ShowLayover();
    void LandOne();
    void Land(GiftReward gift, ReasonLabel reasonLabel, std::function<void()> onAwarded);
    MoveMe* MakeMover(const std::string& prefab, engine::Transform* destination, float travelTime);
    engine::Steps EndlessRow(std::vector<GiftReward> gifts, std::vector<engine::Ref<engine::Transform>> positions,
                             bool isClaimed, std::function<void()> callback);

    int flights_ = 0;
    /// What was pending when this screen read the store: the gifts no flight of this screen carries.
    std::vector<GiftReward> leftOver_;
    /// The list as last written to the store.
    std::string storedText_;
};
