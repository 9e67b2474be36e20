#pragma once
// The figures of one running level wired to its controller: the reporter, the picks (character, dragon, bird
// look) and the freed birds in flight. After each controller frame the scene hands over the frame's events
// (Consume) and advances the figures, freed birds included, by the frame time (Step). The dragon's final hit is what starts the boss
// death, so the controller's dragon-death hook is left to the dragon (Hooks()).
#include <memory>
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayHooks.h"
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelCharacterManager.h"

class GameplayController;

class LevelFigures {
public:
    LevelFigures() = default;
    LevelFigures(const LevelFigures&) = delete;
    LevelFigures& operator=(const LevelFigures&) = delete;

    /// Fills the hooks the figures answer (the dragon's death) into `hooks`.
    void FillHooks(GameplayHooks& hooks);
    /// The controller asks for the dragon's death; true when a dragon is there to start it after its last hit
    /// (without one the caller must start it at once).
    bool AskDragonDeath();
    /// Binds the started controller and makes the level's picks.
    void Bind(GameplayController& controller) { Bind(controller, DragonPlacement{}); }
    void Bind(GameplayController& controller, DragonPlacement placement, BirdPlacement birds = {},
              BabyBirdTheme presetLook = BabyBirdTheme::None);
    /// A bird left its bubble at the world point `pos` (`pathOffset`: where the dragon's path is drawn now).
    BabyBirdController* SpawnBabyBirdAt(BoardVec2 pos, BoardVec2 pathOffset = {});
    /// The events of one controller frame, in order.
    void Consume(const std::vector<GameplayEvent>& events);
    void Consume(const GameplayEvent& e);
    /// Advances every figure by `dt` seconds of game time; `realDt` seconds of real time pass for what counts it
    /// (the freed birds' waits for their idle pose).
    void Step(float dt, float realDt);
    void Step(float dt) { Step(dt, dt); }
    /// Seconds of game time before a Step could change anything: 0 while a figure moves or a freed bird is
    /// about; infinity when only an event will.
    float UntilChange() const;

    GameplayAnimReporter& reporter() { return reporter_; }
    LevelCharacterManager& manager() { return *manager_; }
    const LevelCharacterManager& manager() const { return *manager_; }
    /// The dragon-death hook has been called (the controller waits for the dragon).
    bool deathAsked() const { return deathAsked_; }

private:
    /// The picked dragon (if any) starts the controller's boss death.
    void WireDragon();

    GameplayAnimReporter reporter_;
    std::unique_ptr<LevelCharacterManager> manager_;
    GameplayController* gameplay = nullptr;
    bool deathAsked_ = false;
};
