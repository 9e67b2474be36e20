// The level controller's start, its frame step, the two start phases, the HUD, freed birds, and the kill and drop
// lists with the bubbles' pop and fall waits.
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/MapData.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "engine/core/Log.h"

// The speeds are copied out of the settings into the controller's own fields, which a bonus
// level's Start scales; `def` keeps the configured values. The board and both offers receive
// references into this object, so it has to stay at its address.
GameplayController::GameplayController(GameplayControllerDef settings, GameplayHooks sceneHooks)
    : continueOffer(*this), loseOffer(timeline), _bubbleBoard(std::make_unique<BubbleBoard>(*this)) {
    FLYING_SPEED = settings.FLYING_SPEED;
    SHOOT_GAP = settings.SHOOT_GAP;
    LOADING_BUBBLE_TIME = settings.LOADING_BUBBLE_TIME;
    LOADING_BUBBLE_SWAP_TIME = settings.LOADING_BUBBLE_SWAP_TIME;
    hooks = std::move(sceneHooks);
    def = std::move(settings);
    random = engine::Random::Engine();
    if (def.randomSeed) random.seed(*def.randomSeed);
    queue.Place(def);
    timeline.Bind(*this);
    _shootArrow.startPoint = def.LoadedPosition;
    _shootArrow.bounceYOffset = def.bounceYOffset;
    events.reserve(256);
}

// Makes an independent controller with a deep copy of the board. The offers hold references to
// their own controller and cannot be copied, so the copy gets new ones in their default state: an
// open continue menu of `other` is not open here. Rebind and Bind then point the board and the
// waits at this object instead of `other`.
GameplayController::GameplayController(const GameplayController& other)
    : IBoardController(other),
      MotionDetectionDelegate(other),
      GameplayControllerFields(other),
      continueOffer(*this),
      loseOffer(timeline),
      _bubbleBoard(std::make_unique<BubbleBoard>(*other._bubbleBoard)) {
    _bubbleBoard->Rebind(*this);
    timeline.Bind(*this);
    timeline.DropOutsideWaits();
}

GameplayController::~GameplayController() = default;

// ---- events ------------------------------------------------------------------------------------------------------

GameplayEvent& GameplayController::EmitEvent(GameplayEventKind kind) {
    // The returned reference points into the `events` vector. The next event may reallocate the
    // vector and ClearFrameEvents may empty it, so callers fill in the fields at once and do not
    // keep the reference.
    GameplayEvent e;
    e.kind = kind;
    e.frame = frameCount;
    events.push_back(e);
    return events.back();
}

void GameplayController::Emit(GameplayEventKind kind, int value, int bubble) {
    GameplayEvent& e = EmitEvent(kind);
    e.value = value;
    e.bubble = bubble;
}

void GameplayController::EmitAnim(GameplayAnim anim, bool final) {
    GameplayEvent& e = EmitEvent(GameplayEventKind::Anim);
    e.value = static_cast<int>(anim);
    e.flag = final;
}

void GameplayController::EmitSound(GameplaySound sound, float volume) {
    GameplayEvent& e = EmitEvent(GameplayEventKind::Sound);
    e.value = static_cast<int>(sound);
    e.amount = volume;
}

void GameplayController::SetPhase(LevelPhase p) {
    // Setting the current phase again is silent, so every PhaseChanged event stands for a real
    // change.
    if (phase_ == p) return;
    phase_ = p;
    Emit(GameplayEventKind::PhaseChanged, static_cast<int>(p));
}

// This is game time, counted by the timeline and not by frameCount: it stands still while
// timeStopped, because StepFrame does not advance the timeline then.
float GameplayController::Now() const { return static_cast<float>(timeline.frame()) * BoardGeometry::FRAME_TIME; }

void GameplayController::MoveCamera(float height, float seconds) {
    cameraY = height;
    GameplayEvent& e = EmitEvent(GameplayEventKind::CameraMove);
    e.amount = height;
    e.amount2 = seconds;
}

// ---- queries -----------------------------------------------------------------------------------------------------

bool GameplayController::IsPlayingMaxUnlockedLevel() const {
    // Without an UnlockManager the stored value is clamped to 1..MAX_LEVEL, so a stored 0 is
    // compared as level 1.
    const int max = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked()
                                                 : std::clamp(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1,
                                                              UnlockManager::MAX_LEVEL);
    return GlobalData::GetCurrentLevel() == max;
}

int GameplayController::ShotCounter() const {
    return RemainBubbleShoot + queue.Counted();
}

float GameplayController::DragonBarFill() const {
    // The bar follows birds that have landed, not birds just freed: with 10 required and 3 landed
    // it shows 0.7. A level without required birds gives 0, which also avoids the division by
    // zero.
    if (RequiredSquirrel_ <= 0) return 0.0f;
    return std::clamp(static_cast<float>(RequiredSquirrel_ - CurrentSquirrel) / static_cast<float>(RequiredSquirrel_),
                      0.0f, 1.0f);
}

int GameplayController::CodeOf(int bubble) const {
    // Packs colour and special into one number: ID 3 with special 7 gives 307, and ID 3 without a
    // special stays 3. An index outside the board gives -1.
    if (bubble < 0 || bubble >= _bubbleBoard->BubbleCount()) return -1;
    const Bubble& b = _bubbleBoard->bubble(bubble);
    return b.special != 0 ? b.ID * 100 + b.special : b.ID;
}

bool GameplayController::HasAnyChance() const {
    // The third slot counts too: a bubble on its way there must still be shot. A popped plus-one or minus-one
    // changes the shots only when its pop breaks; the end is tested again once it has acted.
    return !flight.Empty() || !queue.Empty() || resolver.HoldsShotExtra();
}

bool GameplayController::IsStill() const {
    if (!flight.Empty() || !resolver.Idle()) return false;
    // Bird landings are counted separately because they are plain timed waits, and the tests below
    // look at conditions only. Other timed waits, such as the later free-boost steps, therefore do
    // not keep a level from being still.
    if (queue.Moving() || resolver.HoldsShotExtra() || pendingBirdLandings > 0 || scoring.Pending())
        return false;
    if (aim.Busy() || tapped) return false;
    const BubbleBoard& b = *_bubbleBoard;
    if (!b.didFinishLoading) return false;
    // The start phases (and a second attack's) lead to play: a level is not still before it can be played.
    if (!gameStarted_ && !gameEnded_ && phase_ != LevelPhase::NotStarted) return false;
    if (timeline.AnyConditionHolds()) return false;
    // When play does not run, the queue is not refilled and no touch is read, so the board
    // requests and slots tested below cannot change by themselves and must not hold the answer
    // back.
    if (!PlayRuns()) return true;
    if (b.needUpdateBoard || b.needEndTest || b.needUpdateMoving) return false;
    if (needUpdateBullet && !b.getBubbleList()->empty()) return false;
    // An empty waiting slot counts as unfinished only while the queue can still deal; otherwise
    // the last shots of a level would never become still.
    if (queue.waiting() < 0 && queue.CanStillDeal(*this)) return false;
    if (isUsingBonusBubble && queue.bonusWaiting() < 0 && queue.waiting() >= 0) return false;
    // A bubble still moving towards the launcher's slot is not still either.
    if (queue.loaded() < 0 && (queue.waiting() >= 0 || queue.bonusWaiting() >= 0)) return false;
    return true;
}

LevelResult GameplayController::result() const {
    switch (phase_) {
    case LevelPhase::Victory:
    case LevelPhase::WinMenu: return LevelResult::Win;
    case LevelPhase::Defeat:
    case LevelPhase::LoseMenu: return LevelResult::Lose;
    // AboutToWin also falls here: the required birds are freed, but the result stays open until
    // the phase moves on to Victory.
    default: return LevelResult::Open;
    }
}

int GameplayController::CurrentLevel() const { return Standalone() ? levelNumber : GlobalData::GetCurrentLevel(); }


// ---- input and the queue's part in the game's fields ------------------------------------------------------------

BoardVec2 GameplayController::GetLoadedBubblePos() const {
    return queue.loaded() >= 0 ? _bubbleBoard->bubble(queue.loaded()).position : BoardVec2{};
}

void GameplayController::AddMoreBall(int count) {
    RemainBubbleShoot += count;
    needUpdateHUD_ = true;
}

// One more than the shots left, with a floor of 2: 7 shots give 8, while 1 shot and 0 shots both
// give 2.
void GameplayController::RefreshLevelUpMinBalls() { LevelUpMinBalls = std::max(RemainBubbleShoot + 1, 2); }

TouchArea GameplayController::AreaAt(BoardVec2 world) const {
    // The aiming area is tested first, so it wins wherever the two areas overlap.
    if (def.touchableArea.Contains(world)) return TouchArea::Aiming;
    if (def.swapBubbleArea.Contains(world)) return TouchArea::Swap;
    return TouchArea::None;
}

bool GameplayController::Swap() {
    if (!PlayRuns() || !IsGameTouchActive || !queue.CanSwap(*this)) return false;
    // The swap is not made here. A press with the Swap area is handed to the pointer input, so
    // true means that the press was accepted, not that the bubbles have changed places.
    SetPointer({PointerInput::Phase::Began, def.LoadedPosition, TouchArea::Swap});
    return true;
}

// Puts a bubble straight into flight without the queue, so neither the slots nor RemainBubbleShoot
// change here. Position, velocity and the moving flag are set before Launch, which must find a
// complete bubble. The result is the bubble's index on the board.
int GameplayController::LaunchBubble(int code, BoardVec2 from, BoardVec2 velocity, BoardVec2 touchPoint) {
    const int id = _bubbleBoard->CreateBubble(code);
    Bubble& b = _bubbleBoard->bubble(id);
    b.position = from;
    b.velocity = velocity;
    b.TouchPoint = touchPoint;
    b.isMoving = true;
    flight.Launch(*this, id);
    return id;
}

// ---- idle frames -------------------------------------------------------------------------------------------------

bool GameplayController::OnlyWaiting() const {
    // Tells whether a full step would do nothing but count time; SkipIdleFrames and RestingFrames
    // rely on it. Anything that acts or moves per frame must make it false, otherwise its work is
    // lost in a skip. Stopped time is refused because a skip advances the timeline.
    if (phase_ == LevelPhase::NotStarted || timeStopped || tapped) return false;
    if (aim.Busy()) return false;
    if (!flight.Empty() || resolver.HasListed() || queue.Moving()) return false;
    if (boardMover.active || _displayingArrow || aim.GuideShown()) return false;
    const BubbleBoard& b = *_bubbleBoard;
    if (!b.didFinishLoading) return false;
    // Phase 1 starts in the frame after the board has loaded.
    if (!allLoadingDone && !gameStarted_) return false;
    if (PlayRuns()) {
        if (bonusLevel) return false;  // the bonus clock runs every frame
        if (b.needUpdateBoard || b.needEndTest) return false;
        if (needUpdateBullet && !b.getBubbleList()->empty()) return false;
        if (queue.WantsRefill(*this)) return false;
    }
    // A condition that holds runs in the next frame.
    return !timeline.AnyConditionHolds();
}

void GameplayController::SkipIdleFrames(int limit) {
    while (frameCount < limit && OnlyWaiting()) {
        // The skip ends one frame before the next due wait, so that a normal step runs it. With
        // the timeline at frame 100 and a wait due at 160, idle is 59 and the following step
        // reaches 160. With nothing due, idle is 0 and the caller goes on stepping.
        const int next = std::min(resolver.NextDue(), timeline.NextDue());
        // Game time and frames run together while time is not stopped; waits are due in game time.
        const int idle = next == std::numeric_limits<int>::max() ? 0 : next - 1 - timeline.frame();
        if (idle <= 0) return;
        // RunWaits can be left out in this branch because idle is above 0, so nothing falls due in
        // this frame. The loop tests everything again after each board step, since the scrolling
        // may raise a request that needs a full step.
        if (PlayRuns() && _bubbleBoard->needUpdateMoving) {
            // The board scrolls one step a frame: those frames are stepped, but only the board moves in them.
            ++frameCount;
            ClearFrameEvents();
            _bubbleBoard->eventFrame = frameCount;
            timeline.Advance();
            needUpdateHUD_ = false;
            _bubbleBoard->FrameStep();
            continue;
        }
        // Cutting the skip at the limit keeps the frame budget of RunUntilStill exact.
        SkipFrames(std::min(idle, limit - frameCount));
    }
}

// Moves the frame count and game time on together without running anything. The caller must have
// made sure that no wait falls due within these frames.
void GameplayController::SkipFrames(int frames) {
    frameCount += frames;
    timeline.Skip(frames);
    needUpdateHUD_ = false;
    ClearFrameEvents();
}

void GameplayController::ClearFrameEvents() {
    // Without keepEvents both lists hold what was reported since the latest step or skip began, so
    // a reader has to collect them before the next one. With keepEvents they grow for the whole
    // run.
    if (!def.keepEvents) {
        events.clear();
        _bubbleBoard->Events().clear();
    }
}

// The answer 0 means that the next frame must be stepped; a positive number is how many frames may
// be skipped. The tests are stricter than those of OnlyWaiting: pending landings, scores and any
// condition, even one that does not hold yet, demand real steps.
int GameplayController::RestingFrames() const {
    // Only plain play rests: the start phases and the end run on answers from outside (hooks, ads, menus).
    if (phase_ != LevelPhase::Play || !PlayRuns() || IsGameAboutToWin_ || !OnlyWaiting()) return 0;
    if (_bubbleBoard->needUpdateMoving || needUpdateBullet || !resolver.Idle() || scoring.Pending()) return 0;
    if (pendingBirdLandings > 0 || timeline.HasConditions()) return 0;
    const int next = std::min(resolver.NextDue(), timeline.NextDue());
    // The largest int means that nothing is due at all. It is a mark for "no limit" and not a
    // count to pass on, since SkipRestingFrames adds its argument to frameCount and would
    // overflow.
    if (next == std::numeric_limits<int>::max()) return next;
    return std::max(0, next - 1 - timeline.frame());
}

void GameplayController::SkipRestingFrames(int frames) {
    if (frames <= 0) return;
    SkipFrames(frames);
    // What the board reports from outside before the next step carries the frame it came in.
    _bubbleBoard->eventFrame = frameCount;
}

// Returns true as soon as the level is still, without a step if it already is, and false when
// maxFrames are used up. Skipped frames count towards maxFrames as well, so `instant` saves work
// but does not stretch the budget.
bool GameplayController::RunUntilStill(bool instant, int maxFrames) {
    engine::Random::Scope rules(random);
    const int limit = frameCount + maxFrames;
    while (!IsStill()) {
        if (frameCount >= limit) return false;
        if (instant) {
            SkipIdleFrames(limit);
            // The skip may have used up the budget, so the limit is tested again before another
            // frame is stepped.
            if (frameCount >= limit) return false;
        }
        StepFrame();
    }
    return true;
}

// ---- the scene start ---------------------------------------------------------------------------------------------

bool GameplayController::CannotStart(const std::string& reason) {
    engine::Log::Error("Level " + std::to_string(levelNumber) + " cannot start: " + reason);
    // The life spent on the play button comes back; the scene returns to the map.
    if (!Standalone())
        if (ItemManager* items = ItemManager::Instance()) items->AddLife(1, false, false);
    Emit(GameplayEventKind::LevelCannotStart, levelNumber);
    // In NotStarted, StepFrame leaves out the controller, the board and the waits, so a level that
    // failed to start stays inert even if it is stepped on.
    SetPhase(LevelPhase::NotStarted);
    end.SetLevelOver();
    return false;
}

bool GameplayController::ReadConfiguration(bool forSecondAttack) {
    // The row of this attack gives the shots and birds; the stars are judged by the level's own row everywhere.
    const int key = forSecondAttack ? GlobalData::GetCurrentLevelMapped(true) : GlobalData::GetMaxSupportedLevel();
    const auto row = GlobalData::LevelConfigDataMap.find(key);
    if (key <= 0 || row == GlobalData::LevelConfigDataMap.end()) {
        engine::Log::Error("Config not found for level: " + std::to_string(key));
        return false;
    }
    // Both rows are looked up before any field is written, so a false result leaves shots, birds
    // and star targets as they were.
    const auto judge = GlobalData::GetLevelConfig(GlobalData::level);
    if (!judge) return false;
    RequiredSquirrel_ = row->second.SquirrelBirds;
    RemainBubbleShoot = row->second.Balls;
    if (RemainBubbleShoot < 0) {
        engine::Log::Warning("Level " + std::to_string(key) + " has " + std::to_string(RemainBubbleShoot) +
                             " shots; played with none");
        RemainBubbleShoot = 0;
    }
    StarTargets = {judge->StarOneScore, judge->StarTwoScore, judge->StarThreeScore};
    return true;
}

bool GameplayController::LoadBoard(bool forSecondAttack) {
    // The board's source is chosen in order: the standalone setup, a layout given in `def` for
    // this attack, then the map file. `layout` can already be overwritten when the bubble count
    // below fails, so a caller that wants to go on after false has to restore it.
    if (Standalone() && !forSecondAttack) {
        layout = def.setup->layout;
    } else if (forSecondAttack && def.secondAttackLayout) {
        layout = *def.secondAttackLayout;
    } else if (!forSecondAttack && def.layout) {
        layout = *def.layout;
    } else {
        if (Standalone()) return false;
        const int boardLevel =
            bonusLevel ? GlobalData::BONUS_BOARD_LEVEL : GlobalData::GetCurrentLevelMapped(forSecondAttack);
        MapData map;
        if (boardLevel <= 0 || !map.LoadData(boardLevel)) return false;
        layout = BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
    }
    // A board file that yields no bubble (a line of zeros, unreadable bytes) is broken: it would be won at once.
    if (BubbleBoard::CountLoadable(layout) == 0) {
        engine::Log::Error("Level board " + std::to_string(forSecondAttack ? GlobalData::GetCurrentLevelMapped(true)
                                                                           : levelNumber) +
                           " holds no bubble");
        return false;
    }
    return true;
}

void GameplayController::InitBubbleBoard() {
    _bubbleBoard->InitBubbleBoard(layout);
    flight.StartBoard(*this);
    // The camera jumps to the top of the new board. StartGamePhase1 later takes this height as the
    // start of its pan, so it has to be set while loading.
    MoveCamera(_bubbleBoard->cameraHeight, 0.0f);
}

bool GameplayController::Start() {
    engine::Random::Scope rules(random);
    if (Standalone()) return StartStandalone();
    scoreMultiplier = 1;
    levelNumber = GlobalData::GetCurrentLevel();
    bonusLevel = BonusLevelManager::IsBonusLevelActive;
    dragonLevel = !bonusLevel && GlobalData::IsDragonLevel();
    witchLevel = !bonusLevel && GlobalData::IsDragonWitchLevel();
    // A restart inside the second attack plays the second attack's row and board with the normal start phases.
    secondAttackRow = witchLevel && MapHandOver::IsSecondWitchAttack;
    secondAttackPhases = false;
    SetPhase(LevelPhase::Loading);
    engine::Log::Info("Loading level : " + std::to_string(GlobalData::GetCurrentLevelMapped(secondAttackRow)));

    if (bonusLevel) {
        RemainBubbleShoot = BONUS_LEVEL_SHOTS;
        uiCoin = uiBooster = 0;
        BonusLevelManager::Instance()->StartBonusLevel();
        // These lines scale the controller's own fields in place, so Start must run once per
        // controller: a second run on a bonus level would scale them again.
        FLYING_SPEED *= 1.5f;
        SHOOT_GAP *= 0.5f;
        LOADING_BUBBLE_TIME *= 0.5f;
        LOADING_BUBBLE_SWAP_TIME *= 0.5f;
    } else {
        if (!ReadConfiguration(secondAttackRow)) return CannotStart("no configuration row");
        scoreBoard.Initialize(StarTargets);
        MapHandOver::needUpdateMoveSquirrelIcon = false;
        MapHandOver::NewUnlockedLevel = -1;
        if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance()) monitor->LevelStarted(levelNumber);
        LevelUpMonitor::LevelStarted(levelNumber);
        // Level-up shots are capped at a share of the configured shots, rounded down: a product of
        // 4.8 allows at most 4 extra. A negative answer adds nothing, and the cap is worked out
        // before the extra is added.
        const int extra = LevelUpMonitor::GetExtraBalls(levelNumber);
        if (extra >= 0)
            RemainBubbleShoot += std::min(extra, static_cast<int>(std::floor(RemainBubbleShoot * MAX_ADD_PERCENT)));
    }
    if (!LoadBoard(secondAttackRow)) return CannotStart("no board file with a bubble");
    // True means that there is no dragon's death to wait for. On a dragon level it starts false,
    // and ReportFinalBird acts on it when the last required bird lands.
    isBossDeathAnimationStart = !dragonLevel;
    continueOffer.LevelStarted();
    Emit(GameplayEventKind::LevelLoading, GlobalData::GetCurrentLevelMapped(secondAttackRow));
    // Works only directly after the Emit above, while LevelLoading is still the last event in the
    // list.
    events.back().flag = secondAttackRow;
    BeginLoading();
    return true;
}

// Takes everything from `def.setup`, which must be set, and uses no stored progress, level
// monitors or level-up shots. The given shots are played as they are, except that a negative
// number becomes 0.
bool GameplayController::StartStandalone() {
    const LevelSetup& setup = *def.setup;
    scoreMultiplier = 1;
    levelNumber = setup.level;
    dragonLevel = setup.dragon;
    scoring.UseTable(setup.pointReward);
    SetPhase(LevelPhase::Loading);
    RemainBubbleShoot = std::max(setup.shots, 0);
    RequiredSquirrel_ = setup.birds;
    StarTargets = setup.stars;
    scoreBoard.Initialize(StarTargets);
    if (!LoadBoard(false)) return CannotStart("no bubble on the board");
    isBossDeathAnimationStart = !dragonLevel;
    Emit(GameplayEventKind::LevelLoading, levelNumber);
    BeginLoading();
    return true;
}

void GameplayController::BeginLoading() {
    UpdateHUD();
    // ControllerStep starts phase 1 when the board has loaded while allLoadingDone and
    // gameStarted_ are both false, so they are cleared before the board is set up. The bullets
    // follow the board, since queue bubbles live in it.
    allLoadingDone = false;
    gameStarted_ = false;
    gameEnded_ = false;
    InitBubbleBoard();
    CreateBubbleBullet(0);
    ResetArrow();
    if (!Standalone()) {
        if (ZorvIosRecorder* recorder = ZorvIosRecorder::Instance()) recorder->StartRec();
    }
    Emit(GameplayEventKind::BottomPanelShown);
}

void GameplayController::OnDestroy() {
    // A refund still outstanding when the scene goes is paid here, since the level's waits will
    // not be stepped any more.
    if (pendingLifeAdd && !Standalone() && ItemManager::HasInstance()) end.GrantLifeRefund(*this);
    *aliveToken = false;
    // Callbacks that share the token read false, and weak holders find it expired once the last
    // shared owner is gone. OnDestroy must run once, because the pointer is null afterwards and
    // the write above needs it.
    aliveToken.reset();
}

// ---- the witch level's second attack ----------------------------------------------------------------------------

void GameplayController::RestartQuenfordSecondAttack() {
    // The second attack needs its own row and board; without them the first attack's win ends the level.
    const BoardLayout firstLayout = layout;
    // The copies are needed because ReadConfiguration may succeed and overwrite these fields
    // before LoadBoard fails. The fallback then ends the level with the first attack's own
    // numbers.
    const int firstShots = RemainBubbleShoot;
    const int firstBirds = RequiredSquirrel_;
    const std::array<int, 3> firstTargets = StarTargets;
    if (!ReadConfiguration(true) || !LoadBoard(true)) {
        engine::Log::Error("Level " + std::to_string(levelNumber) +
                           ": the second attack has no configuration row or board file; the level ends with the first");
        layout = firstLayout;
        RemainBubbleShoot = firstShots;
        RequiredSquirrel_ = firstBirds;
        StarTargets = firstTargets;
        end.ForgetAnnouncement();
        end.AnnounceVictory(*this);
        return;
    }
    // Undoes what IncreaseSquirrel set when the first attack's last required bird was freed: touch
    // was off and the level was about to be won.
    IsGameTouchActive = true;
    IsGameAboutToWin_ = false;
    gameStarted_ = false;
    gameEnded_ = false;
    // With the three flags above and here cleared, ControllerStep enters phase 1 again as soon as
    // the new board has loaded. secondAttackPhases then selects the short start: the board drops
    // in, without a pan or a tap to skip it.
    allLoadingDone = false;
    // Being true from the start, this makes ReportFinalBird return before the dragon's death hook
    // in the second attack.
    isBossDeathAnimationStart = true;
    startGamePhase1Ended = false;
    camMoveTime = 0.0f;
    origY = 0.0f;
    camMoveStartTime = -1.0f;
    secondAttackRow = true;
    secondAttackPhases = true;

    // The first attack's freed birds are saved before the counters go back to 0 for the new
    // requirement.
    firstAttackBirds = futureCurrentSquirrel;
    CurrentSquirrel = 0;
    futureCurrentSquirrel = 0;
    scoring.ClearComboCount();
    // Both are one-time guards. They are armed again so that the second board can be dropped and
    // its final bird reported.
    droppedEverything = false;
    finalBirdReported = false;
    end.ForgetAnnouncement();
    scoreBoard.Initialize(StarTargets);
    MapHandOver::needUpdateMoveSquirrelIcon = false;
    MapHandOver::NewUnlockedLevel = -1;

    // The queue's waiting and loaded bubbles go; a third-slot bubble stays (made again on the new board).
    BoardVec2 thirdPosition;
    // Bubble indices belong to one board, so the third-slot bubble is carried over as a code and a
    // position. The queue, the flight and the resolver must let go of their indices before the old
    // board is replaced below.
    const int thirdCode = queue.HideForSecondAttack(*this, thirdPosition);
    flight.Clear();
    resolver.Clear();

    // The statistics are copied while the old board still exists; the assignment to _bubbleBoard
    // destroys it.
    firstAttackStats = _bubbleBoard->stats;
    firstAttackEnded = true;
    _bubbleBoard = std::make_unique<BubbleBoard>(*this);
    UpdateHUD();
    InitBubbleBoard();
    queue.RestoreThirdSlot(*this, thirdCode, thirdPosition);
    Emit(GameplayEventKind::SecondAttackStarted, GlobalData::GetCurrentLevelMapped(true));
    // The resting position is kept before the board is lifted by 5, because StartGamePhase1 moves
    // it from that height back to here. While it loads, ControllerStep holds it further out of
    // view.
    boardOrigPos = _bubbleBoard->position;
    _bubbleBoard->position = {boardOrigPos.x, boardOrigPos.y + 5.0f};
    SetPhase(LevelPhase::Loading);

    CreateBubbleBullet(0);
    ResetArrow();
    origY = cameraY;
    MoveCamera(0.0f, 0.0f);
    LevelUpMinBalls = std::max(RemainBubbleShoot + 1, 2);
}

// ---- frames ------------------------------------------------------------------------------------------------------

void GameplayController::StepFrame() {
    engine::Random::Scope rules(random);
    ++frameCount;
    // Events are cleared at the start of a step and not at its end, so the scene can read a
    // frame's events until the next step begins.
    ClearFrameEvents();
    _bubbleBoard->eventFrame = frameCount;
    // While time is stopped, the controller and the board still step, but game time stands still
    // and RunWaits is left out, so no wait is run or lost.
    if (!timeStopped) timeline.Advance();
    aim.BeginFrame();
    if (phase_ != LevelPhase::NotStarted) {
        ControllerStep();
        _bubbleBoard->FrameStep();
        if (!timeStopped) RunWaits();
    }
    aim.EndFrame();
    // A tap lasts for one step. It is dropped here even if nothing used it, so an early tap cannot
    // skip a pan that starts later.
    tapped = false;
}

void GameplayController::ControllerStep() {
    if (!gameStarted_ || gameEnded_ || gamePaused) {
        if (_bubbleBoard->isDoneLoading() && !allLoadingDone && !gameStarted_) {
            StartGamePhase1();
        } else if (allLoadingDone && !startGamePhase1Ended && !secondAttackPhases &&
                   (tapped || aim.Pressed())) {
            // A tap skips the rest of the pan.
            startGamePhase1Ended = true;
            // The pan's pending waits must go before phase 2 starts. Otherwise the booked
            // EndPhase1 would still run and start phase 2 a second time.
            timeline.Stop(LevelTimeline::Tag::Phase);
            StartGamePhase2();
        }
        // The new board of a second attack waits out of sight until it has loaded.
        if (secondAttackPhases && !allLoadingDone) _bubbleBoard->position = {0.0f, 20.0f};
    } else {
        if (bonusLevel && !timeStopped) {
            // The bonus clock runs only in this branch, so the start phases, a pause and stopped
            // time do not use up the bonus time.
            playTime += BoardGeometry::FRAME_TIME;
            if (playTime > BONUS_LEVEL_TIME) {
                engine::Log::Info("Bonus: PlayTime = " + std::to_string(playTime));
                AnnounceVictory();
            }
        }
        if (PlayRuns()) {
            // The queue and the bubbles in flight are brought up to date before touch is read, so
            // a press acts on this frame's slots. The arrow comes last and follows the new aim.
            queue.Refill(*this);
            flight.UpdateFlyingBubbles(*this);
            if (needUpdateBullet) queue.UpdateBulletBubbles(*this);
            if (IsGameTouchActive) aim.UpdateTouchInput(*this);
            aim.UpdateArrow(*this);
        }
    }
    // This stands outside the play branch, so listed kills and drops are also carried out during
    // the start phases, in a pause and after the end.
    if (resolver.HasListed()) resolver.ExecuteLists(*this);
    UpdateHUD();
}

void GameplayController::RunWaits() {
    const int now = timeline.frame();
    resolver.RunDue(*this, now);
    timeline.Step();
    queue.StepQueueMoves(*this);
    if (boardMover.active) {
        boardMover.t += BoardGeometry::FRAME_TIME;
        // Clamping makes the last step land exactly on `to`, even when t passes the duration. In
        // the second attack's 2 s move from 5 above, the board stands 2.5 above its place after 1
        // s.
        const float p = std::clamp(boardMover.t / boardMover.duration, 0.0f, 1.0f);
        _bubbleBoard->position = boardMover.from + (boardMover.to - boardMover.from) * p;
        if (p >= 1.0f) boardMover.active = false;
    }
}

void GameplayController::UpdateHUD() {
    // The scene reads the counters from the controller every frame; only the request is cleared here.
    needUpdateHUD_ = false;
}

// ---- the two start phases ----------------------------------------------------------------------------------------

void GameplayController::StartGamePhase1() {
    SetPhase(LevelPhase::Phase1);
    allLoadingDone = true;
    if (!secondAttackPhases) {
        origY = cameraY;
        startingBubbleBoardPosY = _bubbleBoard->position.y;
        // The pan's length grows with the height: a start at 10 takes 5.5 s. The start time is
        // taken before the 0.5 s pause, so the pan itself ends about 0.5 s after camMoveStartTime
        // + camMoveTime.
        camMoveTime = origY * 0.55f;
        camMoveStartTime = Now();
        timeline.After(0.5f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase1Pan(); });
        return;
    }
    startingBubbleBoardPosY = boardOrigPos.y;
    MoveCamera(0.0f, 0.0f);
    const BoardVec2 above{boardOrigPos.x, boardOrigPos.y + 5.0f};
    _bubbleBoard->position = above;
    boardMover = {true, 0.0f, 2.0f, above, boardOrigPos};
    GameplayEvent& e = EmitEvent(GameplayEventKind::BoardMove);
    e.point = above;
    e.point2 = boardOrigPos;
    e.amount = 2.0f;
    // Phase 1 ends 0.5 s before the board has arrived. Phase2Step1 waits another 0.5 s in the
    // second attack, so step 6 comes at about 2 s, when the move is complete.
    timeline.After(1.5f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.EndPhase1(); });
}

void GameplayController::Phase1Pan() {
    MoveCamera(0.0f, camMoveTime);
    // The callback captures nothing and receives the controller as its argument, so the same wait
    // also works in a copied controller whose timeline is bound to the copy.
    timeline.After(camMoveTime, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.EndPhase1(); });
}

void GameplayController::EndPhase1() {
    startGamePhase1Ended = true;
    StartGamePhase2();
}

void GameplayController::StartGamePhase2() {
    SetPhase(LevelPhase::Phase2);
    if (secondAttackPhases) {
        Phase2Step1();
        return;
    }
    if (camMoveStartTime < 0.0f) camMoveStartTime = Now();
    // The rest of the pan runs 2.5 times as fast, within 0.5 to 3 s. If a 5.5 s pan is tapped away
    // 0.5 s after its recorded start, 5 s remain and d is 2 s. After a full pan the rest is
    // negative and d becomes 0.5 s.
    const float d = std::clamp((camMoveStartTime + camMoveTime - Now()) / 2.5f, 0.5f, 3.0f);
    MoveCamera(0.0f, d);
    timeline.After(d + 0.2f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase2Step1(); });
}

void GameplayController::Phase2Step1() {
    MoveCamera(0.0f, 0.0f);
    EmitAnim(GameplayAnim::GameStarting);
    // The second attack goes straight to step 6, without the ready-go and without showing the top
    // panel again.
    if (secondAttackPhases) {
        timeline.After(0.5f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase2Step6(); });
        return;
    }
    if (def.isAmazonUnderground) {
        timeline.After(1.5f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase2ReadyGo(); });
    } else {
        Phase2ReadyGo();
    }
}

void GameplayController::Phase2ReadyGo() {
    Emit(GameplayEventKind::ReadyGo);
    // From the ReadyGo event to play it takes about 1.7 s: 1.0 to the sound, 0.2 after it and 0.5
    // for the top panel. With isAmazonUnderground it is about 3.2 s, through another 0.5 s here
    // and 1 s in step 6.
    timeline.After(1.0f, LevelTimeline::Tag::Phase, [](GameplayController& c) {
        c.EmitSound(GameplaySound::ReadyGo, 1.0f);
        c.timeline.After(0.2f, LevelTimeline::Tag::Phase, [](GameplayController& c2) {
            if (c2.def.isAmazonUnderground) {
                c2.timeline.After(0.5f, LevelTimeline::Tag::Phase, [](GameplayController& c3) { c3.Phase2Step5(); });
            } else {
                c2.Phase2Step5();
            }
        });
    });
}

void GameplayController::Phase2Step5() {
    GameplayEvent& e = EmitEvent(GameplayEventKind::TopPanelShown);
    e.flag = !bonusLevel;
    timeline.After(0.5f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase2Step6(); });
}

void GameplayController::Phase2Step6() {
    if (def.isAmazonUnderground) {
        timeline.After(1.0f, LevelTimeline::Tag::Phase, [](GameplayController& c) { c.Phase2Step7(); });
    } else {
        Phase2Step7();
    }
}

void GameplayController::Phase2Step7() {
    gameStarted_ = true;
    // Birds may already have been freed when play starts, so AboutToWin is kept instead of falling
    // back to Play; a level that has ended keeps its phase.
    if (!gameEnded_) SetPhase(IsGameAboutToWin_ ? LevelPhase::AboutToWin : LevelPhase::Play);
    CreateBubbleBullet(0);
    // A level with one shot, or with no colour to deal, never fills both slots: the phase still goes on, so that
    // its free boosts and the boosters chosen before it are not lost.
    timeline.When(
        [](const GameplayController& c) {
            return c.queue.loaded() >= 0 || (c.queue.waiting() < 0 && !c.queue.CanStillDeal(c));
        },
        LevelTimeline::Tag::Phase, [](GameplayController& c) {
            // The second slot is awaited only after the first is settled. "Cannot deal" also
            // satisfies this condition, so the free boosts start even if the slot stays empty.
            c.timeline.When([](const GameplayController& c2) { return c2.queue.waiting() >= 0 || !c2.queue.CanStillDeal(c2); },
                            LevelTimeline::Tag::Phase, [](GameplayController& c2) { c2.Phase2FreeBoosts(0); });
        });
}

void GameplayController::Phase2FreeBoosts(int step) {
    // The free-boost step runs at about 0, 3, 13, 25 and 40 s after the first two queue bubbles stand ready.
    static constexpr float WAITS[] = {3.0f, 10.0f, 12.0f, 15.0f};
    if (bonusLevel) return;
    CheckBoosterLevel();
    if (step == 0) {
        Emit(GameplayEventKind::PreLevelBoosts);
        Emit(GameplayEventKind::LevelHelp);
    }
    // Step 4 is the last: it checks the boosters once more and books nothing. The return also
    // keeps the index inside WAITS, which has four entries.
    if (step >= 4) return;
    timeline.After(WAITS[step], LevelTimeline::Tag::Phase, [step](GameplayController& c) { c.Phase2FreeBoosts(step + 1); });
}

// ---- birds -------------------------------------------------------------------------------------------------------

void GameplayController::IncreaseSquirrel() {
    // A freed bird is counted here at once and in CurrentSquirrel only when it lands. With 6 birds
    // required, freeing the sixth closes the touch input, while the board is dropped when the
    // sixth lands. A requirement of 0 never ends the level through birds.
    ++futureCurrentSquirrel;
    Emit(GameplayEventKind::BirdFreed, futureCurrentSquirrel);
    // "At least": a count that ever passed the requirement still ends the level.
    if (RequiredSquirrel_ > 0 && futureCurrentSquirrel >= RequiredSquirrel_ && !IsGameAboutToWin_) {
        IsGameTouchActive = false;
        IsGameAboutToWin_ = true;
        _displayingArrow = false;
        if (!gameEnded_) SetPhase(LevelPhase::AboutToWin);
    }
    // Raised here and lowered in BirdLands, so the level is not taken as still or resting while a
    // bird is on its way. The wait carries the Level tag, so a tap that stops the Phase waits does
    // not cancel it.
    ++pendingBirdLandings;
    timeline.After(BIRD_LANDING_DELAY, LevelTimeline::Tag::Level, [](GameplayController& c) { c.BirdLands(); });
}

void GameplayController::BirdLands() {
    --pendingBirdLandings;
    needUpdateHUD_ = true;
    ++CurrentSquirrel;
    GameplayEvent& e = EmitEvent(GameplayEventKind::BirdLanded);
    e.value = CurrentSquirrel;
    // True for the one bird that exactly meets the requirement: with 6 required, the sixth carries
    // the flag and a seventh does not.
    e.flag = CurrentSquirrel == RequiredSquirrel_;
    if (RequiredSquirrel_ > 0 && CurrentSquirrel >= RequiredSquirrel_) {
        ReportFinalBird();
        if (!droppedEverything) {
            // Set before the drop, because birds freed by the falling bubbles land here later with
            // the requirement already met and must not drop the board again.
            droppedEverything = true;
            Emit(GameplayEventKind::DropEverything);
            _bubbleBoard->DropEveryThing();
        }
    }
}

void GameplayController::ReportFinalBird() {
    if (finalBirdReported) return;
    finalBirdReported = true;
    // On a dragon level the final bird kills the dragon; its death animation decides when the level goes on.
    if (!dragonLevel || isBossDeathAnimationStart) return;
    // With a hook the flag stays false here, and the scene's death animation decides when the
    // level goes on. Without one it is set at once, so nothing waits for an animation that will
    // not play.
    if (hooks.dragonDeath) {
        hooks.dragonDeath();
    } else {
        isBossDeathAnimationStart = true;
    }
}

// ---- what bubbles' extras do -------------------------------------------------------------------------------------

void GameplayController::SpawnBabyBirdAt(int bubble, BoardVec2, bool byFall) {
    // Only reports the release in the board's events, with the flag telling a fall from a pop. The
    // bird counters are not changed here; that is done in IncreaseSquirrel.
    BoardEvent e;
    e.kind = BoardEventKind::BirdReleased;
    e.bubble = bubble;
    e.flag = byFall;
    _bubbleBoard->Emit(e);
}

void GameplayController::IncreaseShootTrigger() {
    ++RemainBubbleShoot;
    needUpdateHUD_ = false;  // the HUD is refreshed at once
    Emit(GameplayEventKind::ShotsText, 1);
    EmitSound(GameplaySound::PlusOne, 1.0f);
    EmitShotsChanged(1);
}

void GameplayController::ReduceShootTrigger() {
    // The count stops at 0: 3 becomes 2, and 0 stays 0. The events below report the bubble's
    // effect as -1 in both cases.
    RemainBubbleShoot = std::max(RemainBubbleShoot - 1, 0);
    needUpdateHUD_ = false;
    Emit(GameplayEventKind::ShotsText, -1);
    EmitSound(GameplaySound::MinusOne, 1.0f);
    EmitShotsChanged(-1);
}

void GameplayController::EmitShotsChanged(int change) {
    // The board's report carries it too, so that a reader of the board's events alone (the solver) hears it.
    BoardEvent e;
    e.kind = BoardEventKind::ShotsChanged;
    e.value = change;
    _bubbleBoard->Emit(e);
}
