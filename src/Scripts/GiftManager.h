#pragma once
// The gift vocabulary every reward speaks: the gift kinds and the gift record. The kinds' numbers are stored in the
// pending-gift list and their names are analytics labels, so both stay as they are. Giving gifts (at once or on
// the gift screen) belongs to the gifts feature.
#include <optional>
#include <string>

#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/ZorvRecord.h"

class GiftManager {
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
};
ZORV_ENUM(GiftManager::GiftType, JACKPOT, GEMS, LIFE, BOMB, COLORFUL, PEEK, ARROW, THREE_BUBBLE, PLUS_BALLS, FIREBALL,
          SNAKE, THREE_BOMBER, INFINITE_LIFE)
ZORV_RECORD(GiftManager::GiftReward, type, Id, quantity, reason)
