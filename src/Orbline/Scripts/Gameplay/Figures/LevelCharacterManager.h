#pragma once
// The level's picks: the baby-bird look trapped in the bubbles, the character who throws and, on dragon levels,
// the dragon boss. Looks that unlock exactly at the level come first; otherwise the player's choice, or a random
// unlocked one. The picked figures are created here and registered with the level's reporter; the freed birds
// are copies of the hidden template, made where their bubbles burst.
#include <memory>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Figures/BabyBirdController.h"
#include "Orbline/Scripts/Gameplay/Figures/BabyBirdItem.h"
#include "Orbline/Scripts/Gameplay/Figures/BirdPlacement.h"
#include "Orbline/Scripts/Gameplay/Figures/CharacterItem.h"
#include "Orbline/Scripts/Gameplay/Figures/DragonItem.h"
#include "Orbline/Scripts/Gameplay/Figures/DragonPlacement.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"

class GameplayAnimReporter;
class GameplayController;

class LevelCharacterManager {
public:

    LevelCharacterManager(GameplayAnimReporter& reporter, const GameplayController* gameplay,
                          DragonPlacement placement, BirdPlacement birds = {});
    ~LevelCharacterManager();

    /// The three picks for the current level, in this order.
    void PickAll();
    void PickBabyBird();
    void PickCharacter();
    /// Also called when the witch's second attack begins: the first attack's dragon leaves the reporter.
    void PickDragon();

    static BabyBirdTheme GetRandomUnlockedBabyBird(bool isDragonLevel);
    static CharacterTheme GetRandomUnlockedCharacter();
    static DragonTheme GetRandomUnlockedDragon();
    /// The theme each pick would take at `level` (random steps drawn afresh).
    static BabyBirdTheme ChooseBabyBird(int level);
    static CharacterTheme ChooseCharacter(int level);
    static DragonTheme ChooseDragon(int level, bool secondWitchAttack);

    /// Makes a freed bird at the world point `pos` (a copy of the template, active). `pathOffset` moves the
    /// dragon's path with the view (the camera's height). Null before the look was picked.
    BabyBirdController* SpawnBabyBirdAt(BoardVec2 pos, BoardVec2 pathOffset = {});
    /// Advances every freed bird by `dt` seconds of game time and `realDt` of real time.
    void StepBirds(float dt, float realDt);
    /// Uses `theme` as the level's bird look instead of drawing one (the scene draws it before the board shows).
    void PresetBabyBird(BabyBirdTheme theme) { presetBabyBird = theme; }

    /// One face per look (scene content): its theme, the side it faces in flight, whether it flies away.
    std::vector<BabyBirdItem> babyBirdFaces = DefaultFaces();
    static std::vector<BabyBirdItem> DefaultFaces();
    BabyBirdController babyBirdTemplate;
    BabyBirdTheme selectedBabyBird = BabyBirdTheme::None;
    const std::vector<std::unique_ptr<BabyBirdController>>& birds() const { return birds_; }
    CharacterItem* selectedCharacter() const { return character.get(); }
    DragonItem* selectedDragon() const { return dragon.get(); }
    /// Counts the dragon picks: a new dragon may well take the freed one's address, so views tell them apart by it.
    int dragonPicks() const { return dragonPicks_; }
    const std::vector<BoardVec2>& dragonPath() const { return dragonPath_; }

private:
    GameplayAnimReporter& reporter;
    const GameplayController* gameplay;
    DragonPlacement placement;
    std::unique_ptr<CharacterItem> character;
    std::unique_ptr<DragonItem> dragon;
    std::vector<BoardVec2> dragonPath_;
    std::vector<std::unique_ptr<BabyBirdController>> birds_;
    BabyBirdTheme presetBabyBird = BabyBirdTheme::None;
    int dragonPicks_ = 0;
};
