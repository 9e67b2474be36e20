#pragma once
// The timed bonus levels, in the form the level data reads so far: whether one is being played. The bonus-level
// feature fills in the rest of this manager.

class BonusLevelManager {
public:
    /// True from the moment a bonus level is chosen to be played until it ends.
    static inline bool IsBonusLevelActive = false;
};
