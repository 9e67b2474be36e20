// The end of a level: the witch level's second attack, the victory announcement and sequence (queue packed back
// into shots, the remaining-shot reward and shoot-ups, the multiplier, the piggy bank, the save and unlock, the win
// menu and its stars, the life refund), the defeat and the continue.
#include <algorithm>
#include <array>
#include <string>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The size is a template parameter so that level lists of different lengths share one search.
template <size_t N>
bool Listed(const std::array<int, N>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Without a manager the saved value is clamped to 1..MAX_LEVEL, so a saved 0 counts as level 1.
int MaxLevelUnlocked() {
    if (UnlockManager::HasInstance()) return UnlockManager::Instance()->MaxLevelUnlocked();
    return std::clamp(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1, UnlockManager::MAX_LEVEL);
}

}  // namespace

// ---- the witch level's second attack -----------------------------------------------------------------------------

void GameplayController::RestartQuenfordSecondAttack() {
    // The second attack needs its own row and board; without them the first attack's win ends the level.
    const BoardLayout firstLayout = layout;
    // These copies are taken before the second row is read, because the reading may have changed
    // some of the values by the time it fails.
    const int firstShots = RemainBubbleShoot;
    const int firstBirds = RequiredSquirrel_;
    const std::array<int, 3> firstTargets = StarTargets;
    // The board is loaded only after the row has been read; if either step fails, the first
    // attack's values are put back and its win stands.
    if (!ReadConfiguration(true) || !LoadBoard(true)) {
        engine::Log::Error("Level " + std::to_string(levelNumber) +
                           ": the second attack has no configuration row or board file; the level ends with the first");
        layout = firstLayout;
        RemainBubbleShoot = firstShots;
        RequiredSquirrel_ = firstBirds;
        StarTargets = firstTargets;
        // AnnounceVictory set this flag on the way here and would return at once if it stayed
        // true. As IsSecondWitchAttack is already set, the new call skips the witch branch and
        // runs the normal victory.
        victoryAnnounced = false;
        AnnounceVictory();
        return;
    }
    IsGameTouchActive = true;
    IsGameAboutToWin_ = false;
    gameStarted_ = false;
    gameEnded_ = false;
    allLoadingDone = false;
    isBossDeathAnimationStart = true;
    startGamePhase1Ended = false;
    camMoveTime = 0.0f;
    origY = 0.0f;
    camMoveStartTime = -1.0f;
    secondAttackRow = true;
    secondAttackPhases = true;

    // The first attack's bird count must be saved before the two counters are zeroed just below.
    firstAttackBirds = futureCurrentSquirrel;
    CurrentSquirrel = 0;
    futureCurrentSquirrel = 0;
    ComboCount_ = 0;
    droppedEverything = false;
    finalBirdReported = false;
    victoryAnnounced = false;
    // Runs after ReadConfiguration(true), so the score board starts from the star targets as they
    // stand for the second attack.
    scoreBoard.Initialize(StarTargets);
    MapHandOver::needUpdateMoveSquirrelIcon = false;
    MapHandOver::NewUnlockedLevel = -1;

    // The queue's waiting and loaded bubbles go; a third-slot bubble stays (made again on the new board).
    const int thirdCode = CodeOf(_bonusWaitingBubble);
    // The position is copied while the old board still exists; the slot holds an id that means
    // nothing on the new board.
    const BoardVec2 thirdPosition = _bonusWaitingBubble >= 0 ? _bubbleBoard->bubble(_bonusWaitingBubble).position : BoardVec2{};
    // The hide events need the old ids, so they go out before the slots are set to -1.
    for (int slot : {_waitingBubble, _loadedBubble, _bonusWaitingBubble})
        if (slot >= 0) Emit(GameplayEventKind::QueueBubbleHidden, 0, slot);
    _waitingBubble = _loadedBubble = _bonusWaitingBubble = -1;
    queueMoves.clear();
    // These lists and the runner are emptied because what they hold belongs to the board about to
    // be replaced; a leftover id would point at an unrelated bubble or at none.
    _flyingBubbles.clear();
    KillList.clear();
    DropList.clear();
    runner = BubbleStepRunner{};
    runner.Reserve(512);
    pendingShotExtras = 0;

    // Copied before the assignment below destroys the old board along with its statistics.
    firstAttackStats = _bubbleBoard->stats;
    firstAttackEnded = true;
    _bubbleBoard = std::make_unique<BubbleBoard>(*this);
    UpdateHUD();
    InitBubbleBoard();
    if (thirdCode > 0) {
        // The third-slot bubble gets a new id on the new board but keeps its code and position,
        // and is announced again because its old id was hidden above.
        _bonusWaitingBubble = _bubbleBoard->CreateBubble(thirdCode);
        _bubbleBoard->bubble(_bonusWaitingBubble).position = thirdPosition;
        GameplayEvent& e = EmitEvent(GameplayEventKind::QueueBubbleCreated);
        e.bubble = _bonusWaitingBubble;
        e.value = thirdCode;
        e.point = thirdPosition;
    }
    Emit(GameplayEventKind::SecondAttackStarted, GlobalData::GetCurrentLevelMapped(true));
    // The resting position is stored before the board is lifted by 5, so a board resting at y = 1
    // starts at 6 while boardOrigPos still says 1.
    boardOrigPos = _bubbleBoard->position;
    _bubbleBoard->position = {boardOrigPos.x, boardOrigPos.y + 5.0f};
    SetPhase(LevelPhase::Loading);

    CreateBubbleBullet(0);
    ResetArrow();
    // origY has to take the camera height before MoveCamera sends the camera to 0 in no time.
    origY = cameraY;
    MoveCamera(0.0f, 0.0f);
    // One more than the shots left, but at least 2: 20 shots give 21, and 0 shots give 2.
    LevelUpMinBalls = std::max(RemainBubbleShoot + 1, 2);
}

// ---- the victory -------------------------------------------------------------------------------------------------

void GameplayController::AnnounceVictory() {
    // May be called repeatedly; later calls do nothing until RestartQuenfordSecondAttack clears
    // the flag.
    if (victoryAnnounced) return;
    victoryAnnounced = true;
    // A level with no bird to free has nothing left to wait for: its last bird counts as landed.
    if (RequiredSquirrel_ <= 0) ReportFinalBird();
    // The first win on a witch level does not end it. Setting IsSecondWitchAttack here sends the
    // next announcement down the normal path below.
    if (witchLevel && !MapHandOver::IsSecondWitchAttack) {
        MapHandOver::IsSecondWitchAttack = true;
        // No more shots on this board (a level without birds has not stopped them yet).
        IsGameTouchActive = false;
        IsGameAboutToWin_ = true;
        _displayingArrow = false;
        GameplayEvent& e = EmitEvent(GameplayEventKind::VictoryAnnounced);
        e.flag = true;  // the first attack
        // Three waits follow one another: the birds have landed, the boss's death animation has
        // started, then 2 s pass. Only then is the board replaced, so nothing still falling loses
        // its board.
        timeline.When(
            [](const GameplayController& c) { return c.AllBabyBirdSquirrelsLanded(); }, LevelTimeline::Tag::Level,
            [](GameplayController& c) {
                c.timeline.When([](const GameplayController& c2) { return c2.isBossDeathAnimationStart; },
                                LevelTimeline::Tag::Level, [](GameplayController& c2) {
                                    c2.timeline.After(2.0f, LevelTimeline::Tag::Level, [](GameplayController& c3) {
                                        c3.RestartQuenfordSecondAttack();
                                    });
                                });
            });
        return;
    }
    // The level report must still hear that the level-up offer won it.
    if (!Standalone()) {
        // Kept before the shared flag is cleared, because GameEnded(true) runs later and reports
        // this copy.
        usedLevelUpAtWin = MapHandOver::UsingLevelUp;
        MapHandOver::UsingLevelUp = false;
    }
    gameEnded_ = true;
    SetPhase(LevelPhase::Victory);
    // Must come before the count below, since it turns flying bubbles back into shots. With 5
    // shots, 1 bubble in flight, the loaded and waiting slots full and the third empty, the count
    // is 6 + 1 + 1 + 0 = 8.
    HideFlyingBubbles();
    shotsLeftAtVictory = RemainBubbleShoot + (_loadedBubble >= 0) + (_waitingBubble >= 0) + (_bonusWaitingBubble >= 0);
    Emit(GameplayEventKind::VictoryAnnounced);
    // A standalone level without victory steps stops here: phase, event and shots left are set,
    // but GameEnded is not called on this path and levelOver is not set.
    if (Standalone() && !def.setup->victorySteps) return;
    // A bonus level goes straight on, without waiting for birds to land.
    if (bonusLevel) {
        AnnounceVictoryEnd();
        return;
    }
    // A dragon level waits for the last bird to land and then 1 s more.
    timeline.When([](const GameplayController& c) { return c.AllBabyBirdSquirrelsLanded(); },
                  LevelTimeline::Tag::Level, [](GameplayController& c) {
                      if (c.dragonLevel) {
                          c.timeline.After(1.0f, LevelTimeline::Tag::Level,
                                           [](GameplayController& c2) { c2.AnnounceVictoryEnd(); });
                      } else {
                          c.AnnounceVictoryEnd();
                      }
                  });
}

void GameplayController::AnnounceVictoryEnd() {
    // The result is reported before the packing starts, so the report carries the score without
    // the reward for left-over shots.
    GameEnded(true);
    StartVictorySequence();
    Emit(GameplayEventKind::BottomBallsHidden);
    timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        if (!c.bonusLevel) c.Emit(GameplayEventKind::WinText);
        c.Emit(GameplayEventKind::ArrowHidden);
        // Arms the life refund for GrantLifeRefund. The packing and the win steps take longer than
        // this 1 s, so the flag is set before VictoryLifeFlight can ask for it; a bonus level ends
        // in VictoryStep8 and never gets there.
        c.pendingLifeAdd = true;
    });
}

void GameplayController::HideFlyingBubbles() {
    for (int id : _flyingBubbles) {
        // Each bubble in flight gives its shot back, even one already destroyed, which merely
        // needs no hiding. Clearing the list afterwards keeps a second call from counting them
        // again.
        ++RemainBubbleShoot;
        Bubble& b = _bubbleBoard->bubble(id);
        if (!b.destroyed) {
            b.hidden = true;
            b.isMoving = false;
            Emit(GameplayEventKind::QueueBubbleHidden, 0, id);
        }
    }
    _flyingBubbles.clear();
}

// Shared by win and defeat. For a win the level-up flag comes from usedLevelUpAtWin, as
// AnnounceVictory has already cleared the shared one; a defeat reads the shared one directly.
void GameplayController::GameEnded(bool win) {
    gameEnded_ = true;
    _displayingArrow = false;
    Emit(GameplayEventKind::BottomPanelClosed);
    Emit(GameplayEventKind::ArrowHidden);
    if (!Standalone())
        if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance())
            monitor->LevelFinished(win, win ? usedLevelUpAtWin : MapHandOver::UsingLevelUp, CurrentScore);
    GameplayEvent& e = EmitEvent(GameplayEventKind::LevelEnded);
    e.flag = win;
    e.value = CurrentLevel();
    // x marks a won dragon level and y a won level that is not a bonus level; both are 0 after a
    // defeat.
    e.x = win && dragonLevel ? 1 : 0;
    e.y = win && !bonusLevel ? 1 : 0;
}

// Empties the queue one slot after another: third slot, waiting, then loaded. An empty slot is
// skipped without a delay. With all three full, VictoryWin comes after 0.15 + 0.15 + 0.21 + 1.2 =
// 1.71 s; with none, after 1.2 s.
void GameplayController::StartVictorySequence() {
    const BoardVec2 final = WaitingPosition + def.waitingBubbleRelatingPos;
    if (_bonusWaitingBubble < 0) {
        VictoryPackWaiting();
        return;
    }
    MoveQueueBubble(_bonusWaitingBubble, QueueSlot::BonusWaiting, final, def.PACK_BUBBLE_TIME, BoardVec2{});
    timeline.After(0.15f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        c.PackIntoShots(c._bonusWaitingBubble);
        c.VictoryPackWaiting();
    });
}

// The slot is taken by reference, so the caller's member itself becomes -1 and the same bubble
// cannot be counted twice. The move is stopped and the event sent while the id is still there.
void GameplayController::PackIntoShots(int& slot) {
    if (slot < 0) return;
    StopQueueMove(slot);
    Emit(GameplayEventKind::QueueBubbleHidden, 0, slot);
    slot = -1;
    ++RemainBubbleShoot;
}

void GameplayController::VictoryPackWaiting() {
    const BoardVec2 final = WaitingPosition + def.waitingBubbleRelatingPos;
    if (_waitingBubble < 0) {
        VictoryPackLoaded();
        return;
    }
    MoveQueueBubble(_waitingBubble, QueueSlot::Waiting, final, def.PACK_BUBBLE_TIME, BoardVec2{});
    timeline.After(0.15f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        // A shot is added when the bubble's move has had its 0.15 s, and the loaded bubble starts
        // only after that.
        c.PackIntoShots(c._waitingBubble);
        c.VictoryPackLoaded();
    });
}

void GameplayController::VictoryPackLoaded() {
    const BoardVec2 final = WaitingPosition + def.waitingBubbleRelatingPos;
    if (_loadedBubble < 0) {
        // Even with nothing to pack here, the shots gained from the other slots still have to
        // reach the HUD.
        UpdateHUD();
        timeline.After(1.2f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.VictoryWin(); });
        return;
    }
    // Packed like a queue bubble: the launcher's scale becomes the queue's.
    MoveQueueBubble(_loadedBubble, QueueSlot::Waiting, final, def.PACK_BUBBLE_TIME, BoardVec2{});
    timeline.After(0.21f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        c.PackIntoShots(c._loadedBubble);
        c.UpdateHUD();
        c.timeline.After(1.2f, LevelTimeline::Tag::Level, [](GameplayController& c2) { c2.VictoryWin(); });
    });
}

void GameplayController::VictoryWin() {
    EmitAnim(GameplayAnim::Win);
    timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        // A bonus level gets neither the reward for left-over shots nor the shoot-ups.
        if (c.bonusLevel) {
            c.EmitSound(GameplaySound::WinMusic, 1.0f);
            c.timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c2) { c2.VictoryStep7(); });
            return;
        }
        // The reward needs the full number of shots left, so it comes before VictoryShootUp, which
        // counts them down to 0.
        c.GiveWinBubbleReward(c.RemainBubbleShoot);
        c.VictoryShootUp();
    });
}

// Launches one shot and schedules itself again until none are left; that last call starts the win
// music and leads on to VictoryStep7.
void GameplayController::VictoryShootUp() {
    if (RemainBubbleShoot <= 0) {
        EmitSound(GameplaySound::WinMusic, 1.0f);
        timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.VictoryStep7(); });
        return;
    }
    // A left-over shot flies up, breaks 1 s later and scores 10 another 0.4 s later.
    const int colour = engine::Random::Range(1, 6);
    const int bubble = _bubbleBoard->CreateBubble(colour);
    _bubbleBoard->bubble(bubble).position = WaitingPosition;
    GameplayEvent& e = EmitEvent(GameplayEventKind::WinBubbleLaunched);
    e.bubble = bubble;
    e.value = colour;
    e.point = WaitingPosition;
    // Counts launched shots whose 10 points are still to come. It goes up at launch and down 1.4 s
    // later, just before the points are given, so several can be open at once.
    ++pendingScoreSequences;
    timeline.After(1.0f, LevelTimeline::Tag::Level, [bubble](GameplayController& c) {
        c.Emit(GameplayEventKind::WinBubbleBroken, 0, bubble);
        c.timeline.After(0.4f, LevelTimeline::Tag::Level, [bubble](GameplayController& c2) {
            c2._bubbleBoard->bubble(bubble).destroyed = true;
            --c2.pendingScoreSequences;
            c2.GiveBubblePoint(10);
        });
    });
    --RemainBubbleShoot;
    EmitSound(GameplaySound::Pop, 1.0f);
    needUpdateHUD_ = true;
    // Tested after the shot has been taken off. With 14 shots the first launch leaves 13 and waits
    // half the delay; the next leaves 12 and waits the full one, so the last 13 launches are the
    // slow ones.
    const float f = RemainBubbleShoot < 13 ? 1.0f : 0.5f;
    timeline.After(def.SHOOT_WIN_BUBBLE_DELAY * f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.VictoryShootUp(); });
}

void GameplayController::VictoryStep7() {
    EmitSound(GameplaySound::Victory, 1.0f);
    timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.VictoryStep8(); });
}

void GameplayController::VictoryStep8() {
    // A bonus level is over here: no multiplier, no saved score, no unlock and no stars.
    if (bonusLevel) {
        Emit(GameplayEventKind::NextLevel);
        EmitAnim(GameplayAnim::WinOver);
        Emit(GameplayEventKind::ShotCounterClosed);
        SetPhase(LevelPhase::WinMenu);
        levelOver = true;
        return;
    }
    // The remaining steps hang on the multiplier's callback, so VictoryStep9 reads the high score
    // and the stars when that callback comes.
    RunScoreMultiplier([](GameplayController& c) { c.VictoryStep9(); });
}

void GameplayController::VictoryStep9() {
    const int highScore = GetHighScore();
    const int star = GetStar();
    const int current = CurrentLevel();
    // Coins come from the highest unlocked level alone, so replaying an older one earns none. Each
    // hook is tested before it is called, since calling an empty std::function throws.
    const bool piggy =
        !Standalone() && hooks.piggyBankUnlocked && hooks.piggyBankUnlocked() && current == MaxLevelUnlocked();
    if (piggy && hooks.piggyBankSetCoinsToBeAdded) hooks.piggyBankSetCoinsToBeAdded(star);
    if (piggy && hooks.piggyBankCoinEffect) {
        Emit(GameplayEventKind::PiggyBank, star);
        std::weak_ptr<bool> alive = aliveToken;
        const bool full = hooks.piggyBankFull && hooks.piggyBankFull();
        // With the coin effect present, the sequence continues from its callback and stands still
        // until that comes. The high score and stars are captured so VictoryStep10 gets the same
        // values on either path.
        hooks.piggyBankCoinEffect(full, [this, alive, highScore, star] {
            if (!alive.expired()) VictoryStep10(highScore, star);
        });
        return;
    }
    VictoryStep10(highScore, star);
}

void GameplayController::VictoryStep10(int highScore, int star) {
    const int current = CurrentLevel();
    // Must be worked out before SetUnlock below: once the next level is open, current may no
    // longer equal the highest unlocked level and the coins would be lost.
    const bool piggy =
        !Standalone() && hooks.piggyBankUnlocked && hooks.piggyBankUnlocked() && current == MaxLevelUnlocked();
    if (piggy && hooks.piggyBankAddCoins) hooks.piggyBankAddCoins(star);
    if (!Standalone()) LevelPlayerPrefs::SetScore(current, highScore);
    GameplayEvent& won = EmitEvent(GameplayEventKind::LevelWon);
    won.value = star;
    won.x = current;
    const int next = current + 1;
    if (!Standalone()) {
        LevelPlayerPrefs::SetUnlock(next);
        MapHandOver::needUpdateMoveSquirrelIcon = true;
        // After winning HIGHEST_LEVEL, next is one past it: the levels-complete flag is set and
        // NewUnlockedLevel is held at HIGHEST_LEVEL. On lower levels the flag is false and next is
        // used as it is.
        MapHandOver::needShowLevelsComplete = next > HIGHEST_LEVEL;
        MapHandOver::NewUnlockedLevel = std::min(next, HIGHEST_LEVEL);
        GameplayEvent& saved = EmitEvent(GameplayEventKind::ProgressSaved);
        // Read back after SetScore, so the event reports what the preferences now hold.
        saved.value = LevelPlayerPrefs::GetScore(current);
        saved.x = current;
        saved.y = next;
    }
    GameplayEvent& menu = EmitEvent(GameplayEventKind::WinMenuOpened);
    menu.value = star;
    menu.x = CurrentScore;
    menu.y = highScore;
    SetPhase(LevelPhase::WinMenu);
    // Without an isReachable hook, or when it answers no, no rating prompt is considered.
    if (!Standalone() && hooks.isReachable && hooks.isReachable()) {
        PromptForIosNativeRate(current);
        PromptForNativeRate(current);
    }
    EmitAnim(GameplayAnim::WinOver);
    timeline.After(0.3f, LevelTimeline::Tag::Level, [star](GameplayController& c) { c.VictoryLifeFlight(star); });
}

void GameplayController::VictoryLifeFlight(int star) {
    {
        Emit(GameplayEventKind::LifeIconFlight);
        std::weak_ptr<bool> alive = aliveToken;
        // The refund is handed to the icon flight to call when it chooses, or made at once without
        // that hook. The star steps below run on their own timer and do not wait for it.
        auto refund = [this, alive] {
            if (!alive.expired()) GrantLifeRefund();
        };
        if (hooks.lifeIconFlight) {
            hooks.lifeIconFlight(refund);
        } else {
            refund();
        }
        // No stars means no star flight that could finish the level, so it is closed here.
        if (star <= 0) {
            Emit(GameplayEventKind::ShotCounterClosed);
            levelOver = true;
            return;
        }
        timeline.After(0.5f, LevelTimeline::Tag::Level, [star](GameplayController& c) { c.VictoryStarFlights(0, star); });
    }
}

// Index runs from 0 to stars - 1, 0.5 s apart: three stars start at 0, 0.5 and 1.0 s. The level is
// over as the last one starts, not when it lands.
void GameplayController::VictoryStarFlights(int index, int stars) {
    Emit(GameplayEventKind::StarFlyIn, index);
    if (index + 1 >= stars) {
        Emit(GameplayEventKind::ShotCounterClosed);
        levelOver = true;
        return;
    }
    timeline.After(0.5f, LevelTimeline::Tag::Level, [index, stars](GameplayController& c) { c.VictoryStarFlights(index + 1, stars); });
}

void GameplayController::GrantLifeRefund() {
    // Clearing the flag makes the refund happen once, even if the flight's callback is called
    // twice. A standalone level still emits the event but leaves the lives alone.
    if (!pendingLifeAdd) return;
    pendingLifeAdd = false;
    if (!Standalone())
        if (ItemManager* items = ItemManager::Instance()) items->AddLife(1, false, false);
    Emit(GameplayEventKind::LifeRefunded);
}

void GameplayController::PromptForIosNativeRate(int current) {
    if (Listed(UnlockManager::IOS_NATIVE_RATE_LEVELS, current)) Emit(GameplayEventKind::RatePrompt, 0);
}

void GameplayController::PromptForNativeRate(int current) {
    if (!def.isAmazon) {
        if (Listed(UnlockManager::IOS_NATIVE_RATE_LEVELS, current)) Emit(GameplayEventKind::RatePrompt, 0);
        return;
    }
    // The hook's yes is enough by itself. Otherwise the level must be in the list and no version
    // may have been rated; a missing rateAnyVersionRated hook counts as not rated.
    if (hooks.rateShouldAsk && hooks.rateShouldAsk()) {
        Emit(GameplayEventKind::RatePrompt, 1);
    } else if (!(hooks.rateAnyVersionRated && hooks.rateAnyVersionRated()) &&
               Listed(UnlockManager::RATE_LEVELS_GAME_END_AMAZON_ONLY, current)) {
        Emit(GameplayEventKind::RatePrompt, 1);
    }
}

// ---- the defeat and the continue ---------------------------------------------------------------------------------

void GameplayController::AnnounceDefeated() {
    // Keeps a defeat from following a victory, or a second defeat from following the first, since
    // both set this flag. GameContinued clears it, so a continued level can be lost again.
    if (gameEnded_) return;
    gameEnded_ = true;
    SetPhase(LevelPhase::Defeat);
    GameEnded(false);
    Emit(GameplayEventKind::DefeatAnnounced);
    StartDefeatSequence();
}

void GameplayController::StartDefeatSequence() {
    // Counted from the defeat, the lose animation comes at 0.3 s, the continue offer at 0.8 s and
    // the failed sound at 1.3 s.
    timeline.After(0.3f, LevelTimeline::Tag::Level, [](GameplayController& c) {
        c.UpdateHUD();
        c.EmitAnim(GameplayAnim::Lose);
        c.timeline.After(0.5f, LevelTimeline::Tag::Level, [](GameplayController& c2) {
            // A level handed over whole has no menus: its defeat is its end.
            if (!c2.Standalone()) c2.continueOffer.Show();
            c2.timeline.After(0.5f, LevelTimeline::Tag::Level,
                              [](GameplayController& c3) { c3.EmitSound(GameplaySound::Failed, 1.0f); });
        });
    });
}

void GameplayController::GameContinued() {
    gameEnded_ = false;
    gamePaused = false;
    Emit(GameplayEventKind::BottomPanelShown);
    EmitAnim(GameplayAnim::Continue);
    EmitSound(GameplaySound::Victory, 1.0f);
    Emit(GameplayEventKind::Continued);
    // The level goes back to the phase it was in: if the win was already certain, it must not fall
    // back to ordinary play.
    SetPhase(IsGameAboutToWin_ ? LevelPhase::AboutToWin : LevelPhase::Play);
    // When the new shots cannot be dealt (no colour left to deal) the level is lost again instead of waiting.
    _bubbleBoard->RequestEndOfLevelTest();
}

void GameplayController::GameOverAfterContinue() {
    continueOffer.Hide();
    Emit(GameplayEventKind::ContinueMenuHidden);
    EmitAnim(GameplayAnim::GameOver);
    Emit(GameplayEventKind::BottomBallsHidden);
    // No callback is given, so the steps below do not wait for the multiplier.
    StartScoreMultiplier();
    Emit(GameplayEventKind::GameOverText);
    std::weak_ptr<bool> alive = aliveToken;
    // Run by the text hook when it is ready, or at once without one. The token check covers a
    // controller that has gone in the meantime; until this runs, levelOver stays unset.
    auto open = [this, alive] {
        if (alive.expired()) return;
        GameplayEvent& e = EmitEvent(GameplayEventKind::LoseMenuOpened);
        e.value = CurrentScore;
        Emit(GameplayEventKind::ShotCounterClosed);
        SetPhase(LevelPhase::LoseMenu);
        levelOver = true;
    };
    if (hooks.gameOverText) {
        hooks.gameOverText(open);
    } else {
        open();
    }
}
