#pragma once
// engine::Collider2D: the base of 2D colliders. A collider joins the Rigidbody2D on its object or the nearest
// one above; without one it is static where its Transform is. Its layer is its GameObject's layer (as a bit for
// layer masks). Disabled colliders neither collide nor are found by queries. Components on either object of a
// contact that implement ICollisionHandler2D hear of it after the physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/GfxBridge.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    /// Centre offset in the object's local units.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 v);
    float density() const { return density_; }
    void SetDensity(float d);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    /// The body it is part of (null when static on its own).
    Rigidbody2D* attachedRigidbody() const { return body_.get(); }
    /// Whether the collider contains the world point now.
    bool OverlapPoint(Vec2 point) const;
    ColliderHandle handle() const { return handle_; }

    /// Re-creates the physics shape from the current settings (after a layer or scale change).
    void Refresh();
    /// A collider without a body follows its Transform (the physics phase and queries call it).
    void SyncStatic();

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The shape definition at the current scale (subclasses fill the geometry).
    virtual CircleColliderDef ShapeDef() const = 0;

private:
    friend class Rigidbody2D;
    friend class Physics2D;
    void Build();
    void Drop();

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Ref<Rigidbody2D> body_;
    BodyHandle ownBody_;   // the static body of a collider without a Rigidbody2D
    ColliderHandle handle_;
    int layer_ = -1;       // the layer the shape was built with
    Vec3 builtScale_;      // the scale the shape was built at
    Vec2 staticAt_;        // where the own static body was put
};

/// Contacts heard by components on either object.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionExit2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine
