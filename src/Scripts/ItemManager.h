#pragma once
// The player's item store: gems, lives with their cap, lucky spins and the end of infinite life. Every feature that
// grants or charges one of these goes through here; the quantities are class-wide so that any code can read them,
// and only this class writes them. A level costs one life (none while infinite life runs); lives come back one per
// 960 s on the named timer "ItemManager.EVENT_LIFE_TIMER", counted whenever a LifeTimer widget ticks.
//
// Everything is kept in the protected store under the game's keys ("Gems", "Lifes", "CapOfLife", "Spins",
// "InfiniteLifeKey"). Gems are flushed to disk on every change; granted gems reach the counter 0.5 s later, but are
// on disk at once, so a purchase is never lost to a kill in between. Negative counts are refused with an error line
// (a spend must never turn into a gain); a count of 0 does nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/AppConfig.h"
#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {
class ZorvEventManager;
}

class ItemManager : public Zorv::ZorvSingleton<ItemManager> {
public:
    /// Infinite life never ends later than now + this many hours.
    static constexpr int MAX_INFINITE_LIFE_HOURS = 100;
    /// Gems of the one-time reward for the first sign-in with a social or platform account.
    static constexpr int FB_LOGIN_COIN_REWARD = 25;
    static constexpr const char* EVENT_LIFE_TIMER = "ItemManager.EVENT_LIFE_TIMER";
    static constexpr float LIFE_TIMER_SEC = AppConfig::LIFE_TIMER_SEC;
    static constexpr int DEFAULT_CAP_OF_LIFE = AppConfig::INITIAL_LIFE_CAP;
    static constexpr const char* PP_KEY_CAP_OF_LIFE = "CapOfLife";
    static constexpr const char* PP_KEY_LIFES = "Lifes";
    static constexpr const char* PP_KEY_GEMS = "Gems";
    static constexpr const char* PP_KEY_SPINS = "Spins";
    static constexpr const char* InfiniteLifeKey = "InfiniteLifeKey";

    /// Real-time delays of the grants' arrival and of their toasts, and the toasts' seconds on screen.
    static constexpr float GEMS_ARRIVAL_SECONDS = 0.5f;
    static constexpr float GEMS_TOAST_DELAY = 1.5f;
    static constexpr float GEMS_TOAST_SECONDS = 2.5f;
    static constexpr float LIFE_TOAST_DELAY = 1.5f;
    static constexpr float LIFE_TOAST_SECONDS = 2.0f;
    static constexpr float CAP_TOAST_SECONDS = 4.0f;
    static constexpr float SPIN_TOAST_DELAY = 1.0f;
    static constexpr float SPIN_TOAST_SECONDS = 2.0f;

    // Class-wide so that any code can read them without the instance; only ItemManager writes them.
    static inline int32_t Gems = 0;
    static inline int32_t Lifes = DEFAULT_CAP_OF_LIFE;
    /// DEFAULT_CAP_OF_LIFE until Init reads the stored cap.
    static inline int32_t CapOfLife = DEFAULT_CAP_OF_LIFE;
    static inline int32_t Spins = 0;

    /// Raised by every store of the gems (each gem operation, pause and quit), changed or not.
    static inline engine::Event<> GemsChanged;
    /// Raised by every store of the lives (each life operation, pause and quit), changed or not.
    static inline engine::Event<> LifeChanged;
    /// Raised by every gem spend with the gems spent (the event piggy bank counts them).
    static inline engine::Event<int> GemsSpend;

    /// Infinite life is on while this lies after now (network-corrected local time); the earliest date: never.
    Zorv::DateTime infiniteLifeTill = Zorv::DateTime::MinValue;
    /// The life count at which the lives-full notification was last handled.
    int32_t lastNotifiedLife = 0;
    /// The scheduled lives-full notification, if any.
    std::optional<int> notificationId;

    ItemManager() = default;

    /// Registers the refill timer and reads the stock (missing values start fresh, values out of range are brought
    /// back in range with a warning).
    void Init() override;
    /// Stores lives, gems and spins (at pause and quit).
    void Save() override;

    // ---- gems ---------------------------------------------------------------------------------------------------
    /// Grants `count` gems: on disk at once, in Gems (with the analytics event, the sound and GemsChanged) 0.5 s
    /// later on real time, the toast 1.5 s after that.
    void AddGems(int count, ReasonLabel reasonLabel);
    /// Spends `count` gems when that many are held: the analytics event with `reasonLabel` as its label, stored
    /// and flushed, GemsChanged; false (and no change) otherwise.
    bool TrySpendGems(int count, const std::string& reasonLabel);
    bool TrySpendGems(int count, ReasonLabel reasonLabel);
    /// No gems at all (the account was deleted): stored and flushed, no event.
    void ResetGems();
    /// Sets the gems held (tools, tester).
    void SetGems(int count);
    /// Gems granted whose 0.5 s have not passed yet (already on disk, not yet in Gems).
    int PendingGems() const { return pendingGems; }

    // ---- lives --------------------------------------------------------------------------------------------------
    /// The lives, lowered to the cap first (and stored) when above it.
    int GetLife();
    bool IsLifeFull() const { return Lifes == CapOfLife; }
    /// Nothing while infinite life runs; with fewer than `count` lives logs "Cannot spend life,no life" and spends
    /// nothing; a spend from full lives re-arms the refill timer.
    void SpendLife(int count);
    /// Adds lives up to the cap; `resetTimer` re-arms the refill timer, `toast` shows "Added {0} Life" 1.5 s later.
    void AddLife(int num, bool resetTimer, bool toast);
    /// Full lives, with the fullLife sound.
    void FullLife();
    /// Raises the cap (stored; lives stay as they are, no event).
    void IncrementCapOfLife(int count, bool showToast);
    /// Sets the cap (stored; lives above it are lowered at the next GetLife).
    void SetTotalCapOfLife(int count);
    /// Until the lives are full: the whole periods still missing plus what is left of the running one.
    Zorv::TimeSpan GetTimeToFullLife();

    // ---- infinite life ------------------------------------------------------------------------------------------
    bool HasInfiniteLife() const;
    /// Negative once infinite life is over.
    Zorv::TimeSpan GetInfiniteTimeRemaining() const;
    /// Extends infinite life by `minutes` (from now when none runs, from its end otherwise), never past now + 100 h;
    /// fills the lives and stores the end.
    void SetInfinite(float minutes);

    // ---- spins --------------------------------------------------------------------------------------------------
    void AddSpin(int count, bool toast);
    /// Spends when that many are held; logs an error and changes nothing otherwise.
    void SpendSpin(int count);

    /// The named-timer table, read from the store first when this is what brings it into being.
    static Zorv::ZorvEventManager* Timers();

private:
    void SaveGems();
    void SaveLife();
    void SaveSpins();
    /// Writes Gems plus the grants on their way, and flushes.
    void StoreGems();
    void GemsArrived(int count, ReasonLabel reasonLabel);
    void ScheduleLivesFullNotification();
    void RestartLifeTimer();
    void ReadStock();
    /// A count of 0 or more; logs a refused negative one.
    bool Accepts(int count, const char* operation) const;

    int pendingGems = 0;
};
