#pragma once
// What the level map and the game scene hand each other through the map scene controller's static fields
// (LevelSelectController). They are never saved. The map scene controller owns them; until it exists they live
// here under the same names, and it should take these over (or alias them) when it comes.
struct MapHandOver {
    /// The witch level's second attack is being played (set by its first victory; cleared by the map).
    static inline bool IsSecondWitchAttack = false;
    /// The level-up offer is in use: the shot counter is not refreshed and the level report says "LevelUp".
    static inline bool UsingLevelUp = false;
    /// A won level asks the map to walk its marker to NewUnlockedLevel.
    static inline bool needUpdateMoveSquirrelIcon = false;
    static inline bool needShowLevelsComplete = false;
    /// -1: none.
    static inline int NewUnlockedLevel = -1;

    static void Reset() {
        IsSecondWitchAttack = false;
        UsingLevelUp = false;
        needUpdateMoveSquirrelIcon = false;
        needShowLevelsComplete = false;
        NewUnlockedLevel = -1;
    }
};
