#pragma once
// Least form of the item store until the inventory subsystem is built: gems, lives with their cap (4 by default) and
// the 960 s refill timer, spins and the end of infinite life, read and written under the game's keys, with the
// change events; what a level, its continue offers and the purchase flow spend and give back. The refill itself,
// the delayed gem grant with its sound and toast, and spin spending come with the inventory.
#include <cstdint>

#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class ItemManager : public Zorv::ZorvSingleton<ItemManager> {
public:
    static constexpr const char* EVENT_LIFE_TIMER = "ItemManager.EVENT_LIFE_TIMER";
    static constexpr float LIFE_TIMER_SEC = 960.0f;
    /// One life comes back every this many seconds (the refill timer).
    static constexpr int LIFE_REFILL_SECONDS = 960;
    static constexpr int DEFAULT_CAP_OF_LIFE = 4;
    /// Gems of a fresh player.
    static constexpr int INITIAL_GEMS = 0;
    /// Infinite life never ends later than now + this many hours.
    static constexpr int MAX_INFINITE_LIFE_HOURS = 100;
    static constexpr const char* PP_KEY_CAP_OF_LIFE = "CapOfLife";
    static constexpr const char* PP_KEY_LIFES = "Lifes";
    static constexpr const char* PP_KEY_GEMS = "Gems";
    static constexpr const char* PP_KEY_SPINS = "Spins";
    static constexpr const char* InfiniteLifeKey = "InfiniteLifeKey";

    // Class-wide so that any code can read them without the instance; only ItemManager writes them.
    static inline int32_t Gems = INITIAL_GEMS;
    static inline int32_t Lifes = DEFAULT_CAP_OF_LIFE;
    static inline int32_t CapOfLife = DEFAULT_CAP_OF_LIFE;
    static inline int32_t Spins = 0;
    /// Infinite life runs until this instant; the earliest date: none.
    static inline Zorv::DateTime infiniteLifeTill{};

    /// Raised by every store of the gems or lives, changed or not; listeners read Gems or Lifes.
    static inline engine::Event<> GemsChanged;
    static inline engine::Event<> LifeChanged;
    /// Raised when a life-refill timer restart is asked for (the named timer's owner restarts it).
    static inline engine::Event<> LifeTimerRestarted;
    /// Raised when AddLife asks for its toast (1.5 s later on screen), with the lives added.
    static inline engine::Event<int> LifeToast;

    ItemManager() = default;

    /// Registers the refill timer, reads the cap, writes the first-run stock and reads gems, lives, spins and the end
    /// of infinite life.
    void Init() override;
    /// Stores lives, gems and spins (at pause and quit).
    void Save() override;

    /// The lives, lowered to the cap first (and stored) when above it.
    int GetLife();
    bool IsLifeFull() const { return Lifes == CapOfLife; }

    /// True while the infinite-life end lies after now.
    bool HasInfiniteLife() const;
    /// Extends infinite life by `minutes` (from now when none runs, from its end otherwise), never past now + 100 h;
    /// fills the lives and stores the end.
    void SetInfinite(float minutes);
    /// Adds `num` lives, capped at CapOfLife; saves them.
    void AddLife(int num, bool resetTimer, bool toast);
    /// Nothing while infinite life runs; with fewer than `count` lives logs "Cannot spend life,no life" and spends
    /// nothing; a spend from the cap restarts the refill timer.
    void SpendLife(int count);
    /// Spends `count` gems when the player holds that many (and reports the spend); false and no change otherwise.
    bool TrySpendGems(int count, ReasonLabel reason);
    /// Adds gems (purchases, gifts) at once; counts of 0 or less are ignored.
    void AddGems(int count, ReasonLabel reason);
    /// Sets the gems held (tools, tester).
    void SetGems(int count);

private:
    void SaveGems();
    void SaveLife();
    void SaveSpins();
};
