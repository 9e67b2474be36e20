// The in-level boosts (the free-boost step and what each boost does) and the bonus level's reward bubbles.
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

// An empty done is passed on as nullptr instead of being wrapped, because a wrapper around an
// empty std::function would throw when called. A filled one is moved into a lambda that drops the
// controller argument, so callers can hand over a plain callback.
void GameplayController::StartScoreMultiplier(std::function<void()> done) {
    if (!done) {
        scoring.RunScoreMultiplier(*this, nullptr);
        return;
    }
    scoring.RunScoreMultiplier(*this, [done = std::move(done)](GameplayController&) { done(); });
}

// ---- boosts ------------------------------------------------------------------------------------------------------

void GameplayController::CheckBoosterLevel() {
    // Returns before freeBoosterAwarded is touched, so a bonus level never uses up the free boost.
    if (bonusLevel) return;
    // A standalone level names its boost in its own setup; otherwise the unlock manager picks it
    // from the current level, and without a manager the result is None, which falls through to
    // default.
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
        // The five one-off boosts check this flag, so a second call on the same controller neither
        // shows the toast again nor gives the boost twice.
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
    // These four have no freeBoosterAwarded check: a repeated call converts the bubbles again,
    // which matters when the queue has been dealt anew since the last call.
    case BoostType::Snake: {
        const int id = kind == BoostType::Magic  ? BubbleIds::MAGIC
                       : kind == BoostType::Bomb ? BubbleIds::BOMB
                       : kind == BoostType::Fireball ? BubbleIds::FIREBALL
                                                     : BubbleIds::SNAKE;
        ConvertWaitingToBoostBubble(id);
        ConvertToBoostBubble(id);
        break;
    }
    default:
        break;
    }
    // Set for every kind, None included, so the first call on a normal level settles the one-off
    // boosts for good.
    freeBoosterAwarded = true;
}

void GameplayController::ActivateDoubleScoreBoost() {
    // The multiplier is doubled in place, so the flag has to stop a repeat: 1 becomes 2 on the
    // first call and stays 2 on the second, where it would otherwise reach 4.
    if (isDoubleScoreActivated) return;
    isDoubleScoreActivated = true;
    scoreMultiplier *= 2;
}

void GameplayController::ActivatePlusBallsBoost() {
    timeline.After(1.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.PlusBallsFlight(); });
}

void GameplayController::PlusBallsFlight() {
    {
        Emit(GameplayEventKind::PlusBallsFlight, PLUS_BALLS_COUNT);
        // The hook may keep addOne and call it later, so the lambda carries a weak token beside
        // the raw this pointer; once the token has expired the call does nothing instead of
        // writing to a dead controller.
        std::weak_ptr<bool> alive = aliveToken;
        auto addOne = [this, alive] {
            if (alive.expired()) return;
            ++RemainBubbleShoot;
            needUpdateHUD_ = true;
        };
        // The hook is expected to call addOne once for each ball, since one call adds one shot.
        // With no hook the loop adds all PLUS_BALLS_COUNT shots at once.
        if (hooks.plusBallsFlight) {
            hooks.plusBallsFlight(PLUS_BALLS_COUNT, addOne);
        } else {
            for (int i = 0; i < PLUS_BALLS_COUNT; ++i) addOne();
        }
    }
}

void GameplayController::ActivateBonusWaitingBubbleBoost() { queue.OpenThirdSlotSoon(*this); }

void GameplayController::AwardPeekUp() {
    IsGameTouchActive = false;
    IsPeeking = true;
    // The target is origY plus the distance the board has moved from its start. With origY 0, a
    // start of 2 and a board now at 5, it is 3; from a camera at 0 the move takes 3 * 0.7 = 2.1 s,
    // and PeekBack follows at 4.1 s, after a 2 s look.
    const float target = origY + (_bubbleBoard->position.y - startingBubbleBoardPosY);
    camMoveTime = (target - cameraY) * 0.7f;
    GameplayEvent& e = EmitEvent(GameplayEventKind::PeekStarted);
    e.amount = target;
    e.amount2 = camMoveTime;
    MoveCamera(target, camMoveTime);
    timeline.After(camMoveTime + 2.0f, LevelTimeline::Tag::Level, [](GameplayController& c) { c.PeekBack(); });
}

void GameplayController::PeekBack() {
    // Reuses the camMoveTime set by AwardPeekUp, so the way back lasts as long as the way up;
    // touches and IsPeeking wait until that time has passed.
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
        // A level handed over whole (the solver, on threads of its own) keeps its rewards to itself.
        if (!Standalone())
            if (BonusLevelManager* bonus = BonusLevelManager::Instance()) bonus->AddCoin(1);
        break;
    case BubbleSpecialIds::BONUS_BOOSTER:
        counter = ++uiBooster;
        if (!Standalone())
            if (BonusLevelManager* bonus = BonusLevelManager::Instance()) bonus->AddBoster(1);
        break;
    case BubbleSpecialIds::BONUS_TIME:
        // The seconds are added before the time is read, so the counter shows the new total; the
        // cast drops the fraction, 12.8 becoming 12.
        AddSeconds();
        counter = static_cast<int>(BonusTimeLeft());
        break;
    default:
        // Any other special leaves before the events below, so neither the counter nor the board
        // hears of it.
        return;
    }
    GameplayEvent& e = EmitEvent(GameplayEventKind::RewardCounter);
    e.value = special;
    e.x = counter;
    e.point = worldPosition;
    BoardEvent burst;
    burst.kind = BoardEventKind::RewardBurst;
    burst.value = special;
    _bubbleBoard->Emit(burst);
}
