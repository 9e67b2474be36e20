#pragma once
// Display names of the theme kinds and boosters, in the player's language, and the kind tests by value range.
#include <string>

#include "Scripts/BoostType.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"

class Extensions {
public:
    Extensions() = delete;

    /// The localized name; empty for None, for values without a name and (logged for animals, baby birds and
    /// boosters) for values outside the enumeration.
    static std::string GetName(CharacterTheme theme);
    static std::string GetName(DragonTheme theme);
    static std::string GetName(BabyBirdTheme theme);
    static std::string GetName(Animals animal);
    static std::string GetName(BoostType boost);
    /// The localized one-line description of a booster; empty (logged) for kinds without one.
    static std::string GetDescription(BoostType boost);

    /// A concrete character: not None or Random.
    static bool IsSpecific(CharacterTheme theme) { return Between(static_cast<int>(theme), 1, 6); }
    static bool IsSpecific(DragonTheme theme) { return Between(static_cast<int>(theme), 1, 5); }
    static bool IsSpecific(Animals animal) { return IsWalkAnimal(animal) || IsFlyBird(animal); }
    static bool IsWalkAnimal(Animals animal) { return Between(static_cast<int>(animal), 1, 4); }
    static bool IsFlyBird(Animals animal) { return Between(static_cast<int>(animal), 11, 15); }
    /// The ordinary baby birds (not the dragon birds).
    static bool IsFlyBird(BabyBirdTheme theme) { return Between(static_cast<int>(theme), 1, 8); }
    static bool IsDragonBird(BabyBirdTheme theme) {
        return theme == BabyBirdTheme::DragonBlackBird || theme == BabyBirdTheme::DragonPumpkinBird;
    }
    static bool IsSpecific(BoostType boost) { return IsPreLevelBoost(boost) || IsGameplayBoost(boost); }
    /// Arrow, DoubleScore, ThreeBubbles, PlusBalls: chosen before a level.
    static bool IsPreLevelBoost(BoostType boost) { return Between(static_cast<int>(boost), 1, 4); }
    /// Magic, Bomb, PeekUp, Fireball, Snake: used during a level.
    static bool IsGameplayBoost(BoostType boost) { return Between(static_cast<int>(boost), 11, 15); }

    /// The shots the PlusBalls booster adds; its name and description show this number.
    static constexpr int PLUS_BALLS_COUNT = 5;

private:
    static constexpr bool Between(int value, int low, int high) { return value >= low && value <= high; }
};
