#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Every animated figure the game loads, by resource name, with the animations the game plays on it, and the
/// still frame folders of the theme screens. A figure "Players/Bear" is the rig file "Rigs/Players/Bear.json"
/// under the assets folder; its parts are sprites "Rigs/<figure>/<part look>" (Sprites/Rigs/Bear/Head.svg).
///
/// The level plays the characters' animations at these time scales, and the rigs are authored for them:
/// "Walk" 0.8, "Normal" and "NormalTense" 0.25, "Throw" and "ThrowTense" 1.5 once, "Win" 0.7, "Continue" 0.8,
/// "Death" 0.4 once. A freed baby bird's "Hit" loops at 1.2. Everything else plays at 1.
class FigureNames {
public:
    enum class Kind { Character, Dragon, BabyBird, Animal };

    struct Figure {
        std::string_view name;                          ///< resource name
        Kind kind;
        std::span<const std::string_view> animations;   ///< every animation the game asks this figure for
    };

    /// A folder of still frames shown in turn (every half second) by the theme screens.
    struct FrameFolder {
        std::string_view folder;     ///< sprite folder, with its trailing '/'
        std::string_view animation;  ///< the frames' name stem: "<folder><animation>-1" … "-<frames>"
        int frames;
    };

    static constexpr std::array<std::string_view, 6> CHARACTER_THEMES = {"Bear", "Cat", "Fox", "Rabbit", "Squirrel",
                                                                        "Raccoon"};
    static constexpr std::array<std::string_view, 5> DRAGON_THEMES = {"DragonRed", "DragonVoilet", "DragonGreen",
                                                                     "DragonQuenford", "DragonWitch"};
    static constexpr std::array<std::string_view, 10> BABY_BIRD_THEMES = {
        "BirdyPink", "BirdyLightGreen", "BirdyPurple", "BirdyOragne", "BirdyDarkGreen",
        "BirdyRed", "BirdyYellow", "BirdyGreen", "DragonBlackBird", "DragonPumpkinBird"};
    static constexpr std::array<std::string_view, 9> ANIMALS = {
        "AniObsolete1", "AniObsolete2", "AniObsolete3", "AniObsolete4", "AniBlackBird",
        "AniBlueBird", "AniGreyBird", "AniWhiteBird", "AniObsolete5"};

    /// The level's throwing character, its theme-screen display and the random character cycle.
    static constexpr std::array<std::string_view, 11> CHARACTER_ANIMATIONS = {
        "Walk", "Normal", "NormalTense", "Throw", "ThrowTense", "Win", "Continue", "Death", "Idle", "Happy", "Sad"};
    /// The boss of dragon levels: hovering, struck by birds, beaten, gloating after a loss.
    static constexpr std::array<std::string_view, 6> DRAGON_ANIMATIONS = {"Idle", "Hit", "Sad", "Happy", "Death",
                                                                         "Fly_Down"};
    /// A freed or displayed baby bird, and the bird inside a trapped bubble in any look.
    static constexpr std::array<std::string_view, 17> BABY_BIRD_ANIMATIONS = {
        "Idle", "Fly_Down", "Flying", "Hit", "Sad", "Happy", "Jump",
        "IdleInBubble-BirdyPink", "IdleInBubble-BirdyLightGreen", "IdleInBubble-BirdyPurple",
        "IdleInBubble-BirdyOragne", "IdleInBubble-BirdyDarkGreen", "IdleInBubble-BirdyRed",
        "IdleInBubble-BirdyYellow", "IdleInBubble-BirdyGreen", "IdleInBubble-DragonBlackBird",
        "IdleInBubble-DragonPumpkinBird"};
    /// Walking and flying decoration: both kinds walk across the screen and fly along the flyer's path.
    static constexpr std::array<std::string_view, 3> ANIMAL_ANIMATIONS = {"Walk", "Idle", "Flying"};

    static constexpr std::string_view IN_BUBBLE_PREFIX = "IdleInBubble-";
    /// The look a trapped bird wears when no level has chosen one.
    static constexpr std::string_view DEFAULT_IN_BUBBLE_LOOK = "BirdyPurple";

    /// Every figure: the level's ("Players/…", "Dragons/…"), the theme screens' copies ("CharacterUI/…"), the
    /// baby birds ("BabyBirds/<look>") and the animals ("Animals/<name>").
    static std::span<const Figure> All();
    static std::span<const FrameFolder> FrameFolders();

    /// Path of a figure's rig file relative to the assets folder.
    static std::string RigFileOf(std::string_view name);
    /// Sprite name of frame `index` (0-based) of a frame folder.
    static std::string FrameSpriteOf(const FrameFolder& folder, int index);
    /// Every frame sprite name of every folder.
    static std::vector<std::string> FrameSprites();
    /// The sprite folder that holds every figure's part sprites ("Rigs/").
    static constexpr std::string_view PART_SPRITE_FOLDER = "Rigs/";
};
