#pragma once
// The map's star counter: stars earned against the stars possible so far ("25/30" with 25 stars and level 10
// unlocked: the highest unlocked level counts in full). Read once, when it starts.
#include "ZorvLib/Lib/Localization/ZorvText.h"

class TotalStarsCounter : public ZorvText {
public:
    int totalStars = 0;
    /// The highest unlocked level, at most 20000.
    int totalLevels = 0;

    /// How many of levels 1 .. `upTo` have at least one star (read from the saved scores when asked).
    static int LevelsWithStars(int upTo);

protected:
    void Start() override;
};
