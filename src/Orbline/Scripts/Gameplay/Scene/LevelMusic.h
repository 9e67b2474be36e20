#pragma once
// The level's background track: the region's track (a bonus level plays the highest unlocked level's region) when
// the region's look names one the game has, the farm track otherwise.
// The component starts it through the background music player when the game scene starts (making the player when
// the game scene is the first to need one), cross-fading from the map's track.
#include <string>

#include "Orbline/Scripts/Gameplay/Figures/LevelThemeManager.h"
#include "engine/core/Component.h"

class LevelMusic : public engine::Component {
public:
    /// The track every level plays when its region names none.
    static constexpr const char* DEFAULT_CLIP = LevelThemeManager::DEFAULT_CLIP;

    /// The clip name of `level`'s track.
    static std::string ClipName(int level);
    /// Starts `level`'s track; false when the track cannot be loaded (logged).
    static bool Play(int level);

    /// The clip name last started by Play (tests).
    static inline std::string lastPlayed;

protected:
    void Start() override;
};
