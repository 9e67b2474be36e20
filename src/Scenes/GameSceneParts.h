#pragma once
// The pieces the game scene's builder makes in one part of the scene and wires in another (GameScene's source
// files). Raw pointers: they live only while the builder runs.
#include "Scenes/GameScene.h"

class AimGuideView;
class BoardView;
class BonusBubbleEffect;
class ContinueMenuView;
class GameHud;
class GameSceneController;
class GameplayControllerComponent;
class LoseMenuView;
class MovingQueue;
class NewBallHelper;
class ScoreTextEffect;
class TextEffects;
class WinMenuView;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

struct GameScene::Parts {
    GameplayControllerComponent* level = nullptr;
    GameSceneController* sceneController = nullptr;
    MovingQueue* cameraRig = nullptr;
    BoardView* boardView = nullptr;
    AimGuideView* aimGuide = nullptr;
    engine::GameObject* launcherBalls = nullptr;
    engine::GameObject* thirdSlotFrame = nullptr;
    engine::Transform* launcher = nullptr;
    // The heads-up display.
    engine::Transform* hudRoot = nullptr;    ///< the 1080-wide column of the HUD canvas
    GameHud* hud = nullptr;
    TextEffects* textEffects = nullptr;
    NewBallHelper* newBallHelper = nullptr;
    BonusBubbleEffect* bonus = nullptr;
    ScoreTextEffect* scoreTexts = nullptr;
    engine::RectTransform* shotCounter = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::CanvasGroup* bottomBar = nullptr;
    // The menus.
    engine::Transform* panelsRoot = nullptr;
    engine::GameObject* pauseMenu = nullptr;
    WinMenuView* winMenu = nullptr;
    ContinueMenuView* continueMenu = nullptr;
    LoseMenuView* loseMenu = nullptr;
};
