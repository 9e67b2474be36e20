#pragma once
// The turning wheel of eight equal sections. Its owner decides the result and arms the wheel with it; a press and
// release starts a turn whose top speed grows with the hold, the wheel speeds up for two seconds, then brakes at a
// constant rate picked so that it comes to rest inside the armed section, and reports where it actually rests.
// Four optional pegs on the rim knock the pointer as they pass it. The wheel knows nothing of prizes.
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zorv {

class LuckyWheel : public engine::Component {
public:
    static constexpr int MAX_PRIZES = 8;
    /// Degrees per second of top speed per second of hold.
    static constexpr float FORCE_MULTIPLIER = 300.0f;
    /// Seconds of the two rise tweens together (1 s each).
    static constexpr float SPEED_RISE_TIME = 2.0f;
    /// The preferred braking time, seconds.
    static constexpr float SPEED_DOWN_TIME = 4.0f;
    static constexpr float MIN_PRESS_TIME = 0.6f;
    static constexpr float MAX_PRESS_TIME = 3.0f;
    static constexpr float DISTANCE_FRAME_ADJUSTMENT = 1.008f;
    static constexpr float SECTION_DEGREES = 360.0f / MAX_PRIZES;

    // Scene settings.
    /// Invites a press while the wheel is armed.
    engine::Ref<TweenMe> canSpinHint;
    /// Turns; its z rotation is the wheel angle.
    engine::Ref<engine::RectTransform> wheelImage;
    /// Fill bar of the hold power, may be absent; its parent shows while the finger is down.
    engine::Ref<engine::Image> tapPowerBar;
    /// The pointer the pegs knock.
    engine::Ref<engine::Image> arrow;
    bool EnableKick = false;

    // Run-time state.
    bool CanSpin = false;
    bool isTapDown = false;
    /// Real seconds since start-up of the last press.
    float tapDownTime = std::numeric_limits<float>::lowest();
    /// Degrees per second.
    float rotationSpeed = 0.0f;
    /// Rotation since the last reset, degrees (falls while turning).
    float angleTilt = 0.0f;
    float initialAngle = 0.0f;
    float targetAngle = 60.0f;
    bool isStoppingWheel = false;
    /// Degrees per second squared.
    float desiredDeAcceleration = 0.0f;
    bool isKicking = false;
    std::optional<int> kickId;
    std::array<float, 4> hookPositions{0.0f, 90.0f, 180.0f, 270.0f};
    float hookWidthHalf = 10.0f;
    float hookHitTime = 0.06f;
    /// The top speed of the running turn, degrees per second.
    float topSpeed = 0.0f;

    std::function<void()> OnSpin;
    std::function<void(int)> OnResult;
    /// Every accepted press.
    engine::Event<> OnTapDown;
    /// Every knock of a peg on the pointer (the owner's tick sound).
    engine::Event<> OnPegKick;

    /// Arms the wheel to stop in section `expectedPrice` (0..7; others are logged and clamped).
    void Initialize(int expectedPrice, std::function<void()> onSpin, std::function<void(int)> onFinished);
    /// Bound to the wheel's press and release.
    void TapDown();
    void TapUp();

    bool isRotating() const { return rotationSpeed > 0.0f; }
    /// The wheel angle in [0, 360).
    float GetAngle() const;
    /// Seconds of braking from `speed` to rest over `distance` degrees plus whole turns, nearest under 8 s.
    static float GetDesiredTime(float distance, float speed);
    /// The first section whose range holds `angle` (in [0, 360]).
    static int SectionAt(float angle);
    /// Top speed for a hold of `tapDelta` real seconds.
    static float TopSpeedFor(float tapDelta);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ResetWheel();
    void Spin(float tapDelta);
    void StartBraking();
    void Stop();
    void KickHook();
    void KickHookEnd();
    void KickTo(float degrees);

    /// From the release until the wheel has reported.
    bool turning_ = false;
};

}  // namespace Zorv
