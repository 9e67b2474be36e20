/*
 * Builds each record from an all-zero Currency and sets the fields that its kind of product
 * carries. RetryHelp and ContinuePacks reuse FromBundle and then add the infinite life hours,
 * which are capped wherever they are set.
 */
#include "ZorvLib/Lib/Currency/Currency.h"

#include <algorithm>

namespace Zorv {

Currency Currency::FromGold(int gold) {
    Currency c;
    c.Gold = gold;
    return c;
}

Currency Currency::FromBoost(int hearts, int bomb, int colorful, int infiniteLifeHours) {
    Currency c;
    c.Hearts = hearts;
    c.Bomb = bomb;
    c.Colorful = colorful;
    // A bundle that asks for 150 hours gets 100.
    c.InfiniteLifeHours = std::min(infiniteLifeHours, MAX_INFINITE_LIFE_HOURS);
    return c;
}

Currency Currency::FromBundle(int gold, int bomb, int colorful, int fireball, int snake) {
    Currency c;
    c.Gold = gold;
    c.Bomb = bomb;
    c.Colorful = colorful;
    c.Fireball = fireball;
    c.Snake = snake;
    return c;
}

Currency Currency::RetryHelp(int coins, int bomb, int colorful, int fireball, int infiniteLifeHours) {
    Currency c = FromBundle(coins, bomb, colorful, fireball, 0);
    c.InfiniteLifeHours = std::min(infiniteLifeHours, MAX_INFINITE_LIFE_HOURS);
    return c;
}

Currency Currency::ContinuePacks(int coins, int bomb, int colorful, int fireball, int snake, int infiniteLifeHours) {
    Currency c = FromBundle(coins, bomb, colorful, fireball, snake);
    c.InfiniteLifeHours = std::min(infiniteLifeHours, MAX_INFINITE_LIFE_HOURS);
    return c;
}

void Currency::AddGoldSale(int sale) {
    // Dividing by 100.0f keeps the fraction; an integer division would turn a sale of 30 into no
    // bonus. A sale of 0 gives the factor 1.
    Gold = static_cast<int>(static_cast<float>(Gold) * (1.0f + static_cast<float>(sale) / 100.0f));
}

}  // namespace Zorv
