/*
 * Bridges the component layer and the physics world: shapes carry tags, and PhysicsRegistry turns
 * a tag back into its collider. Queries first sync the colliders that have no body, then filter
 * what the world finds. Step hands Transforms to the bodies, steps the world, takes the poses back
 * and only then reports contacts, so handlers see the Transforms as the step left them.
 */
#include "engine/components/Physics2D.h"

#include <unordered_map>

#include "engine/components/Collider2D.h"
#include "engine/components/PhysicsRegistry.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Presentation.h"

namespace engine {
namespace {

bool InMask(const Collider2D* c, int layerMask) {
    const int layer = c->gameObject()->layer();
    // Such a layer has no bit in a 32-bit mask and the shift below would be undefined, so only
    // ALL_LAYERS matches it. Otherwise layer 3 with mask 10 gives 10 & 8, a match, while layer 2
    // gives 10 & 4, none.
    if (layer < 0 || layer >= 32) return layerMask == Physics2D::ALL_LAYERS;
    return (static_cast<uint32_t>(layerMask) & (1u << layer)) != 0;
}

void Notify(Collider2D* self, Collider2D* other, const ContactEvent& e) {
    // ColliderOf gives null for a tag that has left the registry, so a contact with a collider
    // that is gone is dropped for both sides.
    if (self == nullptr || other == nullptr) return;
    GameObject* go = self->gameObject();
    for (Component* c : go->GetComponents<Component>()) {
        auto* h = dynamic_cast<ICollisionHandler2D*>(c);
        if (h == nullptr || !c->isActiveAndEnabled()) continue;
        if (e.trigger) {
            e.begin ? h->OnTriggerEnter2D(other) : h->OnTriggerExit2D(other);
        } else {
            e.begin ? h->OnCollisionEnter2D(other) : h->OnCollisionExit2D(other);
        }
    }
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    Presentation* p = Presentation::Get();
    if (p == nullptr) return out;
    // Without this, a collider moved by game code since the last physics phase would still be
    // found at its old place.
    PhysicsRegistry::SyncStaticColliders();
    for (ColliderHandle h : p->physics().OverlapPointAll(point)) {
        Collider2D* c = PhysicsRegistry::ColliderOf(p->physics().Tag(h));
        if (c != nullptr && c->isActiveAndEnabled() && InMask(c, layerMask)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

Vec2 Physics2D::gravity() {
    Presentation* p = Presentation::Get();
    return p != nullptr ? p->physics().Gravity() : Vec2{0.0f, -9.81f};
}

void Physics2D::SetGravity(Vec2 g) {
    if (Presentation* p = Presentation::Get()) p->physics().SetGravity(g);
}

void Physics2D::Step() {
    Presentation* p = Presentation::Get();
    if (p == nullptr) return;
    PhysicsWorld& world = p->physics();
    PhysicsRegistry::SyncStaticColliders();
    // By index over the registry's own list: a body that leaves meanwhile is not visited after it went.
    const std::vector<Rigidbody2D*>& bodies = PhysicsRegistry::Bodies();
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SyncToBody();
    // A world that did not step holds the poses its bodies last handed over or took back: nothing to return.
    if (world.Step()) {
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SyncFromBody();
    }
    for (const ContactEvent& e : world.TakeContactEvents()) {
        // Tags are resolved event by event, since a handler of an earlier event may have removed a
        // collider. The Refs cover the gap between the two calls below, where the first side's
        // handler may destroy the other collider.
        Ref<Collider2D> a = PhysicsRegistry::ColliderOf(e.tagA);
        Ref<Collider2D> b = PhysicsRegistry::ColliderOf(e.tagB);
        try {
            Notify(a.get(), b.get(), e);
            Notify(b.get(), a.get(), e);
        } catch (const std::exception& ex) {
            Log::Error(std::string("A contact handler failed: ") + ex.what());
        } catch (...) {
            Log::Error("A contact handler failed");
        }
    }
}

}  // namespace engine
