#pragma once
// The game scene's level figures: the character, the dragon and the freed birds, and the decorative animals,
// hooked to the level controller component and the board's view once the rest of the scene stands.
class BoardView;
class GameplayControllerComponent;
class LevelFiguresView;

class GameSceneFigures {
public:
    /// Adds the figures' object and the decorative animals' and hooks them up; the character's anchor and the camera rig are found by name.
    static LevelFiguresView* Build(GameplayControllerComponent* level, BoardView* board);
};
