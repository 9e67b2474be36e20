#pragma once
// A coin count of the in-house library, kept in the plain settings store under a key its owner names; separate
// from the inventory's gems. An infinite-coins mode shows 100,000 and neither adds, sets nor spends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Zorv {

class BaseCoinManager : public engine::Component {
public:
    static constexpr int INFINITE = 100000;

    int numCoins = 0;
    bool hasInfiniteCoins = false;
    std::string LOCAL_NUM_COINS_KEY;
    int DEFAULT_STARTING_COINS = 10;
    /// Raised after each load and store.
    engine::Event<> NumCoinsChanged;

    void CheckCoins();
    /// Nothing for 0 or less.
    void Add(int value);
    /// Nothing for 0 or less: the count cannot be set to 0.
    void Set(int value);
    /// False, changing nothing, when the coins are too few.
    bool Subtract(int value);
    int GetCoins() const { return numCoins; }
    virtual void Save();

protected:
    void Initialize(int defaultCoins, const std::string& ppKey);
    void Awake() override;

private:
    void Load();
};

}  // namespace Zorv
