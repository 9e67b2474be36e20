#pragma once
// One level played on a board without a screen: the level controller's part of a shot's road (the launcher and
// its waiting bubble, aiming and the flight step with its wall bounces, the kill and drop lists and the bubbles'
// pop and fall waits, freed birds landing 3 s later, the last bird's drop-everything, victory and defeat) around
// a BubbleBoard. The replay tool and the level solver play through it; the game scene's GameplayController does
// the same work with its scene objects.
//
// Frames: StepFrame() is one frame of 1/60 s in the game's order: the controller's step (queue refill, flight,
// queue colour test, the touch of this frame, then the kill and drop lists), the board's step, then the step
// sequences and delayed calls whose waits end in this frame. RunUntilStill() steps frames until nothing moves or
// waits; with `instant` it jumps over frames in which only waits run down (and the board scrolls), so a level
// resolves without stepping its idle frames and ends in exactly the same state, frame numbers included.
//
// Random draws go through engine::Random: seed it before Start() for a reproducible level. The session can be
// copied (for look-ahead); the copy plays on independently, but both share engine::Random's state.
//
// Source files: BoardSession.cpp (frames, the launcher, aiming and flight, the end of the level) and
// BoardSessionSteps.cpp (the kill and drop lists, the step sequences, birds, combo and score, bubbles' extras).
#include <array>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepRunner.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleTween.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "Orbline/Scripts/Gameplay/Board/MotionDetectionDelegate.h"

/// Everything a headless level is made from; the defaults are the game's.
struct BoardSessionDef {
    BoardLayout layout;
    /// Shots of the level (its `Balls`): `RemainBubbleShoot` at the start.
    int shots = 25;
    /// Birds to free before the board counts them (the board sets it to its own count when they differ).
    int requiredBirds = 1;
    float FLYING_SPEED = 0.16f;
    float SHOOT_GAP = 0.35f;
    float LOADING_BUBBLE_TIME = 0.38f;
    float LOADING_BUBBLE_SWAP_TIME = 0.35f;
    /// A new waiting bubble rises into its slot in this time.
    float WAITING_BUBBLE_TIME = 0.2f;
    BoardVec2 LoadedPosition = BoardGeometry::LoadedPosition;
    /// The waiting slot's marker (scene data; only the queue's move times depend on it).
    BoardVec2 WaitingPosition{-1.0f, -3.35f};
    BoardVec2 waitingBubbleRelatingPos{0.0f, -0.2f};
    BoardVec2 LOADING_BUBBLE_MANIPULATE_UP{0.0f, 2.5f};
    BoardVec2 LOADING_BUBBLE_MANIPULATE_DOWN{0.0f, -2.5f};
    /// The score table (`PointReward`, rows x 4); empty: table rewards add nothing.
    std::vector<std::array<int, 4>> pointReward;
    /// A shot still flying after this many frames is given up (a level shot never comes near it).
    int maxFlightFrames = 3600;
    /// Keep the board's events for the caller, who clears them; otherwise each frame starts with an empty list.
    bool keepEvents = false;
};

enum class LevelResult { Open, Win, Lose };

class BoardSession : public IBoardController, public MotionDetectionDelegate {
public:
    static constexpr float BIRD_LANDING_DELAY = 3.0f;
    static constexpr int COMBO_BOOST_STEP = 25;

    explicit BoardSession(const BoardSessionDef& def);
    BoardSession(const BoardSession& other);
    BoardSession& operator=(const BoardSession&) = delete;

    /// Loads the board (first frame) and starts play with a first waiting bubble.
    void Start();
    /// One frame.
    void StepFrame();
    /// Steps until IsStill(); false when `maxFrames` frames passed first.
    bool RunUntilStill(bool instant, int maxFrames = 100000);
    /// Nothing flies, nothing is to be resolved, no pop, fall, score step or bird landing waits, the board has
    /// reached its scroll position and the launcher is settled.
    bool IsStill() const;

    /// Whether a release this frame would shoot.
    bool CanShoot() const;
    /// Aims at a world point and releases in the next frame (with `code` other than 0 the loaded bubble first
    /// becomes that code). False when the release would not shoot.
    bool Shoot(BoardVec2 target, int code = 0);
    /// Swaps the loaded and the waiting bubble in the next frame; false when the swap would do nothing.
    bool Swap();
    /// Puts a bubble straight into flight (as if shot last frame); answers its id.
    int LaunchBubble(int code, BoardVec2 from, BoardVec2 velocity, BoardVec2 touchPoint);
    /// The velocity a shot from the launcher towards `target` gets.
    BoardVec2 AimVelocity(BoardVec2 target) const;

    BubbleBoard& board() { return _board; }
    const BubbleBoard& board() const { return _board; }
    LevelResult result() const { return s.result; }
    int frame() const { return s.frame; }
    int RemainBubbleShoot() const { return s.RemainBubbleShoot; }
    /// Shots left as the counter shows them: remaining + waiting + loaded.
    int ShotsLeft() const;
    int futureCurrentSquirrel() const { return s.futureCurrentSquirrel; }
    int CurrentSquirrel() const { return s.CurrentSquirrel; }
    int CurrentScore() const { return s.CurrentScore; }
    int loadedBubble() const { return s.loaded; }
    int waitingBubble() const { return s.waiting; }
    int coins() const { return s.coins; }
    int boosters() const { return s.boosters; }
    int timeBonuses() const { return s.timeBonuses; }
    int dropEverythingCount() const { return s.dropEverythingCount; }

    // IBoardController.
    bool gameStarted() const override { return s.gameStarted; }
    bool gameEnded() const override { return s.gameEnded; }
    std::vector<int>& FlyingBubbles() override { return s.flying; }
    bool HasAnyChance() const override;
    bool needUpdateHUD() const override { return s.needUpdateHUD; }
    bool IsGameAboutToWin() const override { return s.IsGameAboutToWin; }
    float TopLimit() const override { return BoardGeometry::TopLimit; }
    int RequiredSquirrel() const override { return s.RequiredSquirrel; }
    void SetRequiredSquirrel(int count) override { s.RequiredSquirrel = count; }
    void IncreaseSquirrel() override;
    int ComboCount() const override { return s.ComboCount; }
    void ClearComboCount() override { s.ComboCount = 0; }
    void SetComboCount(int inc, int toBurst) override;
    void AddScore(int col, int size) override;
    void AddScoreSequence(int col, int size, float delay, float initialDelay) override;
    void AddBubbleToKillList(int bubble) override;
    void AddBubbleToDropList(int bubble) override;
    void SetNeedUpdateBullet() override { s.needUpdateBullet = true; }
    void SetNeedUpdateArrowPosition() override {}
    void SetLowestBubblePos(float height) override { s.LowestBubblePos = height; }
    void AnnounceVictory() override;
    void AnnounceDefeated() override;
    void SpawnBabyBirdAt(int bubble, BoardVec2 worldPosition, bool byFall) override;
    void IncreaseShootTrigger() override;
    void ReduceShootTrigger() override;
    void OnRewardBubbleBurst(int special, BoardVec2 worldPosition) override;

    // MotionDetectionDelegate.
    int OnBubbleMove(BoardVec2 position, Bubble& bubble) override;

private:
    enum class Touch { None, Shoot, Swap };

    /// Everything but the board, so that a copy is a plain member-wise copy.
    struct State {
        BoardSessionDef def;
        int frame = 0;
        bool started = false;
        bool gameStarted = false;
        bool gameEnded = false;
        bool IsGameTouchActive = true;
        bool IsGameAboutToWin = false;
        bool needUpdateBullet = false;
        bool needUpdateHUD = true;
        LevelResult result = LevelResult::Open;
        int RemainBubbleShoot = 0;
        int RequiredSquirrel = 1;
        int futureCurrentSquirrel = 0;
        int CurrentSquirrel = 0;
        int CurrentScore = 0;
        int ComboCount = 0;
        float LowestBubblePos = 0.0f;
        int lastShootFrame = 0;
        int loaded = -1;
        int waiting = -1;
        BubbleTween loadedTween;
        BubbleTween waitingTween;
        std::vector<int> flying;
        std::vector<int> flightStart;  ///< frame each bubble was launched, by bubble id
        std::vector<int> flightScratch;
        std::vector<int> killList;
        std::vector<int> dropList;
        BubbleStepRunner runner;
        int pendingShotExtras = 0;
        bool droppedEverything = false;
        int dropEverythingCount = 0;
        Touch touch = Touch::None;
        BoardVec2 touchTarget{};
        int touchCode = 0;
        bool wasStill = false;
        int coins = 0;
        int boosters = 0;
        int timeBonuses = 0;
    };

    bool PlayRuns() const { return s.gameStarted && !s.gameEnded; }
    /// Nothing happens next frame but waits running down and the board scrolling.
    bool OnlyWaiting() const;
    void RefillQueue();
    void CreateBubbleBullet(int id);
    void LoadBubbleBullet();
    void UpdateFlyingBubbles();
    void UpdateBulletBubbles();
    void HandleTouch();
    void ShootBubble(BoardVec2 target);
    void ExecuteLists();
    void RunSequences();
    void StartKill(int bubble);
    void StartDrop(int bubble);
    bool RunStep(BubbleStep& step);
    bool RunKill(BubbleStep& step);
    bool RunDrop(BubbleStep& step);
    bool RunScoreReward(BubbleStep& step);
    void ReleaseShotExtra(BubbleStep& step);
    bool BoardMatchesColour(int id) const;
    void Emit(BoardEventKind kind, int bubble = -1, int value = 0, bool flag = false, float amount = 0.0f);

    BubbleBoard _board;
    State s;
};
