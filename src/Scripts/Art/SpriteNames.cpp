/*
 * Lists each sprite the game uses as pairs of slot and resource name, one constexpr table per
 * registry or screen, and answers questions about that list. The tables feed GROUPS, which is the
 * single source for both Groups() and All(); FileOf() reads no table and only turns a name into a
 * path. Slots are descriptive text that no code here looks up, while names decide which file is
 * meant. Several tables repeat, in the same order, names held by the indexed arrays in the
 * SpriteNames class, so a change to one of those has to be made in both places.
 */
#include "Scripts/Art/SpriteNames.h"

#include <algorithm>

namespace {

// The slot of each entry names the registry field or table index the picture fills.
constexpr SpriteNames::Entry BUBBLEHOLDER_BUBBLESPRITES[] = {
    {"BubbleSprites[0]", "Bubbles/Yellow"},
    {"BubbleSprites[1]", "Bubbles/Pink"},
    {"BubbleSprites[2]", "Bubbles/Green"},
    {"BubbleSprites[3]", "Bubbles/Blue"},
    {"BubbleSprites[4]", "Bubbles/Red"},
    {"BubbleSprites[5]", "Bubbles/Purple"},
    {"BubbleSprites[6]", "Bubbles/Orange"},
    {"BubbleSprites[7]", "Bubbles/Aqua"},
    {"BubbleSprites[8]", "Bubbles/Brown"},
    {"BubbleSprites[9]", "Bubbles/White"},
    {"BubbleSprites[10]", "Bubbles/Iron"},
    {"BubbleSprites[11]", "Bubbles/Magic"},
    {"BubbleSprites[12]", "Bubbles/Bomb"},
    {"BubbleSprites[13]", "Bubbles/Thunder"},
    {"BubbleSprites[14]", "Bubbles/Mushroom"},
    {"BubbleSprites[15]", "Bubbles/Stone"},
    {"BubbleSprites[16]", "Bubbles/PowerBall"},
    {"BubbleSprites[17]", "Bubbles/Snake"},
    {"BubbleSprites[18]", "Bubbles/ThunderVertical"},
};

// Row order follows the colour code, with index = code - 1: colour 5 lands on slot 4,
// "Bubbles/Ring/Red". There are ten rows against nineteen in the bubble table, because iron, magic
// and the kinds after them have no ring, so an index above 9 must not be used here. Keep the rows
// in step with BUBBLE_RING_SPRITES.
constexpr SpriteNames::Entry BUBBLEHOLDER_BUBBLERINGSPRITES[] = {
    {"BubbleRingSprites[0]", "Bubbles/Ring/Yellow"},
    {"BubbleRingSprites[1]", "Bubbles/Ring/Pink"},
    {"BubbleRingSprites[2]", "Bubbles/Ring/Green"},
    {"BubbleRingSprites[3]", "Bubbles/Ring/Blue"},
    {"BubbleRingSprites[4]", "Bubbles/Ring/Red"},
    {"BubbleRingSprites[5]", "Bubbles/Ring/Purple"},
    {"BubbleRingSprites[6]", "Bubbles/Ring/Orange"},
    {"BubbleRingSprites[7]", "Bubbles/Ring/Aqua"},
    {"BubbleRingSprites[8]", "Bubbles/Ring/Brown"},
    {"BubbleRingSprites[9]", "Bubbles/Ring/White"},
};

// The rings of a trapped bird in the looks that have rings of their own (BubbleThemeItem swaps them in by name).
constexpr SpriteNames::Entry BABYBIRDTHEME_RINGS[] = {
    {"DragonBlackBird ring, Yellow", "BabyBirdTheme/DragonBlackBird/Yellow"},
    {"DragonBlackBird ring, Pink", "BabyBirdTheme/DragonBlackBird/Pink"},
    {"DragonBlackBird ring, Green", "BabyBirdTheme/DragonBlackBird/Green"},
    {"DragonBlackBird ring, Blue", "BabyBirdTheme/DragonBlackBird/Blue"},
    {"DragonBlackBird ring, Red", "BabyBirdTheme/DragonBlackBird/Red"},
    {"DragonBlackBird ring, Purple", "BabyBirdTheme/DragonBlackBird/Purple"},
    {"DragonBlackBird ring, Orange", "BabyBirdTheme/DragonBlackBird/Orange"},
    {"DragonBlackBird ring, Aqua", "BabyBirdTheme/DragonBlackBird/Aqua"},
    {"DragonBlackBird ring, Brown", "BabyBirdTheme/DragonBlackBird/Brown"},
    {"DragonBlackBird ring, White", "BabyBirdTheme/DragonBlackBird/White"},
    {"DragonPumpkinBird ring, Yellow", "BabyBirdTheme/DragonPumpkinBird/Yellow"},
    {"DragonPumpkinBird ring, Pink", "BabyBirdTheme/DragonPumpkinBird/Pink"},
    {"DragonPumpkinBird ring, Green", "BabyBirdTheme/DragonPumpkinBird/Green"},
    {"DragonPumpkinBird ring, Blue", "BabyBirdTheme/DragonPumpkinBird/Blue"},
    {"DragonPumpkinBird ring, Red", "BabyBirdTheme/DragonPumpkinBird/Red"},
    {"DragonPumpkinBird ring, Purple", "BabyBirdTheme/DragonPumpkinBird/Purple"},
    {"DragonPumpkinBird ring, Orange", "BabyBirdTheme/DragonPumpkinBird/Orange"},
    {"DragonPumpkinBird ring, Aqua", "BabyBirdTheme/DragonPumpkinBird/Aqua"},
    {"DragonPumpkinBird ring, Brown", "BabyBirdTheme/DragonPumpkinBird/Brown"},
    {"DragonPumpkinBird ring, White", "BabyBirdTheme/DragonPumpkinBird/White"},
};

// Same colour order as the rings, mirrored by CHANGING_BUBBLE_SPRITES. Colour 7 gives index 6 and
// so "Bubbles/Changing/Orange"; swapping two rows in the array but not here would leave the slots
// describing the wrong picture without any compile error.
constexpr SpriteNames::Entry BUBBLEHOLDER_CHANGINGBUBBLESPRITES[] = {
    {"ChangingBubbleSprites[0]", "Bubbles/Changing/Yellow"},
    {"ChangingBubbleSprites[1]", "Bubbles/Changing/Pink"},
    {"ChangingBubbleSprites[2]", "Bubbles/Changing/Green"},
    {"ChangingBubbleSprites[3]", "Bubbles/Changing/Blue"},
    {"ChangingBubbleSprites[4]", "Bubbles/Changing/Red"},
    {"ChangingBubbleSprites[5]", "Bubbles/Changing/Purple"},
    {"ChangingBubbleSprites[6]", "Bubbles/Changing/Orange"},
    {"ChangingBubbleSprites[7]", "Bubbles/Changing/Aqua"},
    {"ChangingBubbleSprites[8]", "Bubbles/Changing/Brown"},
    {"ChangingBubbleSprites[9]", "Bubbles/Changing/White"},
};

// These act as a base layer, so one sign picture serves all ten colours. A plus-one bubble of
// colour 8 takes index 7, "Bubbles/Blank/Aqua", and "Bubbles/PlusOne" goes over it. The order
// matches BLANK_BUBBLE_SPRITES.
constexpr SpriteNames::Entry BUBBLEHOLDER_BLANKBUBBLESPRITES[] = {
    {"BlankBubbleSprites[0]", "Bubbles/Blank/Yellow"},
    {"BlankBubbleSprites[1]", "Bubbles/Blank/Pink"},
    {"BlankBubbleSprites[2]", "Bubbles/Blank/Green"},
    {"BlankBubbleSprites[3]", "Bubbles/Blank/Blue"},
    {"BlankBubbleSprites[4]", "Bubbles/Blank/Red"},
    {"BlankBubbleSprites[5]", "Bubbles/Blank/Purple"},
    {"BlankBubbleSprites[6]", "Bubbles/Blank/Orange"},
    {"BlankBubbleSprites[7]", "Bubbles/Blank/Aqua"},
    {"BlankBubbleSprites[8]", "Bubbles/Blank/Brown"},
    {"BlankBubbleSprites[9]", "Bubbles/Blank/White"},
};

// The first three names also exist as PLUS_ONE_SIGN, MINUS_ONE_SIGN and FROST_COVER in the class,
// and each pair must stay equal. The last three are separate pictures for the row bomb, parachute
// bomb and fireball: the indexed bubble table gives those kinds one shared look,
// "Bubbles/PowerBall" at index 16, so these names cannot be reached through BUBBLE_SPRITES.
constexpr SpriteNames::Entry BUBBLE[] = {
    {"plusBubble", "Bubbles/PlusOne"},
    {"minusBubble", "Bubbles/MinusOne"},
    {"FrostyTemplate", "Bubbles/Frost"},
    {"ROWBOMB", "Bubbles/RowBomb"},
    {"PARACHUTEBOMB", "Bubbles/ParachuteBomb"},
    {"FIREBALL", "Bubbles/Fireball"},
};

// Each colour has two numbered pictures, in colour-code order, so picture p of colour c sits at
// row (c - 1) * 2 + (p - 1). Colour 3, picture 2 gives row 5, "Bubbles/Broken/Green-2". After the
// twenty colour rows come the spark and stone pairs, then three bomb and two frost pictures. Those
// last five lie directly under "Bubbles/" instead of "Bubbles/Broken/", so a name built from the
// folder and a slot would miss them.
constexpr SpriteNames::Entry BUBBLE_BROKEN[] = {
    {"Broken Yellow 1", "Bubbles/Broken/Yellow-1"},
    {"Broken Yellow 2", "Bubbles/Broken/Yellow-2"},
    {"Broken Pink 1", "Bubbles/Broken/Pink-1"},
    {"Broken Pink 2", "Bubbles/Broken/Pink-2"},
    {"Broken Green 1", "Bubbles/Broken/Green-1"},
    {"Broken Green 2", "Bubbles/Broken/Green-2"},
    {"Broken Blue 1", "Bubbles/Broken/Blue-1"},
    {"Broken Blue 2", "Bubbles/Broken/Blue-2"},
    {"Broken Red 1", "Bubbles/Broken/Red-1"},
    {"Broken Red 2", "Bubbles/Broken/Red-2"},
    {"Broken Purple 1", "Bubbles/Broken/Purple-1"},
    {"Broken Purple 2", "Bubbles/Broken/Purple-2"},
    {"Broken Orange 1", "Bubbles/Broken/Orange-1"},
    {"Broken Orange 2", "Bubbles/Broken/Orange-2"},
    {"Broken Aqua 1", "Bubbles/Broken/Aqua-1"},
    {"Broken Aqua 2", "Bubbles/Broken/Aqua-2"},
    {"Broken Brown 1", "Bubbles/Broken/Brown-1"},
    {"Broken Brown 2", "Bubbles/Broken/Brown-2"},
    {"Broken White 1", "Bubbles/Broken/White-1"},
    {"Broken White 2", "Bubbles/Broken/White-2"},
    {"Broken kind 1", "Bubbles/Broken/Spark-1"},
    {"Broken kind 2", "Bubbles/Broken/Spark-2"},
    {"Broken stone 1", "Bubbles/Broken/Stone-1"},
    {"Broken stone 2", "Bubbles/Broken/Stone-2"},
    {"BombBroken 1", "Bubbles/BombBroken-1"},
    {"BombBroken 2", "Bubbles/BombBroken-2"},
    {"BombBroken 3", "Bubbles/BombBroken-3"},
    {"Frost Die 1", "Bubbles/FrostBreak-1"},
    {"Frost Die 2", "Bubbles/FrostBreak-2"},
};

// Numbering starts at 1 and the two effects differ in length: fire has three numbered pictures,
// snake has two. The picture for the Destroy slot has no number and a name of its own,
// "Effects/FireOut" or "Effects/SnakeBite", so it cannot be derived by counting one further.
constexpr SpriteNames::Entry BUBBLE_EFFECTS[] = {
    {"fireballPowerupEffect 1", "Effects/Fire-1"},
    {"fireballPowerupEffect 2", "Effects/Fire-2"},
    {"fireballPowerupEffect 3", "Effects/Fire-3"},
    {"fireballPowerupEffect Destroy", "Effects/FireOut"},
    {"snakePowerupEffect 1", "Effects/Snake-1"},
    {"snakePowerupEffect 2", "Effects/Snake-2"},
    {"snakePowerupEffect Destroy", "Effects/SnakeBite"},
};

// Ten dots indexed by colour - 1, as in AIM_DOT_SPRITES, plus the boost dot, which the class keeps
// apart as AIM_BOOST_DOT. The boost dot is not element 10 of that array: code 11 would give index
// 10, one past its end, so codes outside 1..10 have to be sent to the separate constant before
// indexing.
constexpr SpriteNames::Entry ARROWCONTROLLER[] = {
    {"colorPack[0]", "AimDots/Yellow"},
    {"colorPack[1]", "AimDots/Pink"},
    {"colorPack[2]", "AimDots/Green"},
    {"colorPack[3]", "AimDots/Blue"},
    {"colorPack[4]", "AimDots/Red"},
    {"colorPack[5]", "AimDots/Purple"},
    {"colorPack[6]", "AimDots/Orange"},
    {"colorPack[7]", "AimDots/Aqua"},
    {"colorPack[8]", "AimDots/Brown"},
    {"colorPack[9]", "AimDots/White"},
    {"boostDot", "AimDots/Boost"},
};

// The largest table, and the only one that repeats names: eight bonusLevelIcon.icon rows reuse
// "Boosters/Icons/..." pictures already given to boostIcon, so one file fills two slots and All()
// reports it once. The level buttons are eight themes times three states, 24 rows, and the theme
// is a path part equal to RegionLook::levelButton: "Purple_Button" when locked is
// "Map/LevelButtons/Purple_Button/Locked". Themes stand in alphabetical order, not region order,
// whereas views[0..7] do follow REGION_LOOKS, so views[3] and region 3 both mean "upper-candy".
constexpr SpriteNames::Entry SPRITELOADER[] = {
    {"purchaseFail", "Icons/PurchaseFail"},
    {"effects.PowerMapButton", "Map/Effects/PowerMapButton"},
    {"effects.DragonMapButton", "Map/Effects/DragonMapButton"},
    {"effects.WitchMapButton", "Map/Effects/WitchMapButton"},
    {"effects.DragonDeathEffect 1", "Effects/DragonDeath-1"},
    {"effects.DragonDeathEffect 2", "Effects/DragonDeath-2"},
    {"effects.DragonDeathEffect 3", "Effects/DragonDeath-3"},
    {"effects.gateWall", "Map/GateWall"},
    {"boostButton.locked", "Boosters/Buttons/Locked"},
    {"boostButton.arrow", "Boosters/Buttons/Arrow"},
    {"boostButton.color", "Boosters/Buttons/Magic"},
    {"boostButton.bomb", "Boosters/Buttons/Bomb"},
    {"boostButton.peek", "Boosters/Buttons/PeekUp"},
    {"boostButton.threebubble", "Boosters/Buttons/ThreeBubbles"},
    {"boostButton.doubleScore", "Boosters/Buttons/DoubleScore"},
    {"boostButton.pluballs", "Boosters/Buttons/PlusBalls"},
    {"boostButton.snake", "Boosters/Buttons/Snake"},
    {"boostButton.fireball", "Boosters/Buttons/Fireball"},
    {"boostIcon.arrow", "Boosters/Icons/Arrow"},
    {"boostIcon.color", "Boosters/Icons/Magic"},
    {"boostIcon.bomp", "Boosters/Icons/Bomb"},
    {"boostIcon.peek", "Boosters/Icons/PeekUp"},
    {"boostIcon.threebubble", "Boosters/Icons/ThreeBubbles"},
    {"boostIcon.doubleScore", "Boosters/Icons/DoubleScore"},
    {"boostIcon.pluballs", "Boosters/Icons/PlusBalls"},
    {"boostIcon.snake", "Boosters/Icons/Snake"},
    {"boostIcon.fireball", "Boosters/Icons/Fireball"},
    {"inAppItems.goldIcon", "Icons/Gem"},
    {"inAppItems.goldSmall", "Store/Gems/Small"},
    {"inAppItems.goldMedium", "Store/Gems/Medium"},
    {"inAppItems.goldLarge", "Store/Gems/Large"},
    {"inAppItems.goldExtraLarge", "Store/Gems/ExtraLarge"},
    {"inAppItems.goldExtraExtraLarge", "Store/Gems/ExtraExtraLarge"},
    {"packSprites.welcome", "Store/Packs/Welcome"},
    {"packSprites.premium", "Store/Packs/Premium"},
    {"packSprites.independence", "Store/Packs/Independence"},
    {"packSprites.christmas", "Store/Packs/Christmas"},
    {"itemSprites.life", "Icons/Life"},
    {"itemSprites.levelUp", "Icons/LevelUp"},
    {"frames.defaultFrame", "Frames/Default"},
    {"frames.invitableFrame", "Frames/Invitable"},
    {"bubbleSprites.thunderBall", "Help/ThunderBall"},
    {"bubbleSprites.blackStone", "Help/BlackStone"},
    {"bubbleSprites.frostBubble", "Help/FrostBubble"},
    {"bubbleSprites.starBubble", "Help/StarBubble"},
    {"bubbleSprites.skeletonBubble", "Help/SkeletonBubble"},
    {"bubbleSprites.stoneBubble", "Help/StoneBubble"},
    {"bubbleSprites.mushroom", "Help/Mushroom"},
    {"bubbleSprites.smileyBubble", "Help/SmileyBubble"},
    {"animalIcon.aniBlackBird", "Icons/Animals/AniBlackBird"},
    {"animalIcon.aniBlue", "Icons/Animals/AniBlueBird"},
    {"animalIcon.aniGrey", "Icons/Animals/AniGreyBird"},
    {"animalIcon.aniWhiteBird", "Icons/Animals/AniWhiteBird"},
    {"babyBirdIcon.birdyPink", "Icons/BabyBirds/BirdyPink"},
    {"babyBirdIcon.birdyLightGreen", "Icons/BabyBirds/BirdyLightGreen"},
    {"babyBirdIcon.birdyPurple", "Icons/BabyBirds/BirdyPurple"},
    {"babyBirdIcon.birdyOrange", "Icons/BabyBirds/BirdyOragne"},
    {"babyBirdIcon.birdyDarkGreen", "Icons/BabyBirds/BirdyDarkGreen"},
    {"babyBirdIcon.birdyRed", "Icons/BabyBirds/BirdyRed"},
    {"babyBirdIcon.birdyYellow", "Icons/BabyBirds/BirdyYellow"},
    {"babyBirdIcon.birdyGreen", "Icons/BabyBirds/BirdyGreen"},
    {"babyBirdIcon.dragonBlackBird", "Icons/BabyBirds/DragonBlackBird"},
    {"babyBirdIcon.dragonPumpkinBird", "Icons/BabyBirds/DragonPumpkinBird"},
    {"characterIcon.bear", "Icons/Characters/Bear"},
    {"characterIcon.charcat", "Icons/Characters/Cat"},
    {"characterIcon.fox", "Icons/Characters/Fox"},
    {"characterIcon.char_rabit", "Icons/Characters/Rabbit"},
    {"characterIcon.char_squirrel", "Icons/Characters/Squirrel"},
    {"characterIcon.raccoon", "Icons/Characters/Raccoon"},
    {"characterCryingIcon.bear", "Icons/CharactersCrying/Bear"},
    {"characterCryingIcon.charcat", "Icons/CharactersCrying/Cat"},
    {"characterCryingIcon.fox", "Icons/CharactersCrying/Fox"},
    {"characterCryingIcon.char_rabit", "Icons/CharactersCrying/Rabbit"},
    {"characterCryingIcon.char_squirrel", "Icons/CharactersCrying/Squirrel"},
    {"characterCryingIcon.raccoon", "Icons/CharactersCrying/Raccoon"},
    {"dragonIcon.dragonRed", "Icons/Dragons/DragonRed"},
    {"dragonIcon.dragonVoilet", "Icons/Dragons/DragonVoilet"},
    {"dragonIcon.dragonGreen", "Icons/Dragons/DragonGreen"},
    {"dragonIcon.dragonQuenford", "Icons/Dragons/DragonQuenford"},
    {"dragonIcon.dragonWitch", "Icons/Dragons/DragonWitch"},
    {"mapIcon.localGift", "Map/Icons/LocalGift"},
    {"mapIcon.spinWheel", "Map/Icons/SpinWheel"},
    {"mapIcon.quest", "Map/Icons/Quest"},
    {"levelSprites[Blue_Button].currentLevel", "Map/LevelButtons/Blue_Button/Current"},
    {"levelSprites[Blue_Button].lockedLevel", "Map/LevelButtons/Blue_Button/Locked"},
    {"levelSprites[Blue_Button].unlockedLevel", "Map/LevelButtons/Blue_Button/Unlocked"},
    {"levelSprites[Brown_Button].currentLevel", "Map/LevelButtons/Brown_Button/Current"},
    {"levelSprites[Brown_Button].lockedLevel", "Map/LevelButtons/Brown_Button/Locked"},
    {"levelSprites[Brown_Button].unlockedLevel", "Map/LevelButtons/Brown_Button/Unlocked"},
    {"levelSprites[Burgandy_Button].currentLevel", "Map/LevelButtons/Burgandy_Button/Current"},
    {"levelSprites[Burgandy_Button].lockedLevel", "Map/LevelButtons/Burgandy_Button/Locked"},
    {"levelSprites[Burgandy_Button].unlockedLevel", "Map/LevelButtons/Burgandy_Button/Unlocked"},
    {"levelSprites[Corel_Button].currentLevel", "Map/LevelButtons/Corel_Button/Current"},
    {"levelSprites[Corel_Button].lockedLevel", "Map/LevelButtons/Corel_Button/Locked"},
    {"levelSprites[Corel_Button].unlockedLevel", "Map/LevelButtons/Corel_Button/Unlocked"},
    {"levelSprites[DeepBlue_Button].currentLevel", "Map/LevelButtons/DeepBlue_Button/Current"},
    {"levelSprites[DeepBlue_Button].lockedLevel", "Map/LevelButtons/DeepBlue_Button/Locked"},
    {"levelSprites[DeepBlue_Button].unlockedLevel", "Map/LevelButtons/DeepBlue_Button/Unlocked"},
    {"levelSprites[Orange_Button].currentLevel", "Map/LevelButtons/Orange_Button/Current"},
    {"levelSprites[Orange_Button].lockedLevel", "Map/LevelButtons/Orange_Button/Locked"},
    {"levelSprites[Orange_Button].unlockedLevel", "Map/LevelButtons/Orange_Button/Unlocked"},
    {"levelSprites[Purple_Button].currentLevel", "Map/LevelButtons/Purple_Button/Current"},
    {"levelSprites[Purple_Button].lockedLevel", "Map/LevelButtons/Purple_Button/Locked"},
    {"levelSprites[Purple_Button].unlockedLevel", "Map/LevelButtons/Purple_Button/Unlocked"},
    {"levelSprites[Yellow_Button].currentLevel", "Map/LevelButtons/Yellow_Button/Current"},
    {"levelSprites[Yellow_Button].lockedLevel", "Map/LevelButtons/Yellow_Button/Locked"},
    {"levelSprites[Yellow_Button].unlockedLevel", "Map/LevelButtons/Yellow_Button/Unlocked"},
    {"levelSprites.zeroStar", "Map/LevelStars/Stars-0"},
    {"levelSprites.oneStar", "Map/LevelStars/Stars-1"},
    {"levelSprites.twoStar", "Map/LevelStars/Stars-2"},
    {"levelSprites.threeStar", "Map/LevelStars/Stars-3"},
    {"bonusLevelIcon.iconBase.coin", "BonusLevel/Base/coin"},
    {"bonusLevelIcon.iconBase.bomb", "BonusLevel/Base/bomb"},
    {"bonusLevelIcon.iconBase.color", "BonusLevel/Base/color"},
    {"bonusLevelIcon.iconBase.peek", "BonusLevel/Base/peek"},
    {"bonusLevelIcon.iconBase.arrow", "BonusLevel/Base/arrow"},
    {"bonusLevelIcon.iconBase.triBubble", "BonusLevel/Base/triBubble"},
    {"bonusLevelIcon.iconBase.snake", "BonusLevel/Base/snake"},
    {"bonusLevelIcon.iconBase.fireball", "BonusLevel/Base/fireball"},
    {"bonusLevelIcon.iconBase.plusBalls", "BonusLevel/Base/plusBalls"},
    {"bonusLevelIcon.icon.coin", "Icons/Coin"},
    {"bonusLevelIcon.icon.bomb", "Boosters/Icons/Bomb"},
    {"bonusLevelIcon.icon.color", "Boosters/Icons/Magic"},
    {"bonusLevelIcon.icon.peek", "Boosters/Icons/PeekUp"},
    {"bonusLevelIcon.icon.arrow", "Boosters/Icons/Arrow"},
    {"bonusLevelIcon.icon.triBubble", "Boosters/Icons/ThreeBubbles"},
    {"bonusLevelIcon.icon.snake", "Boosters/Icons/Snake"},
    {"bonusLevelIcon.icon.fireball", "Boosters/Icons/Fireball"},
    {"bonusLevelIcon.icon.plusBalls", "Boosters/Icons/PlusBalls"},
    {"others.adminGift", "Icons/AdminGift"},
    {"others.warningIcon", "Icons/Warning"},
    {"others.leaderboardStar", "Icons/LeaderboardStar"},
    {"others.invitableStar", "Icons/InvitableStar"},
    {"others.questStar", "Icons/QuestStar"},
    {"others.winnerCrown", "Icons/WinnerCrown"},
    {"others.bonusTimer", "Icons/BonusTimer"},
    {"views[0].topBgName", "upper-beach"},
    {"views[1].topBgName", "upper-meadow"},
    {"views[2].topBgName", "upper-forest"},
    {"views[3].topBgName", "upper-candy"},
    {"views[4].topBgName", "upper-snow"},
    {"views[5].topBgName", "upper-desert"},
    {"views[6].topBgName", "upper-night"},
    {"views[7].topBgName", "upper-volcano"},
};

// The locked portraits cover the same six animals as characterIcon and characterCryingIcon, and
// the three sets share their last path part: "Icons/Characters/Fox", "Icons/CharactersCrying/Fox"
// and "Icons/CharactersLocked/Fox". A new animal therefore needs a row in each set, and one under
// "CharacterUI/Players/" as well. Slot spellings differ between tables (cat here, charcat there),
// so match the sets by picture name and not by slot.
constexpr SpriteNames::Entry THEMEUI[] = {
    {"characterLockedIcon.bear", "Icons/CharactersLocked/Bear"},
    {"characterLockedIcon.cat", "Icons/CharactersLocked/Cat"},
    {"characterLockedIcon.fox", "Icons/CharactersLocked/Fox"},
    {"characterLockedIcon.rabbit", "Icons/CharactersLocked/Rabbit"},
    {"characterLockedIcon.squirrel", "Icons/CharactersLocked/Squirrel"},
    {"characterLockedIcon.raccoon", "Icons/CharactersLocked/Raccoon"},
    {"TabButton.selected", "UI/Tabs/Selected"},
    {"TabButton.unselected", "UI/Tabs/Unselected"},
};

// Each slot is the name without its "CharacterUI/" prefix. These pictures are separate files from
// the icons of the same characters: "CharacterUI/Dragons/DragonRed" and "Icons/Dragons/DragonRed"
// are different names, so All() keeps both, and replacing one drawing leaves the other as it was.
constexpr SpriteNames::Entry CHARACTERUI[] = {
    {"Players/Bear", "CharacterUI/Players/Bear"},
    {"Players/Cat", "CharacterUI/Players/Cat"},
    {"Players/Fox", "CharacterUI/Players/Fox"},
    {"Players/Rabbit", "CharacterUI/Players/Rabbit"},
    {"Players/Squirrel", "CharacterUI/Players/Squirrel"},
    {"Players/Raccoon", "CharacterUI/Players/Raccoon"},
    {"Dragons/DragonRed", "CharacterUI/Dragons/DragonRed"},
    {"Dragons/DragonVoilet", "CharacterUI/Dragons/DragonVoilet"},
    {"Dragons/DragonGreen", "CharacterUI/Dragons/DragonGreen"},
    {"Dragons/DragonQuenford", "CharacterUI/Dragons/DragonQuenford"},
    {"Dragons/DragonWitch", "CharacterUI/Dragons/DragonWitch"},
};

// The slot does not give the file name by a fixed rule. AIM, BIRDS and SWAP use "Tutorial-" names,
// with BIRDS becoming "Tutorial-Release-Birds", while the five boosters use "Game-Powerup-" names.
// Code that needs one of these pictures has to use the full name and cannot build it from the
// slot.
constexpr SpriteNames::Entry NEWBALLHELPER[] = {
    {"AIM", "Tutorials/Tutorial-Aim"},
    {"BIRDS", "Tutorials/Tutorial-Release-Birds"},
    {"SWAP", "Tutorials/Tutorial-Swap"},
    {"MAGIC", "Tutorials/Game-Powerup-Magic"},
    {"BOMB", "Tutorials/Game-Powerup-Bomb"},
    {"PEEK", "Tutorials/Game-Powerup-Peek"},
    {"FIREBALL", "Tutorials/Game-Powerup-Fireball"},
    {"SNAKE", "Tutorials/Game-Powerup-Snake"},
};

// "GateOpening" is a name with no folder, so FileOf() places it right under the root as
// "Sprites/GateOpening.svg", unlike its two spawner pictures in "Effects/". The region rows use
// the same numbering as REGION_LOOKS and must equal its mapBackground values: region 5 is
// "Map/Regions/Desert" in both. A reordering of regions touches this table, views[] in
// SPRITELOADER and REGION_LOOKS together.
constexpr SpriteNames::Entry MAP[] = {
    {"GateItem", "Map/Gate"},
    {"GateOpening", "GateOpening"},
    {"GateOpening.lightSpawner", "Effects/GateLight"},
    {"GateOpening.childSpawner", "Effects/GateSparkle"},
    {"SquirrelIcon", "Map/Marker"},
    {"friend marker", "Map/FriendMarker"},
    {"MapAchievementBox Locked", "Map/TreasureBox/Locked"},
    {"MapAchievementBox Unlocked", "Map/TreasureBox/Unlocked"},
    {"MapAchievementBox Opening", "Map/TreasureBox/Opening"},
    {"MapAchievementBox Open", "Map/TreasureBox/Open"},
    {"decoration Cloud-1", "Map/Decor/Cloud-1"},
    {"decoration Cloud-2", "Map/Decor/Cloud-2"},
    {"decoration Palm", "Map/Decor/Palm"},
    {"decoration Tree", "Map/Decor/Tree"},
    {"decoration Pine", "Map/Decor/Pine"},
    {"decoration Bush", "Map/Decor/Bush"},
    {"decoration Flowers", "Map/Decor/Flowers"},
    {"decoration Rock", "Map/Decor/Rock"},
    {"decoration CandyTree", "Map/Decor/CandyTree"},
    {"decoration Cactus", "Map/Decor/Cactus"},
    {"decoration Mushroom", "Map/Decor/Mushroom"},
    {"decoration Lantern", "Map/Decor/Lantern"},
    {"region 0", "Map/Regions/Beach"},
    {"region 1", "Map/Regions/Meadow"},
    {"region 2", "Map/Regions/Forest"},
    {"region 3", "Map/Regions/Candy"},
    {"region 4", "Map/Regions/Snow"},
    {"region 5", "Map/Regions/Desert"},
    {"region 6", "Map/Regions/Night"},
    {"region 7", "Map/Regions/Volcano"},
};

// Some pictures here belong in pairs that show two states or layers of one element: the score bar
// with its fill, and the star flag with its empty form. Redraw the two of a pair together so that
// their outlines still match. Slots in this table are plain notes, which is why some contain
// spaces.
constexpr SpriteNames::Entry GAMESCENE[] = {
    {"topPanel", "Game/HUD/TopPanel"},
    {"bonusTopPanel", "Game/HUD/BonusTopPanel"},
    {"progressBar back", "Game/HUD/ScoreBar"},
    {"progressBar", "Game/HUD/ScoreBarFill"},
    {"fillStar", "Game/HUD/StarFlag"},
    {"emptyStar", "Game/HUD/StarFlagEmpty"},
    {"shots", "Game/HUD/ShotCounter"},
    {"launcher", "Game/Launcher"},
    {"waiting slot", "Game/LauncherSlot"},
    {"swap", "Game/SwapArrows"},
    {"walls", "Game/Wall"},
    {"SetHandPosition", "Game/TutorialHand"},
};

// Square buttons come in six colours but round ones in five: there is no round grey. Building
// "UI/Buttons/RoundGrey" from a colour would yield a name missing from this list, and FileOf()
// would still return a path for it, since it checks nothing. The last four pictures are general
// effects and live under "Effects/", outside the "UI/" folder.
constexpr SpriteNames::Entry UI[] = {
    {"button Green", "UI/Buttons/Green"},
    {"button Blue", "UI/Buttons/Blue"},
    {"button Orange", "UI/Buttons/Orange"},
    {"button Red", "UI/Buttons/Red"},
    {"button Purple", "UI/Buttons/Purple"},
    {"button Grey", "UI/Buttons/Grey"},
    {"round button Green", "UI/Buttons/RoundGreen"},
    {"round button Blue", "UI/Buttons/RoundBlue"},
    {"round button Orange", "UI/Buttons/RoundOrange"},
    {"round button Red", "UI/Buttons/RoundRed"},
    {"round button Purple", "UI/Buttons/RoundPurple"},
    {"panel", "UI/Panels/Panel"},
    {"panel blue", "UI/Panels/PanelBlue"},
    {"inner panel", "UI/Panels/Inner"},
    {"header", "UI/Panels/Header"},
    {"ribbon", "UI/Panels/Ribbon"},
    {"toast", "UI/Panels/Toast"},
    {"CustomToggle on", "UI/Toggle/On"},
    {"CustomToggle off", "UI/Toggle/Off"},
    {"bar back", "UI/ProgressBar/Back"},
    {"bar fill", "UI/ProgressBar/Fill"},
    {"counter", "UI/Counter"},
    {"loading", "UI/Loading/Spinner"},
    {"rays", "Effects/Rays"},
    {"glow", "Effects/Glow"},
    {"sparkle", "Effects/Sparkle"},
    {"confetti", "Effects/Confetti"},
};

// Weather effects (rain, snow, amber, aura, bubbles) and the bursts of arriving rewards.
constexpr SpriteNames::Entry PARTICLES[] = {
    {"RAIN, RAIN_STORM", "Effects/Particles/RainDrop"},
    {"SNOW, SNOW_STORM", "Effects/Particles/Snowflake"},
    {"AMBER, AURA", "Effects/Particles/Mote"},
    {"BUBBLES", "Effects/Particles/FloatBubble"},
    {"reward burst", "Effects/Particles/Star"},
    {"vine burst", "Effects/Particles/Leaf"},
};

// Here the slot equals the name without "Icons/", so a new row only needs the same word twice. The
// group does not cover the whole "Icons/" folder: the coin, gem, life and others are listed by
// SPRITELOADER. Check there before adding a picture, although a repeated name would do no harm in
// All(). Off or empty states are separate pictures, such as "Icons/MusicOff" and
// "Icons/StarEmpty".
constexpr SpriteNames::Entry ICONS[] = {
    {"Back", "Icons/Back"},
    {"Check", "Icons/Check"},
    {"Close", "Icons/Close"},
    {"Friends", "Icons/Friends"},
    {"Gift", "Icons/Gift"},
    {"Help", "Icons/Help"},
    {"Home", "Icons/Home"},
    {"InfiniteLife", "Icons/InfiniteLife"},
    {"Info", "Icons/Info"},
    {"Language", "Icons/Language"},
    {"Leaderboard", "Icons/Leaderboard"},
    {"Lock", "Icons/Lock"},
    {"Music", "Icons/Music"},
    {"MusicOff", "Icons/MusicOff"},
    {"Notifications", "Icons/Notifications"},
    {"Pause", "Icons/Pause"},
    {"PiggyBank", "Icons/PiggyBank"},
    {"Play", "Icons/Play"},
    {"Plus", "Icons/Plus"},
    {"Restart", "Icons/Restart"},
    {"Settings", "Icons/Settings"},
    {"Share", "Icons/Share"},
    {"Shop", "Icons/Shop"},
    {"Sound", "Icons/Sound"},
    {"SoundOff", "Icons/SoundOff"},
    {"Star", "Icons/Star"},
    {"StarEmpty", "Icons/StarEmpty"},
    {"Video", "Icons/Video"},
    {"Vip", "Icons/Vip"},
};

// Slots start in lower case and file names with a capital. The difference counts on platforms with
// case-sensitive file systems, where "Home/logo" would not find "Home/Logo".
constexpr SpriteNames::Entry HOME[] = {
    {"background", "Home/Background"},
    {"logo", "Home/Logo"},
};

// The magic wheel's screen, and the map buttons of the streak challenge and the free rewards.
constexpr SpriteNames::Entry REWARDS[] = {
    {"SpinWheelUI wheel", "UI/Wheel/Wheel"},
    {"SpinWheelUI pointer", "UI/Wheel/Pointer"},
    {"StreakVideo button", "Map/Icons/StreakVideo"},
    {"FreeSocialRewardsButton", "Map/Icons/FreeRewards"},
};

// The bank appears in three states, each a complete picture of its own. Similar names elsewhere
// mean other files: "Icons/PiggyBank" is not "PiggyBank/Bank", and "Game/TutorialHand" is not
// "PiggyBank/Hand". The bonus level button is kept in the map's icon folder although this group
// lists it.
constexpr SpriteNames::Entry OFFERS[] = {
    {"piggyBank", "PiggyBank/Bank"},
    {"piggyBankFull", "PiggyBank/Full"},
    {"piggyBankBroken", "PiggyBank/Broken"},
    {"tutorialHand", "PiggyBank/Hand"},
    {"bonusLevelButton", "Map/Icons/BonusLevel"},
};

// The gem shop's rows, their sale bursts and footer, and the keys of the parental gate.
constexpr SpriteNames::Entry SHOP[] = {
    {"InAppItem row", "UI/Shop/Row"},
    {"SaleItem burst", "UI/Shop/SaleBurst"},
    {"SaleFooter strip", "UI/Shop/Footer"},
    {"AgeGateUI key", "UI/Shop/Key"},
};

// The endless treasure's tier boxes and map button, and the VIP pass's banner.
constexpr SpriteNames::Entry TREASURE_AND_VIP[] = {
    {"ET_Box giftIcons[0]", "EndlessTreasure/Chest0"},
    {"ET_Box giftIcons[1]", "EndlessTreasure/Chest1"},
    {"ET_Box giftIcons[2]", "EndlessTreasure/Chest2"},
    {"ET_Box paidRewardGiftIcon", "EndlessTreasure/PaidChest"},
    {"EndlessTreasureBtn", "EndlessTreasure/MapButton"},
    {"SubscriptionInfoPopup Banner", "Vip/Banner"},
};

// The cross-promotion panel: its advertisement tag, the picture shown before the game's own, its button's glyph.
constexpr SpriteNames::Entry CROSSPROMO[] = {
    {"CrossPromoUI adAttributionTag", "CrossPromo/AdTag"},
    {"CrossPromoUI img", "CrossPromo/Picture"},
    {"CrossPromoUI download", "CrossPromo/Download"},
};

// A group of one. Its picture sits in the booster icon folder but is not among the boostIcon rows
// of SPRITELOADER, so this row alone brings "Boosters/Icons/ThreeBomber" into All(). It is also
// distinct from "Boosters/Icons/ThreeBubbles".
constexpr SpriteNames::Entry GIFTUI[] = {
    {"threeBomberMover", "Boosters/Icons/ThreeBomber"},
};

// Slots repeat the name without "Social/". The avatars are numbered from 1 to 4, unlike the
// treasure chests, which start at 0, so a zero-based index needs 1 added: index 3 is
// "Social/Avatar4" and there is no "Social/Avatar0".
constexpr SpriteNames::Entry SOCIAL[] = {
    {"Row", "Social/Row"},
    {"RowMine", "Social/RowMine"},
    {"RowInvite", "Social/RowInvite"},
    {"SocialNetwork", "Social/SocialNetwork"},
    {"GameService", "Social/GameService"},
    {"PlatformSignIn", "Social/PlatformSignIn"},
    {"DeleteData", "Social/DeleteData"},
    {"Invite", "Social/Invite"},
    {"Poke", "Social/Poke"},
    {"Avatar1", "Social/Avatar1"},
    {"Avatar2", "Social/Avatar2"},
    {"Avatar3", "Social/Avatar3"},
    {"Avatar4", "Social/Avatar4"},
};

// A table counts only once it is listed here; one left out is missing from both Groups() and
// All(). The order of these rows, not the order in which the tables are defined above, sets the
// layout order and the first-listed order of names. Each array converts to a span that takes its
// length from the array type, so adding a row to a table needs no count changed. The group's own
// name may differ from the table's: PARTICLES appears as "EnvironmentEffects".
constexpr SpriteNames::Group GROUPS[] = {
    {"BubbleHolder.BubbleSprites", BUBBLEHOLDER_BUBBLESPRITES},
    {"BubbleHolder.BubbleRingSprites", BUBBLEHOLDER_BUBBLERINGSPRITES},
    {"BubbleThemeItem", BABYBIRDTHEME_RINGS},
    {"BubbleHolder.ChangingBubbleSprites", BUBBLEHOLDER_CHANGINGBUBBLESPRITES},
    {"BubbleHolder.BlankBubbleSprites", BUBBLEHOLDER_BLANKBUBBLESPRITES},
    {"Bubble", BUBBLE},
    {"Bubble.Broken", BUBBLE_BROKEN},
    {"Bubble.Effects", BUBBLE_EFFECTS},
    {"ArrowController", ARROWCONTROLLER},
    {"SpriteLoader", SPRITELOADER},
    {"ThemeUI", THEMEUI},
    {"CharacterUI", CHARACTERUI},
    {"NewBallHelper", NEWBALLHELPER},
    {"Map", MAP},
    {"GameScene", GAMESCENE},
    {"UI", UI},
    {"EnvironmentEffects", PARTICLES},
    {"Icons", ICONS},
    {"Home", HOME},
    {"GiftUI", GIFTUI},
    {"TreasureAndVip", TREASURE_AND_VIP},
    {"Rewards", REWARDS},
    {"OfferScreens", OFFERS},
    {"Shop", SHOP},
    {"Social", SOCIAL},
    {"CrossPromo", CROSSPROMO},
};

} // namespace

// Returns a view of the constant table without copying. GROUPS, the entry arrays and their string
// literals have static storage, so the span and everything reached through it stay valid for the
// whole run and the caller frees nothing.
std::span<const SpriteNames::Group> SpriteNames::Groups() {
    return GROUPS;
}

// Walks the groups in order and keeps a name the first time it is met, so the result follows
// GROUPS and not the alphabet. The vector is built anew on every call and belongs to the caller,
// while its string views point at literals and never dangle.
std::vector<std::string_view> SpriteNames::All() {
    std::vector<std::string_view> names;
    for (const Group& group : GROUPS) {
        for (const Entry& entry : group.entries) {
            // The search runs over the names gathered so far, comparing text and not addresses.
            // "Boosters/Icons/Bomb" is added at boostIcon.bomp and skipped at
            // bonusLevelIcon.icon.bomb. The cost grows with the square of the number of names, so
            // keep the result instead of calling this every frame. A set would be quicker to
            // search but would not by itself keep the listed order.
            if (std::find(names.begin(), names.end(), entry.name) == names.end()) {
                names.push_back(entry.name);
            }
        }
    }
    return names;
}

// Pure text joining: neither the tables nor the disk is consulted, so an unknown name also yields
// a path. Pass the bare resource name, without folder root or extension; "Bubbles/Red.svg" would
// become "Sprites/Bubbles/Red.svg.svg", and an empty name gives "Sprites/.svg".
std::string SpriteNames::FileOf(std::string_view name) {
    // The view is copied into a std::string first because it need not end in a null character, and
    // so that the + operators have a string to work on.
    return "Sprites/" + std::string(name) + ".svg";
}
