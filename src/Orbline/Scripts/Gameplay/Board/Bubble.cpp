/*
 * Turns bubble codes into colours, extras and looks, moves a bubble in flight, and applies what
 * happens when it pops, falls, burns or is eaten. SetBubbleColor admits a code through HasLook,
 * then splits it and picks the sprite table. Results leave in two ways: events sent through the
 * board tell the scene what to show, while calls on the board's controller handle shots, rewards
 * and birds. KillSpecial acts once per bubble, so an extra spent at a burn does nothing at the
 * later pop.
 */
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"

#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "Orbline/Scripts/Gameplay/Board/MotionDetectionDelegate.h"
#include "engine/core/Log.h"

namespace {
// A fireball can burn at most every bubble of the largest board; reserving once keeps its flight allocation-free.
constexpr size_t FIREBALL_BURN_CAPACITY = 11 * 32;
}  // namespace

// Keeps SetBubbleColor from indexing past a sprite table. Codes above 100 split into hundreds and
// remainder: 1200 is colour 12 with extra 0, which is rejected.
bool Bubble::HasLook(int code) {
    // Every plain code up to the snake has a sprite (11, 12 and 18 borrow their neighbours'); 25 and above run past
    // the bubble table.
    if (code <= 100) return code >= 1 && code <= BubbleIds::SNAKE;
    const int colour = code / 100;
    const int extra = code % 100;
    if (colour == BubbleSpecialIds::CHANGING_BASE / 100) return extra >= 1 && extra <= COLOUR_SPRITE_COUNT;
    switch (extra) {
    case 0:
        return false;  // colour x 100 makes no copy at all
    case BubbleSpecialIds::RESCUE_BIRD:
    case BubbleSpecialIds::PLUS_ONE_BUBBLE:
    case BubbleSpecialIds::MINUS_ONE_BUBBLE:
    case BubbleSpecialIds::BONUS_COIN:
    case BubbleSpecialIds::BONUS_BOOSTER:
    case BubbleSpecialIds::BONUS_TIME:
        // These looks use tables with one entry per colour, so 11 and above have no entry here,
        // though they could fit the 19-entry bubble table of the default case.
        return colour >= 1 && colour <= COLOUR_SPRITE_COUNT;
    default:
        return colour >= 1 && colour <= BUBBLE_SPRITE_COUNT;  // bubble table entry colour - 1
    }
}

// Colours 1 to 10 take entries 0 to 9 through the default. The listed kinds need their own cases
// because their entries are not simply id - 1, and three of them share entry 16.
int Bubble::BubbleSpriteIndex(int id) {
    switch (id) {
    case BubbleIds::IRON: return 10;
    case BubbleIds::MAGIC: return 11;
    case BubbleIds::BOMB: return 12;
    case BubbleIds::THUNDER: return 13;
    case BubbleIds::MUSHROOM: return 14;
    case BubbleIds::STONE: return 15;
    case BubbleIds::ROWBOMB:
    case BubbleIds::PARACHUTEBOMB:
    case BubbleIds::FIREBALL: return 16;
    case BubbleIds::SNAKE: return 17;
    case BubbleIds::THUNDER_VERTICAL: return 18;
    default: return id - 1;
    }
}

void Bubble::SetBubbleColor(int code, bool animateTouch, BubbleBoard& board) {
    if (code == -1) {
        engine::Log::Info("Ignoring Id -1");
        return;
    }
    if (!HasLook(code)) {
        // Taking such a code would leave the bubble without a visible part; it keeps the look it has.
        engine::Log::Error("Bubble code " + std::to_string(code) + " has no look Id = " + std::to_string(ID));
        return;
    }
    special = 0;
    if (code <= 100) {
        ID = code;
        SetLook(BubbleLook::Plain, BubbleSpriteIndex(ID));
        if (ID == BubbleIds::FIREBALL) {
            isMarkedOnFire = true;
            TouchedBubbles.reserve(FIREBALL_BURN_CAPACITY);
        }
    } else {
        ID = code / 100;
        special = code % 100;
    }
    if (ID == BubbleSpecialIds::CHANGING_BASE / 100) {
        // For a changing bubble the remainder is the colour, not an extra. Moving it into ID and
        // clearing special makes the switch below leave the Changing look alone.
        ID = special;
        special = 0;
        SetLook(BubbleLook::Changing, ID - 1);
    }
    switch (special) {
    case 0:
        break;
    case BubbleSpecialIds::RESCUE_BIRD:
        SetLook(BubbleLook::RingSquirrel, ID - 1);
        break;
    case BubbleSpecialIds::PLUS_ONE_BUBBLE:
    case BubbleSpecialIds::MINUS_ONE_BUBBLE:
        SetLook(BubbleLook::Blank, ID - 1);
        break;
    case BubbleSpecialIds::FROSTY_BUBBLE:
        hasFrostCover = true;
        SetLook(BubbleLook::Plain, ID - 1);
        isFreezed = true;
        break;
    case BubbleSpecialIds::BONUS_COIN:
        if (!board.CanSpawnCoin()) {
            // When the board refuses the reward, the bubble becomes a plain one of the same
            // colour. The inner call has already sent LookChanged with the plain code, so
            // returning here avoids a second event with the reward's code.
            SetBubbleColor(ID, animateTouch, board);
            return;
        }
        SetLook(BubbleLook::Reward, ID - 1);
        break;
    case BubbleSpecialIds::BONUS_BOOSTER:
        if (!board.CanSpwanPowerUp()) {
            SetBubbleColor(ID, animateTouch, board);
            return;
        }
        SetLook(BubbleLook::Reward, ID - 1);
        break;
    case BubbleSpecialIds::BONUS_TIME:
        SetLook(BubbleLook::Reward, ID - 1);
        break;
    default:
        SetLook(BubbleLook::Plain, ID - 1);
        break;
    }
    BoardEvent e;
    e.kind = BoardEventKind::LookChanged;
    e.bubble = id;
    e.value = code;
    e.flag = animateTouch;
    board.Emit(e);
    if (animateTouch) AnimateTouch(board);
}

void Bubble::AnimateTouch(BubbleBoard& board) {
    if (destroyed) return;
    BoardEvent e;
    e.kind = BoardEventKind::Touched;
    e.bubble = id;
    e.value = ID;
    board.Emit(e);
}

bool Bubble::UpdateMove(MotionDetectionDelegate* motionDelegate) {
    if (!isMoving) return false;
    constexpr float halfRadius = BUBBLE_RADIUS * 0.5f;
    position.x += velocity.x;
    // A fireball that has burnt something flies through the walls' line.
    const bool burning = ID == BubbleIds::FIREBALL && !TouchedBubbles.empty();
    if (!burning && motionDelegate != nullptr) {
        // The side walls are tested after the x step alone. On a hit the bubble is also put half a
        // radius (0.2125) inside the wall; left beyond the line, it could be turned round again on
        // the next frame.
        const int wall = motionDelegate->OnBubbleMove(position, *this);
        if (wall == MotionDetectionDelegate::RIGHT_WALL) {
            velocity.x = -velocity.x;
            position.x = BoardGeometry::RightWall - halfRadius;
        } else if (wall == MotionDetectionDelegate::LEFT_WALL) {
            velocity.x = -velocity.x;
            position.x = BoardGeometry::LeftWall + halfRadius;
        }
    }
    position.y += velocity.y;
    // Only the bottom wall counts in this second test, and it applies to a burning fireball too.
    // Without a delegate the bubble flies on and never reports a fall.
    if (motionDelegate != nullptr)
        return motionDelegate->OnBubbleMove(position, *this) == MotionDetectionDelegate::BOTTOM_WALL;
    return false;
}

void Bubble::DisconnectBubble(bool isKilled, BubbleBoard& board) {
    for (int n : linkedBubbles) {
        Bubble& neighbour = board.bubble(n);
        if (neighbour.destroyed) continue;
        // Only the neighbour's list is changed, so the loop over this bubble's own links stays
        // valid.
        neighbour.linkedBubbles.Remove(id);
        if (isKilled && neighbour.isFreezed) neighbour.UnFreeze(board);
    }
}

void Bubble::UnFreeze(BubbleBoard& board) {
    if (!isFreezed) return;
    isFreezed = false;
    BoardEvent e;
    e.kind = BoardEventKind::Unfrozen;
    e.bubble = id;
    board.Emit(e);
}

void Bubble::KillSpecial(BubbleBoard& board) {
    if (isKilledSpecial) return;
    // Set before the controller is called, so a call that led back here would find the extra
    // already spent.
    isKilledSpecial = true;
    IBoardController& controller = board.controller();
    switch (special) {
    case BubbleSpecialIds::RESCUE_BIRD:
        controller.SpawnBabyBirdAt(id, board.WorldPosition(id), false);
        break;
    case BubbleSpecialIds::BONUS_COIN:
    case BubbleSpecialIds::BONUS_BOOSTER:
    case BubbleSpecialIds::BONUS_TIME:
        controller.OnRewardBubbleBurst(special, board.WorldPosition(id));
        break;
    case BubbleSpecialIds::MINUS_ONE_BUBBLE:
        controller.ReduceShootTrigger();
        break;
    case BubbleSpecialIds::PLUS_ONE_BUBBLE:
        controller.IncreaseShootTrigger();
        break;
    default:
        break;
    }
}

void Bubble::DropSpecial(BubbleBoard& board) {
    IBoardController& controller = board.controller();
    switch (special) {
    case BubbleSpecialIds::RESCUE_BIRD:
        controller.SpawnBabyBirdAt(id, board.WorldPosition(id), true);
        break;
    case BubbleSpecialIds::BONUS_COIN:
    case BubbleSpecialIds::BONUS_BOOSTER:
    case BubbleSpecialIds::BONUS_TIME:
        controller.OnRewardBubbleBurst(special, board.WorldPosition(id));
        break;
    default:
        break;  // a falling plus-one or minus-one changes no shots
    }
}

void Bubble::FireEff(int count, BubbleBoard& board) {
    // The wait grows with the burn order: the first bubble (count 0) gets FIRE_DIE_BASE, the
    // fourth (count 3) three FIRE_DIE_STEPs more.
    dieDelay = count * BubbleStepTimings::FIRE_DIE_STEP + BubbleStepTimings::FIRE_DIE_BASE;
    BoardEvent e;
    e.kind = BoardEventKind::FireBurn;
    e.bubble = id;
    e.value = count;
    e.amount = dieDelay;
    e.amount2 = count * BubbleStepTimings::FIRE_DESTROY_STEP + BubbleStepTimings::FIRE_DESTROY_BASE;
    board.Emit(e);
    KillSpecial(board);  // the extra acts at the burn, not at the pop
}

void Bubble::SnakeEff(int touchNum, int len, BubbleBoard& board) {
    const float bite = SNAKE_ANIM_DELAY + (len - touchNum) * SNAKE_MOVE_DELAY;
    // touchNum cancels out, so the whole path dies together: each place adds 0.125 to the arrival
    // and takes 0.125 off the bite. With len 4, place 0 gives 0 + 0.9 + 0.433 and place 3 gives
    // 0.375 + 0.525 + 0.433, both 1.333.
    dieDelay = touchNum * SNAKE_MOVE_DELAY + bite + SNAKE_DIE_DELAY;
    BoardEvent e;
    e.kind = BoardEventKind::SnakeBite;
    e.bubble = id;
    e.value = touchNum;
    e.x = len;
    e.amount = touchNum * SNAKE_MOVE_DELAY;
    e.amount2 = bite;
    board.Emit(e);
}
