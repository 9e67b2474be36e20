/*
 * Builds the level scene in code, from the services it depends on to the links between its parts.
 * Build runs the steps in a fixed order and passes one Parts record through them: each builder
 * stores the objects it made, and Wire then copies those pointers into the components that need
 * them. EnsureServices comes first and creates only the services that do not exist yet, so the
 * scene can be entered again and again. The figures and the debug tools come after the wiring.
 */
#include "Scenes/GameScene.h"

#include <string>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/AimGuideView.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Scenes/ShopScreens.h"
#include "Scripts/Music/AudioSourceOutput.h"
#include "Orbline/Scripts/Gameplay/Scene/GameCamera.h"
#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "Orbline/Scripts/Gameplay/Scene/TextEffects.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Scenes/GameSceneFigures.h"
#include "Scenes/GameSceneParts.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpScreen.h"
#include "Scripts/PiggyBank/PiggyCoinEffectScreen.h"
#include "Scripts/RateDialogUIPrefab.h"
#include "Scripts/ScoreText/ScoreTextEffect.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "Scripts/Special/BubbleHolder.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {

// Sorting: the background behind everything, the walls just behind the bubbles, bubbles from 0, the queue over
// the launcher basket it sits in.
constexpr int ORDER_WALL = -2;
// Higher orders are drawn over lower ones: the third slot's frame gets 19, the waiting slot 20,
// the swap arrows 21, the basket 25 and the character 70.
constexpr int ORDER_LAUNCHER = 25;
constexpr int ORDER_SLOT = 20;
constexpr int ORDER_CHARACTER = 70;
// A wall is drawn in segments of its picture, from the launcher's height far up past the tallest board.
constexpr float WALL_BOTTOM = -2.6f;
// A segment is 5.12 * 0.5 = 2.56 units high, so 16 of them cover 40.96 units, from -2.6 up to
// 38.36.
constexpr int WALL_SEGMENTS = 16;
constexpr float WALL_SCALE = 0.5f;
constexpr float WALL_PICTURE_HEIGHT = 5.12f;
// The centre of the right wall's picture, 0.22 outside the field. The left wall uses the same
// distance with a minus sign, which takes the field to be centred on x = 0.
constexpr float WALL_X = BoardGeometry::RightWall + 0.22f;
constexpr float CHARACTER_SCALE = 0.52f;
constexpr float CHARACTER_ANIMATION_SPEED = 0.25f;

// A colour without a case of its own gets a pale grey, so the wall is still drawn in a usable
// tint.
engine::Color WallTint(WallColor colour) {
    switch (colour) {
    case WallColor::WHITE: return engine::Color::FromBytes(0xF4, 0xF4, 0xFF);
    case WallColor::BLACK: return engine::Color::FromBytes(0x70, 0x6A, 0x8C);
    case WallColor::BLUE: return engine::Color::FromBytes(0x9C, 0xCC, 0xFF);
    default: return engine::Color::FromBytes(0xC4, 0xC8, 0xD8);
    }
}

// The position is local to the parent. The launcher's pictures are given field coordinates, which
// come out right only while their parent stays at the origin.
engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                               engine::Vec2 position, float scale, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(engine::Vec3{position.x, position.y, 0.0f});
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(order);
    return r;
}

/// The character who throws: the chosen one, or one of the unlocked ones when the choice is Random.
CharacterTheme LevelCharacter() {
    CharacterTheme chosen = CharacterTheme::Fox;
    if (BubbleThemeManager* themes = BubbleThemeManager::Instance()) {
        // None is taken to mean that the manager has not read its choice yet, so it is initialised
        // before the choice is used.
        if (themes->charTheme == CharacterTheme::None) themes->Initialize();
        chosen = themes->charTheme;
    }
    // Random goes on to the draw below, and so does a choice that is still None after
    // initialising.
    if (chosen != CharacterTheme::Random && chosen != CharacterTheme::None) return chosen;
    std::vector<CharacterTheme> unlocked;
    for (CharacterTheme t : {CharacterTheme::Bear, CharacterTheme::Cat, CharacterTheme::Fox, CharacterTheme::Rabbit,
                             CharacterTheme::Squirrel, CharacterTheme::Raccoon}) {
        // Without an UnlockManager every character in the list counts as unlocked.
        if (!UnlockManager::HasInstance() || UnlockManager::Instance()->IsUnlocked(t)) unlocked.push_back(t);
    }
    if (unlocked.empty()) return CharacterTheme::Fox;
    // Range has to leave out its upper end here: with three unlocked characters the call is
    // Range(0, 3), and the valid indices are 0 to 2.
    return unlocked[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(unlocked.size())))];
}

}  // namespace

// Brings up what the scene relies on. Prefabs are filed before the objects instantiated from them,
// and the checks let a second visit to the scene keep the services of the first.
void GameScene::EnsureServices() {
    if (!Zorv::ZorvSetting::HasUserSetting()) Zorv::ZorvSetting::Instance()->Initialize();
    TextStrings::Instance();
    ItemManager::Instance();
    // An empty gateLevels list is the sign that the unlock data has not been set up; a manager
    // that is null is passed over.
    if (UnlockManager* unlocks = UnlockManager::Instance(); unlocks != nullptr && unlocks->gateLevels.empty())
        unlocks->Initialize();
    // The flag spares a new load of the level data when it is already in memory.
    if (!GlobalData::DataLoaded) GlobalData::LoadLevelData(false);
    UiBuilder::RegisterArtBorders();
    // One name stands for the whole set: if DIALOG is filed, Register is taken to have run. In the
    // same way the check for TOAST below also vouches for LOADING.
    if (!engine::Resources::HasPrefab(ZorvDialogPrefabs::DIALOG)) ZorvDialogPrefabs::Register();
    if (!engine::Resources::HasPrefab(ZorvOverlayPrefabs::TOAST)) ZorvOverlayPrefabs::Register();
    if (!engine::Resources::HasPrefab(SpriteLoader::PREFAB_NAME)) SpriteLoader::RegisterPrefab();
    // Depends on the registrations above, so it must not move before them.
    if (!ZorvDialog::HasInstance()) engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    ShopScreens::Ensure();
    if (!ZorvToast::HasInstance()) engine::Resources::Instantiate(ZorvOverlayPrefabs::TOAST);
    if (!ZorvLoading::HasInstance()) engine::Resources::Instantiate(ZorvOverlayPrefabs::LOADING);
    if (!SpriteLoader::HasInstance()) engine::Resources::Instantiate(SpriteLoader::PREFAB_NAME);
    if (!BubbleHolder::HasInstance()) {
        engine::GameObject::Create("BubbleHolder")->AddComponent<BubbleHolder>()->LoadDefaults();
    }
    // The sound effects need an output, a source and the manager on one object. The manager gets
    // its source by hand before its catalogue is loaded.
    if (!BaseManager::HasInstance()) {
        engine::GameObject* go = engine::GameObject::Create("BaseManager");
        go->AddComponent<AudioSourceOutput>();
        auto* source = go->AddComponent<ZorvAudioSource>();
        // Ties this source to the sound setting.
        source->binding = ZorvAudioSource::SettingBinding::SOUND;
        auto* sfx = go->AddComponent<BaseManager>();
        sfx->mySource = source;
        sfx->LoadCatalogue();
    }
    RegisterTutorials();
}

// Creates what lies in world space: camera, walls, board, launcher, character and aim guide. It
// needs nothing from parts and only fills it, but it does need the services, since the look of the
// level comes from SpriteLoader and UnlockManager.
void GameScene::BuildWorld(Parts& parts) {
    const int level = GlobalData::GetCurrentLevel();
    // The look used when a service is absent or the level's region has no view of its own.
    GameView look;
    look.topBgName = "upper-beach";
    look.wallColor = WallColor::BLUE;
    if (SpriteLoader::HasInstance() && UnlockManager::HasInstance()) {
        const auto& views = SpriteLoader::Instance()->views;
        const int region = UnlockManager::Instance()->GetMyRegion(level);
        // With 5 views, regions 0 to 4 are looked up; -1 or 5 keeps the default look.
        if (region >= 0 && region < static_cast<int>(views.size())) look = views[static_cast<size_t>(region)];
    }

    // The camera on its rig: the rig's height is the level's camera height, the camera fits the field below it.
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    parts.cameraRig = rig->AddComponent<MovingQueue>();
    // A child of the rig, so moving the rig carries the camera and its background along while
    // walls and board stay where they are.
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera", rig->transform());
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::FromBytes(0x8E, 0xD4, 0xF6));
    auto* fit = camGo->AddComponent<GameCamera>();
    engine::SpriteRenderer* bg = Sprite("Background", camGo->transform(), look.topBgName, {0.0f, 0.0f}, 1.0f, 0);
    // Its own sorting layer keeps the background apart from the orders used by the other sprites.
    bg->SetSortingLayerName("Background");
    fit->background = bg;

    // The walls of the field, tinted for the region.
    engine::GameObject* walls = engine::GameObject::Create("Walls");
    // Runs twice, with -1 for the left wall and 1 for the right.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < WALL_SEGMENTS; ++i) {
            // The half step is there because a sprite is placed by its centre: segment 0 is
            // centred at -1.32 and spans -2.6 to -0.04, and segment 1 follows at 1.24 without a
            // gap.
            const float y = WALL_BOTTOM + (static_cast<float>(i) + 0.5f) * WALL_PICTURE_HEIGHT * WALL_SCALE;
            engine::SpriteRenderer* wall = Sprite(side < 0 ? "WallLeft" : "WallRight", walls->transform(), "Game/Wall",
                                                  {static_cast<float>(side) * WALL_X, y}, WALL_SCALE, ORDER_WALL);
            wall->SetColor(WallTint(look.wallColor));
            // The right wall is the mirror image of the left, so one picture serves both.
            wall->SetFlipX(side > 0);
        }
    }

    engine::GameObject* board = engine::GameObject::Create("Board");
    parts.boardView = board->AddComponent<BoardView>();
    parts.boardView->birdLook = std::string(FigureNames::DEFAULT_IN_BUBBLE_LOOK);

    // The launcher: the basket under the loaded bubble, the waiting slot, the third slot's frame, the swap arrows.
    const GameplayControllerDef def;
    engine::GameObject* launcher = engine::GameObject::Create("Launcher");
    parts.launcher = launcher->transform();
    // This object only marks the place of the loaded bubble, and Wire gives it to the bonus effect
    // as its start. The pictures hang on a separate object, so hiding them leaves this mark alone.
    launcher->transform()->SetPosition(engine::Vec2{def.LoadedPosition.x, def.LoadedPosition.y});
    engine::GameObject* balls = engine::GameObject::Create("BottomBalls");
    parts.launcherBalls = balls;
    Sprite("Basket", balls->transform(), "Game/Launcher", {def.LoadedPosition.x, GameSceneLayout::LAUNCHER_Y}, 0.62f,
           ORDER_LAUNCHER);
    Sprite("WaitingSlot", balls->transform(), "Game/LauncherSlot",
           {def.WaitingPosition.x, def.WaitingPosition.y - 0.2f}, 0.52f, ORDER_SLOT);
    engine::SpriteRenderer* third = Sprite("ThirdSlot", balls->transform(), "Game/LauncherSlot",
                                           {def.BonusWaitingPosition.x, def.BonusWaitingPosition.y - 0.18f}, 0.42f,
                                           ORDER_SLOT - 1);
    // Switched off on its own, besides its parent, so that showing the launcher's pictures does
    // not bring up the third slot too.
    third->gameObject()->SetActive(false);
    parts.thirdSlotFrame = third->gameObject();
    // Halfway between the loaded and the waiting bubble, moved 0.05 to the left and 0.12 above the
    // loaded one.
    Sprite("SwapArrows", balls->transform(), "Game/SwapArrows",
           {(def.LoadedPosition.x + def.WaitingPosition.x) / 2.0f - 0.05f, def.LoadedPosition.y + 0.12f}, 0.36f,
           ORDER_SLOT + 1);
    // The launcher starts hidden; Wire hands the object to the HUD as launcherBalls.
    balls->SetActive(false);

    // The character beside the launcher. Its anchor is where the level's figures hang their own views.
    engine::GameObject* anchor = engine::GameObject::Create(CHARACTER_ANCHOR);
    anchor->transform()->SetPosition(engine::Vec2{GameSceneLayout::CHARACTER_X, GameSceneLayout::CHARACTER_Y});
    engine::GameObject* figure = engine::GameObject::Create("Figure", anchor->transform());
    // The scale is set on the figure and not on its anchor, so other views hung on the anchor keep
    // their own size.
    figure->transform()->SetLocalScale({CHARACTER_SCALE, CHARACTER_SCALE, 1.0f});
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSortingOrder(ORDER_CHARACTER);
    // The enum's text completes the rig's path, so the rigs must be named after the CharacterTheme
    // values.
    const std::string rigName = "Players/" + Zorv::ZorvEnum::ToText(LevelCharacter());
    // If the rig cannot be set, the figure is left without an animation and the rest of the scene
    // is still built.
    if (skeleton->SetRig(rigName)) {
        skeleton->SetTimeScale(CHARACTER_ANIMATION_SPEED);
        skeleton->SetAnimation(0, "Normal", true);
    }

    engine::GameObject* guide = engine::GameObject::Create("AimGuide");
    parts.aimGuide = guide->AddComponent<AimGuideView>();
}

// Copies pointers and creates no scene objects, so it must run after the steps that fill parts.
// The level and scene controllers are used without a check and must exist; the HUD, the menus and
// the bonus effect may be null.
void GameScene::Wire(Parts& parts) {
    GameplayControllerComponent* level = parts.level;
    level->gameSceneController = parts.sceneController;
    level->boardView = parts.boardView;
    level->aimGuide = parts.aimGuide;
    level->hud = parts.hud;
    level->textEffects = parts.textEffects;
    level->newBallHelper = parts.newBallHelper;
    level->bonusBubbleEffect = parts.bonus;
    level->scoreTextEffect = parts.scoreTexts;
    level->cameraRig = parts.cameraRig;
    level->winMenu = parts.winMenu;
    level->continueMenu = parts.continueMenu;
    level->loseMenu = parts.loseMenu;

    GameSceneController* scene = parts.sceneController;
    scene->PauseMenu = parts.pauseMenu;
    // The level component holds the menu views, while the scene controller holds their game
    // objects. A menu that was not built is passed on as null.
    scene->WinMenu = parts.winMenu != nullptr ? parts.winMenu->gameObject() : nullptr;
    scene->NewContinueMenu = parts.continueMenu != nullptr ? parts.continueMenu->gameObject() : nullptr;
    scene->LoseMenu = parts.loseMenu != nullptr ? parts.loseMenu->gameObject() : nullptr;
    scene->PauseButton = parts.pauseButton;
    scene->BottomBarGroup = parts.bottomBar;
    scene->newContinueUI = parts.continueMenu;
    scene->exitDialogSprite = engine::SpriteLibrary::Load("Icons/Warning");

    // The HUD gets the launcher's objects here because BuildWorld made them, not the HUD's own
    // step.
    if (parts.hud != nullptr) {
        parts.hud->launcherBalls = parts.launcherBalls;
        parts.hud->thirdSlotFrame = parts.thirdSlotFrame;
    }
    if (parts.bonus != nullptr) {
        parts.bonus->startPosition = parts.launcher;
        // Without a shot counter the effect keeps the end position it already has.
        if (parts.shotCounter != nullptr) parts.bonus->endPosition = parts.shotCounter;
    }
}

// The order follows from what each step reads: the level-up screen needs hudRoot, the piggy bank
// and rating parts need panelsRoot, and Wire needs nearly everything.
void GameScene::Build() {
    EnsureServices();
    // A local record of pointers that is gone when Build returns, so whatever is needed during
    // play must have been copied out by then.
    Parts parts;
    engine::GameObject* sceneGo = engine::GameObject::Create("GameSceneController");
    parts.sceneController = sceneGo->AddComponent<GameSceneController>();
    BuildWorld(parts);
    BuildHud(parts);
    LevelUpScreen::Build(parts.hudRoot);
    BuildPanels(parts);
    PiggyCoinEffectScreen::Build(parts.panelsRoot);
    RateDialogUIPrefab::PlaceOpener(parts.panelsRoot);
    engine::GameObject* levelGo = engine::GameObject::Create("GameplayController");
    // Added after the world, the HUD and the panels, so Wire can fill its fields straight away.
    parts.level = levelGo->AddComponent<GameplayControllerComponent>();
    Wire(parts);
    // Takes the level component once its links are in place, together with the board that the
    // figures belong to.
    GameSceneFigures::Build(parts.level, parts.boardView);
    DebugTools::Build();
}
