#pragma once
// The controller of one running level, without a screen: it builds the level's board from its configuration
// row and board file, runs the two start phases, and then every frame of play: the three-slot shot queue, touch
// aiming and the flight of shots (with the 0.35 s shot gap), the aim guide, the kill and drop lists the board
// fills and the bubbles' pops and falls, freed birds landing 3 s later, the score with its combos, table rewards,
// multiplier and stars, the in-level boosts, and the end: the victory sequence (with a witch level's second
// attack), or the defeat with its continue offers. It implements IBoardController, the board's view of it.
//
// One road: the game scene's component, both modes of the replay tool and the level solver play through this
// controller. Tools hand a level over whole (LevelSetup) instead of the game's level data; the solver's
// look-ahead copies a running controller and skips idle frames (RunUntilStill), both proven to end in the state
// that stepping every frame reaches.
//
// Level kinds: a normal level takes its shots and birds from its configuration row (plus extra shots for a
// stuck player); a dragon level (every 20th) shows a dragon bar and ends 1 s after the last bird landed; a witch
// level (every 100th) plays a second attack on the board and row keyed 10000 + L with the score kept; a bonus
// level runs 90 s instead of a shot limit, with faster flight and loading, reward counters and no free boosts,
// star or score reward steps. Stars are judged everywhere by the row GlobalData::GetLevelConfig gives (so the
// win menu and the saved progress agree).
//
// Frames: StepFrame() is one frame of 1/60 s: the controller's step (queue refill, flight steps, the queue's
// colour test, touch input and the aim guide, then the kill and drop lists and the HUD), the board's step, then
// the waits that end in this frame (bubbles' pops and falls, the level's step sequences and delayed calls, the
// queue's moves). Waits count frames of game time (LevelTimeline); SetTimeStopped(true) holds them, as the
// engine's time scale 0 does. The rules draw from a random stream of their own (engine::Random's draws are
// routed to it while the controller runs): it starts from the settings' randomSeed, or where engine::Random stands
// when the controller is made, so seeding engine::Random before that deals as it always did.
//
// Scene layer (the game scene's component wraps one controller): it calls Start() from its scene start,
// SetPointer() with the pointer of the frame and the area under it and then StepFrame() from its Update,
// OnDestroy() from its destruction, and reads after each frame Events() (GameplayEvent: phases, the queue's
// bubbles and moves, shots, score and combo texts, boosts and toasts, birds, the victory's and the defeat's steps,
// the continue menu) and board().Events() (BoardEvent: the board's bubbles), clearing both. The HUD reads the
// state below (ShotCounter(), CurrentSquirrel / RequiredSquirrel, DragonBarFill(), CurrentScore, StarTargets,
// BonusTimeLeft()). The aim guide's dots are _shootArrow's. The few moments at which the rules wait for the
// scene are GameplayHooks; unset hooks complete at once. The continue and lose menus' buttons call continueOffer and loseOffer.
//
// The road of a shot through the frame step, and who owns each stretch of it:
//   pointer -> aim (ShotAim: touch aiming, the guide, the shot gap, scripted shots)
//           -> queue (ShotQueue: dealing, loading, swapping, recolouring, the third slot)
//           -> flight (ShotFlight: walls, the bottom, given-up flights)
//           -> board (BubbleBoard: landing, groups, specials, drops; it fills the kill and drop lists)
//           -> pops and falls (BubbleResolver: the lists' waits, plus-one and minus-one)
//           -> score (LevelScoring: points, combos, table rewards, multiplier, stars)
//           -> end (LevelEndSequence: victory, defeat, continue).
// The helpers are value members without pointers back: each call is handed the controller it serves, so that a
// copy of the controller (the solver's look-ahead) is a copy of all of them. The controller itself keeps the level's
// life cycle (GameplayController.cpp: start, the start phases, the witch level's second attack, frames, idle
// frames, birds) and the in-level boosts (GameplayControllerBoosts.cpp), and the game's fields the HUD and the
// menus read.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <random>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepRunner.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleTween.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "Orbline/Scripts/Gameplay/Board/MotionDetectionDelegate.h"
#include "Orbline/Scripts/Gameplay/Board/RoomyVector.h"
#include "Orbline/Scripts/Gameplay/Controller/ArrowController.h"
#include "Orbline/Scripts/Gameplay/Controller/BubbleResolver.h"
#include "Orbline/Scripts/Gameplay/Controller/ContinueOffer.h"
#include "Orbline/Scripts/Gameplay/Controller/GameLoseOffer.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayHooks.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayScoreBoard.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelEndSequence.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelScoring.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelTimeline.h"
#include "Orbline/Scripts/Gameplay/Controller/PointerInput.h"
#include "Orbline/Scripts/Gameplay/Controller/ShotAim.h"
#include "Orbline/Scripts/Gameplay/Controller/ShotFlight.h"
#include "Orbline/Scripts/Gameplay/Controller/ShotQueue.h"
#include "Orbline/Scripts/Utilities/IntTable.h"
#include "Scripts/BoostType.h"
#include "engine/core/Random.h"

/// An axis-aligned area of the play field (the aiming area and the swap button are colliders in the scene).
struct BoardRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool Contains(BoardVec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

/// A level handed over whole, for the tools that play boards without the game's level data (the level solver, the
/// replay tool's board mode) and their tests: nothing is read from the game's level state, saved progress or
/// managers, and nothing is written there, so that several run at once on threads of their own. The rules are the
/// game's: shots, queue, flight, board, score, free boosts and the end of the level; a defeat offers no continue.
struct LevelSetup {
    BoardLayout layout;
    /// The map level it stands for (0: none).
    int level = 0;
    int shots = 25;
    /// Birds to free (the board corrects it to the birds of its layout).
    int birds = 1;
    std::array<int, 3> stars{};
    bool dragon = false;
    /// The boost the level introduces, given at the free-boost steps.
    BoostType freeBoost = BoostType::None;
    /// The score table; null: table rewards add nothing.
    std::shared_ptr<const IntTable> pointReward;
    /// False: the level stops at its announced victory, once the board's pops, falls and rewards have ended; the
    /// victory's own steps (the queue packed into shots, the remaining-shot reward and shoot-ups, the multiplier)
    /// are left out. The solver plays with an unlimited supply, which the victory would turn into points one by one.
    bool victorySteps = true;
};

/// The scene's settings of the controller; the defaults are the game's.
struct GameplayControllerDef {
    float FLYING_SPEED = 0.16f;
    float SHOOT_GAP = 0.35f;
    float LOADING_BUBBLE_TIME = 0.38f;
    float LOADING_BUBBLE_SWAP_TIME = 0.35f;
    float SHOOT_WIN_BUBBLE_DELAY = 0.1f;
    float PACK_BUBBLE_TIME = 0.3f;
    BoardVec2 LOADING_BUBBLE_MANIPULATE_UP{0.0f, 2.5f};
    BoardVec2 LOADING_BUBBLE_MANIPULATE_DOWN{0.0f, -2.5f};
    BoardVec2 waitingBubbleRelatingPos{0.0f, -0.2f};
    /// The three queue slot markers (the last two change places when the third slot opens).
    BoardVec2 LoadedPosition = BoardGeometry::LoadedPosition;
    BoardVec2 WaitingPosition{-1.0f, -3.35f};
    BoardVec2 BonusWaitingPosition{-1.55f, -3.45f};
    /// The aiming area and the swap button, for SetPointer's headless callers (the scene passes its own answer).
    BoardRect touchableArea{BoardGeometry::LeftWall, -2.6f, BoardGeometry::RightWall, BoardGeometry::TopWall};
    BoardRect swapBubbleArea{-1.9f, -3.9f, 0.4f, -2.65f};
    float TopLimit = BoardGeometry::TopLimit;
    /// The aim guide's extender offset (scene setting).
    float bounceYOffset = 0.0f;
    /// Build flavours.
    bool isAmazon = false;
    bool isAmazonUnderground = false;
    /// Plays these layouts instead of the level's board files (tests and tools); the configuration rows still
    /// count.
    std::optional<BoardLayout> layout;
    std::optional<BoardLayout> secondAttackLayout;
    /// A shot still flying after this many frames is given up (a level shot never comes near it).
    int maxFlightFrames = 3600;
    /// Keep the event lists for the caller, who clears them; otherwise each frame starts with empty lists.
    bool keepEvents = false;
    /// The rules' random stream starts from this seed; none: where the engine's random source stands when the
    /// controller is made (so that seeding the engine's source before a level deals as it always did).
    std::optional<uint64_t> randomSeed;
    /// A level given whole instead of GlobalData's current level (see LevelSetup).
    std::optional<LevelSetup> setup;
};

/// How the level stands: won once the victory is announced (a witch level's first attack is not the end), lost
/// from the defeat until a continue.
enum class LevelResult : uint8_t { Open, Win, Lose };

/// Every field of the controller, copied as they stand when a controller is copied (GameplayController's copy
/// constructor rebinds what points back at it). Only the controller builds one.
class GameplayControllerFields {
protected:
    GameplayControllerFields() = default;
    GameplayControllerFields(const GameplayControllerFields&) = default;
    GameplayControllerFields& operator=(const GameplayControllerFields&) = delete;
    ~GameplayControllerFields() = default;

public:
    // ---- the game's fields ------------------------------------------------------------------------------
    float FLYING_SPEED;
    float SHOOT_GAP;
    float LOADING_BUBBLE_TIME;
    float LOADING_BUBBLE_SWAP_TIME;
    int CurrentScore = 0;
    std::array<int, 3> StarTargets{};
    int scoreMultiplier = 1;
    int futureCurrentSquirrel = 0;
    int CurrentSquirrel = 0;
    int RemainBubbleShoot = 25;
    int LevelUpMinBalls = 0;
    float playTime = 0.0f;
    int uiCoin = 0;
    int uiBooster = 0;
    bool freeBoosterAwarded = false;
    bool pendingLifeAdd = false;
    bool gamePaused = false;
    bool allLoadingDone = false;
    bool startGamePhase1Ended = false;
    bool needUpdateBullet = false;
    bool needUpdateArrowPosition = true;
    bool IsGameTouchActive = true;
    bool IsPeeking = false;
    bool isUsingBonusBubble = false;
    bool isDoubleScoreActivated = false;
    bool _usingArrow = false;
    bool _displayingArrow = false;
    ArrowController _shootArrow;
    /// The level's step sequences and delayed calls (declared before the offers that wait on it).
    LevelTimeline timeline;
    /// The score board's flags and bar (the scene ticks it).
    GameplayScoreBoard scoreBoard;
    GameplayHooks hooks;


protected:
    struct BoardMover {
        bool active = false;
        float t = 0.0f;
        float duration = 0.0f;
        BoardVec2 from{};
        BoardVec2 to{};
    };

    GameplayControllerDef def;
    std::vector<GameplayEvent> events;
    /// The road's helpers, each handed the controller it serves at every call: the aim from the pointer to the shot,
    /// the shot queue, the shots in flight, the bubbles they set off, the score and the end of the level.
    ShotAim aim;
    ShotQueue queue;
    ShotFlight flight;
    LevelScoring scoring;
    LevelEndSequence end;
    BubbleResolver resolver;

    // Level.
    int levelNumber = 0;
    bool bonusLevel = false;
    bool dragonLevel = false;
    bool witchLevel = false;
    /// The second attack's row and board are played (after the first attack, or on a restart inside it).
    bool secondAttackRow = false;
    /// The start phases take their second-attack form (only after a first attack won in this scene).
    bool secondAttackPhases = false;
    BoardLayout layout;
    LevelPhase phase_ = LevelPhase::Loading;

    // Play flags with accessors above.
    bool gameStarted_ = false;
    bool gameEnded_ = false;
    bool IsGameAboutToWin_ = false;
    bool needUpdateHUD_ = true;
    bool isBossDeathAnimationStart = false;
    int RequiredSquirrel_ = 1;
    bool timeStopped = false;
    bool tapped = false;
    bool finalBirdReported = false;
    bool droppedEverything = false;
    bool firstAttackEnded = false;
    BoardStats firstAttackStats;
    int firstAttackBirds = 0;
    int pendingBirdLandings = 0;
    float lowestBubblePos = 0.0f;
    BoardMover boardMover;

    // Queue and flight.

    // Camera.
    float origY = 0.0f;
    float camMoveTime = 0.0f;
    float camMoveStartTime = -1.0f;
    float startingBubbleBoardPosY = 0.0f;
    BoardVec2 boardOrigPos{};
    float cameraY = 0.0f;
    int frameCount = 0;
    /// The rules' random stream: every draw of the board, the queue and the end while the controller runs (the
    /// screen's draws go elsewhere). A copy carries it along.
    std::mt19937_64 random;
};

class GameplayController : public IBoardController, public MotionDetectionDelegate, public GameplayControllerFields {
public:
    static constexpr float MAX_ADD_PERCENT = 0.75f;
    static constexpr float BONUS_LEVEL_TIME = 90.0f;
    static constexpr float SHOOT_WIN_BUBBLE_INITIAL_DELAY = 1.0f;
    static constexpr float TIME_BONUS = 2.0f;
    static constexpr float BIRD_LANDING_DELAY = 3.0f;
    static constexpr int COMBO_BOOST_STEP = 25;
    static constexpr float LOADED_SCALE = 0.65f;
    static constexpr float QUEUE_SCALE = 0.4f;
    static constexpr int PLUS_BALLS_COUNT = 5;
    /// A new waiting bubble rises into its slot in this time; a bubble moves into the third slot in THIRD_SLOT_TIME.
    static constexpr float WAITING_BUBBLE_TIME = 0.2f;
    static constexpr float THIRD_SLOT_TIME = 0.3f;
    static constexpr float TOAST_SECONDS = 4.0f;
    /// Bonus levels never run out of shots: the largest int minus 1,000.
    static constexpr int BONUS_LEVEL_SHOTS = 2147482647;
    /// Seconds of a bonus level left when the tension begins.
    static constexpr float CRITICAL_TIME = 11.0f;
    static constexpr int HIGHEST_LEVEL = 20000;

    explicit GameplayController(GameplayControllerDef def = {}, GameplayHooks hooks = {});
    /// A copy for look-ahead: it plays on from the same state, waits, events and the rules' random stream included,
    /// on a board of its own, and ends where the original ends when both play the same shots. Its continue
    /// and lose offers start afresh (a menu is the original's), and it shares the scene's hooks.
    GameplayController(const GameplayController& other);
    GameplayController& operator=(const GameplayController&) = delete;
    ~GameplayController() override;

    // ---- life cycle -----------------------------------------------------------------------------------------
    /// The scene start for GlobalData's current level. False when the level cannot start (no configuration row,
    /// no redirect row, no board file): logged, the life refunded, LevelCannotStart raised, phase NotStarted.
    bool Start();
    /// One frame.
    void StepFrame();
    /// Steps frames until IsStill(); false when `maxFrames` frames passed first. With `instant` it jumps over the
    /// frames in which only waits run down (and the board scrolls), ending in exactly the state, frame numbers
    /// and events included, that stepping every frame reaches.
    bool RunUntilStill(bool instant, int maxFrames = 100000);
    /// How many frames from the next one on would, as things stand, only run waits down: plain play with nothing
    /// flying, loading, moving, listed or pending, time running, no pointer, no event unread. The scene may leave
    /// them unstepped and hand them over with SkipRestingFrames (INT_MAX: until something from outside comes;
    /// 0: the next frame has work of its own). Anything that changes the controller meanwhile ends the rest.
    int RestingFrames() const;
    /// Takes `frames` frames (no more than RestingFrames said) as stepped: the state that stepping them reaches.
    void SkipRestingFrames(int frames);
    /// The destruction step: a pending life refund is granted.
    void OnDestroy();
    /// Game time stands still (the engine's time scale 0): no wait runs down, no queue move advances.
    void SetTimeStopped(bool stopped) { timeStopped = stopped; }
    /// The rules' random stream starts again from `seed` (a look-ahead copy that must not peek at the deals to
    /// come).
    void SeedRandom(uint64_t seed) { random.seed(seed); }

    // ---- input ------------------------------------------------------------------------------------------------
    /// The pointer of the next frame (read once, in that frame's controller step).
    void SetPointer(PointerInput input) { aim.SetPointer(input); }
    /// What lies under a world point, by the settings' areas.
    TouchArea AreaAt(BoardVec2 world) const;
    /// A press at a world point (the area found by AreaAt) for the next frame.
    void PointerDown(BoardVec2 world) { SetPointer({PointerInput::Phase::Began, world, AreaAt(world)}); }
    void PointerHeld(BoardVec2 world) { SetPointer({PointerInput::Phase::Held, world, AreaAt(world)}); }
    void PointerUp(BoardVec2 world) { SetPointer({PointerInput::Phase::Ended, world, AreaAt(world)}); }
    /// A tap anywhere (skips the rest of phase 1).
    void Tap() { tapped = true; }
    /// A scripted shot: a press in the aiming area at `target` in the next frame and the release in the frame after
    /// (with `code` other than 0 the loaded bubble first becomes that code). False when it would not shoot.
    bool Shoot(BoardVec2 target, int code = 0) { return aim.Shoot(*this, target, code); }
    /// A scripted press on the swap button in the next frame; false when it would swap nothing.
    bool Swap();
    /// Puts a bubble straight into flight, as if shot in the previous frame (tools and benchmarks); answers its id.
    int LaunchBubble(int code, BoardVec2 from, BoardVec2 velocity, BoardVec2 touchPoint);
    /// The velocity a shot from the launcher towards `target` gets.
    BoardVec2 AimVelocity(BoardVec2 target) const { return aim.AimVelocity(*this, target); }

    // ---- queries ----------------------------------------------------------------------------------------------
    bool IsGameActive() const { return gameStarted_ && !gameEnded_ && !IsGameAboutToWin_; }
    bool IsGameTouchable() const { return IsGameActive() && IsGameTouchActive && !gamePaused; }
    bool AllBabyBirdSquirrelsLanded() const { return CurrentSquirrel >= RequiredSquirrel_; }
    bool IsBossDeathAnimationStart() const { return isBossDeathAnimationStart; }
    /// Bonus level clock: fewer than 11 s left.
    bool CriticalTime() const { return BONUS_LEVEL_TIME - playTime < CRITICAL_TIME; }
    bool IsPlayingMaxUnlockedLevel() const;
    /// Whether a release in the aiming area would shoot in the next frame.
    bool CanShoot() const { return aim.CanShoot(*this); }
    /// Shots as the counter shows them: remaining + waiting + loaded (the third slot is not counted).
    int ShotCounter() const;
    /// The dragon bar's fill: the share of birds still to land (0 on a level without birds).
    float DragonBarFill() const;
    float BonusTimeLeft() const { return BONUS_LEVEL_TIME - playTime; }
    LevelPhase phase() const { return phase_; }
    int level() const { return levelNumber; }
    bool isBonusLevel() const { return bonusLevel; }
    bool isDragonLevel() const { return dragonLevel; }
    bool isWitchLevel() const { return witchLevel; }
    /// The victory sequence or the lose menu has finished its steps (the level is over as far as the rules go).
    bool IsLevelOver() const { return end.IsLevelOver(); }
    int frame() const { return frameCount; }
    /// The shots turned into points at the victory (the shot count and the queue when it was announced).
    int ShotsLeftAtVictory() const { return end.ShotsLeftAtVictory(); }
    /// A witch level's first attack, once its board has given way to the second attack's.
    bool FirstAttackEnded() const { return firstAttackEnded; }
    const BoardStats& FirstAttackStats() const { return firstAttackStats; }
    int FirstAttackBirds() const { return firstAttackBirds; }
    /// Play runs (or the level has ended) and nothing flies, loads, moves or waits to be resolved, and no pop, fall,
    /// score step or bird landing is pending. Waits of the start phases' free boosts and of the end's sequences may
    /// still run.
    bool IsStill() const;
    LevelResult result() const;
    BubbleBoard& board() { return *_bubbleBoard; }
    const BubbleBoard& board() const { return *_bubbleBoard; }
    std::vector<GameplayEvent>& Events() { return events; }
    const std::vector<GameplayEvent>& Events() const { return events; }
    int loadedBubble() const { return queue.loaded(); }
    int waitingBubble() const { return queue.waiting(); }
    int bonusWaitingBubble() const { return queue.bonusWaiting(); }
    /// A bubble's code, -1 for none.
    int CodeOf(int bubble) const;
    BoardVec2 WaitingMarker() const { return queue.WaitingMarker(); }
    BoardVec2 BonusWaitingMarker() const { return queue.BonusWaitingMarker(); }
    float CameraHeight() const { return cameraY; }

    // ---- the queue (ShotQueue) -----------------------------------------------------------------------------------
    /// Creates the waiting bubble; id 0 = a random board colour.
    void CreateBubbleBullet(int id) {
        engine::Random::Scope rules(random);
        queue.CreateBubbleBullet(*this, id);
    }
    void InitBubbles() { CreateBubbleBullet(0); }
    void CreateBonusWaitingBubble() {
        engine::Random::Scope rules(random);
        queue.CreateBonusWaitingBubble(*this);
    }
    void LoadBubbleBullet() {
        engine::Random::Scope rules(random);
        queue.LoadBubbleBullet(*this);
    }
    /// The colour test.
    void UpdateBulletBubbles() {
        engine::Random::Scope rules(random);
        queue.UpdateBulletBubbles(*this);
    }
    /// The swap button (a touch that began on `area`); true when the swap ran.
    bool CheckSwap(TouchArea area) { return queue.CheckSwap(*this, area); }
    bool HasLoadedBubble() const { return queue.loaded() >= 0; }
    bool HasWaitingBubble() const { return queue.waiting() >= 0; }
    BoardVec2 GetLoadedBubblePos() const;
    void ConvertToBoostBubble(int id) { queue.ConvertToBoostBubble(*this, id); }
    void ConvertWaitingToBoostBubble(int id) { queue.ConvertWaitingToBoostBubble(*this, id); }
    bool HasLoadedBoostBall(int id) const { return queue.HasLoadedBoostBall(*this, {id}); }
    bool HasLoadedBoostBall(const std::vector<int>& idList) const { return queue.HasLoadedBoostBall(*this, idList); }
    bool HasWaitingBoostBall(int id) const { return queue.HasWaitingBoostBall(*this, {id}); }
    bool HasWaitingBoostBall(const std::vector<int>& idList) const { return queue.HasWaitingBoostBall(*this, idList); }
    bool CanAwardBonusWaitingBubble() const { return !isUsingBonusBubble && RemainBubbleShoot > 0; }
    void AddMoreBall(int count);
    void RefreshLevelUpMinBalls();

    // ---- aiming and shooting ----------------------------------------------------------------------------------
    void ShootBubble(BoardVec2 pos) { aim.ShootBubble(*this, pos); }
    /// Ends any aim and rebuilds the guide.
    void ResetArrow() { aim.ResetArrow(*this); }
    void UpdateDotColor(bool forceUpdate) { aim.UpdateDotColor(*this, forceUpdate); }

    // ---- score, combos and stars (LevelScoring) -------------------------------------------------------------------
    void GiveBubblePoint(int p) { scoring.GiveBubblePoint(*this, p); }
    void GiveComboReward() { AddScore(1, scoring.ComboCount()); }
    void GiveDropReward(int size) { AddScoreSequence(2, size, 0.1f, 0.0f); }
    void GiveWinBubbleReward(int remainingBubble) { scoring.GiveWinBubbleReward(*this, remainingBubble); }
    /// The end-of-level multiplier sequence; `done` runs when it has ended.
    void StartScoreMultiplier(std::function<void()> done = nullptr);
    /// The score table this level scores with.
    const IntTable& PointReward() const { return scoring.PointReward(*this); }
    int GetStar() const { return scoring.GetStar(*this); }
    int GetHighScore() const { return scoring.GetHighScore(*this); }
    bool HasDoubleScore() const { return isDoubleScoreActivated; }

    // ---- boosts -------------------------------------------------------------------------------------------------
    /// The free-boost step (phase 2, five times).
    void CheckBoosterLevel();
    void ActivateDoubleScoreBoost();
    void ActivatePlusBallsBoost();
    void ActivateBonusWaitingBubbleBoost();
    void AwardPeekUp();
    void AddSeconds() { playTime -= TIME_BONUS; }

    // ---- the end (LevelEndSequence) -------------------------------------------------------------------------------
    void GameEnded(bool win) { end.GameEnded(*this, win); }
    void HideFlyingBubbles() { flight.HideFlyingBubbles(*this); }
    void GameContinued() { end.GameContinued(*this); }
    void GameOverAfterContinue() { end.GameOverAfterContinue(*this); }
    /// The dragon's death animation has begun (the dragon's character component).
    void SetBossDeathAnimationStart() { isBossDeathAnimationStart = true; }
    void SetPaused(bool paused) { gamePaused = paused; }

    // ---- IBoardController ---------------------------------------------------------------------------------------
    bool gameStarted() const override { return gameStarted_; }
    bool gameEnded() const override { return gameEnded_; }
    std::vector<int>& FlyingBubbles() override { return flight.FlyingBubbles(); }
    /// A shot in flight, a bubble in the launcher or a queue slot, or a popped plus-one or minus-one that has not
    /// acted yet: the level is not lost while one is left.
    bool HasAnyChance() const override;
    bool needUpdateHUD() const override { return needUpdateHUD_; }
    bool IsGameAboutToWin() const override { return IsGameAboutToWin_; }
    float TopLimit() const override { return def.TopLimit; }
    int RequiredSquirrel() const override { return RequiredSquirrel_; }
    void SetRequiredSquirrel(int count) override { RequiredSquirrel_ = count; }
    void IncreaseSquirrel() override;
    int ComboCount() const override { return scoring.ComboCount(); }
    void ClearComboCount() override { scoring.ClearComboCount(); }
    void SetComboCount(int inc, int toBurst) override { scoring.SetComboCount(*this, inc, toBurst); }
    void AddScore(int col, int size) override { scoring.AddScore(*this, col, size); }
    void AddScoreSequence(int col, int size, float delay, float initialDelay) override {
        scoring.AddScoreSequence(*this, col, size, delay, initialDelay);
    }
    void AddBubbleToKillList(int bubble) override { resolver.AddBubbleToKillList(bubble); }
    void AddBubbleToDropList(int bubble) override { resolver.AddBubbleToDropList(bubble); }
    void SetNeedUpdateBullet() override { needUpdateBullet = true; }
    void SetNeedUpdateArrowPosition() override { needUpdateArrowPosition = true; }
    void SetLowestBubblePos(float height) override { lowestBubblePos = height; }
    void AnnounceVictory() override { end.AnnounceVictory(*this); }
    void AnnounceDefeated() override { end.AnnounceDefeated(*this); }
    void SpawnBabyBirdAt(int bubble, BoardVec2 worldPosition, bool byFall) override;
    void IncreaseShootTrigger() override;
    void ReduceShootTrigger() override;
    void OnRewardBubbleBurst(int special, BoardVec2 worldPosition) override;

    // ---- MotionDetectionDelegate --------------------------------------------------------------------------------
    int OnBubbleMove(BoardVec2 position, Bubble& bubble) override { return flight.OnBubbleMove(position, bubble.id); }

    /// The continue menu's offers (bound to this controller; a copy has offers of its own).
    ContinueOffer continueOffer;
    /// The lose menu's offers.
    GameLoseOffer loseOffer;

private:
    friend class ContinueOffer;
    friend class ShotQueue;
    friend class LevelScoring;
    friend class LevelEndSequence;
    friend class BubbleResolver;
    friend class ShotAim;
    friend class ShotFlight;

    // Start and frames (GameplayController.cpp).
    bool CannotStart(const std::string& reason);
    bool StartStandalone();
    /// The board's loading starts, with the first waiting bubble.
    void BeginLoading();
    void EmitShotsChanged(int change);
    bool ReadConfiguration(bool forSecondAttack);
    bool LoadBoard(bool forSecondAttack);
    void InitBubbleBoard();
    void StartGamePhase1();
    void Phase1Pan();
    void EndPhase1();
    void StartGamePhase2();
    void Phase2Step1();
    void Phase2ReadyGo();
    void Phase2Step5();
    void Phase2Step6();
    void Phase2Step7();
    void Phase2FreeBoosts(int step);
    void ControllerStep();
    void RunWaits();
    void UpdateHUD();
    void SetPhase(LevelPhase p);
    void BirdLands();
    void ReportFinalBird();
    void MoveCamera(float height, float seconds);
    bool PlayRuns() const { return gameStarted_ && !gameEnded_ && !gamePaused; }
    /// Nothing happens next frame but waits running down and the board scrolling.
    bool OnlyWaiting() const;
    /// Jumps over the frames before the next wait ends in which nothing else happens (the board may scroll).
    void SkipIdleFrames(int limit);
    /// Jumps `frames` frames ahead at once: the waits run down, nothing else happens in them.
    void SkipFrames(int frames);
    /// A new frame's reports start empty, unless the level keeps them for its caller.
    void ClearFrameEvents();
    /// Whether the level is handed over whole (LevelSetup): no game state is read or written.
    bool Standalone() const { return def.setup.has_value(); }
    int CurrentLevel() const;
    float Now() const;
    void Emit(GameplayEventKind kind, int value = 0, int bubble = -1);
    GameplayEvent& EmitEvent(GameplayEventKind kind);
    void EmitAnim(GameplayAnim anim, bool final = false);
    void EmitSound(GameplaySound sound, float volume);

    // Boosts (GameplayControllerBoosts.cpp).
    void PlusBallsFlight();
    void PeekBack();

    // The witch level's second attack (GameplayController.cpp).
    void RestartQuenfordSecondAttack();

    /// Callbacks that may outlive the controller (ads, the store) hold it weakly.
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
    std::unique_ptr<BubbleBoard> _bubbleBoard;

};
