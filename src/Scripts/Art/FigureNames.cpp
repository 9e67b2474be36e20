/*
 * Holds the fixed tables of rigs and still frames and builds file and sprite names by plain
 * joining. The tables are constexpr, and All() and FrameFolders() hand out spans over them, so the
 * views stay valid for the whole run and nobody frees them. The name builders check nothing,
 * neither against the tables nor against the disk. FrameSprites runs FrameSpriteOf over the folder
 * table to list every frame.
 */
#include "Scripts/Art/FigureNames.h"

namespace {

using Kind = FigureNames::Kind;

// One span per kind, shared by every row of that kind, so adding an animation to a header array
// asks it of all figures of the kind, theme-screen copies included.
constexpr std::span<const std::string_view> CHARACTER{FigureNames::CHARACTER_ANIMATIONS};
constexpr std::span<const std::string_view> DRAGON{FigureNames::DRAGON_ANIMATIONS};
constexpr std::span<const std::string_view> BIRD{FigureNames::BABY_BIRD_ANIMATIONS};
constexpr std::span<const std::string_view> ANIMAL{FigureNames::ANIMAL_ANIMATIONS};

// The names are spelled out here, not built from the theme arrays in the header, so a new theme
// has to be entered in both. Characters and dragons take two rows each, one plain and one under
// "CharacterUI/".
constexpr FigureNames::Figure FIGURES[] = {
    {"Players/Bear", Kind::Character, CHARACTER},
    {"Players/Cat", Kind::Character, CHARACTER},
    {"Players/Fox", Kind::Character, CHARACTER},
    {"Players/Rabbit", Kind::Character, CHARACTER},
    {"Players/Squirrel", Kind::Character, CHARACTER},
    {"Players/Raccoon", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Bear", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Cat", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Fox", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Rabbit", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Squirrel", Kind::Character, CHARACTER},
    {"CharacterUI/Players/Raccoon", Kind::Character, CHARACTER},
    {"Dragons/DragonRed", Kind::Dragon, DRAGON},
    {"Dragons/DragonVoilet", Kind::Dragon, DRAGON},
    {"Dragons/DragonGreen", Kind::Dragon, DRAGON},
    {"Dragons/DragonQuenford", Kind::Dragon, DRAGON},
    {"Dragons/DragonWitch", Kind::Dragon, DRAGON},
    {"CharacterUI/Dragons/DragonRed", Kind::Dragon, DRAGON},
    {"CharacterUI/Dragons/DragonVoilet", Kind::Dragon, DRAGON},
    {"CharacterUI/Dragons/DragonGreen", Kind::Dragon, DRAGON},
    {"CharacterUI/Dragons/DragonQuenford", Kind::Dragon, DRAGON},
    {"CharacterUI/Dragons/DragonWitch", Kind::Dragon, DRAGON},
    {"BabyBirds/BirdyPink", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyLightGreen", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyPurple", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyOragne", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyDarkGreen", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyRed", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyYellow", Kind::BabyBird, BIRD},
    {"BabyBirds/BirdyGreen", Kind::BabyBird, BIRD},
    {"BabyBirds/DragonBlackBird", Kind::BabyBird, BIRD},
    {"BabyBirds/DragonPumpkinBird", Kind::BabyBird, BIRD},
    {"Animals/AniObsolete1", Kind::Animal, ANIMAL},
    {"Animals/AniObsolete2", Kind::Animal, ANIMAL},
    {"Animals/AniObsolete3", Kind::Animal, ANIMAL},
    {"Animals/AniObsolete4", Kind::Animal, ANIMAL},
    {"Animals/AniBlackBird", Kind::Animal, ANIMAL},
    {"Animals/AniBlueBird", Kind::Animal, ANIMAL},
    {"Animals/AniGreyBird", Kind::Animal, ANIMAL},
    {"Animals/AniWhiteBird", Kind::Animal, ANIMAL},
    {"Animals/AniObsolete5", Kind::Animal, ANIMAL},
};

constexpr int CHARACTER_FRAMES = 4;
constexpr int DRAGON_FRAMES = 4;

// The folder must end in '/', since FrameSpriteOf puts no separator between it and the animation.
// Characters lie under "GameCharacters/" here, not under the "Players/" of their rigs.
constexpr FigureNames::FrameFolder FRAME_FOLDERS[] = {
    {"GameCharacters/Bear/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"GameCharacters/Cat/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"GameCharacters/Fox/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"GameCharacters/Rabbit/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"GameCharacters/Squirrel/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"GameCharacters/Raccoon/Images/Normal/", "Normal", CHARACTER_FRAMES},
    {"Dragons/DragonRed/Images/Idle/", "Idle", DRAGON_FRAMES},
    {"Dragons/DragonVoilet/Images/Idle/", "Idle", DRAGON_FRAMES},
    {"Dragons/DragonGreen/Images/Idle/", "Idle", DRAGON_FRAMES},
    {"Dragons/DragonQuenford/Images/Idle/", "Idle", DRAGON_FRAMES},
    {"Dragons/DragonWitch/Images/Idle/", "Idle", DRAGON_FRAMES},
};

}  // namespace

std::span<const FigureNames::Figure> FigureNames::All() { return FIGURES; }

std::span<const FigureNames::FrameFolder> FigureNames::FrameFolders() { return FRAME_FOLDERS; }

std::string FigureNames::RigFileOf(std::string_view name) { return "Rigs/" + std::string(name) + ".json"; }

// Frames count from 0 in code and from 1 in names: index 0 of the Bear folder gives
// "GameCharacters/Bear/Images/Normal/Normal-1". The index is not checked against `frames`.
std::string FigureNames::FrameSpriteOf(const FrameFolder& folder, int index) {
    return std::string(folder.folder) + std::string(folder.animation) + "-" + std::to_string(index + 1);
}

std::vector<std::string> FigureNames::FrameSprites() {
    std::vector<std::string> names;
    // Names come in table order, folder by folder: 11 folders of 4 frames give 44 names.
    for (const FrameFolder& folder : FRAME_FOLDERS) {
        for (int i = 0; i < folder.frames; ++i) names.push_back(FrameSpriteOf(folder, i));
    }
    return names;
}
