/*
 * Keeps a physics body in step with its object's Transform while the component is enabled. The
 * fields hold the settings, and setters also pass them to the live body; those fixed at creation
 * go through Rebuild, which destroys the body and creates it anew. Around each world step,
 * SyncToBody hands over what game code moved and SyncFromBody writes the result back. The synced
 * fields remember the last pose exchanged, which is how the two directions are told apart.
 */
#include "engine/components/Rigidbody2D.h"

#include "engine/components/Collider2D.h"
#include "engine/components/PhysicsRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Presentation.h"

namespace engine {
namespace {

PhysicsWorld* World() {
    Presentation* p = Presentation::Get();
    return p != nullptr ? &p->physics() : nullptr;
}

BodyType ToBodyType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return BodyType::Kinematic;
        case RigidbodyType2D::Static: return BodyType::Static;
        case RigidbodyType2D::Dynamic:
        default: return BodyType::Dynamic;
    }
}

// Fetches the world anew at each call, as there is none without a Presentation. The caller may use
// `world` only when this returns true.
bool Valid(BodyHandle h, PhysicsWorld*& world) {
    world = World();
    return world != nullptr && h && world->IsValid(h);
}

}  // namespace

// The registry holds plain pointers, so none may outlive the component; removing one that is not
// listed does nothing.
Rigidbody2D::~Rigidbody2D() { PhysicsRegistry::RemoveBody(this); }

void Rigidbody2D::OnEnable() { Create(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }
// After a disable this finds an empty handle and changes nothing, so the saved velocities survive
// the second call.
void Rigidbody2D::OnDestroy() { DestroyBody(); }

void Rigidbody2D::Create() {
    PhysicsWorld* world = World();
    if (world == nullptr || handle_) return;
    BodyDef def;
    def.type = ToBodyType(type_);
    const Vec3 p = transform()->position();
    def.position = {p.x, p.y};
    def.angle = transform()->rotation();
    def.velocity = pendingVelocity_;
    def.angularVelocity = pendingAngular_;
    def.gravityScale = gravityScale_;
    def.mass = mass_;
    def.linearDamping = drag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    def.tag = GetInstanceID();
    handle_ = world->CreateBody(def);
    // Create starts from the fields alone, so the switched-off state has to be applied again to
    // each new body.
    if (!simulated_) world->SetSimulated(handle_, false);
    // Recording the pose the body was built from keeps the first SyncToBody from taking it for a
    // move by game code.
    syncedPosition_ = p;
    syncedRotation_ = def.angle;
    syncedTick_ = Transform::PoseTick();
    PhysicsRegistry::AddBody(this);
    // Colliders made before this body (or left static by its absence) join it now.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
        // A collider below another Rigidbody2D further down the hierarchy belongs to that one and
        // is left alone.
        if (c->isActiveAndEnabled() && c->GetComponentInParent<Rigidbody2D>() == this) c->Refresh();
    }
}

void Rigidbody2D::Rebuild() {
    // Only a body that exists: one set up before its first enable (inside a builder, on an object about to be
    // hidden) must not come into the world ahead of OnEnable, where no OnDisable would ever take it out again.
    if (!handle_) return;
    // The new body has a new handle, and it goes to the end of the registry's list. Its pose comes
    // from the Transform.
    DestroyBody();
    Create();
}

void Rigidbody2D::DestroyBody() {
    PhysicsRegistry::RemoveBody(this);
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) {
        // Read before the body goes, because Create starts the next one with these values. A body
        // moving at (3, 0) when SetDrag is called is rebuilt with velocity (3, 0); a disable
        // followed by an enable resumes the motion the same way.
        pendingVelocity_ = world->Velocity(handle_);
        pendingAngular_ = world->AngularVelocity(handle_);
        world->DestroyBody(handle_);
    }
    handle_ = {};
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetType(handle_, ToBodyType(type));
}

void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetGravityScale(handle_, s);
}

float Rigidbody2D::mass() const {
    PhysicsWorld* world = nullptr;
    // The world's figure can differ from the one set: with mass_ at 0 the mass comes from the
    // colliders.
    if (Valid(handle_, world)) return world->Mass(handle_);
    return mass_;
}

void Rigidbody2D::SetMass(float kg) {
    mass_ = kg > 0.0f ? kg : 0.0f;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetMass(handle_, mass_);
}

Vec2 Rigidbody2D::velocity() const {
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) return world->Velocity(handle_);
    return pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    // Kept even without a body, so a velocity set while disabled takes effect when Create next
    // runs.
    pendingVelocity_ = v;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetVelocity(handle_, v);
}

float Rigidbody2D::angularVelocity() const {
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) return world->AngularVelocity(handle_);
    return pendingAngular_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetAngularVelocity(handle_, degreesPerSecond);
}

void Rigidbody2D::SetDrag(float d) {
    drag_ = d < 0.0f ? 0.0f : d;
    // Damping is fixed at creation in the physics layer: build the body again, keeping its motion.
    Rebuild();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    Rebuild();
}

void Rigidbody2D::SetBullet(bool on) {
    bullet_ = on;
    Rebuild();
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetSimulated(handle_, on);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    PhysicsWorld* world = nullptr;
    // Unlike a velocity, a force given while there is no body is dropped, not saved for later.
    if (!Valid(handle_, world)) return;
    world->AddForce(handle_, force, mode == ForceMode2D::Impulse ? ForceMode::Impulse : ForceMode::Force);
}

Vec2 Rigidbody2D::position() const {
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) return world->Position(handle_);
    const Vec3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vec2 position) {
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) world->SetPosition(handle_, position);
    const Vec3 p = transform()->position();
    transform()->SetPosition(Vec3{position.x, position.y, p.z});
    // Stops the next SyncToBody from handing this move over a second time. The tick is left as it
    // was, so a rotation changed by game code since the last sync is still noticed there.
    syncedPosition_ = transform()->position();
}

float Rigidbody2D::rotation() const {
    PhysicsWorld* world = nullptr;
    if (Valid(handle_, world)) return world->Angle(handle_);
    return transform()->rotation();
}

void Rigidbody2D::SyncToBody() {
    PhysicsWorld* world = nullptr;
    if (!Valid(handle_, world)) return;
    // A body whose Transform (and everything above it) sat still has nothing to hand over.
    if (syncedTick_ != 0 && transform()->PoseUnchangedSince(syncedTick_)) return;
    const Vec3 p = transform()->position();
    // Position and angle are compared apart and exactly, so a Transform that was only turned
    // leaves the body's position alone. A change in z alone moves nothing.
    if (p.x != syncedPosition_.x || p.y != syncedPosition_.y) world->SetPosition(handle_, {p.x, p.y});
    const float r = transform()->rotation();
    if (r != syncedRotation_) world->SetAngle(handle_, r);
    syncedPosition_ = p;
    syncedRotation_ = r;
    syncedTick_ = Transform::PoseTick();
}

void Rigidbody2D::SyncFromBody() {
    PhysicsWorld* world = nullptr;
    // A static or unsimulated body does not move by itself, so its Transform stays the authority.
    if (!Valid(handle_, world) || type_ == RigidbodyType2D::Static || !simulated_) return;
    const Vec2 p = world->Position(handle_);
    const Vec3 now = transform()->position();
    transform()->SetPosition(Vec3{p.x, p.y, now.z});
    // With rotation frozen the Transform keeps the angle game code gave it.
    if (!freezeRotation_) transform()->SetRotation(world->Angle(handle_));
    // Read back, not copied from the body: passing through parent Transforms may round the values,
    // and SyncToBody's exact comparison would take the difference for a move.
    syncedPosition_ = transform()->position();
    syncedRotation_ = transform()->rotation();
    // Taken after the writes above, so that they do not count as changes and SyncToBody can return
    // early.
    syncedTick_ = Transform::PoseTick();
}

}  // namespace engine
