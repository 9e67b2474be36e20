#pragma once
// Definitions and handles of the physics world. Handles stay valid until their object is destroyed and then
// read as gone (IsValid false, getters answer defaults) even if the slot is reused.
#include <cstdint>

#include "engine/gfx/GfxMath.h"

namespace engine {

/// The caller's name for the owner of a body or collider (a component id), handed back by queries and contacts.
using PhysicsTag = uint64_t;

struct BodyHandle {
    uint32_t id = 0;  ///< slot + 1; 0 is "none"
    uint32_t generation = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const BodyHandle& o) const { return id == o.id && generation == o.generation; }
};

struct ColliderHandle {
    uint32_t id = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ColliderHandle& o) const { return id == o.id && generation == o.generation; }
};

enum class BodyType { Static, Kinematic, Dynamic };
enum class ForceMode { Force, Impulse };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position;
    float angle = 0.0f;             ///< degrees, counter-clockwise
    Vec2 velocity;                  ///< units per second
    float angularVelocity = 0.0f;   ///< degrees per second
    float gravityScale = 1.0f;
    /// Mass in kilograms; 0 = from the colliders' areas and densities.
    float mass = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool bullet = false;            ///< continuous collision for fast bodies
    PhysicsTag tag = 0;
};

struct CircleColliderDef {
    float radius = 0.5f;
    Vec2 offset;                    ///< centre relative to the body
    /// Kilograms per square unit. Must be positive: a dynamic body whose colliders have no density has no mass
    /// in Box2D and never moves, so values <= 0 fall back to 1.
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
    bool isTrigger = false;         ///< sensor: reports contacts, does not collide
    uint32_t layerBits = 1;         ///< the collider's layer as a bit (1 << layer)
    uint32_t collidesWith = 0xFFFFFFFFu;
    bool enabled = true;
    PhysicsTag tag = 0;
};

struct ContactEvent {
    bool begin = true;              ///< false: the contact ended
    bool trigger = false;           ///< one of the two is a trigger
    ColliderHandle a, b;
    PhysicsTag tagA = 0, tagB = 0;
};

}  // namespace engine
