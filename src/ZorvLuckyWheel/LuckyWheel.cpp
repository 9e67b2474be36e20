/*
 * Runs a turn as a small state machine. Initialize stores the target angle and arms the wheel,
 * TapDown and TapUp measure the hold, and Spin starts two tweens that only write rotationSpeed.
 * When the second ends, StartBraking derives a constant deceleration from the distance to the
 * target. Update is the one place that turns speed into rotation during a turn, and it calls Stop
 * when braking takes the speed below zero. Stop reads the section from the real angle, so the
 * report matches what the player sees.
 */
#include "ZorvLuckyWheel/LuckyWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zorv {

namespace {
/// Candidate braking times tried, each one more whole turn than the last.
constexpr int EXTRA_TURNS_TRIED = 10;
// The rise is steep, then gentle: for a top speed of 900 the first tween reaches 720 after one
// second and the second adds the last 180.
constexpr float RISE_SHARE = 0.8f;
constexpr float RISE_TWEEN_SECONDS = LuckyWheel::SPEED_RISE_TIME / 2.0f;
constexpr float KICK_DEGREES = 15.0f;

engine::GameObject* ParentObject(engine::Component* c) {
    engine::Transform* parent = c->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}
}  // namespace

void LuckyWheel::Awake() {
    if (canSpinHint) canSpinHint->gameObject()->SetActive(false);
}

void LuckyWheel::OnEnable() { ResetWheel(); }

void LuckyWheel::ResetWheel() {
    rotationSpeed = 0.0f;
    // The wheel stays where it rests: dropping the tilt alone would snap it back to where the last turn began.
    initialAngle = GetAngle();
    angleTilt = 0.0f;
    if (tapPowerBar) {
        tapPowerBar->SetFillAmount(0.0f);
        if (engine::GameObject* bar = ParentObject(tapPowerBar.get())) bar->SetActive(false);
    }
}

void LuckyWheel::Initialize(int expectedPrice, std::function<void()> onSpin, std::function<void(int)> onFinished) {
    if (expectedPrice < 0 || expectedPrice >= MAX_PRIZES) {
        engine::Log::Error("Wheel.Initialize. Result must be with 0 and " + std::to_string(MAX_PRIZES));
        expectedPrice = std::clamp(expectedPrice, 0, MAX_PRIZES - 1);
    }
    OnSpin = std::move(onSpin);
    OnResult = std::move(onFinished);
    // Aims at the middle of the section, leaving half a section of margin either way: prize 2
    // gives 2.5 * 45 = 112.5 degrees.
    targetAngle = (static_cast<float>(expectedPrice) + 0.5f) * SECTION_DEGREES;
    // Armed again mid-turn, a reset would zero the speed under the brake and the wheel would never report.
    if (!turning_) ResetWheel();
    CanSpin = true;
    if (canSpinHint) canSpinHint->Show();
}

void LuckyWheel::TapDown() {
    if (!CanSpin) return;
    tapDownTime = engine::Time::realtimeSinceStartup();
    isTapDown = true;
    if (tapPowerBar) {
        if (engine::GameObject* bar = ParentObject(tapPowerBar.get())) bar->SetActive(true);
    }
    OnTapDown.Invoke();
}

void LuckyWheel::TapUp() {
    if (!CanSpin) return;
    if (tapPowerBar) {
        if (engine::GameObject* bar = ParentObject(tapPowerBar.get())) bar->SetActive(false);
    }
    // The bar and the press flag are cleared before the checks below, so a refused release does
    // not leave the bar showing. The start value of tapDownTime refuses a release that comes
    // before any press.
    isTapDown = false;
    if (tapDownTime <= 0.0f || isRotating() || turning_) return;
    Spin(engine::Time::realtimeSinceStartup() - tapDownTime);
}

// Holds are clamped at both ends: 0.2 s counts as 0.6 and gives 180 degrees per second, 2 s gives
// 600, and 5 s counts as 3 and gives 900.
float LuckyWheel::TopSpeedFor(float tapDelta) {
    if (tapDelta < MIN_PRESS_TIME) return MIN_PRESS_TIME * FORCE_MULTIPLIER;
    return std::min(tapDelta, MAX_PRESS_TIME) * FORCE_MULTIPLIER;
}

void LuckyWheel::Spin(float tapDelta) {
    // Disarmed before OnSpin runs, so further taps are ignored until Initialize is called again.
    CanSpin = false;
    turning_ = true;
    if (canSpinHint) {
        engine::Ref<LuckyWheel> self(this);
        engine::Ref<TweenMe> hint = canSpinHint;
        canSpinHint->Close([self, hint] {
            if (self && hint) hint->gameObject()->SetActive(false);
        });
    }
    if (OnSpin) OnSpin();
    initialAngle = GetAngle();
    topSpeed = TopSpeedFor(tapDelta);

    engine::Ref<LuckyWheel> self(this);
    engine::Tween::Value(gameObject(), 0.0f, RISE_SHARE * topSpeed, RISE_TWEEN_SECONDS, [self](float v) {
        if (self) self->rotationSpeed = v;
    });
    engine::Tween::Value(gameObject(), RISE_SHARE * topSpeed, topSpeed, RISE_TWEEN_SECONDS,
                         [self](float v) {
                             if (self) self->rotationSpeed = v;
                         })
        .OnComplete([self] {
            if (self) self->StartBraking();
        });
}

void LuckyWheel::StartBraking() {
    // No reduction modulo a turn: at or past the target the wheel goes round once more, so every turn is long.
    const float distance = (GetAngle() - targetAngle + 360.0f) * DISTANCE_FRAME_ADJUSTMENT;
    const float brakingTime = GetDesiredTime(distance, topSpeed);
    desiredDeAcceleration = topSpeed / brakingTime;
    isStoppingWheel = true;
}

// Braking evenly from speed to rest covers speed * time / 2, hence time = 2 * distance / speed.
// Later matches overwrite earlier ones, so the longest time under 8 s wins: 400 degrees at 600
// gives 1.33 s, and five more turns give 7.33 s, while a sixth would need 8.53. If no longer
// candidate fits, the first time stands.
float LuckyWheel::GetDesiredTime(float distance, float speed) {
    float result = 2.0f * distance / speed;
    for (int k = 1; k < EXTRA_TURNS_TRIED; ++k) {
        const float candidate = 2.0f * (distance + 360.0f * static_cast<float>(k)) / speed;
        if (std::fabs(candidate - SPEED_DOWN_TIME) < SPEED_DOWN_TIME) result = candidate;
    }
    return result;
}

float LuckyWheel::GetAngle() const {
    if (!wheelImage) return 0.0f;
    // The engine keeps the raw angle, which runs far below zero over a turn; bring it back into one turn.
    float a = std::fmod(wheelImage->localRotation(), 360.0f);
    // fmod keeps the sign: -400 becomes -40, then 320. A tiny negative can round up to exactly 360
    // here, which the next line folds to 0.
    if (a < 0.0f) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

int LuckyWheel::SectionAt(float angle) {
    for (int i = 0; i < MAX_PRIZES; ++i) {
        const float from = SECTION_DEGREES * static_cast<float>(i);
        // Both ends count, so a shared border goes to the lower section: 45 gives 0.
        if (from <= angle && angle <= from + SECTION_DEGREES) return i;
    }
    return 0;
}

void LuckyWheel::Update() {
    const float dt = engine::Time::deltaTime();
    if (isStoppingWheel && rotationSpeed > 0.0f) {
        rotationSpeed -= dt * desiredDeAcceleration;
        if (rotationSpeed < 0.0f) {
            isStoppingWheel = false;
            rotationSpeed = 0.0f;
            // Speed and flag are already cleared, since the callback may arm the wheel again.
            Stop();
            return;
        }
    }
    angleTilt -= rotationSpeed * dt;
    if (wheelImage) wheelImage->SetLocalRotation(initialAngle + angleTilt);

    if (EnableKick) {
        const float a = GetAngle();
        const bool touching = std::any_of(hookPositions.begin(), hookPositions.end(), [&](float p) {
            return p - hookWidthHalf < a && a < p + hookWidthHalf;
        });
        // isKicking makes this fire once per pass, not on every frame within the peg's width.
        if (touching && !isKicking) KickHook();
        else if (!touching && isKicking) KickHookEnd();
    }

    if (isTapDown && !isRotating() && tapPowerBar) {
        const float held = engine::Time::realtimeSinceStartup() - tapDownTime;
        // Uses the same limits as TopSpeedFor: the bar starts at 0.2, shows 0.5 after 1.5 s and is
        // full at 3 s.
        tapPowerBar->SetFillAmount(std::min(1.0f, std::max(held, MIN_PRESS_TIME) / MAX_PRESS_TIME));
    }
}

void LuckyWheel::Stop() {
    // Cleared before OnResult, so an owner that calls Initialize from the callback gets the full
    // reset.
    turning_ = false;
    const int section = SectionAt(GetAngle());
    if (OnResult) OnResult(section);
}

void LuckyWheel::KickHook() {
    isKicking = true;
    KickTo(KICK_DEGREES);
    OnPegKick.Invoke();
}

void LuckyWheel::KickHookEnd() {
    isKicking = false;
    KickTo(0.0f);
}

void LuckyWheel::KickTo(float degrees) {
    // The previous tween is cancelled first, or two would pull the arrow to different angles.
    if (kickId) engine::Tween::Cancel(*kickId);
    kickId.reset();
    if (!arrow) return;
    kickId = engine::Tween::Rotate(arrow->gameObject(), degrees, hookHitTime).id();
}

}  // namespace Zorv
