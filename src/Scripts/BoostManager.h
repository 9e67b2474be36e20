#pragma once
// The player's boosters: the count held of each kind, what one costs in gems, buying with gems, spending one, and
// the pre-level picks for the next level, which are handed to the level one by one when it starts. Every change of
// the stock or of the picks raises BoostChanged.
//
// The stock is one JSON object under "ppKeyBoostPurchased" in the protected store, member name the kind's name,
// value the count; kinds it lacks start with one booster. It is written on every change, and a purchase is written
// in the same flush as its gem spend, so a kill never takes boosters that were paid for. A picked booster is taken
// from the stock when it is picked; the picks not yet applied are kept under "BoostManager.PreLevelPicks" and given
// back at the next start when the game ended before they reached a level.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/BoostType.h"
#include "Scripts/ReasonLabel.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Steps.h"

class BoostManager : public Zorv::ZorvSingleton<BoostManager> {
public:
    static constexpr const char* PP_KEY = "ppKeyBoostPurchased";
    static constexpr const char* PP_KEY_PICKS = "BoostManager.PreLevelPicks";
    /// Boosters of a kind the stored stock does not name.
    static constexpr int INITIAL_COUNT = 1;
    /// Seconds of game time from the level start to the first hand-over, and between hand-overs.
    static constexpr float LEVEL_START_WAIT = 0.7f;
    static constexpr float HAND_OVER_GAP = 1.0f;
    /// Every kind, in the order of the kinds.
    static constexpr std::array<BoostType, 11> KINDS = {
        BoostType::None,  BoostType::Arrow,  BoostType::DoubleScore, BoostType::ThreeBubbles,
        BoostType::PlusBalls, BoostType::Magic, BoostType::Bomb, BoostType::PeekUp,
        BoostType::Fireball, BoostType::Snake, BoostType::ThreeBomber};

    /// Raised after every change of the stock or of the picks.
    static inline engine::Event<> BoostChanged;
    /// One picked booster handed to the starting level (the booster dialog applies it). A pick that finds no
    /// listener waits for the next level.
    static inline engine::Event<BoostType> AwardPreLevelBoost;

    /// The stock; none until loaded, then an entry for every kind.
    std::optional<std::map<BoostType, int>> boostPurchased;
    /// The pre-level kinds picked for the next level, in the order picked, without repeats.
    std::vector<BoostType> preLevelBoosts;

    BoostManager() = default;

    /// Loads the stock (giving back the picks a previous run never applied) and raises BoostChanged.
    void Initialize();
    /// Loads the stock when it is not loaded yet.
    void Check();

    /// The count held; 0 for a kind without an entry.
    int GetBoostCount(BoostType kind);
    /// Gems for one booster at the current price factor; 0 (logged) for a kind that is not sold.
    int GetCost(BoostType kind);
    /// Spends `price` gems (0: GetCost x quantity) and adds `quantity` boosters; false, with nothing changed, when
    /// the gems do not suffice, the kind is not sold at a price of 0, or a count is negative.
    bool BuyBoost(BoostType kind, int quantity, int price = 0);
    /// Adds boosters (the analytics event, the boostAdded sound, BoostChanged) and flushes them to disk.
    void AddBoost(BoostType kind, int quantity, ReasonLabel reasonLabel);
    /// Takes one booster away; false when none is held.
    bool SpendBoost(BoostType kind);
    /// Picks a pre-level kind, or un-picks it (with `addBack`, the booster taken when it was picked goes back).
    void TogglePreLevelBoost(BoostType kind, bool addBack);
    bool IsPreLevelBoostActivated(BoostType kind) const;
    /// Starts handing the picks to the level: the first 0.7 s from now, then one every second.
    void LevelStarted();
    /// Writes the stock (pause and quit).
    void Save() override;

    /// Gems for one booster before the price factor; none for kinds that are not sold.
    static std::optional<int> UnitCost(BoostType kind);
    /// Arrow, DoubleScore, ThreeBubbles and PlusBalls: used before a level.
    static bool IsPreLevel(BoostType kind);
    /// Magic, Bomb, PeekUp, Fireball and Snake: used during a level.
    static bool IsInLevel(BoostType kind);

private:
    void Load();
    void GiveBackUnappliedPicks();
    void AddToStock(BoostType kind, int quantity, ReasonLabel reasonLabel);
    void StoreStock();
    void StorePicks();
    engine::Steps HandOver();

    /// Stored members that name no kind of this build, written back as they were.
    std::map<std::string, std::string> foreignEntries_;
    bool picksGivenBack_ = false;
    engine::StepsHandle handOver_;
};
