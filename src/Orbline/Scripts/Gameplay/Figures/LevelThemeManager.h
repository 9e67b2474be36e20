#pragma once
// The level's dressing from the map region it belongs to (20 levels a region): the top background picture, the
// background music track and the colour of the side walls. A bonus level takes the region of the highest
// unlocked level; in test mode any region's look may come up, so that every one can be seen.
//
// The music itself is played by the scene's music code: RegionMusicName is the track name it asks for.
#include <string>
#include <vector>

#include "Scripts/SpriteGroups.h"

class LevelThemeManager {
public:
    static constexpr const char* DEFAULT_BG = "upper-beach";
    static constexpr const char* DEFAULT_CLIP = "Farm12";

    struct Rgba {
        float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
        bool operator==(const Rgba&) const = default;
    };
    /// What Activate applied: the background sprite, the music clip, and the walls' colour when it changed them.
    struct Applied {
        std::string topBg = DEFAULT_BG;
        std::string clip;
        bool wallsTinted = false;
        Rgba wall;
    };

    Rgba gray{0.1f, 0.1f, 0.1f, 0.6f};
    Rgba black{0.1f, 0.1f, 0.1f, 1.0f};
    Rgba white{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba blue{0.0f, 0.0f, 1.0f, 1.0f};

    /// The view index for `level` among `viewCount` views (logged and 0 when out of range).
    static int RegionIndexFor(int level, int viewCount);
    /// Applies view `index` of `views`; an empty name in the view is logged and replaced in it by the default, so
    /// it is logged once per view.
    Applied Activate(std::vector<GameView>& views, int index) const;
    /// Chooses the view of the current level from the sprite registry and applies it.
    Applied OnEnable() const;

    /// The music track of `level`'s region ("Farm12" when the registry has none).
    static std::string RegionMusicName(int level);
    /// The music track of the level being played.
    static std::string CurrentMusicName();

private:
    /// The region `level` is dressed as (unchecked): a bonus level's is the highest unlocked level's.
    static int RegionOf(int level);
};
