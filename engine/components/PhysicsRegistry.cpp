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

std::vector<Rigidbody2D*> PhysicsRegistry::Bodies() { return R().bodies; }

std::vector<Collider2D*> PhysicsRegistry::Colliders() {
    std::vector<Collider2D*> out;
    out.reserve(R().colliders.size());
    for (auto& [tag, c] : R().colliders) out.push_back(c);
    return out;
}

void PhysicsRegistry::SyncStaticColliders() {
    // A snapshot: a collider that rebuilds itself leaves and re-enters the table.
    for (Collider2D* c : Colliders()) {
        if (!c->IsDestroyed()) c->SyncStatic();
    }
}

}  // namespace engine
