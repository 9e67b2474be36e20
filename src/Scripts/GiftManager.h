#pragma once
// Gifts: the kinds and the gift record every reward speaks, weighted random gifts for the reward events, each
// kind's icon, and handing gifts out. A gift goes to the scene's gift screen (GiftUI), where it flies to its
// counter and is awarded on arrival, when there is one and time runs at exactly normal speed; otherwise it is
// awarded at once. The kinds' numbers are stored in the pending-gift list and their names are analytics labels,
// so both stay as they are.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/BoostType.h"
#include "Scripts/ReasonLabel.h"
#include "Scripts/SpriteHandle.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GiftManager : public Zorv::ZorvSingleton<GiftManager> {
public:
    enum class GiftType : int {
        JACKPOT = 0,
        GEMS = 1,
        LIFE = 2,
        BOMB = 3,
        COLORFUL = 4,
        PEEK = 5,
        ARROW = 6,
        THREE_BUBBLE = 7,
        PLUS_BALLS = 8,
        FIREBALL = 9,
        SNAKE = 10,
        THREE_BOMBER = 11,
        /// Quantity in minutes.
        INFINITE_LIFE = 99,
    };

    /// One gift: what, how many (minutes for INFINITE_LIFE) and why. Its member names are the keys of the stored
    /// pending list, and a record stored without some members reads back as GiftReward().
    struct GiftReward {
        GiftType type = GiftType::LIFE;
        /// A fresh id for gifts made with a reason; none (JSON null) otherwise.
        std::optional<std::string> Id;
        int quantity = 1;
        ReasonLabel reason = ReasonLabel::Unknown;

        GiftReward() = default;
        explicit GiftReward(GiftType kind) : type(kind) {}
        GiftReward(GiftType kind, int count) : type(kind), quantity(count) {}
        /// Gets a new id.
        GiftReward(GiftType kind, int count, ReasonLabel why);

        /// "[GEMS:10]": the kind's name and the quantity, as the gift log lines print it.
        std::string ToString() const;
    };

    /// Weights of the random draw: a booster held fewer than LOW_STOCK times stands 3 times, else 2.
    static constexpr int LOW_STOCK = 6;
    static constexpr int BOOSTER_WEIGHT_LOW = 3;
    static constexpr int BOOSTER_WEIGHT = 2;
    static constexpr int LIFE_WEIGHT = 5;
    static constexpr int GEMS_WEIGHT = 15;
    static constexpr int JACKPOT_WEIGHT = 1;

    /// A weighted random gift of quantity 1 (no id, reason Unknown); callers set the quantity.
    GiftReward GetRandomGift(bool includeJackpot, bool includeCoins, bool includeLife);
    /// The same among the listed kinds only (bombs, fireballs, arrows and vines, lives, gems, the jackpot).
    GiftReward GetRandomGift(const std::vector<GiftType>& availableGiftsToGive);
    /// The entries the two draws pick from uniformly, each kind as often as its weight.
    static std::vector<GiftType> DrawEntries(bool includeJackpot, bool includeCoins, bool includeLife);
    static std::vector<GiftType> DrawEntries(const std::vector<GiftType>& availableGiftsToGive);

    /// The kind's picture; the admin-gift picture (logged) for the jackpot and infinite life.
    SpriteHandle GetGiftIcon(GiftType type);

    /// Presents one gift on the gift screen, or awards it at once and then runs `onAwarded`.
    void GiveGift(const GiftReward& mygift, ReasonLabel reasonLabel, std::optional<engine::Vec3> initialPos = {},
                  std::function<void()> onAwarded = {});
    /// Presents a list at once on the gift screen, or awards each now in list order.
    void GiveGifts(const std::vector<GiftReward>& myGiftsList, ReasonLabel reason);
    /// An endless-treasure tier's rewards, flying from `positions` (matched by index).
    void GiveEndlessGifts(const std::vector<GiftReward>& myGiftsList,
                          const std::vector<engine::Ref<engine::Transform>>& positions, bool isClaimed,
                          std::function<void()> onRewarded = {});
    /// Awards one gift now, booked with the record's own reason; false (logged) for a jackpot.
    bool AwardGiftImmediately(const GiftReward& mygift);

    /// Awards `gift` booked with `reason`: gems and lives to the item store, boosters to the booster stock,
    /// minutes of infinite life; false, with "Invalid gift: " at error level, for the jackpot (its producer gives
    /// what it holds) and numbers that are no kind.
    static bool Award(const GiftReward& gift, ReasonLabel reason);
    /// The booster a booster kind stands for; none for the other kinds.
    static std::optional<BoostType> BoosterOf(GiftType type);
    /// The gift screen takes gifts now (it exists and time runs at exactly 1).
    static bool GiftScreenPresents();
};
ZORV_ENUM(GiftManager::GiftType, JACKPOT, GEMS, LIFE, BOMB, COLORFUL, PEEK, ARROW, THREE_BUBBLE, PLUS_BALLS, FIREBALL,
          SNAKE, THREE_BOMBER, INFINITE_LIFE)
ZORV_RECORD(GiftManager::GiftReward, type, Id, quantity, reason)
