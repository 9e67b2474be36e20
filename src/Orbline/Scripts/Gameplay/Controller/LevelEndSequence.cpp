/*
 * Runs the end of a level as a chain of short steps, each scheduling the next on the controller's
 * timeline or handing it to a scene hook as a completion. A win goes from its announcement through
 * packing the queue into shots, shooting those up, the score multiplier and the save to the win
 * menu. A loss shows the continue offer, after which play either resumes or ends in the lose menu.
 * Timeline steps reach this object through the `end` member of the controller they are given, so
 * no lambda captures `this`. The `levelOver` flag is set by the last step of a path, which is how
 * a caller learns that nothing more is coming.
 */
#include "Orbline/Scripts/Gameplay/Controller/LevelEndSequence.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Random.h"

namespace {

template <size_t N>
bool Listed(const std::array<int, N>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Without an UnlockManager the saved value is used, held between 1 and MAX_LEVEL so that the
// comparison with the current level works on a valid level number.
int MaxLevelUnlocked() {
    if (UnlockManager::HasInstance()) return UnlockManager::Instance()->MaxLevelUnlocked();
    return std::clamp(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1, UnlockManager::MAX_LEVEL);
}

constexpr auto LEVEL = LevelTimeline::Tag::Level;

}  // namespace

// ---- the victory -------------------------------------------------------------------------------------------------

void LevelEndSequence::AnnounceVictory(GameplayController& c) {
    // Repeated announcements are dropped until ForgetAnnouncement clears the flag, which is what
    // lets a witch level announce a second victory.
    if (victoryAnnounced) return;
    victoryAnnounced = true;
    // A level with no bird to free has nothing left to wait for: its last bird counts as landed.
    if (c.RequiredSquirrel_ <= 0) c.ReportFinalBird();
    // The first win of a witch level does not end it: gameEnded_ is not set and no victory step
    // runs. The static flag raised here sends the next announcement down the ordinary path below.
    if (c.witchLevel && !MapHandOver::IsSecondWitchAttack) {
        MapHandOver::IsSecondWitchAttack = true;
        // No more shots on this board (a level without birds has not stopped them yet).
        c.IsGameTouchActive = false;
        c.IsGameAboutToWin_ = true;
        c._displayingArrow = false;
        GameplayEvent& e = c.EmitEvent(GameplayEventKind::VictoryAnnounced);
        e.flag = true;  // the first attack
        c.timeline.When(
            [](const GameplayController& g) { return g.AllBabyBirdSquirrelsLanded(); }, LEVEL,
            [](GameplayController& g) {
                // The waits are nested so that they run strictly in order: all birds landed, then
                // the boss's death animation started, then 2 s. While isBossDeathAnimationStart
                // stays false the second attack is held back.
                g.timeline.When([](const GameplayController& g2) { return g2.isBossDeathAnimationStart; }, LEVEL,
                                [](GameplayController& g2) {
                                    g2.timeline.After(2.0f, LEVEL, [](GameplayController& g3) {
                                        g3.RestartQuenfordSecondAttack();
                                    });
                                });
            });
        return;
    }
    // The level report must still hear that the level-up offer won it.
    if (!c.Standalone()) {
        // GameEnded runs later, possibly after a wait for the birds, so the flag is copied before
        // it is cleared here. The report of a win reads the copy.
        usedLevelUpAtWin = MapHandOver::UsingLevelUp;
        MapHandOver::UsingLevelUp = false;
    }
    c.gameEnded_ = true;
    c.SetPhase(LevelPhase::Victory);
    c.HideFlyingBubbles();
    // Must be taken before the packing turns held bubbles into shots and the shoot-ups count them
    // down. With 5 shots left and 2 bubbles held it records 7.
    shotsLeftAtVictory = c.RemainBubbleShoot + c.queue.Held();
    c.Emit(GameplayEventKind::VictoryAnnounced);
    // A level handed over whole stops here with its phase at Victory, unless its setup asks for
    // the victory steps.
    if (c.Standalone() && !c.def.setup->victorySteps) return;
    // A bonus level does not wait for birds to land.
    if (c.bonusLevel) {
        AnnounceVictoryEnd(c);
        return;
    }
    // A dragon level waits for the last bird to land and then 1 s more.
    c.timeline.When([](const GameplayController& g) { return g.AllBabyBirdSquirrelsLanded(); }, LEVEL,
                    [](GameplayController& g) {
                        if (g.dragonLevel) {
                            g.timeline.After(1.0f, LEVEL,
                                             [](GameplayController& g2) { g2.end.AnnounceVictoryEnd(g2); });
                        } else {
                            g.end.AnnounceVictoryEnd(g);
                        }
                    });
}

// The packing chain and the 1 s entry below run side by side. Raising pendingLifeAdd after 1 s is
// early enough for the refund, because even with an empty queue the chain needs 1.2 s just to
// reach VictoryWin. GrantLifeRefund ignores a request made before the flag is up.
void LevelEndSequence::AnnounceVictoryEnd(GameplayController& c) {
    GameEnded(c, true);
    StartVictorySequence(c);
    c.Emit(GameplayEventKind::BottomBallsHidden);
    c.timeline.After(1.0f, LEVEL, [](GameplayController& g) {
        if (!g.bonusLevel) g.Emit(GameplayEventKind::WinText);
        g.Emit(GameplayEventKind::ArrowHidden);
        g.pendingLifeAdd = true;
    });
}

void LevelEndSequence::GameEnded(GameplayController& c, bool win) {
    c.gameEnded_ = true;
    c._displayingArrow = false;
    c.Emit(GameplayEventKind::BottomPanelClosed);
    c.Emit(GameplayEventKind::ArrowHidden);
    // For a win the saved copy is passed, since AnnounceVictory has already cleared the shared
    // flag. A defeat does not go through that step and reads the shared flag itself.
    if (!c.Standalone())
        if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance())
            monitor->LevelFinished(win, win ? usedLevelUpAtWin : MapHandOver::UsingLevelUp, c.CurrentScore);
    // `flag` is the outcome and `value` the level; `x` marks a won dragon level and `y` a won
    // level that is not a bonus level. A defeat therefore carries 0 in both `x` and `y`.
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::LevelEnded);
    e.flag = win;
    e.value = c.CurrentLevel();
    e.x = win && c.dragonLevel ? 1 : 0;
    e.y = win && !c.bonusLevel ? 1 : 0;
}

// Packs the queue from its far end: the bonus slot here, then the waiting slot, then the loaded
// one. A negative index means an empty slot, whose step is skipped without any delay.
void LevelEndSequence::StartVictorySequence(GameplayController& c) {
    const int third = c.queue.bonusWaiting();
    if (third < 0) {
        VictoryPackWaiting(c);
        return;
    }
    const BoardVec2 final = c.queue.WaitingMarker() + c.def.waitingBubbleRelatingPos;
    c.queue.MoveQueueBubble(c, third, QueueSlot::BonusWaiting, final, c.def.PACK_BUBBLE_TIME, BoardVec2{});
    // The next slot is looked at only after this one has been packed, so the order of the slots is
    // kept.
    c.timeline.After(0.15f, LEVEL, [](GameplayController& g) {
        g.queue.PackIntoShots(g, QueueSlot::BonusWaiting);
        g.end.VictoryPackWaiting(g);
    });
}

// The middle packing step, with the same timing as the bonus slot. An empty slot passes straight
// on to the loaded bubble.
void LevelEndSequence::VictoryPackWaiting(GameplayController& c) {
    const int waiting = c.queue.waiting();
    if (waiting < 0) {
        VictoryPackLoaded(c);
        return;
    }
    const BoardVec2 final = c.queue.WaitingMarker() + c.def.waitingBubbleRelatingPos;
    c.queue.MoveQueueBubble(c, waiting, QueueSlot::Waiting, final, c.def.PACK_BUBBLE_TIME, BoardVec2{});
    c.timeline.After(0.15f, LEVEL, [](GameplayController& g) {
        g.queue.PackIntoShots(g, QueueSlot::Waiting);
        g.end.VictoryPackLoaded(g);
    });
}

void LevelEndSequence::VictoryPackLoaded(GameplayController& c) {
    const int loaded = c.queue.loaded();
    if (loaded < 0) {
        c.UpdateHUD();
        c.timeline.After(1.2f, LEVEL, [](GameplayController& g) { g.end.VictoryWin(g); });
        return;
    }
    // Packed like a queue bubble: the launcher's scale becomes the queue's.
    const BoardVec2 final = c.queue.WaitingMarker() + c.def.waitingBubbleRelatingPos;
    // The move names the Waiting slot for its looks, while the packing below names Loaded, the
    // slot the bubble is really taken from.
    c.queue.MoveQueueBubble(c, loaded, QueueSlot::Waiting, final, c.def.PACK_BUBBLE_TIME, BoardVec2{});
    c.timeline.After(0.21f, LEVEL, [](GameplayController& g) {
        g.queue.PackIntoShots(g, QueueSlot::Loaded);
        g.UpdateHUD();
        g.timeline.After(1.2f, LEVEL, [](GameplayController& g2) { g2.end.VictoryWin(g2); });
    });
}

// A bonus level gets neither the reward for left-over shots nor the shoot-ups; it plays the win
// music and goes on to VictoryStep7 after another second.
void LevelEndSequence::VictoryWin(GameplayController& c) {
    c.EmitAnim(GameplayAnim::Win);
    c.timeline.After(1.0f, LEVEL, [](GameplayController& g) {
        if (g.bonusLevel) {
            g.EmitSound(GameplaySound::WinMusic, 1.0f);
            g.timeline.After(1.0f, LEVEL, [](GameplayController& g2) { g2.end.VictoryStep7(g2); });
            return;
        }
        // The reward is worked out from the full number of shots, so it has to come before
        // VictoryShootUp starts lowering RemainBubbleShoot.
        g.scoring.GiveWinBubbleReward(g, g.RemainBubbleShoot);
        g.end.VictoryShootUp(g);
    });
}

// Launches one shot per call and schedules itself again until none is left; zero shots go straight
// to the music. The last bubble scores 1.4 s after its launch, while VictoryStep8 starts the
// multiplier at least 2 s after it, so those points are in by then.
void LevelEndSequence::VictoryShootUp(GameplayController& c) {
    if (c.RemainBubbleShoot <= 0) {
        c.EmitSound(GameplaySound::WinMusic, 1.0f);
        c.timeline.After(1.0f, LEVEL, [](GameplayController& g) { g.end.VictoryStep7(g); });
        return;
    }
    // A left-over shot flies up, breaks 1 s later and scores 10 another 0.4 s later.
    const int colour = engine::Random::Range(1, 6);
    const BoardVec2 from = c.queue.WaitingMarker();
    const int bubble = c.board().CreateBubble(colour);
    c.board().bubble(bubble).position = from;
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::WinBubbleLaunched);
    e.bubble = bubble;
    e.value = colour;
    e.point = from;
    // Stays open until the points arrive. Each launch has its own EndPending in the lambda below,
    // so several launches can be pending at the same time and the pairs must stay matched.
    c.scoring.BeginPending();
    c.timeline.After(1.0f, LEVEL, [bubble](GameplayController& g) {
        g.Emit(GameplayEventKind::WinBubbleBroken, 0, bubble);
        g.timeline.After(0.4f, LEVEL, [bubble](GameplayController& g2) {
            g2.board().bubble(bubble).destroyed = true;
            g2.scoring.EndPending();
            g2.GiveBubblePoint(10);
        });
    });
    --c.RemainBubbleShoot;
    c.EmitSound(GameplaySound::Pop, 1.0f);
    c.needUpdateHUD_ = true;
    // Tested after the decrement: the gap is halved while 13 or more shots remain. Starting from
    // 20 shots, the first 7 launches (19 down to 13 left) use the short gap and the rest the full
    // one.
    const float f = c.RemainBubbleShoot < 13 ? 1.0f : 0.5f;
    c.timeline.After(c.def.SHOOT_WIN_BUBBLE_DELAY * f, LEVEL, [](GameplayController& g) { g.end.VictoryShootUp(g); });
}

void LevelEndSequence::VictoryStep7(GameplayController& c) {
    c.EmitSound(GameplaySound::Victory, 1.0f);
    c.timeline.After(1.0f, LEVEL, [](GameplayController& g) { g.end.VictoryStep8(g); });
}

// A bonus level ends here, without multiplier, score save, unlock or life refund. Other levels go
// on once the multiplier calls back.
void LevelEndSequence::VictoryStep8(GameplayController& c) {
    if (c.bonusLevel) {
        c.Emit(GameplayEventKind::NextLevel);
        c.EmitAnim(GameplayAnim::WinOver);
        c.Emit(GameplayEventKind::ShotCounterClosed);
        c.SetPhase(LevelPhase::WinMenu);
        levelOver = true;
        return;
    }
    c.scoring.RunScoreMultiplier(c, [](GameplayController& g) { g.end.VictoryStep9(g); });
}

// High score and stars are read once, after the multiplier, and handed on to VictoryStep10, so a
// slow coin effect does not change what is saved and shown.
void LevelEndSequence::VictoryStep9(GameplayController& c) {
    const int highScore = c.GetHighScore();
    const int star = c.GetStar();
    const int current = c.CurrentLevel();
    const GameplayHooks& hooks = c.hooks;
    // The piggy bank takes part only when the level just won is the highest unlocked one, so
    // winning an older level again adds nothing to it.
    const bool piggy =
        !c.Standalone() && hooks.piggyBankUnlocked && hooks.piggyBankUnlocked() && current == MaxLevelUnlocked();
    if (piggy && hooks.piggyBankSetCoinsToBeAdded) hooks.piggyBankSetCoinsToBeAdded(star);
    if (piggy && hooks.piggyBankCoinEffect) {
        c.Emit(GameplayEventKind::PiggyBank, star);
        // The effect may end after the controller is gone. The raw pointer is used only when the
        // token has not expired; without this hook the next step follows at once.
        std::weak_ptr<bool> alive = c.aliveToken;
        const bool full = hooks.piggyBankFull && hooks.piggyBankFull();
        GameplayController* controller = &c;
        hooks.piggyBankCoinEffect(full, [controller, alive, highScore, star] {
            if (!alive.expired()) controller->end.VictoryStep10(*controller, highScore, star);
        });
        return;
    }
    VictoryStep10(c, highScore, star);
}

void LevelEndSequence::VictoryStep10(GameplayController& c, int highScore, int star) {
    const int current = c.CurrentLevel();
    const GameplayHooks& hooks = c.hooks;
    // Has to be worked out before SetUnlock below, which can raise the highest unlocked level and
    // make this comparison fail for the very level that earned the coins.
    const bool piggy =
        !c.Standalone() && hooks.piggyBankUnlocked && hooks.piggyBankUnlocked() && current == MaxLevelUnlocked();
    if (piggy && hooks.piggyBankAddCoins) hooks.piggyBankAddCoins(star);
    if (!c.Standalone()) LevelPlayerPrefs::SetScore(current, highScore);
    GameplayEvent& won = c.EmitEvent(GameplayEventKind::LevelWon);
    won.value = star;
    won.x = current;
    const int next = current + 1;
    if (!c.Standalone()) {
        LevelPlayerPrefs::SetUnlock(next);
        MapHandOver::needUpdateMoveSquirrelIcon = true;
        // After the last level `next` is HIGHEST_LEVEL + 1: the levels-complete notice is
        // requested and NewUnlockedLevel stays at HIGHEST_LEVEL, while SetUnlock and the event's
        // `y` carry the unclamped number.
        MapHandOver::needShowLevelsComplete = next > GameplayController::HIGHEST_LEVEL;
        MapHandOver::NewUnlockedLevel = std::min(next, GameplayController::HIGHEST_LEVEL);
        GameplayEvent& saved = c.EmitEvent(GameplayEventKind::ProgressSaved);
        // Read back from the store, so the event reports the score that is kept there.
        saved.value = LevelPlayerPrefs::GetScore(current);
        saved.x = current;
        saved.y = next;
    }
    GameplayEvent& menu = c.EmitEvent(GameplayEventKind::WinMenuOpened);
    menu.value = star;
    menu.x = c.CurrentScore;
    menu.y = highScore;
    c.SetPhase(LevelPhase::WinMenu);
    if (!c.Standalone() && hooks.isReachable && hooks.isReachable()) {
        PromptForIosNativeRate(c, current);
        PromptForNativeRate(c, current);
    }
    c.EmitAnim(GameplayAnim::WinOver);
    c.timeline.After(0.3f, LEVEL, [star](GameplayController& g) { g.end.VictoryLifeFlight(g, star); });
}

// The star flights do not wait for the life icon: its completion only grants the refund, whenever
// the hook calls it. With no stars to fly the level is over right here.
void LevelEndSequence::VictoryLifeFlight(GameplayController& c, int star) {
    c.Emit(GameplayEventKind::LifeIconFlight);
    std::weak_ptr<bool> alive = c.aliveToken;
    GameplayController* controller = &c;
    auto refund = [controller, alive] {
        if (!alive.expired()) controller->end.GrantLifeRefund(*controller);
    };
    if (c.hooks.lifeIconFlight) {
        c.hooks.lifeIconFlight(refund);
    } else {
        refund();
    }
    if (star <= 0) {
        c.Emit(GameplayEventKind::ShotCounterClosed);
        levelOver = true;
        return;
    }
    c.timeline.After(0.5f, LEVEL, [star](GameplayController& g) { g.end.VictoryStarFlights(g, 0, star); });
}

// `index` counts from 0, and the last star also closes the shot counter and ends the level. Three
// stars fly 0.5, 1.0 and 1.5 s after the life icon's start.
void LevelEndSequence::VictoryStarFlights(GameplayController& c, int index, int stars) {
    c.Emit(GameplayEventKind::StarFlyIn, index);
    if (index + 1 >= stars) {
        c.Emit(GameplayEventKind::ShotCounterClosed);
        levelOver = true;
        return;
    }
    c.timeline.After(0.5f, LEVEL,
                     [index, stars](GameplayController& g) { g.end.VictoryStarFlights(g, index + 1, stars); });
}

// The flag is cleared before the life is added, so a completion that is called twice still grants
// one life. A level handed over whole emits the event without touching the player's items.
void LevelEndSequence::GrantLifeRefund(GameplayController& c) {
    if (!c.pendingLifeAdd) return;
    c.pendingLifeAdd = false;
    if (!c.Standalone())
        if (ItemManager* items = ItemManager::Instance()) items->AddLife(1, false, false);
    c.Emit(GameplayEventKind::LifeRefunded);
}

void LevelEndSequence::PromptForIosNativeRate(GameplayController& c, int current) {
    if (Listed(UnlockManager::IOS_NATIVE_RATE_LEVELS, current)) c.Emit(GameplayEventKind::RatePrompt, 0);
}

void LevelEndSequence::PromptForNativeRate(GameplayController& c, int current) {
    if (!c.def.isAmazon) {
        if (Listed(UnlockManager::IOS_NATIVE_RATE_LEVELS, current)) c.Emit(GameplayEventKind::RatePrompt, 0);
        return;
    }
    // On Amazon a positive rateShouldAsk prompts on any level. Otherwise the level must be listed
    // and no version rated yet; an unset rateAnyVersionRated counts as not rated.
    const GameplayHooks& hooks = c.hooks;
    if (hooks.rateShouldAsk && hooks.rateShouldAsk()) {
        c.Emit(GameplayEventKind::RatePrompt, 1);
    } else if (!(hooks.rateAnyVersionRated && hooks.rateAnyVersionRated()) &&
               Listed(UnlockManager::RATE_LEVELS_GAME_END_AMAZON_ONLY, current)) {
        c.Emit(GameplayEventKind::RatePrompt, 1);
    }
}

// ---- the defeat and the continue ---------------------------------------------------------------------------------

void LevelEndSequence::AnnounceDefeated(GameplayController& c) {
    // A defeat that comes after a victory or another defeat is dropped. GameContinued clears the
    // flag, so a continued level can be lost again.
    if (c.gameEnded_) return;
    c.gameEnded_ = true;
    c.SetPhase(LevelPhase::Defeat);
    GameEnded(c, false);
    c.Emit(GameplayEventKind::DefeatAnnounced);
    StartDefeatSequence(c);
}

// Counted from the defeat, the lose animation starts at 0.3 s, the continue menu opens at 0.8 s
// and the failure sound plays at 1.3 s.
void LevelEndSequence::StartDefeatSequence(GameplayController& c) {
    c.timeline.After(0.3f, LEVEL, [](GameplayController& g) {
        g.UpdateHUD();
        g.EmitAnim(GameplayAnim::Lose);
        g.timeline.After(0.5f, LEVEL, [](GameplayController& g2) {
            // A level handed over whole has no menus: its defeat is its end.
            if (!g2.Standalone()) g2.continueOffer.Show();
            g2.timeline.After(0.5f, LEVEL, [](GameplayController& g3) { g3.EmitSound(GameplaySound::Failed, 1.0f); });
        });
    });
}

void LevelEndSequence::GameContinued(GameplayController& c) {
    c.gameEnded_ = false;
    c.gamePaused = false;
    c.Emit(GameplayEventKind::BottomPanelShown);
    c.EmitAnim(GameplayAnim::Continue);
    c.EmitSound(GameplaySound::Victory, 1.0f);
    c.Emit(GameplayEventKind::Continued);
    // A level that was already about to win returns to that phase and not to plain play.
    c.SetPhase(c.IsGameAboutToWin_ ? LevelPhase::AboutToWin : LevelPhase::Play);
    // When the new shots cannot be dealt (no colour left to deal) the level is lost again instead of waiting.
    c.board().RequestEndOfLevelTest();
}

void LevelEndSequence::GameOverAfterContinue(GameplayController& c) {
    c.continueOffer.Hide();
    c.Emit(GameplayEventKind::ContinueMenuHidden);
    c.EmitAnim(GameplayAnim::GameOver);
    c.Emit(GameplayEventKind::BottomBallsHidden);
    // No completion is passed, so the game over text is started without waiting for the
    // multiplier. The lose menu shows whatever CurrentScore is when it opens.
    c.scoring.RunScoreMultiplier(c, nullptr);
    c.Emit(GameplayEventKind::GameOverText);
    std::weak_ptr<bool> alive = c.aliveToken;
    GameplayController* controller = &c;
    // The level counts as over only once this has run, so a hook that delays its completion also
    // delays IsLevelOver.
    auto open = [controller, alive] {
        if (alive.expired()) return;
        GameplayEvent& e = controller->EmitEvent(GameplayEventKind::LoseMenuOpened);
        e.value = controller->CurrentScore;
        controller->Emit(GameplayEventKind::ShotCounterClosed);
        controller->SetPhase(LevelPhase::LoseMenu);
        controller->end.levelOver = true;
    };
    if (c.hooks.gameOverText) {
        c.hooks.gameOverText(open);
    } else {
        open();
    }
}
