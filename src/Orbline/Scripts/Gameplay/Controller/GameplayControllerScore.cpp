// Score, combos, table rewards, the multiplier and stars; the in-level boosts and the bonus level's rewards.
#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/ScoreTable.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Random.h"

// ---- score -------------------------------------------------------------------------------------------------------

void GameplayController::GiveBubblePoint(int p) {
    // Points are added as given: the multiplier plays no part here and is applied to the whole
    // score by RunScoreMultiplier.
    CurrentScore += p;
    needUpdateHUD_ = true;
    GameplayEvent& e = EmitEvent(GameplayEventKind::ScoreChanged);
    e.value = CurrentScore;
    e.x = p;
}

void GameplayController::SetComboCount(int inc, int toBurst) {
    // Despite its name, inc is the new combo count itself, not an amount to add.
    ComboCount_ = inc;
    if (inc >= 2 && toBurst >= 11) {
        GameplayEvent& e = EmitEvent(GameplayEventKind::ComboText);
        e.value = toBurst;
        e.x = inc;
    }
    // The first test keeps a count of 0 out, since 0 is divisible by every step. With an empty
    // launcher the booster is skipped and not kept for later.
    if (inc >= 1 && inc % COMBO_BOOST_STEP == 0 && _loadedBubble >= 0) {
        const int code = engine::Random::Range(0, 2) == 0 ? BubbleIds::MAGIC : BubbleIds::BOMB;
        _bubbleBoard->bubble(_loadedBubble).SetBubbleColor(code, false, *_bubbleBoard);
    }
}

void GameplayController::AddScore(int col, int size) {
    const int points = ScoreTable::OneShot(PointReward(), col, size);
    needUpdateHUD_ = true;
    // A reward of 0 sends no ScoreChanged event, though the HUD is still refreshed.
    if (points != 0) GiveBubblePoint(points);
}

void GameplayController::AddScoreSequence(int col, int size, float delay, float initialDelay) {
    // A table too short for the step-wise reward gives nothing at every step: there is nothing to wait for.
    if (size < 0 || PointReward().Rows() < 2) return;
    // Raised before the first step and lowered by the ScoreStep call that finds size below 0, so
    // the counter stays above 0 as long as a chain is running.
    ++pendingScoreSequences;
    const int delayFrames = BubbleStepTimings::Frames(delay);
    timeline.After(initialDelay, LevelTimeline::Tag::Level,
                   [col, size, delayFrames](GameplayController& c) { c.ScoreStep(col, size, delayFrames); });
}

// Pays one step and schedules the next with size one lower. Size 0 still pays: a start at 3 pays
// for 3, 2, 1 and 0, and a fifth call closes the chain, one delay after the last payment.
void GameplayController::ScoreStep(int col, int size, int delayFrames) {
    if (size < 0) {
        --pendingScoreSequences;
        return;
    }
    const int points = ScoreTable::Step(PointReward(), col, size);
    needUpdateHUD_ = true;
    if (points != 0) GiveBubblePoint(points);
    timeline.AfterFrames(delayFrames, LevelTimeline::Tag::Level,
                         [col, size, delayFrames](GameplayController& c) { c.ScoreStep(col, size - 1, delayFrames); });
}

void GameplayController::GiveWinBubbleReward(int remainingBubble) {
    // With 13 or more shots left, the steps come twice as fast so that a long count does not drag:
    // 12 left use the full delay, 13 use half. The pace follows RemainBubbleShoot, the number of
    // steps follows remainingBubble.
    const float f = RemainBubbleShoot < 13 ? 1.0f : 0.5f;
    AddScoreSequence(ScoreTable::REMAINING_SHOT_COLUMN, remainingBubble, def.SHOOT_WIN_BUBBLE_DELAY * f,
                     SHOOT_WIN_BUBBLE_INITIAL_DELAY);
}

void GameplayController::StartScoreMultiplier(std::function<void()> done) {
    // An empty function must not be wrapped: the wrapper would pass the later test for a callback
    // and then throw when it calls the empty one.
    if (!done) {
        RunScoreMultiplier(nullptr);
        return;
    }
    RunScoreMultiplier([done = std::move(done)](GameplayController&) { done(); });
}

void GameplayController::RunScoreMultiplier(LevelTimeline::Call done) {
    // With nothing to multiply, done runs at once, inside this call; otherwise it comes more than
    // a second later. Callers must cope with both.
    if (scoreMultiplier < 2) {
        if (done) done(*this);
        return;
    }
    GameplayEvent& icon = EmitEvent(GameplayEventKind::BoostIcon);
    icon.value = static_cast<int>(BoostType::DoubleScore);
    ++pendingScoreSequences;
    timeline.After(0.2f, LevelTimeline::Tag::Level, [done = std::move(done)](GameplayController& c) {
        // Worked out inside the delayed call, so points scored during the 0.2 s are multiplied
        // too. A score of 1234 with multiplier 2 gives a final score of 2468 and a step of 123.
        const int finalScore = c.scoreMultiplier * c.CurrentScore;
        const int step = c.CurrentScore * (c.scoreMultiplier - 1) / 10;
        GameplayEvent& e = c.EmitEvent(GameplayEventKind::MultiplierStarted);
        e.value = c.CurrentScore;
        e.x = finalScore;
        c.MultiplierStep(10, step, finalScore, done);
    });
}

void GameplayController::MultiplierStep(int remaining, int step, int finalScore, LevelTimeline::Call done) {
    if (remaining > 0) {
        GiveBubblePoint(step);
        timeline.After(0.1f, LevelTimeline::Tag::Level,
                       [remaining, step, finalScore, done = std::move(done)](GameplayController& c) {
                           c.MultiplierStep(remaining - 1, step, finalScore, done);
                       });
        return;
    }
    // Makes up for the rounding of the step: ten steps of 123 bring 1234 to 2464, and this adds
    // the last 4. The score ends exactly on finalScore, even if other points came in during the
    // count.
    GiveBubblePoint(finalScore - CurrentScore);
    timeline.After(0.1f, LevelTimeline::Tag::Level, [done = std::move(done)](GameplayController& c) {
        // Lowered before done runs, so the callback no longer finds this sequence among the
        // pending ones.
        --c.pendingScoreSequences;
        if (done) done(c);
    });
}

int GameplayController::GetStar() const {
    // Tested from the highest target down, so the first hit is the best star; reaching a target
    // exactly is enough.
    if (CurrentScore >= StarTargets[2]) return 3;
    if (CurrentScore >= StarTargets[1]) return 2;
    if (CurrentScore >= StarTargets[0]) return 1;
    return 0;
}

int GameplayController::GetHighScore() const {
    // Standalone play does not read the stored scores, so the current one stands as the best.
    if (Standalone()) return CurrentScore;
    return std::max(LevelPlayerPrefs::GetScore(GlobalData::GetCurrentLevel()), CurrentScore);
}

// ---- boosts ------------------------------------------------------------------------------------------------------

void GameplayController::CheckBoosterLevel() {
    // Leaves before freeBoosterAwarded is set, so a bonus level does not use up the award.
    if (bonusLevel) return;
    const BoostType kind = Standalone()                ? def.setup->freeBoost
                           : UnlockManager::HasInstance() ? UnlockManager::Instance()->ToUnlockBoost(GlobalData::GetCurrentLevel(), false)
                                                          : BoostType::None;
    auto icon = [this](BoostType boost) {
        GameplayEvent& e = EmitEvent(GameplayEventKind::BoostIcon);
        e.value = static_cast<int>(boost);
    };
    auto toast = [this](const char* row, int argument) {
        GameplayEvent& e = EmitEvent(GameplayEventKind::Toast);
        e.text = row;
        e.value = argument;
        e.amount = TOAST_SECONDS;
    };
    switch (kind) {
    case BoostType::Arrow:
        // The flag makes this a one-time award; the cases below test it too, except for the bubble
        // boosters.
        if (freeBoosterAwarded) break;
        icon(kind);
        _shootArrow.IncreaseArrowLength();
        UpdateDotColor(true);
        toast("ID_ARROW_INCREASED", -1);
        break;
    case BoostType::DoubleScore:
        if (freeBoosterAwarded) break;
        icon(kind);
        toast("ID_DOUBLE_DOUBLE_SCORE_DETAILS", -1);
        ActivateDoubleScoreBoost();
        break;
    case BoostType::ThreeBubbles:
        if (freeBoosterAwarded) break;
        icon(kind);
        ActivateBonusWaitingBubbleBoost();
        toast("ID_THREE_BUBBLE_AWARDED", -1);
        break;
    case BoostType::PlusBalls:
        if (freeBoosterAwarded) break;
        icon(kind);
        ActivatePlusBallsBoost();
        toast("ID_PLUS_BALLS_AWARDED", PLUS_BALLS_COUNT);
        break;
    case BoostType::PeekUp:
        if (freeBoosterAwarded) break;
        AwardPeekUp();
        toast("ID_PEEK_AWARDED", -1);
        break;
    case BoostType::Magic:
    case BoostType::Bomb:
    case BoostType::Fireball:
    case BoostType::Snake: {
        const int id = kind == BoostType::Magic  ? BubbleIds::MAGIC
                       : kind == BoostType::Bomb ? BubbleIds::BOMB
                       : kind == BoostType::Fireball ? BubbleIds::FIREBALL
                                                     : BubbleIds::SNAKE;
        // These boosters do not test freeBoosterAwarded, so each call puts the code on the waiting
        // and the loaded bubble again. An empty slot is passed over, and the third slot is not
        // touched.
        ConvertWaitingToBoostBubble(id);
        ConvertToBoostBubble(id);
        break;
    }
    default:
        break;
    }
    // Set even when there was no boost to give: the first call settles the matter for all the
    // one-time awards.
    freeBoosterAwarded = true;
}

void GameplayController::ActivateDoubleScoreBoost() {
    if (isDoubleScoreActivated) return;
    isDoubleScoreActivated = true;
    // Multiplies instead of setting 2, so a factor already in place is kept; the flag above stops
    // a second doubling.
    scoreMultiplier *= 2;
}

void GameplayController::ActivatePlusBallsBoost() {
    timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.PlusBallsFlight(); });
}

void GameplayController::PlusBallsFlight() {
    {
        Emit(GameplayEventKind::PlusBallsFlight, PLUS_BALLS_COUNT);
        std::weak_ptr<bool> alive = aliveToken;
        auto addOne = [this, alive] {
            // The hook may keep addOne and call it after the controller is gone; the expired token
            // then ends the call before any member is touched.
            if (alive.expired()) return;
            ++RemainBubbleShoot;
            needUpdateHUD_ = true;
        };
        // With a hook, the scene adds each shot by calling addOne as its effect runs. Without one,
        // all shots are added at once.
        if (hooks.plusBallsFlight) {
            hooks.plusBallsFlight(PLUS_BALLS_COUNT, addOne);
        } else {
            for (int i = 0; i < PLUS_BALLS_COUNT; ++i) addOne();
        }
    }
}

void GameplayController::ActivateBonusWaitingBubbleBoost() {
    // thirdSlotOpening covers the half second in which the slot has been granted but
    // isUsingBonusBubble is still false; without it a second call in that time would swap the
    // markers back.
    if (isUsingBonusBubble || thirdSlotOpening || _bonusWaitingBubble >= 0) return;
    thirdSlotOpening = true;
    Emit(GameplayEventKind::ThirdSlotFrameShown);
    timeline.After(0.5f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.OpenThirdSlot(); });
}

void GameplayController::OpenThirdSlot() {
    isUsingBonusBubble = true;
    // After the swap, the bubble that was waiting already stands at the third slot's marker.
    // RefillQueue then renames it to that slot and deals a new one at the other marker.
    std::swap(WaitingPosition, BonusWaitingPosition);
    Emit(GameplayEventKind::ThirdSlotOpened);
}

void GameplayController::AwardPeekUp() {
    IsGameTouchActive = false;
    IsPeeking = true;
    // The camera's original height is shifted by as much as the board has moved since the start.
    const float target = origY + (_bubbleBoard->position.y - startingBubbleBoardPosY);
    // 0.7 s for each unit of height: from 1 up to 5 takes 2.8 s, and PeekBack starts after 4.8 s.
    // The time is kept in a member because the way back uses it again.
    camMoveTime = (target - cameraY) * 0.7f;
    GameplayEvent& e = EmitEvent(GameplayEventKind::PeekStarted);
    e.amount = target;
    e.amount2 = camMoveTime;
    MoveCamera(target, camMoveTime);
    timeline.After(camMoveTime + 2.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.PeekBack(); });
}

void GameplayController::PeekBack() {
    // The camera goes back to height 0, not to a height remembered from before the peek.
    MoveCamera(0.0f, camMoveTime);
    timeline.After(camMoveTime, LevelTimeline::Tag::Level, [](GameplayController& c) {
        c.IsPeeking = false;
        // Touches stay off once the win is certain, whatever the peek found.
        if (!c.IsGameAboutToWin_) c.IsGameTouchActive = true;
        c.Emit(GameplayEventKind::PeekEnded);
    });
}

// ---- the bonus level's reward bubbles ----------------------------------------------------------------------------

void GameplayController::OnRewardBubbleBurst(int special, BoardVec2 worldPosition) {
    int counter = 0;
    switch (special) {
    case BubbleSpecialIds::BONUS_COIN:
        counter = ++uiCoin;
        BonusLevelManager::Instance()->AddCoin(1);
        break;
    case BubbleSpecialIds::BONUS_BOOSTER:
        counter = ++uiBooster;
        BonusLevelManager::Instance()->AddBoster(1);
        break;
    case BubbleSpecialIds::BONUS_TIME:
        // The seconds are added first, so the counter shows the new time; the cast cuts off the
        // fraction, and 12.9 shows as 12.
        AddSeconds();
        counter = static_cast<int>(BonusTimeLeft());
        break;
    default:
        // Any other special leaves here without an event for the scene or the board.
        return;
    }
    GameplayEvent& e = EmitEvent(GameplayEventKind::RewardCounter);
    e.value = special;
    e.x = counter;
    e.point = worldPosition;
    // The board gets a burst event of its own, besides the counter event for the scene.
    BoardEvent burst;
    burst.kind = BoardEventKind::RewardBurst;
    burst.value = special;
    _bubbleBoard->Emit(burst);
}
