#include "engine/components/PhysicsRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/components/Collider2D.h"
#include "engine/components/Rigidbody2D.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<uint64_t, Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void PhysicsRegistry::AddCollider(uint64_t tag, Collider2D* c) { R().colliders[tag] = c; }
void PhysicsRegistry::RemoveCollider(uint64_t tag) { R().colliders.erase(tag); }

Collider2D* PhysicsRegistry::ColliderOf(uint64_t tag) {
    auto it = R().colliders.find(tag);
    return it != R().colliders.end() ? it->second : nullptr;
}

void PhysicsRegistry::AddBody(Rigidbody2D* b) {
    if (std::find(R().bodies.begin(), R().bodies.end(), b) == R().bodies.end()) R().bodies.push_back(b);
}

void PhysicsRegistry::RemoveBody(Rigidbody2D* b) { std::erase(R().bodies, b); }

const std::vector<Rigidbody2D*>& PhysicsRegistry::Bodies() { return R().bodies; }

std::vector<Collider2D*> PhysicsRegistry::Colliders() {
    std::vector<Collider2D*> out;
    out.reserve(R().colliders.size());
    for (auto& [tag, c] : R().colliders) out.push_back(c);
    return out;
}

void PhysicsRegistry::SyncStaticColliders() {
    // A snapshot: a collider that rebuilds itself leaves and re-enters the table. The physics phase takes one
    // every frame, into a buffer kept between frames (a sync inside a sync takes its own).
    static std::vector<Collider2D*> kept;
    static bool taking = false;
    std::vector<Collider2D*> own;
    std::vector<Collider2D*>& snapshot = taking ? own : kept;
    snapshot.clear();
    for (auto& [tag, c] : R().colliders) snapshot.push_back(c);
    const bool outer = !taking;
    taking = true;
    for (Collider2D* c : snapshot) {
        if (!c->IsDestroyed()) c->SyncStatic();
    }
    if (outer) taking = false;
}

}  // namespace engine
