/*
 * Plays the dragon boss as an interplay of level events and a per-frame Step. Event methods mostly
 * queue delayed calls on the figure's timer. Those calls set flags and append poses and sound
 * names, which others read. Step runs the timer first, then the flight and the flinch, so a flight
 * begun by a due call already moves in that same frame.
 */
#include "Orbline/Scripts/Gameplay/Figures/DragonItem.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"

namespace {
// Runs from 0 at t = 0 to 1 at t = 1, passing 1 on the way. With an overshoot of 0.5 it peaks near
// 1.008 at t = 0.78, so the dragon dips slightly past its end point and settles back.
float EaseOutBack(float t, float overshoot) {
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}
constexpr float MOVE_OVERSHOOT = 0.5f;
}  // namespace

DragonItem::DragonItem(DragonTheme theme, BoardVec2 placed, BoardVec2 start, BoardVec2 end)
    : me(theme), startPosition(start), endPosition(end), position_(placed) {
    // A start at the origin counts as not given.
    if (start.x != 0.0f || start.y != 0.0f) position_ = start;
}

void DragonItem::Step(float dt) {
    timer.Step(dt);
    if (moveLeft > 0.0f) {
        // Clamping to exactly 0 makes the arrival test below hold and gives t = 1, the end point.
        moveLeft = std::max(moveLeft - dt, 0.0f);
        const float t = EaseOutBack(1.0f - moveLeft / TOTAL_MOVE_TIME, MOVE_OVERSHOOT);
        position_ = {startPosition.x + (endPosition.x - startPosition.x) * t,
                     startPosition.y + (endPosition.y - startPosition.y) * t};
        if (moveLeft == 0.0f) PlayNormal();
    }
    if (isHit) {
        if (hitTime < hitDuration) hitTime += dt;
        if (hitTime > hitDuration) {
            PlayAnim("Idle", true, idleTimeScale);
            isHit = false;
        }
    }
}

void DragonItem::PlayAnim(const std::string& name, bool loop, float timeScale) {
    poses_.push_back({name, loop, timeScale, timer.Now()});
}

void DragonItem::PlayNormal() {
    Normal();
    PlayAnim("Idle", true, idleTimeScale);
}

void DragonItem::GameStarting() {
    position_ = startPosition;
    // Captured now, so the delayed call keeps the stage seen at the start.
    const bool secondStage = MapHandOver::IsSecondWitchAttack;
    if (secondStage) sounds_.push_back("witchLaugh");
    timer.After(ENTER_DELAY, [this, secondStage] {
        if (!secondStage) sounds_.push_back("dragonEnter");
        visible_ = true;
        PlayAnim("Idle", true, idleTimeScale);
        moveLeft = TOTAL_MOVE_TIME;
    });
}

void DragonItem::BirdLanded(bool final) {
    timer.After(HIT_DELAY, [this, final] {
        PlayAnim("Hit", false, hitTimeScale);
        hitTime = 0.0f;
        isHit = true;
        sounds_.push_back("dragonHit");
        if (!final) return;
        // Otherwise Step would put "Idle" over the sad pose once the flinch ran out.
        isHit = false;
        timer.After(SAD_DELAY, [this] {
            if (onBossDeathStart) onBossDeathStart();
            PlayAnim("Sad", false, sadTimeScale);
            sounds_.push_back("dragonDie");
        });
    });
}

void DragonItem::Normal() { PlayAnim("Idle", true, idleTimeScale); }

void DragonItem::GameOver() { PlayAnim("Happy", true, happyTimeScale); }
