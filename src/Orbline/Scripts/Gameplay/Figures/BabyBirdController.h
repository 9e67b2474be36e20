#pragma once
// A freed baby bird. The level keeps one hidden template with the level's look and type; every bird bubble that
// bursts or falls makes a copy at its position, which flies out on a curve: a landing bird down beside the
// character (where it stays and hops, and reacts to the level's events), a fly-away bird off screen, and on a
// dragon level every bird at the dragon, which it hits before flying off.
//
// The rules count the landing themselves, a fixed time after the bird was freed; the bird waits in its bubble a
// little longer than its own half second so that it arrives when the rules say it lands.
#include <functional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Figures/BabyBirdItem.h"
#include "Orbline/Scripts/Gameplay/Figures/BabyBirdType.h"
#include "Orbline/Scripts/Gameplay/Figures/FigurePose.h"
#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"
#include "Orbline/Scripts/Gameplay/Figures/IGameplayAnim.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Easing.h"

class GameplayAnimReporter;

class BabyBirdController : public IGameplayAnim {
public:
    /// A world rectangle a landing bird may land in.
    struct LandingArea {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };
    /// A sound asked for: the clip, and whether it loops (an empty clip stops the looping one).
    struct Sound {
        std::string clip;
        bool loop = false;
    };

    static constexpr float LANDING_FLY_TIME = 2.0f;
    static constexpr float FLY_AWAY_FLY_TIME = 2.0f;
    static constexpr float DRAGON_FLY_TIME = 1.8f;
    /// How long the bird sits in its broken bubble before it flies.
    static constexpr float SIT_TIME = 0.5f;
    static constexpr float FLIP_TIME = 0.4f;
    static constexpr float OVERSHOOT = 0.5f;

    // The template's settings (scene content).
    std::vector<LandingArea> landingAreas;
    std::vector<BoardVec2> flyAwayBirdScreenOutPoint;
    /// The dragon level's path (entries 0, 1 and 2 are used): set on each copy by the level's picker.
    std::vector<BoardVec2> dragonPath;
    FaceDirection flipStyle = FaceDirection::NONE;
    BabyBirdType babybirdType = BabyBirdType::LandingBird;
    BabyBirdTheme look = BabyBirdTheme::None;
    /// The look has a skeletal animation (without one PlayAnim does nothing and WaitForIdle does not wait).
    bool hasSkeleton = true;
    /// The bird can hop.
    bool hasMovingQueue = true;
    /// When the rules count the bird as landed, in seconds after it was freed.
    float landingDelay = 3.0f;

    /// `reporter` is where a landing bird registers (may be null).
    explicit BabyBirdController(GameplayAnimReporter* reporter = nullptr) : reporter(reporter) {}
    BabyBirdController(const BabyBirdController& other);
    BabyBirdController& operator=(const BabyBirdController&) = delete;
    ~BabyBirdController() override;

    /// Takes the level's look: its theme and the side it faces; the type follows the level and the look.
    void InitializeForLevel(const BabyBirdItem& item, bool dragonLevel);
    /// A copy of this template at `position`, active: its flight starts on its next frame.
    void ActivateAt(BoardVec2 position);
    /// One frame: `dt` seconds of game time and `realDt` of real time, which the idle waits count (they go on
    /// while game time is stopped, as under the continue menu).
    void Step(float dt, float realDt);
    void Step(float dt) { Step(dt, dt); }

    void PlayAnim(const std::string& name, bool loop, float timeScale);
    /// Runs `action` once the current animation is "Idle" and `delay` more seconds have passed.
    void WaitForIdle(std::function<void()> action, float delay);
    void FlipForTarget(BoardVec2 target);
    void Flip(float finalY);
    /// One curved flight to `destination`; returns flyTime + delay.
    float FlyMe(BoardVec2 destination, float flyTime, float delay, BoardVec2 manipulate, bool easeInBack);
    BoardVec2 GetTarget();
    BoardVec2 GetSecondTarget();
    BoardVec2 getThirdTarget();

    void NormalJumping();
    void WinJumping();
    void SmallJump();
    void BigJump();
    void DoubleJump();

    void GameStarting() override {}
    void Throw() override {}
    void BirdLanded(bool) override {}
    void Normal() override;
    void Lose() override;
    void GameOver() override { Lose(); }
    void Continue() override { Normal(); }
    void Win() override;
    void WinOver() override {}

    bool active() const { return active_; }
    /// The bird has left the scene (its view goes).
    bool destroyed() const { return destroyed_; }
    /// Where the bird is drawn (its flight and its hop).
    BoardVec2 position() const { return {position_.x, position_.y + hopOffset}; }
    float rotationY() const { return rotationY_; }
    float Now() const { return timer.Now(); }
    /// When the flight to the first goal ended (-1 before).
    float arrivedAt() const { return arrivedAt_; }
    /// When the last hop started (-1 before the first).
    float lastHopAt() const { return lastHopAt_; }
    int hops() const { return hops_; }
    const std::vector<FigurePose>& poses() const { return poses_; }
    const FigurePose& current() const { return poses_.back(); }
    const std::vector<Sound>& sounds() const { return sounds_; }

private:
    struct Flight {
        engine::BezierPath path;
        engine::Ease ease = engine::Ease::Linear;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool running = false;
    };
    struct IdleWait {
        std::function<void()> action;
        float delay = 0.0f;
        bool idleSeen = false;
    };

    void Begin();
    void FlyToGoal();
    void Arrive();
    void HitDragon();
    void LeaveDragon();
    void Destroy();
    /// Stops every sequence of the bird (its hop loops and timed steps; a hop under way ends by itself).
    void StopAll() { timer.Clear(); }
    void Hop(float time, float displacement, int count);
    void StepFlight(float dt);
    void StepHop(float dt);
    void StepIdleWaits(float dt);
    void Sfx(const std::string& clip, bool loop) { sounds_.push_back({clip, loop}); }

    GameplayAnimReporter* reporter = nullptr;
    FigureTimer timer;
    Flight flight;
    std::vector<IdleWait> idleWaits;
    std::vector<FigurePose> poses_{FigurePose{}};
    std::vector<Sound> sounds_;
    BoardVec2 position_{};
    float rotationY_ = 0.0f;
    float flipFrom = 0.0f;
    float flipTo = 0.0f;
    float flipLeft = 0.0f;
    float hopOffset = 0.0f;
    float hopElapsed = 0.0f;
    float hopTime = 0.0f;
    float hopHeight = 0.0f;
    int hopCount = 0;
    float arrivedAt_ = -1.0f;
    float lastHopAt_ = -1.0f;
    int hops_ = 0;
    bool active_ = false;
    bool destroyed_ = false;
    bool registered = false;
};
