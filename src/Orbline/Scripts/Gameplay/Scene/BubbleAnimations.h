#pragma once
// The animation state machines of a bubble's visible part and of its frost cover, built in code: a touch wobble
// ("Touched", and "Touched-ID-" + ID for every bubble ID of the plain look, with the trigger "Touch"), the burst
// ("Broken", a break in the bubble's own colour, or "BombBroken"), and the frost's "Die". The break pictures
// follow the look: a colour's two break frames, sparks for the special kinds, rubble for stone.
#include <string>

#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "engine/anim/AnimatorController.h"

class BubbleAnimations {
public:
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* TOUCHED = "Touched";
    static constexpr const char* TOUCHED_ID = "Touched-ID-";
    static constexpr const char* TOUCH_TRIGGER = "Touch";
    static constexpr const char* BROKEN = "Broken";
    static constexpr const char* BOMB_BROKEN = "BombBroken";
    static constexpr const char* FROST_IDLE = "Idle";
    static constexpr const char* FROST_DIE = "Die";
    /// The highest bubble ID with a touch state of its own (the booster kinds end at 24).
    static constexpr int MAX_TOUCH_ID = 24;
    /// The burst lasts as long as a popped bubble waits before it is removed.
    static constexpr float BREAK_TIME = 0.4f;

    /// The break pictures' stem for a look ("Bubbles/Broken/Red", "Bubbles/Broken/Spark", ...).
    static std::string BreakStem(BubbleLook look, int spriteIndex);
    /// The state machine of a visible part whose break pictures start with `breakStem` (cached per stem).
    static const engine::AnimatorController& ForLook(const std::string& breakStem);
    /// The frost cover's: "Idle", then "Die" (the cover cracks and fades) on the trigger "Die".
    static const engine::AnimatorController& Frost();
    /// The state a touch plays on a look: "Touched-ID-" + ID on the plain look, "Touched" on the others.
    static std::string TouchState(BubbleLook look, int id);
};
