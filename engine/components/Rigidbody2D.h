#pragma once
// engine::Rigidbody2D: puts its object under 2D physics. Dynamic bodies fall with gravity × gravityScale and are
// moved by forces and contacts; kinematic bodies move only by their velocity or by their Transform; static ones
// stay. The physics phase steps at 50 Hz: before each step, a Transform moved by game code moves its body;
// after it, dynamic and kinematic bodies write their position and z rotation back to their Transforms.
// A body that is not simulated neither moves nor collides nor is found by queries. Disabling the component takes
// the body out of the world; enabling puts it back where the Transform is.
#include "engine/core/Component.h"
#include "engine/render/GfxBridge.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    /// Kilograms; 0 or less: from the colliders' areas and densities.
    float mass() const;
    void SetMass(float kg);
    /// Units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float drag() const { return drag_; }
    void SetDrag(float d);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);
    /// Continuous collision for fast bodies.
    bool bullet() const { return bullet_; }
    void SetBullet(bool on);

    /// A force (acts over the next step) or an impulse (changes the velocity at once) at the centre of mass.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// The body's position and rotation (the Transform's until the first step).
    Vec2 position() const;
    void MovePosition(Vec2 position);
    float rotation() const;

    BodyHandle handle() const { return handle_; }

    // Physics phase.
    /// Moves the body to its Transform when game code moved the Transform since the last sync.
    void SyncToBody();
    /// Writes the body's pose to the Transform.
    void SyncFromBody();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    void Create();
    void DestroyBody();
    /// Builds an existing body again (settings fixed at creation changed); nothing without one.
    void Rebuild();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 0.0f;
    float drag_ = 0.0f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool bullet_ = false;
    Vec2 pendingVelocity_;
    float pendingAngular_ = 0.0f;
    BodyHandle handle_;
    Vec3 syncedPosition_;   // the Transform position last written or read
    float syncedRotation_ = 0.0f;
    uint64_t syncedTick_ = 0;  // the pose clock when both were last read from the Transform (0: not since)
};

}  // namespace engine
