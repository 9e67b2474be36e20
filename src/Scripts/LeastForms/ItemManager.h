#pragma once
// Least form of the item store until the inventory subsystem is built: gems, lives with their cap (4 by default) and
// the 960 s refill timer, spins and the end of infinite life, read and written under the game's keys, with the
// change events. Spending, adding and the refill itself come with the inventory.
#include <cstdint>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class ItemManager : public Zorv::ZorvSingleton<ItemManager> {
public:
    static constexpr const char* EVENT_LIFE_TIMER = "ItemManager.EVENT_LIFE_TIMER";
    static constexpr float LIFE_TIMER_SEC = 960.0f;
    static constexpr int DEFAULT_CAP_OF_LIFE = 4;
    static constexpr const char* PP_KEY_CAP_OF_LIFE = "CapOfLife";
    static constexpr const char* PP_KEY_LIFES = "Lifes";
    static constexpr const char* PP_KEY_GEMS = "Gems";
    static constexpr const char* PP_KEY_SPINS = "Spins";
    static constexpr const char* InfiniteLifeKey = "InfiniteLifeKey";

    // Class-wide so that any code can read them without the instance; only ItemManager writes them.
    static inline int32_t Gems = 0;
    static inline int32_t Lifes = 0;
    static inline int32_t CapOfLife = DEFAULT_CAP_OF_LIFE;
    static inline int32_t Spins = 0;

    /// Raised by every store of the gems or lives, changed or not.
    static inline engine::Event<> GemsChanged;
    static inline engine::Event<> LifeChanged;

    ItemManager() = default;

    /// Registers the refill timer, reads the cap, writes the first-run stock and reads gems, lives, spins and the end
    /// of infinite life.
    void Init() override;
    /// Stores lives, gems and spins (at pause and quit).
    void Save() override;

    /// The lives, lowered to the cap first (and stored) when above it.
    int GetLife();
    bool IsLifeFull() const { return Lifes == CapOfLife; }
    /// The stored end of infinite life; the earliest date when there is none.
    Zorv::DateTime infiniteLifeTill;

private:
    void SaveGems();
    void SaveLife();
    void SaveSpins();
};
