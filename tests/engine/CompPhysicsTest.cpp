// Rigidbodies and circle colliders under the 50 Hz physics phase, and point queries.
#include <gtest/gtest.h>

#include "engine/components/CircleCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PhysicsRegistry.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/BuildScope.h"
#include "engine/testing/Host.h"

namespace {

using engine::CircleCollider2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

class CompPhysics : public ::testing::Test {
protected:
    engine::testing::Host host;

    engine::GameObject* Ball(const char* name, Vec2 at, float radius, bool body) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vec3{at.x, at.y, 0});
        if (body) go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
};

TEST_F(CompPhysics, ADynamicBodyFallsUnderGravity) {
    engine::GameObject* ball = Ball("Ball", {0, 10}, 0.5f, true);
    host.Step(60);  // one second: 50 steps
    const float y = ball->transform()->position().y;
    // y = 10 - g t² / 2 ≈ 5.1, within the integrator's error.
    EXPECT_NEAR(y, 10.0f - 9.81f / 2.0f, 0.3f);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().y, -9.0f);

    // Gravity scale 0 and a velocity: it drifts in a straight line.
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({2, 0});
    const Vec3 before = ball->transform()->position();
    host.Step(30);
    EXPECT_NEAR(ball->transform()->position().x - before.x, 1.0f, 0.05f);
    EXPECT_NEAR(ball->transform()->position().y, before.y, 0.01f);
}

// A builder sets a body up and hides its object before it ever shows (the win menu's falling stars): the body
// must not live in the world meanwhile, falling unseen and stepping the world every frame.
TEST_F(CompPhysics, ABodySetUpOnAnObjectHiddenInItsBuilderJoinsTheWorldOnlyWhenShown) {
    const size_t before = engine::PhysicsRegistry::Bodies().size();
    engine::GameObject* root = nullptr;
    Rigidbody2D* body = nullptr;
    {
        engine::BuildScope scope;
        root = engine::GameObject::Create("Menu");
        engine::GameObject* star = engine::GameObject::Create("Star", root->transform());
        star->transform()->SetPosition(Vec3{0, 10, 0});
        body = star->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);  // settings fixed at creation: set before any body exists
        body->SetBullet(false);
        body->SetDrag(0.1f);
        root->SetActive(false);
    }
    host.Step(30);
    EXPECT_EQ(engine::PhysicsRegistry::Bodies().size(), before);
    EXPECT_FLOAT_EQ(body->transform()->position().y, 10.0f) << "nothing moved it while hidden";

    root->SetActive(true);
    EXPECT_EQ(engine::PhysicsRegistry::Bodies().size(), before + 1);
    body->SetMass(0.3f);  // as the stars' own script does when they show
    body->SetAngularVelocity(90.0f);
    host.Step(30);
    EXPECT_LT(body->transform()->position().y, 10.0f) << "shown, it falls";
    EXPECT_FLOAT_EQ(body->transform()->rotation(), 0.0f) << "with the rotation frozen as it was set up";
    root->SetActive(false);
    EXPECT_EQ(engine::PhysicsRegistry::Bodies().size(), before);
}

TEST_F(CompPhysics, KinematicAndStaticBodiesStayUnlessMoved) {
    engine::GameObject* k = Ball("Kinematic", {0, 0}, 0.5f, true);
    k->GetComponent<Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::GameObject* s = Ball("Static", {3, 0}, 0.5f, false);
    host.Step(30);
    EXPECT_EQ(k->transform()->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(s->transform()->position(), (Vec3{3, 0, 0}));
    // Game code moves a Transform: the body follows it.
    k->transform()->SetPosition(Vec3{1, 1, 0});
    host.Step(2);
    EXPECT_NEAR(k->GetComponent<Rigidbody2D>()->position().x, 1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1})->gameObject(), k);
}

TEST_F(CompPhysics, OverlapPointFindsAColliderAndIgnoresADisabledOne) {
    engine::GameObject* a = Ball("A", {0, 0}, 1.0f, false);
    engine::GameObject* b = Ball("B", {0.5f, 0}, 1.0f, true);
    b->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0})->gameObject(), a);
    EXPECT_EQ(Physics2D::OverlapPoint({0.25f, 0})->gameObject(), a);  // both: the older one
    EXPECT_EQ(Physics2D::OverlapPointAll({0.25f, 0}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

    a->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.25f, 0})->gameObject(), b);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.7f, 0}), nullptr);
    a->GetComponent<CircleCollider2D>()->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.7f, 0})->gameObject(), a);
}

TEST_F(CompPhysics, TheLayerMaskFollowsTheObjectsLayer) {
    engine::GameObject* a = Ball("A", {0, 0}, 1.0f, false);
    a->SetLayer(8);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 8), a->GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 9), nullptr);
    a->SetLayer(9);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}, 1 << 9), nullptr);
}

TEST_F(CompPhysics, AColliderMadeBeforeItsBodyJoinsIt) {
    engine::GameObject* go = engine::GameObject::Create("Late");
    go->transform()->SetPosition(Vec3{0, 5, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    go->AddComponent<Rigidbody2D>();
    host.Step(30);
    EXPECT_LT(go->transform()->position().y, 4.0f);
    // The collider falls with it.
    const Vec3 p = go->transform()->position();
    EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y})->gameObject(), go);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
}

TEST_F(CompPhysics, FallingBallsCollideWithAStaticOne) {
    struct Recorder : engine::Component, engine::ICollisionHandler2D {
        int enters = 0;
        void OnCollisionEnter2D(engine::Collider2D*) override { ++enters; }
    };
    Ball("Floor", {0, 0}, 1.0f, false);
    engine::GameObject* ball = Ball("Ball", {0, 3}, 0.5f, true);
    auto* rec = ball->AddComponent<Recorder>();
    host.Step(90);
    EXPECT_GE(rec->enters, 1);
    EXPECT_GT(ball->transform()->position().y, 1.2f);  // resting on the floor, not through it
}

}  // namespace
