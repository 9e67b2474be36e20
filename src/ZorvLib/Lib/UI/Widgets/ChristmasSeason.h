#pragma once
// Whether the Christmas season is on. The seasonal packs decide it; until they are linked (`isOn` empty) it never
// is. The music and the snow decorations ask here.
#include <functional>

class ChristmasSeason {
public:
    ChristmasSeason() = delete;

    /// SeasonalPackManager.IsChristmas.
    static inline std::function<bool()> isOn;

    static bool IsOn() { return isOn && isOn(); }
};
