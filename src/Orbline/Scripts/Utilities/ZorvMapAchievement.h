#pragma once
// One map treasure box: the level that carries it, its three animation names and its possible gem rewards.
#include <array>
#include <cstdint>
#include <string>

struct ZorvMapAchievement {
    int32_t Level = 0;
    /// Looping animation while the level is not passed.
    std::string LockedAnim;
    /// Looping animation of the open box.
    std::string UnlockedAnim;
    /// Played once when the box opens.
    std::string OpeningAnim;
    /// The possible gem rewards, one picked at random.
    std::array<int32_t, 3> RewardGems{};

    bool operator==(const ZorvMapAchievement&) const = default;
};
