#pragma once
// What happens on the board, as a list of records the scene layer turns into sounds, animations and effects.
// The rules never wait for the scene: every record carries the numbers (delays, counts) the scene needs.
#include <cstdint>

/// Why a bubble popped: the first effect that put it into the board's process list.
enum class PopCause : uint8_t {
    ColourGroup,  ///< three or more of a colour (also a magic shot that found its group)
    Bomb,         ///< within three link steps of a bomb
    RowBlast,     ///< the row of a thunder bubble the shot touched
    RowBomb,      ///< the row where a row bomb landed
    ColumnBlast,  ///< the column above a vertical thunder bubble
    ColourBlast,  ///< a mushroom's colour (and the mushroom itself)
    Parachute,    ///< the disc around a parachute bomb's landing point
    Fireball,     ///< burnt by a fireball (and the fireball itself)
    Snake,        ///< eaten by a snake (and the snake itself)
};

/// Sounds the board asks for when a shot lands.
enum class BoardSound : uint8_t { sfxTouched, sfxMagic, sfxBomb };

enum class BoardEventKind : uint8_t {
    // The board's rules.
    BubbleCreated,     ///< a board bubble was made while loading: bubble, x, y, value = code
    LookChanged,       ///< a bubble took a new code and look: bubble, value = code, flag = touch animation asked
    Touched,           ///< play the touch animation of the bubble's look ("Touched" / "Touched-ID-" + ID, trigger "Touch")
    ShotLanded,        ///< bubble, x, y: its cell (row and parachute bombs: the cell they landed over; they stay outside)
    Sound,             ///< value = BoardSound, amount = volume
    SpecialTriggered,  ///< value = the kind (BubbleIds) whose effect fired, bubble = the bubble that carries it
    FireBurn,          ///< bubble starts burning: value = count, amount = its dieDelay, amount2 = delay of the "Destroy" trigger
    SnakeBite,         ///< bubble is on a snake's path: value = index, x = path length, amount = wait before the
                       ///< effect appears, amount2 = wait from then to the bite ("Destroy", squeeze, shake)
    Unfrozen,          ///< the frost cover breaks (trigger "Die")
    FrostCleared,      ///< the frozen flag was cleared without the frost's break animation (colour blast)
    Popped,            ///< the board sent the bubble to the kill list: value = PopCause
    Dropped,           ///< the board sent the bubble to the drop list: amount = delayedDrop, flag = flatDrop
    BirdFreed,         ///< a trapped bird was counted: bubble, flag = by a fall (else by a pop)
    ShotLost,          ///< a shot left play without landing: bubble (below the bottom wall, or no free cell)
    Victory,           ///< the board is empty: announced once per board
    Defeat,            ///< no shot left while bubbles remain
    // The step sequences of the bubbles and the level (the headless level runs them; the scene runs its own).
    ShotFired,         ///< bubble leaves the launcher: amount, amount2 = velocity per frame
    PopStarted,        ///< bubble's pop sequence began: amount = seconds before it breaks
    PopBreak,          ///< play "BombBroken" (flag) or "Broken"; the bubble is removed POP_WAIT later
    PopRemoved,        ///< the popped bubble's object is gone
    FallStarted,       ///< bubble detaches and falls: flag = flat (no kick)
    FallBreak,         ///< the falling bubble breaks: "BombBroken" (flag) or "Broken"; the frost cover hides
    FallRemoved,       ///< the fallen bubble's object is gone
    BirdReleased,      ///< a baby bird flies out of the bubble (pop or fall): bubble, flag = by a fall
    ShotsChanged,      ///< a plus-one or minus-one bubble changed the shots left: value = +1 or -1
    RewardBurst,       ///< a bonus reward bubble burst or fell: value = its extra
    BirdLanded,        ///< a freed bird reached the character (3 s after it was freed): value = birds landed
    BoardStill,        ///< nothing moves or waits any more
};

struct BoardEvent {
    BoardEventKind kind = BoardEventKind::BoardStill;
    int frame = 0;     ///< the level frame in which it happened
    int bubble = -1;   ///< bubble id (index in the board's pool), -1 for none
    int x = 0;
    int y = 0;
    int value = 0;
    float amount = 0.0f;
    float amount2 = 0.0f;
    bool flag = false;

    bool operator==(const BoardEvent&) const = default;
};
