#pragma once
// The picture groups of the sprite registry, each a plain record of pictures set by the scene (fields in the
// order the scene data lists them).
#include <string>
#include <vector>

#include "Scripts/LevelButtonTheme.h"
#include "Scripts/SpriteHandle.h"
#include "Scripts/WallColor.h"

/// Effect objects of the map, cloned by their users; here the pictures they are made of.
struct Effects {
    SpriteHandle PowerMapButton;
    SpriteHandle DragonMapButton;
    SpriteHandle WitchMapButton;
    /// The frames of the dragon's death, in order.
    std::vector<SpriteHandle> DragonDeathEffect;
    SpriteHandle gateWall;
};

struct BoostButtonSprites {
    SpriteHandle locked, arrow, color, bomb, peek, threebubble, doubleScore, pluballs, snake, fireball;
};

struct BoostIconSprites {
    SpriteHandle arrow, color, bomp, peek, threebubble, doubleScore, pluballs, snake, fireball;
};

struct GemSprites {
    SpriteHandle goldIcon, goldSmall, goldMedium, goldLarge, goldExtraLarge, goldExtraExtraLarge;
};

struct PackSprites {
    SpriteHandle welcome, premium, independence, christmas;
};

struct ItemSprites {
    SpriteHandle life, levelUp;
};

struct Frames {
    SpriteHandle defaultFrame, invitableFrame;
};

struct OtherSprites {
    SpriteHandle adminGift, warningIcon, leaderboardStar, invitableStar, questStar, winnerCrown, bonusTimer;
};

struct BubbleHelpSprites {
    SpriteHandle thunderBall, blackStone, frostBubble, starBubble, skeletonBubble, stoneBubble, mushroom, smileyBubble;
};

struct AnimalIcons {
    SpriteHandle aniBlackBird, aniBlue, aniGrey, aniWhiteBird;
};

struct BabyBirdIcons {
    SpriteHandle birdyOrange, birdyDarkGreen, birdyGreen, birdyRed, birdyYellow, dragonBlackBird, dragonPumpkinBird,
        birdyLightGreen, birdyPink, birdyPurple;
};

struct DragonIcons {
    SpriteHandle dragonRed, dragonVoilet, dragonGreen, dragonQuenford, dragonWitch;
};

struct CharacterIcons {
    SpriteHandle bear, charcat, fox, char_rabit, char_squirrel, raccoon;
};

/// The crying faces have the layout of CharacterIcons; the registry keeps them in a CharacterIcons field.
struct CharacterCryingIcons : CharacterIcons {};

struct MapButtonIcons {
    SpriteHandle localGift, spinWheel, quest;
};

/// One level-button look: the button template and its pictures.
struct LevelButtonThemeSet {
    LevelButtonTheme theme = LevelButtonTheme::Blue_Button;
    /// The prefab the level buttons of this look are made from; empty while the map builds its own.
    std::string buttonTemplate;
    SpriteHandle currentLevel, lockedLevel, unlockedLevel;
    SpriteHandle zeroStar, oneStar, twoStar, threeStar;
};

/// The look of one map region in the game and on the map.
struct GameView {
    LevelButtonTheme levelButton = LevelButtonTheme::Blue_Button;
    WallColor wallColor = WallColor::GRAY;
    /// Sprite name of the level background.
    std::string topBgName;
    /// Music clip name of the level.
    std::string bgClipName;
};

struct BonusIcons {
    SpriteHandle coin, bomb, color, peek, arrow, triBubble, snake, fireball, plusBalls;
};

struct BonusLevelIcon {
    BonusIcons iconBase;
    BonusIcons icon;
};
