/*
 * Drives a bird through a chain of timed callbacks: ActivateAt leads to Begin, FlyToGoal and
 * Arrive, after which its type decides whether it settles down and jumps, disappears, or makes two
 * more flights around a hit on the dragon. Step runs the timer first, then flight, hop, turn and
 * idle waits, so a flight started by a callback already moves in the same frame. The chain is
 * timed by the duration FlyMe returns, not by StepFlight reaching the end. Normal, Lose and Win
 * change the mood later.
 */
#include "Orbline/Scripts/Gameplay/Figures/BabyBirdController.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/core/Log.h"

namespace {
constexpr float PI = 3.14159265f;
engine::Vec3 At(BoardVec2 p) { return {p.x, p.y, 0.0f}; }
}  // namespace

// Takes over settings and position only. Pending timers and idle waits are left out because their
// callbacks capture the source's `this` and would act on the source, and the registration is left
// out because the reporter knows only the source's pointer.
BabyBirdController::BabyBirdController(const BabyBirdController& other)
    : landingAreas(other.landingAreas),
      flyAwayBirdScreenOutPoint(other.flyAwayBirdScreenOutPoint),
      dragonPath(other.dragonPath),
      flipStyle(other.flipStyle),
      babybirdType(other.babybirdType),
      look(other.look),
      hasSkeleton(other.hasSkeleton),
      hasMovingQueue(other.hasMovingQueue),
      landingDelay(other.landingDelay),
      reporter(other.reporter),
      position_(other.position_) {}

BabyBirdController::~BabyBirdController() {
    // The reporter was given a raw pointer to this bird, which must not stay there once the bird
    // is gone.
    if (registered && reporter != nullptr) reporter->Remove(this);
}

void BabyBirdController::InitializeForLevel(const BabyBirdItem& item, bool dragonLevel) {
    look = item.me;
    flipStyle = item.faceFlyDirection;
    // A dragon level overrides the item's own flyAwayBird setting.
    if (dragonLevel) {
        babybirdType = BabyBirdType::DragonBird;
    } else {
        babybirdType = item.flyAwayBird ? BabyBirdType::FlyAwayBird : BabyBirdType::LandingBird;
    }
}

void BabyBirdController::ActivateAt(BoardVec2 position) {
    position_ = position;
    active_ = true;
    // The flight starts on the copy's next frame.
    timer.After(0.0f, [this] { Begin(); });
}

void BabyBirdController::Step(float dt, float realDt) {
    if (!active_ || destroyed_) return;
    timer.Step(dt);
    // Tested again because a timer callback may just have called Destroy.
    if (destroyed_) return;
    StepFlight(dt);
    StepHop(dt);
    if (flipLeft > 0.0f) {
        flipLeft = std::max(flipLeft - dt, 0.0f);
        // The fraction runs from 1 down to 0, so a turn from 0 to 180 stands at 90 half way and
        // ends exactly on flipTo.
        rotationY_ = flipTo + (flipFrom - flipTo) * (flipLeft / FLIP_TIME);
    }
    // Idle waits count realDt while everything above counts dt, so a changed figure speed does not
    // stretch or shorten them.
    StepIdleWaits(realDt);
}

void BabyBirdController::StepFlight(float dt) {
    if (!flight.running) return;
    flight.elapsed += dt;
    const float t = flight.elapsed - flight.delay;
    // The delay is still running, and the bird stays where it is.
    if (t < 0.0f) return;
    // A duration of zero or less counts as finished at once, which also avoids dividing by zero.
    const float u = flight.duration <= 0.0f ? 1.0f : std::min(t / flight.duration, 1.0f);
    const engine::Vec3 p = flight.path.Point(engine::Easing::Evaluate(flight.ease, u, OVERSHOOT));
    position_ = {p.x, p.y};
    if (u >= 1.0f) {
        // Sets the goal itself, so that no rounding from the ease or the curve remains.
        position_ = {flight.path.end.x, flight.path.end.y};
        flight.running = false;
    }
}

void BabyBirdController::StepHop(float dt) {
    if (hopCount == 0) return;
    hopElapsed += dt;
    if (hopElapsed >= hopTime) {
        hopCount = 0;
        hopOffset = 0.0f;
        return;
    }
    // Each hop of a double jump takes its share of the time; a hop is half a sine.
    const float per = hopTime / static_cast<float>(hopCount);
    // A double jump of 1.2 s has 0.6 s per hop: at 0.9 s the remainder is 0.3, local is 0.5, and
    // the bird is at the top of its second hop.
    const float local = std::fmod(hopElapsed, per) / per;
    hopOffset = hopHeight * std::sin(PI * local);
}

void BabyBirdController::StepIdleWaits(float dt) {
    // The index advances only past waits that stay; after an erase the next wait has moved into
    // the same place.
    for (size_t i = 0; i < idleWaits.size();) {
        IdleWait& w = idleWaits[i];
        // Once seen, the idle pose stays noted, so a later pose does not restart the wait. The
        // delay begins to count only from then on, and a bird without a skeleton counts as idle at
        // once.
        if (!w.idleSeen) w.idleSeen = !hasSkeleton || current().name == "Idle";
        if (!w.idleSeen) {
            ++i;
            continue;
        }
        if (w.delay > 0.0f) {
            w.delay -= dt;
            // The small tolerance keeps a rounding remainder from costing one more frame.
            if (w.delay > 1e-4f) {
                ++i;
                continue;
            }
        }
        // The action is moved out and its entry erased before it runs, because it may add or clear
        // waits itself and `w` would no longer be valid.
        std::function<void()> action = std::move(w.action);
        idleWaits.erase(idleWaits.begin() + static_cast<long>(i));
        if (action) action();
    }
}

void BabyBirdController::PlayAnim(const std::string& name, bool loop, float timeScale) {
    if (!hasSkeleton) return;
    poses_.push_back({name, loop, timeScale, timer.Now()});
}

void BabyBirdController::WaitForIdle(std::function<void()> action, float delay) {
    idleWaits.push_back({std::move(action), delay, false});
}

void BabyBirdController::Flip(float finalY) {
    // Starts from the present angle, so a turn that interrupts another does not jump.
    flipFrom = rotationY_;
    flipTo = finalY;
    flipLeft = FLIP_TIME;
}

void BabyBirdController::FlipForTarget(BoardVec2 target) {
    switch (flipStyle) {
    // With the bird at x 2 and the target at x -1, RIGHT turns to 180 and LEFT to 0. A target
    // straight above or below gives 0 for both.
    case FaceDirection::RIGHT: Flip(target.x < position_.x ? 180.0f : 0.0f); break;
    case FaceDirection::LEFT: Flip(target.x > position_.x ? 180.0f : 0.0f); break;
    default: break;
    }
}

float BabyBirdController::FlyMe(BoardVec2 destination, float flyTime, float delay, BoardVec2 manipulate,
                                bool easeInBack) {
    FlipForTarget(destination);
    engine::Ease ease = engine::Ease::Linear;
    // Where the caller allows it, about half of the flights use BackIn; the others stay linear.
    if (easeInBack && VisualRandom::Value() < 0.5f) ease = engine::Ease::BackIn;
    // Leaves towards the goal pushed by `manipulate`, arrives straight.
    flight.path = {At(position_), At(destination + manipulate), At(destination), At(destination)};
    flight.ease = ease;
    flight.delay = delay;
    flight.duration = flyTime;
    flight.elapsed = 0.0f;
    flight.running = true;
    // The delay is included, so callers can schedule their next step directly with this value.
    return flyTime + delay;
}

BoardVec2 BabyBirdController::GetTarget() {
    switch (babybirdType) {
    case BabyBirdType::LandingBird: {
        // Without an area the bird's own position is the goal, and the chain goes on with a flight
        // on the spot.
        if (landingAreas.empty()) return position_;
        const LandingArea& a = landingAreas[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(landingAreas.size())))];
        return {VisualRandom::Range(a.left, a.right), VisualRandom::Range(a.bottom, a.top)};
    }
    case BabyBirdType::FlyAwayBird:
        if (flyAwayBirdScreenOutPoint.empty()) return position_;
        return flyAwayBirdScreenOutPoint[static_cast<size_t>(
            VisualRandom::Range(0, static_cast<int>(flyAwayBirdScreenOutPoint.size())))];
    case BabyBirdType::DragonBird:
        return dragonPath.empty() ? position_ : dragonPath[0];
    }
    return position_;
}

BoardVec2 BabyBirdController::GetSecondTarget() {
    // The second and third targets lie half a unit right of and above their path points. If the
    // path is too short, the error is logged and GetTarget's goal serves instead.
    if (babybirdType == BabyBirdType::DragonBird && dragonPath.size() > 1) return dragonPath[1] + BoardVec2{0.5f, 0.5f};
    engine::Log::Error("2nd target does not exist");
    return GetTarget();
}

BoardVec2 BabyBirdController::getThirdTarget() {
    if (babybirdType == BabyBirdType::DragonBird && dragonPath.size() > 2) return dragonPath[2] + BoardVec2{0.5f, 0.5f};
    engine::Log::Error("2nd target does not exist");
    return GetTarget();
}

void BabyBirdController::Begin() {
    if (babybirdType == BabyBirdType::LandingBird && reporter != nullptr && !registered) {
        reporter->Add(this);
        // Asks the reporter whether it really holds the bird, so that Destroy and the destructor
        // remove only what was added.
        registered = reporter->Contains(this);
    }
    Sfx("birdFree", false);
    // Arrive when the rules count the landing: their delay less the flight (and a dragon bird's last 0.2 s).
    const float flyTime = babybirdType == BabyBirdType::DragonBird ? DRAGON_FLY_TIME + 0.2f
                          : babybirdType == BabyBirdType::FlyAwayBird ? FLY_AWAY_FLY_TIME
                                                                      : LANDING_FLY_TIME;
    // With a landingDelay of 3 s and a flight of 1 s the bird sits for 2 s, unless SIT_TIME is
    // longer.
    const float sit = std::max(SIT_TIME, landingDelay - flyTime);
    timer.After(sit, [this] { FlyToGoal(); });
}

void BabyBirdController::FlyToGoal() {
    Sfx("birdFlying", true);
    const BoardVec2 goal = GetTarget();
    BoardVec2 bend{};
    float flyTime = LANDING_FLY_TIME;
    switch (babybirdType) {
    case BabyBirdType::LandingBird: {
        static constexpr BoardVec2 BENDS[] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
        bend = BENDS[VisualRandom::Range(0, 3)] * VisualRandom::Range(1.0f, 3.0f);
        break;
    }
    case BabyBirdType::FlyAwayBird:
        // A swing down and away from the goal's side first.
        bend = (goal.x <= position_.x ? BoardVec2{1.0f, -1.0f} : BoardVec2{-1.0f, -1.0f}) * VisualRandom::Range(1.0f, 5.0f);
        flyTime = FLY_AWAY_FLY_TIME;
        break;
    case BabyBirdType::DragonBird:
        bend = (VisualRandom::Range(0, 2) == 0 ? BoardVec2{-1.0f, 0.0f} : BoardVec2{0.0f, 0.0f}) * VisualRandom::Range(1.0f, 3.0f);
        flyTime = DRAGON_FLY_TIME;
        break;
    }
    timer.After(FlyMe(goal, flyTime, 0.0f, bend, true), [this] { Arrive(); });
}

void BabyBirdController::Arrive() {
    arrivedAt_ = timer.Now();
    Sfx("", false);
    switch (babybirdType) {
    case BabyBirdType::DragonBird:
        PlayAnim("Fly_Down", true, 1.0f);
        // Flight and delay make 0.2 s together, the same 0.2 s that Begin adds to the dragon
        // bird's flying time.
        timer.After(FlyMe(GetSecondTarget(), 0.1f, 0.1f, {}, false), [this] { HitDragon(); });
        return;
    case BabyBirdType::FlyAwayBird:
        timer.After(1.0f, [this] { Destroy(); });
        return;
    case BabyBirdType::LandingBird:
        PlayAnim("Fly_Down", true, 1.0f);
        timer.After(0.2f, [this] {
            Sfx("birdReached", false);
            // The jumps begin only once the idle pose has been seen, so they do not start during
            // the landing animation.
            WaitForIdle([this] { NormalJumping(); }, 0.0f);
        });
        return;
    }
}

void BabyBirdController::HitDragon() {
    PlayAnim("Hit", true, 1.2f);
    timer.After(0.5f, [this] { LeaveDragon(); });
}

void BabyBirdController::LeaveDragon() {
    PlayAnim("Fly_Down", true, 1.0f);
    const float t = FlyMe(getThirdTarget(), DRAGON_FLY_TIME, 0.1f, {}, false);
    // t already holds the flight and its delay; the bird stays another 1.05 s after that.
    timer.After(t + 0.5f + 0.55f, [this] { Destroy(); });
}

void BabyBirdController::Destroy() {
    // The object itself lives on. The flags stop Step and Hop, and clearing the timer and the
    // waits drops callbacks that would revive the chain.
    destroyed_ = true;
    active_ = false;
    timer.Clear();
    idleWaits.clear();
    flight.running = false;
    if (registered && reporter != nullptr) reporter->Remove(this);
    registered = false;
}

void BabyBirdController::Hop(float time, float displacement, int count) {
    if (!hasMovingQueue || destroyed_) return;
    hopTime = time;
    hopHeight = displacement;
    hopCount = count;
    // A new hop replaces a running one and starts again from the beginning.
    hopElapsed = 0.0f;
    lastHopAt_ = timer.Now();
    ++hops_;
}

void BabyBirdController::SmallJump() { Hop(0.6f, VisualRandom::Range(0.15f, 0.25f), 1); }
void BabyBirdController::BigJump() { Hop(0.9f, VisualRandom::Range(0.25f, 0.5f), 1); }
void BabyBirdController::DoubleJump() { Hop(1.2f, VisualRandom::Range(0.2f, 0.4f), 2); }

void BabyBirdController::NormalJumping() {
    // Each jump schedules the next, so one call keeps the bird jumping. A second call without
    // stopping the first would add a second chain.
    timer.After(VisualRandom::Range(4.0f, 9.0f), [this] {
        SmallJump();
        NormalJumping();
    });
}

void BabyBirdController::WinJumping() {
    timer.After(VisualRandom::Range(2.0f, 4.0f), [this] {
        // A draw of 0.2 gives a double jump, 0.5 a big one.
        if (VisualRandom::Value() < 0.35f) {
            DoubleJump();
        } else {
            BigJump();
        }
        WinJumping();
    });
}

void BabyBirdController::Normal() {
    // Comes first, so that it cannot stop the pose and the jumps started below.
    StopAll();
    PlayAnim("Idle", true, 1.0f);
    NormalJumping();
}

void BabyBirdController::Lose() {
    // The mood waits for the idle pose and then up to a second more, so birds told at the same
    // moment do not all change together.
    WaitForIdle([this] {
        StopAll();
        PlayAnim("Sad", true, 1.0f);
    }, VisualRandom::Range(0.0f, 1.0f));
}

void BabyBirdController::Win() {
    // Works like Lose, but with a spread of up to 2 s, and starts the win jumps once the earlier
    // activity has been stopped.
    WaitForIdle([this] {
        StopAll();
        PlayAnim("Happy", true, 1.0f);
        WinJumping();
    }, VisualRandom::Range(0.0f, 2.0f));
}
