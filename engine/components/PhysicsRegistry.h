#pragma once
// The live bodies and colliders of the component layer, for the physics phase and the queries: colliders by the
// tag they give their shapes, bodies in the order they were enabled.
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsRegistry {
public:
    static void AddCollider(uint64_t tag, Collider2D* c);
    static void RemoveCollider(uint64_t tag);
    static Collider2D* ColliderOf(uint64_t tag);
    static void AddBody(Rigidbody2D* b);
    static void RemoveBody(Rigidbody2D* b);
    /// The enabled bodies, as the registry holds them (no copy: the physics phase reads it twice a frame). It
    /// changes when a body is enabled or disabled; walk it by index.
    static const std::vector<Rigidbody2D*>& Bodies();
    /// Moves colliders without a body to their Transforms when game code moved them.
    static void SyncStaticColliders();
    static std::vector<Collider2D*> Colliders();
};

}  // namespace engine
