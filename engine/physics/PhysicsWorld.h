#pragma once
// 2D physics over Box2D 2.4: bodies with circle colliders, a point-overlap query, fixed 50 Hz steps.
// Structural changes and writes requested while the world steps are queued and applied right after the step.
// Contacts are collected during steps and handed out afterwards (TakeContactEvents); a contact callback may
// also listen during the step itself, and whatever it changes waits for the step's end.
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 0.02f;  ///< seconds (50 Hz)
    static constexpr int kMaxStepsPerAdvance = 8;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- bodies ----
    BodyHandle CreateBody(const BodyDef& def);
    /// Destroys the body and its colliders.
    void DestroyBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    Vec2 Position(BodyHandle body) const;
    float Angle(BodyHandle body) const;  ///< degrees
    void SetPosition(BodyHandle body, Vec2 position);
    void SetAngle(BodyHandle body, float degrees);
    Vec2 Velocity(BodyHandle body) const;
    void SetVelocity(BodyHandle body, Vec2 velocity);
    float AngularVelocity(BodyHandle body) const;  ///< degrees per second
    void SetAngularVelocity(BodyHandle body, float degreesPerSecond);
    /// Force (newtons, acts over the next step) or impulse (changes the velocity at once) at the centre of mass.
    void AddForce(BodyHandle body, Vec2 force, ForceMode mode = ForceMode::Force);
    float Mass(BodyHandle body) const;
    /// Fixed mass in kilograms (> 0), or 0 to take it from the colliders again.
    void SetMass(BodyHandle body, float mass);
    float GravityScale(BodyHandle body) const;
    void SetGravityScale(BodyHandle body, float scale);
    BodyType Type(BodyHandle body) const;
    void SetType(BodyHandle body, BodyType type);
    /// A body that is not simulated neither moves nor collides nor is found by queries.
    void SetSimulated(BodyHandle body, bool simulated);
    bool IsSimulated(BodyHandle body) const;
    PhysicsTag Tag(BodyHandle body) const;

    // ---- colliders ----
    ColliderHandle AddCircle(BodyHandle body, const CircleColliderDef& def);
    void DestroyCollider(ColliderHandle collider);
    bool IsValid(ColliderHandle collider) const;
    /// A disabled collider neither collides nor is found by OverlapPoint.
    void SetEnabled(ColliderHandle collider, bool enabled);
    bool IsEnabled(ColliderHandle collider) const;
    void SetRadius(ColliderHandle collider, float radius);
    float Radius(ColliderHandle collider) const;
    void SetLayerBits(ColliderHandle collider, uint32_t layerBits);
    uint32_t LayerBits(ColliderHandle collider) const;
    PhysicsTag Tag(ColliderHandle collider) const;
    BodyHandle BodyOf(ColliderHandle collider) const;

    // ---- queries ----
    /// An enabled collider whose shape contains `point` and whose layer bits meet `layerMask`; none when no
    /// collider is there. Works without a step. With several, the one created first.
    ColliderHandle OverlapPoint(Vec2 point, uint32_t layerMask = 0xFFFFFFFFu) const;
    std::vector<ColliderHandle> OverlapPointAll(Vec2 point, uint32_t layerMask = 0xFFFFFFFFu) const;

    // ---- time ----
    /// Adds `scaledDelta` to the accumulator and runs the fixed steps due (at most kMaxStepsPerAdvance; time
    /// beyond that is dropped so a long hitch cannot snowball). Returns the steps run.
    int Advance(float scaledDelta);
    /// One fixed step now. Nothing happens (false) while no body is awake and nothing was written to the world
    /// since the last step: such a step could move nothing and report no contact.
    bool Step();
    bool IsStepping() const { return stepping_; }
    std::vector<ContactEvent> TakeContactEvents();
    /// Called inside the step for every contact that begins or ends (after it is recorded). Changes made from
    /// it are queued until the step ends. Exceptions are caught and logged.
    void SetContactCallback(std::function<void(const ContactEvent&)> callback);
    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;
    size_t BodyCount() const;

private:
    struct BodySlot;
    struct ColliderSlot;
    class Listener;

    BodySlot* Body(BodyHandle handle);
    const BodySlot* Body(BodyHandle handle) const;
    ColliderSlot* Collider(ColliderHandle handle);
    const ColliderSlot* Collider(ColliderHandle handle) const;
    void Defer(std::function<void()> change);
    void BuildBody(uint32_t index);
    void BuildFixture(uint32_t index);
    void DropFixture(ColliderSlot& slot);
    void ApplyMass(BodySlot& slot);
    bool AnyAwake() const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<BodySlot> bodies_;
    std::vector<ColliderSlot> colliders_;
    std::vector<uint32_t> freeBodies_;
    std::vector<uint32_t> freeColliders_;
    std::vector<std::function<void()>> deferred_;
    std::vector<ContactEvent> contacts_;
    std::function<void(const ContactEvent&)> contactCallback_;
    double accumulator_ = 0.0;
    bool stepping_ = false;
    bool changed_ = true;  // a write reached the world (or waits for it) since the last step
};

}  // namespace engine
