#pragma once
// Least form of the booster stock until the inventory subsystem is built: it loads the stored stock, gives every
// booster kind that has no count one booster, spends boosters used in a level and stores the stock at once, in the
// record the full inventory reads. Buying and the pre-level picks come with the inventory.
#include <array>
#include <map>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class BoostManager : public Zorv::ZorvSingleton<BoostManager> {
public:
    /// Protected-store key of the stock (JSON object: booster kind name -> count).
    static constexpr const char* PP_KEY = "ppKeyBoostPurchased";
    /// The booster kinds by their stored names, in the order of the kinds.
    static constexpr std::array<const char*, 11> BOOST_NAMES = {
        "None", "Arrow", "DoubleScore", "ThreeBubbles", "PlusBalls", "Magic",
        "Bomb", "PeekUp", "Fireball", "Snake", "ThreeBomber"};

    /// Raised after the stock changed (loaded or spent).
    static inline engine::Event<> BoostChanged;

    BoostManager() = default;

    void Init() override;
    /// Loads the stock, fills in missing kinds with 1 and raises BoostChanged.
    void Initialize();
    /// The count of a kind by its name; 0 for a kind without an entry.
    int GetBoostCount(const std::string& name) const;
    /// Takes one booster of `name` and stores the stock; false (nothing changes) when there is none.
    bool SpendBoost(const std::string& name);
    /// Writes the stock to the protected store.
    void Save() const;

    std::map<std::string, int> boostPurchased;
};
