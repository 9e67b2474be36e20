#pragma once
// The level's background track: the region's track when the region's look names one, the farm track otherwise.
// The component starts it through the background music player when the game scene starts (making the player when
// the game scene is the first to need one), cross-fading from the map's track.
#include <string>

#include "engine/core/Component.h"

class LevelMusic : public engine::Component {
public:
    /// The track every level plays when its region names none.
    static constexpr const char* DEFAULT_CLIP = "Farm12";

    /// The clip name of `level`'s track (0, a bonus level, plays the first region's).
    static std::string ClipName(int level);
    /// Starts `level`'s track; false when the track cannot be loaded (logged).
    static bool Play(int level);

    /// The clip name last started by Play (tests).
    static inline std::string lastPlayed;

protected:
    void Start() override;
};
