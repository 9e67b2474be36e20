// Bodies, circle colliders, the point-overlap query and fixed 50 Hz steps over Box2D.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Exercises the physics world through handles: bodies and circle colliders are created, time is
// advanced, and positions, velocities and overlaps are read back. Step() tries a single 0.02 s
// step and says whether it ran, while Advance() turns frame time into a number of such steps.
// Changes asked for inside a contact callback are held until the step ends, and a world where
// everything sleeps skips its steps until something is written to it.
constexpr float kFrame = 1.0f / 60.0f;

class PhysicsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no bodies or leftover time carry over.
    PhysicsWorld world;
    // Creates a body with one circle on it. The collider's handle is written out only when the
    // caller passes a pointer for it.
    BodyHandle Ball(Vec2 at, BodyType type = BodyType::Dynamic, float radius = 0.425f, uint32_t layer = 1,
                    ColliderHandle* collider = nullptr) {
        BodyDef def;
        def.type = type;
        def.position = at;
        const BodyHandle body = world.CreateBody(def);
        CircleColliderDef c;
        c.radius = radius;
        c.layerBits = layer;
        const ColliderHandle handle = world.AddCircle(body, c);
        if (collider) *collider = handle;
        return body;
    }
};

TEST_F(PhysicsTest, ADynamicBodyFallsUnderGravity) {
    const BodyHandle ball = Ball({0, 10});
    for (int i = 0; i < 60; ++i) world.Advance(kFrame);  // one second
    // Free fall: about g/2 metres in a second, with the semi-implicit Euler of 50 steps a little more.
    EXPECT_NEAR(world.Position(ball).y, 10.0f - 0.5f * 9.81f, 0.15f);
    // One step changes the velocity by 9.81 * 0.02 = 0.196, more than the tolerance, so this also
    // requires the 60 frames to have produced exactly 50 steps.
    EXPECT_NEAR(world.Velocity(ball).y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(world.Position(ball).x, 0.0f);
}

TEST_F(PhysicsTest, GravityScaleKinematicAndStaticBodies) {
    const BodyHandle floating = Ball({0, 0});
    world.SetGravityScale(floating, 0.0f);
    const BodyHandle heavy = Ball({2, 0});
    world.SetGravityScale(heavy, 2.0f);
    const BodyHandle kinematic = Ball({4, 0}, BodyType::Kinematic);
    world.SetVelocity(kinematic, {1, 0});
    const BodyHandle fixed = Ball({6, 0}, BodyType::Static);
    // 50 steps are one second, so the kinematic ball travels from x = 4 to 5. It ends 1 m from the
    // static one, more than the two radii of 0.425 together, so no contact disturbs the values.
    for (int i = 0; i < 50; ++i) world.Step();
    EXPECT_FLOAT_EQ(world.Position(floating).y, 0.0f);
    EXPECT_NEAR(world.Velocity(heavy).y, -19.62f, 0.05f);
    EXPECT_NEAR(world.Position(kinematic).x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(world.Position(kinematic).y, 0.0f);
    EXPECT_FLOAT_EQ(world.Position(fixed).y, 0.0f);
}

TEST_F(PhysicsTest, ColliderDensityIsNeverZeroAndMassCanBeFixed) {
    BodyDef def;
    def.position = {0, 5};
    const BodyHandle body = world.CreateBody(def);
    CircleColliderDef c;
    c.density = 0.0f;  // would leave the body massless and frozen in Box2D
    world.AddCircle(body, c);
    EXPECT_GT(world.Mass(body), 0.0f);
    world.Step();
    EXPECT_LT(world.Velocity(body).y, 0.0f);
    // Replaces the mass that came from the collider's density, giving the force checks below a
    // round number to work with.
    world.SetMass(body, 3.0f);
    EXPECT_NEAR(world.Mass(body), 3.0f, 1e-5f);
    // A force of 6 N on 3 kg for one step of 0.02 s changes the velocity by 0.04 m/s.
    world.SetGravityScale(body, 0.0f);
    // Clears the speed gained from gravity in the earlier step, so the force alone accounts for
    // the result.
    world.SetVelocity(body, {0, 0});
    world.AddForce(body, {6, 0});
    world.Step();
    EXPECT_NEAR(world.Velocity(body).x, 0.04f, 1e-4f);
    // An impulse acts at once, with no step in between: 3 N s on 3 kg adds 1 m/s to the 0.04
    // already there.
    world.AddForce(body, {3, 0}, ForceMode::Impulse);
    EXPECT_NEAR(world.Velocity(body).x, 1.04f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapPointFindsColliderWithoutAStepAndIgnoresDisabledOnes) {
    ColliderHandle a, b;
    Ball({0, 0}, BodyType::Dynamic, 0.5f, 1u << 3, &a);
    Ball({5, 0}, BodyType::Static, 0.5f, 1u << 4, &b);
    // No step has run since the bodies were made, so the query must see new colliders immediately.
    // The point is about 0.36 from the centre, within the radius of 0.5.
    EXPECT_EQ(world.OverlapPoint({0.3f, 0.2f}), a);
    EXPECT_EQ(world.OverlapPoint({5.0f, -0.4f}), b);
    // The distance is about 0.64 against a radius of 0.5, so a test of bounding boxes alone would
    // wrongly report a hit.
    EXPECT_FALSE(world.OverlapPoint({0.45f, 0.45f}));  // inside the box, outside the circle
    EXPECT_FALSE(world.OverlapPoint({2.5f, 0.0f}));
    // Layer masks.
    EXPECT_EQ(world.OverlapPoint({0, 0}, 1u << 3), a);
    EXPECT_FALSE(world.OverlapPoint({0, 0}, 1u << 4));
    // Disabled colliders are not found, and come back when enabled.
    world.SetEnabled(a, false);
    EXPECT_FALSE(world.IsEnabled(a));
    EXPECT_FALSE(world.OverlapPoint({0, 0}));
    world.SetEnabled(a, true);
    EXPECT_EQ(world.OverlapPoint({0, 0}), a);
    // A bigger radius reaches further.
    world.SetRadius(b, 1.0f);
    // 0.9 from the centre: outside the old radius of 0.5, inside the new one of 1.
    EXPECT_EQ(world.OverlapPoint({5.9f, 0.0f}), b);
}

TEST_F(PhysicsTest, OverlapPointPrefersTheColliderCreatedFirst) {
    ColliderHandle first, second;
    Ball({0, 0}, BodyType::Static, 1.0f, 1, &first);
    Ball({0.5f, 0}, BodyType::Static, 1.0f, 1, &second);
    // The point is 0.25 from both centres, so distance cannot settle the choice and creation order
    // does.
    EXPECT_EQ(world.OverlapPoint({0.25f, 0}), first);
    EXPECT_EQ(world.OverlapPointAll({0.25f, 0}).size(), 2u);
}

TEST_F(PhysicsTest, HandlesReadAsGoneOnceDestroyedEvenWhenTheSlotIsReused) {
    ColliderHandle collider;
    const BodyHandle old = Ball({1, 1}, BodyType::Dynamic, 0.5f, 1, &collider);
    world.DestroyBody(old);
    EXPECT_FALSE(world.IsValid(old));
    // Destroying a body takes its colliders with it, so their handles go dead too.
    EXPECT_FALSE(world.IsValid(collider));
    const BodyHandle fresh = Ball({3, 3});
    // An id therefore does not identify a body on its own; check a kept handle with IsValid()
    // rather than comparing ids.
    EXPECT_EQ(fresh.id, old.id);  // the slot is reused...
    EXPECT_FALSE(world.IsValid(old));  // ...but the old handle stays dead
    // A dead handle reads as zero. The old body stood at x = 1 and the new one in its slot is at x
    // = 3, so neither leaks through.
    EXPECT_FLOAT_EQ(world.Position(old).x, 0.0f);
    world.SetVelocity(old, {100, 0});  // ignored
    world.Step();
    // Had the write reached the reused slot, the new body would be moving at about 100.
    EXPECT_LT(world.Velocity(fresh).x, 1.0f);
    EXPECT_FALSE(world.OverlapPoint({1, 1}));
    EXPECT_FALSE(world.IsValid(BodyHandle{}));
}

TEST_F(PhysicsTest, ChangesRequestedDuringAStepWaitForItsEnd) {
    const BodyHandle floor = Ball({0, 0}, BodyType::Static, 1.0f);
    // The centres are 1.5 apart and the radii add up to 1.6, so the balls overlap from the start
    // and a contact begins without a long fall.
    const BodyHandle ball = Ball({0, 1.5f}, BodyType::Dynamic, 0.6f);
    bool sawLocked = false;
    BodyHandle spawned;
    world.SetContactCallback([&](const ContactEvent& e) {
        // End events must return early, or the requests below would be made a second time.
        if (!e.begin) return;
        sawLocked = world.IsStepping();
        world.DestroyBody(ball);
        world.SetPosition(floor, {0, -50});
        BodyDef def;
        def.position = {10, 10};
        // The handle is returned at once even though the world is in the middle of a step; the
        // loop below uses it as its sign to stop.
        spawned = world.CreateBody(def);
        EXPECT_TRUE(world.IsValid(ball));  // still there until the step ends
    });
    for (int i = 0; i < 20 && !spawned; ++i) world.Step();
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(sawLocked);
    EXPECT_FALSE(world.IsValid(ball));
    EXPECT_FLOAT_EQ(world.Position(floor).y, -50.0f);
    EXPECT_TRUE(world.IsValid(spawned));
    EXPECT_FLOAT_EQ(world.Position(spawned).x, 10.0f);
    // Events are queued for polling as well as passed to the callback, and taking them empties the
    // queue.
    const auto events = world.TakeContactEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.front().begin);
    EXPECT_TRUE(world.TakeContactEvents().empty());
}

TEST_F(PhysicsTest, StepsRunAtFiftyHertzWhateverTheFrameRate) {
    struct Case {
        float frame;
        int frames;
        int steps;
    } cases[] = {
        {1.0f / 60.0f, 60, 50},
        {1.0f / 30.0f, 30, 50},
        {1.0f / 120.0f, 120, 50},
        {0.02f, 50, 50},
    };
    for (const auto& c : cases) {
        // A new world for each case, so time left over from one frame rate cannot add a step to
        // the next.
        PhysicsWorld fresh;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += fresh.Advance(c.frame);
        // One step of slack, because the summed float frame times can land just short of a step
        // boundary.
        EXPECT_NEAR(steps, c.steps, 1) << c.frame;
    }
    // A long hitch runs at most a bounded number of steps and drops the rest.
    EXPECT_EQ(world.Advance(5.0f), PhysicsWorld::kMaxStepsPerAdvance);
    // Shows that the backlog is gone: 5 s would be 250 steps, and any time kept from it would make
    // this tiny advance run steps.
    EXPECT_EQ(world.Advance(0.001f), 0);
    EXPECT_EQ(world.Advance(-1.0f), 0);
}

// A ball come to rest on a floor sleeps, and a world of sleepers is not stepped; every write that can move
// something brings the steps back, with the same effect a stepped world would show.
TEST_F(PhysicsTest, AWorldAtRestSkipsItsStepsUntilAWriteWakesIt) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to plain function pointers, so each row carries its own
        // write and its own check.
        void (*write)(PhysicsWorld& world, BodyHandle ball);
        /// Whether the write showed after a few steps, from the ball's rest position.
        bool (*shows)(PhysicsWorld& world, BodyHandle ball, Vec2 rest);
    } cases[] = {
        {"Impulse", [](PhysicsWorld& w, BodyHandle b) { w.AddForce(b, {0, 4}, ForceMode::Impulse); },
         [](PhysicsWorld& w, BodyHandle b, Vec2 rest) { return w.Position(b).y > rest.y + 0.1f; }},
        {"Force", [](PhysicsWorld& w, BodyHandle b) { w.AddForce(b, {0, 400}); },
         [](PhysicsWorld& w, BodyHandle b, Vec2 rest) { return w.Position(b).y > rest.y + 0.01f; }},
        {"Velocity", [](PhysicsWorld& w, BodyHandle b) { w.SetVelocity(b, {2, 0}); },
         [](PhysicsWorld& w, BodyHandle b, Vec2 rest) { return w.Position(b).x > rest.x + 0.05f; }},
        {"Lifted", [](PhysicsWorld& w, BodyHandle b) { w.SetPosition(b, {0, 4}); },
         [](PhysicsWorld& w, BodyHandle b, Vec2) { return w.Position(b).y == 4.0f; }},
        {"AnotherBallDropped",
         [](PhysicsWorld& w, BodyHandle) {
             BodyDef def;
             def.position = {0.2f, 4};
             w.AddCircle(w.CreateBody(def), CircleColliderDef{});
         },
         [](PhysicsWorld& w, BodyHandle, Vec2) {
             // The landing events are drained before the write, so a begin event found here comes
             // from the dropped ball.
             for (const ContactEvent& e : w.TakeContactEvents())
                 if (e.begin) return true;
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's world, giving each case its own floor and sleeping ball.
        PhysicsWorld world;
        BodyDef floorDef;
        floorDef.type = BodyType::Static;
        CircleColliderDef wide;
        wide.radius = 2.0f;
        world.AddCircle(world.CreateBody(floorDef), wide);
        BodyDef ballDef;
        // Straight above the centre of the round floor, so the ball settles on top instead of
        // rolling off.
        ballDef.position = {0, 2.5f};
        const BodyHandle ball = world.CreateBody(ballDef);
        world.AddCircle(ball, CircleColliderDef{});
        int stepped = 0;
        // 400 calls cover 8 s. A count below 400 means that some call found the world at rest and
        // skipped its step.
        for (int i = 0; i < 400; ++i) stepped += world.Step() ? 1 : 0;
        ASSERT_LT(stepped, 400) << "the ball never came to rest";
        world.TakeContactEvents();
        const Vec2 rest = world.Position(ball);
        EXPECT_FALSE(world.Step());
        // Exact equality is right here, since no step ran that could have moved the ball.
        EXPECT_EQ(world.Position(ball).y, rest.y);

        c.write(world, ball);
        EXPECT_TRUE(world.Step());
        for (int i = 0; i < 30; ++i) world.Step();
        // 31 steps have been asked for since the write. The "Lifted" case expects exactly y = 4:
        // moving the ball makes the world step again but leaves the body asleep, so it does not
        // fall.
        EXPECT_TRUE(c.shows(world, ball, rest));
    }
}

}  // namespace
}  // namespace engine
