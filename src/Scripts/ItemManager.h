#pragma once
// The player's gems and lives in their least form: what a level and its continue offers spend and give back,
// kept in the protected settings store, with change events. The inventory feature grows it (the life-refill
// timer, infinite life from gifts, spins, owned boosters).
#include <string>

#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class ItemManager : public Zorv::ZorvSingleton<ItemManager> {
public:
    static constexpr int DEFAULT_CAP_OF_LIFE = 4;
    /// Gems of a fresh player.
    static constexpr int INITIAL_GEMS = 0;
    /// One life comes back every this many seconds (the refill timer).
    static constexpr int LIFE_REFILL_SECONDS = 960;
    static constexpr const char* EVENT_LIFE_TIMER = "ItemManager.EVENT_LIFE_TIMER";
    static constexpr const char* PP_KEY_GEMS = "ItemManager.Gems";
    static constexpr const char* PP_KEY_LIFES = "ItemManager.Lifes";

    /// The current maximum number of lives.
    static inline int CapOfLife = DEFAULT_CAP_OF_LIFE;
    /// The gems held.
    static inline int Gems = 0;
    /// The lives held.
    static inline int Lifes = DEFAULT_CAP_OF_LIFE;
    /// Infinite life runs until this instant (UTC); the earliest date: none.
    static inline Zorv::DateTime infiniteLifeEnd{};

    /// The new count after each change.
    static inline engine::Event<int> GemsChanged;
    static inline engine::Event<int> LifesChanged;
    /// Raised when a life-refill timer restart is asked for (the named timer's owner restarts it).
    static inline engine::Event<> LifeTimerRestarted;
    /// Raised when AddLife asks for its toast (1.5 s later on screen).
    static inline engine::Event<int> LifeToast;

    /// Loads the counts from the protected store (the defaults when none are stored).
    void Init() override;
    void Save() override;

    /// True while the infinite-life end lies after now.
    bool HasInfiniteLife() const;
    /// Adds `num` lives, capped at CapOfLife; saves them.
    void AddLife(int num, bool resetTimer, bool toast);
    /// Nothing while infinite life runs; with fewer than `count` lives logs "Cannot spend life,no life" and spends
    /// nothing; a spend from the cap restarts the refill timer.
    void SpendLife(int count);
    /// Spends `count` gems when the player holds that many (and reports the spend); false and no change otherwise.
    bool TrySpendGems(int count, ReasonLabel reason);
    /// Adds gems (purchases, gifts); negative counts are ignored.
    void AddGems(int count, ReasonLabel reason);
    /// Sets the gems held (tools, tester).
    void SetGems(int count);
};
