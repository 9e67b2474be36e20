#pragma once
// What a store product gives, before any sale: a plain record owned by whoever asked for it. Each factory fills the
// fields its kind of product sets and leaves the others 0; infinite life is never more than 100 hours.
namespace Zorv {

class Currency {
public:
    /// Hours of infinite life a bundle may carry at most.
    static constexpr int MAX_INFINITE_LIFE_HOURS = 100;

    int Gold = 0;  ///< gems
    int Diamond = 0;
    int Bomb = 0;
    int Colorful = 0;
    /// Extra lives.
    int Hearts = 0;
    int InfiniteLifeHours = 0;
    int Fireball = 0;
    int Snake = 0;

    static Currency Empty() { return {}; }
    static Currency FromGold(int gold);
    static Currency FromBoost(int hearts, int bomb, int colorful, int infiniteLifeHours);
    static Currency FromBundle(int gold, int bomb, int colorful, int fireball, int snake);
    static Currency RetryHelp(int coins, int bomb, int colorful, int fireball, int infiniteLifeHours);
    static Currency ContinuePacks(int coins, int bomb, int colorful, int fireball, int snake, int infiniteLifeHours);

    /// Gold grows by `sale` percent, in single precision, truncated toward zero (51 at 30 % gives 66).
    void AddGoldSale(int sale);

    bool operator==(const Currency&) const = default;
};

}  // namespace Zorv
