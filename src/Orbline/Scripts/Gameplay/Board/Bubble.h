#pragma once
// One bubble of a level, as the rules see it: its code (colour or kind plus an extra), its board cell and links,
// its flight state and the bookkeeping the board writes while it resolves a shot. The same object serves a bubble
// in a board cell, in the launcher and in flight.
//
// Scene layer: a Bubble component on the bubble template's copy holds the bubble's id and mirrors this record.
// It builds its visible part from `look` and `spriteIndex` (TheBubble, TheChangingBubble, TheRingSquirrel,
// TheBlankBubble, theRewardBubble; `hasFrostCover` for FrostyTemplate, `isMarkedOnFire` for the fireball effect)
// when it hears LookChanged, plays "Touched" / "Touched-ID-" + ID and the trigger "Touch" on Touched, and runs
// its pop and fall sequences ("Broken", "BombBroken", the fall's kick, "Dropping" and "Landing" of a freed bird)
// with the numbers of BubbleStepTimings. A fireball in flight turns so that its up is -velocity; a bubble's
// collider, renderer and scale are the scene's too.
// Bubbles live in their board's pool and are never freed before the board, so an id stays valid all level.
#include <cstdint>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardEvent.h"
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleLinks.h"

class BubbleBoard;
class MotionDetectionDelegate;

/// Which look template the bubble's visible part copies.
enum class BubbleLook : uint8_t {
    None,          ///< not given a code yet
    Plain,         ///< TheBubble: a colour or a kind (bubble sprite table)
    Changing,      ///< TheChangingBubble: the changing-colour bubble (changing table, colour - 1)
    RingSquirrel,  ///< TheRingSquirrel: a trapped bird (ring table, colour - 1)
    Blank,         ///< TheBlankBubble with a plus or minus sign (blank table, colour - 1)
    Reward,        ///< theRewardBubble: coin, booster or time reward (blank table, colour - 1)
};

class Bubble {
public:
    static constexpr float BUBBLE_RADIUS = 0.425f;
    static constexpr float BUBBLE_COLLIDE_RADIUS = 0.25f;
    static constexpr float POP_WAIT = 0.4f;
    static constexpr float SNAKE_MOVE_DELAY = 0.125f;
    static constexpr float SNAKE_ANIM_DELAY = 0.4f;
    static constexpr float SNAKE_DIE_DELAY = 0.433f;
    static constexpr float SNAKE_SCALE_FACTOR = 0.9f;
    /// Entries of the bubble sprite table (ten colours and the kinds).
    static constexpr int BUBBLE_SPRITE_COUNT = 19;
    /// Entries of the ring, changing and blank tables (one per colour).
    static constexpr int COLOUR_SPRITE_COUNT = 10;

    // Code and look.
    int ID = 0;         ///< colour 1 to 10 or kind (BubbleIds)
    int special = 0;    ///< extra (BubbleSpecialIds), 0 for none
    BubbleLook look = BubbleLook::None;
    int spriteIndex = -1;  ///< index in the table `look` names
    bool hasFrostCover = false;
    int counterID = 0;  ///< index of its entry in the board's BubbleData (loaded bubbles)

    // Board cell and links.
    int _positionX = -1;
    int _positionY = -1;
    int KillID = 0;  ///< the board pops a bubble only while this is 0
    bool isFreezed = false;
    bool markedToKill = false;
    BubbleLinks linkedBubbles;

    // Flight.
    bool isMoving = false;
    BoardVec2 velocity{};  ///< world units per frame
    BoardVec2 TouchPoint{};  ///< the point the shot was aimed at
    bool isMarkedOnFire = false;

    // What the board writes while resolving.
    std::vector<int> TouchedBubbles;  ///< a fireball's burnt bubbles, in the order it met them
    float TouchGap = 0.0f;
    int FirstTouched = -1;  ///< a landed snake's first bubble to eat
    float dieDelay = 0.0f;
    int rootDelay = -1;     ///< root of the fill that reached it last
    int dieDelayCount = 0;  ///< grid distance from that root
    bool isKilledSpecial = false;
    float delayedDrop = 0.0f;
    bool flatDrop = false;

    // The object.
    int id = -1;            ///< index in the board's pool
    BoardVec2 position{};   ///< relative to the board while `onBoard`, else in the world
    bool onBoard = false;   ///< a child of the board object
    bool destroyed = false;
    bool hidden = false;    ///< deactivated (a landed fireball)

    // The board's own bookkeeping, kept on the bubble so that its lookups need no search.
    bool inBubbleList = false;
    int listKey = 0;           ///< position in the board's list: smaller comes first
    int processListCount = 0;  ///< how often it stands in the process list
    uint32_t containerMark = 0;
    int fillBudget = 0;        ///< link steps a bounded fill had left when it last went on from this bubble
    bool popped = false;       ///< already handled by a pop
    bool fallen = false;       ///< sent to fall: never popped after that
    PopCause popCause = PopCause::ColourGroup;

    /// Whether a code gives a bubble something to show. Codes without a look (0, -1, 25 to 100, colour x 100, a
    /// changing or ringed colour outside 1 to 10, indices beyond the sprite tables) never make a bubble.
    static bool HasLook(int code);
    /// Index of a plain-look ID in the bubble sprite table.
    static int BubbleSpriteIndex(int id);

    bool IsChangingBubble() const { return look == BubbleLook::Changing; }

    /// Gives the bubble a new code and look. -1 and codes without a look change nothing (logged).
    void SetBubbleColor(int code, bool animateTouch, BubbleBoard& board);
    /// Asks the scene for the touch animation; nothing on a destroyed bubble.
    void AnimateTouch(BubbleBoard& board);
    /// One frame of flight: x step, wall bounce, y step. Answers true when the bubble fell below the bottom wall
    /// and must start its pop sequence.
    bool UpdateMove(MotionDetectionDelegate* motionDelegate);
    /// Neighbours drop their links to this bubble; when `isKilled`, frozen neighbours thaw. Its own list stays.
    void DisconnectBubble(bool isKilled, BubbleBoard& board);
    void UnFreeze(BubbleBoard& board);
    /// The extra's pop action, once per bubble.
    void KillSpecial(BubbleBoard& board);
    /// The extra's fall action (plus-one and minus-one do nothing when they fall).
    void DropSpecial(BubbleBoard& board);
    /// A fireball burns this bubble; `count` bubbles were burnt before it.
    void FireEff(int count, BubbleBoard& board);
    /// A snake will eat this bubble, at index `touchNum` of a path of `len`.
    void SnakeEff(int touchNum, int len, BubbleBoard& board);

private:
    void SetLook(BubbleLook newLook, int index) {
        look = newLook;
        spriteIndex = index;
    }
};
