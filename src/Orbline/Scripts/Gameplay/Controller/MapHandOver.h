#pragma once
// What the level map and the game scene hand each other. They are never saved. The map scene controller
// (LevelSelectController) reads and writes them under the same names: its fields are these variables.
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
    /// The play dialog the map opens once it has loaded (the win menu's next-level action queues it).
    static inline int QueuedLevel = -1;
    static inline int QueuedStar = 0;
    static inline bool needShowPlayDialog = false;
    /// The map finished placing its sections (cleared when a level is left for the map).
    static inline bool FinishedSetup = false;

    /// Queues the play dialog of `level` for the map.
    static void ShowPlayDialog(int level) {
        QueuedLevel = level;
        needShowPlayDialog = true;
    }
    /// What leaving a level for the map resets (BranchPairSetup.ResetAllValue).
    static void ResetAllValue() {
        IsSecondWitchAttack = false;
        UsingLevelUp = false;
        FinishedSetup = false;
    }

    static void Reset() {
        IsSecondWitchAttack = false;
        UsingLevelUp = false;
        needUpdateMoveSquirrelIcon = false;
        needShowLevelsComplete = false;
        NewUnlockedLevel = -1;
        QueuedLevel = -1;
        QueuedStar = 0;
        needShowPlayDialog = false;
        FinishedSetup = false;
    }
};
