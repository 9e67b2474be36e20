/*
 * Keeps one physics shape in step with the component. Build attaches it to a usable Rigidbody2D on
 * or above the object, or else to a static body of its own; Drop removes what was built, and the
 * setters rebuild through Refresh. The instance ID links the shape to its component in the
 * registry. Changes that no setter here reports, such as scale, layer, position or a lost body,
 * are found by SyncStatic, which compares against values recorded at build.
 */
#include "engine/components/Collider2D.h"

#include "engine/components/PhysicsRegistry.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Presentation.h"

namespace engine {
namespace {

PhysicsWorld* World() {
    Presentation* p = Presentation::Get();
    return p != nullptr ? &p->physics() : nullptr;
}

}  // namespace

Collider2D::~Collider2D() { PhysicsRegistry::RemoveCollider(GetInstanceID()); }

void Collider2D::OnEnable() { Build(); }
void Collider2D::OnDisable() { Drop(); }
void Collider2D::OnDestroy() { Drop(); }

void Collider2D::SetIsTrigger(bool on) {
    isTrigger_ = on;
    Refresh();
}
void Collider2D::SetOffset(Vec2 v) {
    offset_ = v;
    Refresh();
}
void Collider2D::SetDensity(float d) {
    // Zero or negative input keeps the previous density.
    density_ = d > 0.0f ? d : density_;
    Refresh();
}
void Collider2D::SetFriction(float f) {
    friction_ = f;
    Refresh();
}
void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    Refresh();
}

void Collider2D::Refresh() {
    // While inactive, a setter changes just its field; OnEnable builds the shape from it later.
    if (!isActiveAndEnabled()) return;
    Drop();
    Build();
}

void Collider2D::Build() {
    PhysicsWorld* world = World();
    if (world == nullptr || handle_) return;
    Rigidbody2D* body = GetComponentInParent<Rigidbody2D>();
    // A disabled body, or one without a handle, counts as none, and the collider becomes static.
    if (body != nullptr && (!body->isActiveAndEnabled() || !body->handle())) body = nullptr;
    CircleColliderDef def = ShapeDef();
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isTrigger = isTrigger_;
    layer_ = gameObject()->layer();
    // Layer 3 gives bit value 8. Layers outside 0..31 fall back to bit 0, as a shift by 32 or more
    // is undefined.
    def.layerBits = layer_ >= 0 && layer_ < 32 ? (1u << layer_) : 1u;
    def.tag = GetInstanceID();
    builtScale_ = transform()->lossyScale();
    BodyHandle target;
    if (body != nullptr) {
        body_ = body;
        target = body->handle();
        if (body->transform() != transform()) {
            // A collider on a child sits where the child is, in the body's frame.
            const Vec3 world = transform()->TransformPoint({offset_.x, offset_.y, 0.0f});
            // With unscaled, unrotated objects, a body at (10, 0), a child 2 to its right and an
            // offset of (1, 0) give world (13, 0) and a body offset of (3, 0).
            const Vec3 inBody = body->transform()->InverseTransformPoint(world);
            def.offset = {inBody.x, inBody.y};
        }
    } else {
        body_ = nullptr;
        BodyDef bd;
        bd.type = BodyType::Static;
        const Vec3 p = transform()->position();
        bd.position = {p.x, p.y};
        bd.angle = transform()->rotation();
        bd.tag = def.tag;
        ownBody_ = world->CreateBody(bd);
        staticAt_ = bd.position;
        target = ownBody_;
    }
    handle_ = world->AddCircle(target, def);
    PhysicsRegistry::AddCollider(def.tag, this);
}

void Collider2D::Drop() {
    PhysicsRegistry::RemoveCollider(GetInstanceID());
    PhysicsWorld* world = World();
    if (world != nullptr) {
        // The shape may already have gone with a Rigidbody2D's body, so handles are checked before
        // they are destroyed.
        if (handle_ && world->IsValid(handle_)) world->DestroyCollider(handle_);
        if (ownBody_ && world->IsValid(ownBody_)) world->DestroyBody(ownBody_);
    }
    handle_ = {};
    ownBody_ = {};
    body_ = nullptr;
}

void Collider2D::SyncStatic() {
    PhysicsWorld* world = World();
    if (world == nullptr || !handle_) return;
    // A body that went away took the shape with it: attach again (to what is there now).
    if (!world->IsValid(handle_) || (body_.get() == nullptr && !ownBody_)) {
        // Build returns early while handle_ is set, so the stale handles are cleared first.
        handle_ = {};
        ownBody_ = {};
        Build();
        return;
    }
    // Layer and scale are baked into the shape, so a change needs a rebuild rather than a move.
    if (gameObject()->layer() != layer_ || transform()->lossyScale() != builtScale_) {
        Refresh();
        return;
    }
    if (!ownBody_) return;
    const Vec3 p = transform()->position();
    // Moves the body only when the Transform's x or y differs from where it was last put.
    if (p.x != staticAt_.x || p.y != staticAt_.y) {
        staticAt_ = {p.x, p.y};
        world->SetPosition(ownBody_, staticAt_);
    }
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    PhysicsWorld* world = World();
    if (world == nullptr || !handle_) return false;
    for (ColliderHandle h : world->OverlapPointAll(point)) {
        if (h == handle_) return true;
    }
    return false;
}

}  // namespace engine
