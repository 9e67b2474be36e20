/*
 * Wraps a Box2D world behind handles of slot number plus generation, so a handle to something
 * destroyed stops resolving even when its slot is reused. Each slot keeps a def beside the Box2D
 * object: getters fall back on it while the object is not built, and bodies and fixtures are built
 * from it. Writes to the world go through Defer, which queues them while Box2D steps, so body and
 * collider changes look their handle up again when they run. Advance turns frame time into fixed
 * steps, Step runs the simulation and then the queue, and contacts gather in contacts_ until
 * taken.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct PhysicsWorld::BodySlot {
    uint32_t generation = 1;
    bool alive = false;
    b2Body* body = nullptr;  // null while its creation waits for the end of a step
    // Holds the requested values, not the simulated ones: a step does not update position, angle
    // and velocities here, so the getters read them just until the body is built.
    BodyDef def;
    bool simulated = true;
    std::vector<uint32_t> colliders;
};

struct PhysicsWorld::ColliderSlot {
    uint32_t generation = 1;
    bool alive = false;
    uint32_t body = 0;
    uint64_t serial = 0;  // creation order, for deterministic query answers
    CircleColliderDef def;
    b2Fixture* fixture = nullptr;
};

namespace {

uint64_t gColliderSerial = 0;

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// Turns Box2D's fixture pointers into handles through the collider index kept in their user data.
// An end event also arrives when a fixture that is touching another is destroyed, not just from a
// step.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    ColliderHandle HandleOf(b2Fixture* fixture) const {
        const auto index = static_cast<uint32_t>(fixture->GetUserData().pointer);
        if (index >= world_.colliders_.size()) return {};
        // Takes the slot's current generation, so that may be raised only after Box2D has
        // destroyed the fixture; otherwise an end event would name the slot's next occupant.
        return {index + 1, world_.colliders_[index].generation};
    }
    void Record(b2Contact* contact, bool begin) {
        ContactEvent e;
        e.begin = begin;
        e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        e.a = HandleOf(contact->GetFixtureA());
        e.b = HandleOf(contact->GetFixtureB());
        e.tagA = world_.Tag(e.a);
        e.tagB = world_.Tag(e.b);
        world_.contacts_.push_back(e);
        if (world_.contactCallback_) {
            // An exception that escaped through Box2D would leave Step before it clears stepping_
            // and runs the queue.
            try {
                world_.contactCallback_(e);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Physics contact callback failed: ") + ex.what());
            } catch (...) {
                Log::Error("Physics contact callback failed");
            }
        }
    }
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : world_(std::make_unique<b2World>(ToB2(gravity))), listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

// The order is explicit because members are destroyed last to first: listener_ is declared after
// world_ and would otherwise be gone before it.
PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
    world_.reset();
}

// Answers null for a handle that does not resolve. Id 3 means bodies_[2]. The pointer lasts until
// bodies_ grows, so the changes given to Defer capture the handle instead.
PhysicsWorld::BodySlot* PhysicsWorld::Body(BodyHandle h) {
    if (h.id == 0 || h.id > bodies_.size()) return nullptr;
    BodySlot& slot = bodies_[h.id - 1];
    return slot.alive && slot.generation == h.generation ? &slot : nullptr;
}

const PhysicsWorld::BodySlot* PhysicsWorld::Body(BodyHandle h) const {
    return const_cast<PhysicsWorld*>(this)->Body(h);
}

PhysicsWorld::ColliderSlot* PhysicsWorld::Collider(ColliderHandle h) {
    if (h.id == 0 || h.id > colliders_.size()) return nullptr;
    ColliderSlot& slot = colliders_[h.id - 1];
    return slot.alive && slot.generation == h.generation ? &slot : nullptr;
}

const PhysicsWorld::ColliderSlot* PhysicsWorld::Collider(ColliderHandle h) const {
    return const_cast<PhysicsWorld*>(this)->Collider(h);
}

void PhysicsWorld::Defer(std::function<void()> change) {
    // Set before it is known whether the change will do anything, so even a write through a dead
    // handle makes the next step run.
    changed_ = true;
    // Box2D ignores (or asserts on) changes made while it steps; they wait for the step's end.
    if (stepping_) {
        deferred_.push_back(std::move(change));
    } else {
        change();
    }
}

// The slot is taken and the handle valid at once; just the Box2D body may have to wait. Colliders
// can already be added meanwhile.
BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    uint32_t index;
    if (!freeBodies_.empty()) {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    BodySlot& slot = bodies_[index];
    slot.alive = true;
    slot.def = def;
    if (!Finite(slot.def.position)) slot.def.position = {};
    if (!Finite(slot.def.velocity)) slot.def.velocity = {};
    slot.simulated = true;
    slot.colliders.clear();
    slot.body = nullptr;
    const BodyHandle handle{index + 1, slot.generation};
    Defer([this, handle] {
        if (Body(handle)) BuildBody(handle.id - 1);
    });
    return handle;
}

// Builds the Box2D body from the def, then fixtures for colliders added while it was waiting. Mass
// comes last, because it is worked out from the fixtures.
void PhysicsWorld::BuildBody(uint32_t index) {
    BodySlot& slot = bodies_[index];
    b2BodyDef bd;
    bd.type = ToBox2D(slot.def.type);
    bd.position = ToB2(slot.def.position);
    bd.angle = slot.def.angle * kDegToRad;
    bd.linearVelocity = ToB2(slot.def.velocity);
    bd.angularVelocity = slot.def.angularVelocity * kDegToRad;
    bd.gravityScale = slot.def.gravityScale;
    bd.linearDamping = std::max(0.0f, slot.def.linearDamping);
    bd.angularDamping = std::max(0.0f, slot.def.angularDamping);
    bd.fixedRotation = slot.def.fixedRotation;
    bd.bullet = slot.def.bullet;
    bd.enabled = slot.simulated;
    bd.userData.pointer = index;
    slot.body = world_->CreateBody(&bd);
    for (uint32_t c : slot.colliders) BuildFixture(c);
    ApplyMass(slot);
}

// Called during a step, this leaves the handle valid until the step ends. A second queued call for
// the same body no longer resolves, so the slot is not freed twice.
void PhysicsWorld::DestroyBody(BodyHandle handle) {
    Defer([this, handle] {
        BodySlot* slot = Body(handle);
        if (!slot) return;
        // Box2D reports the end of the body's contacts while destroying it, so the colliders must still resolve.
        if (slot->body) world_->DestroyBody(slot->body);
        slot->body = nullptr;
        // Box2D has freed the fixtures along with the body, so the pointers are just cleared.
        // Raising the generations ends the collider handles too.
        for (uint32_t c : slot->colliders) {
            ColliderSlot& collider = colliders_[c];
            collider.fixture = nullptr;
            collider.alive = false;
            ++collider.generation;
            freeColliders_.push_back(c);
        }
        slot->colliders.clear();
        slot->alive = false;
        ++slot->generation;
        freeBodies_.push_back(handle.id - 1);
    });
}

bool PhysicsWorld::IsValid(BodyHandle body) const { return Body(body) != nullptr; }

Vec2 PhysicsWorld::Position(BodyHandle h) const {
    const BodySlot* s = Body(h);
    if (!s) return {};
    // While the body is unbuilt, this is the position it was created with, even if a SetPosition
    // is already queued.
    return s->body ? FromB2(s->body->GetPosition()) : s->def.position;
}

float PhysicsWorld::Angle(BodyHandle h) const {
    const BodySlot* s = Body(h);
    if (!s) return 0.0f;
    return s->body ? s->body->GetAngle() * kRadToDeg : s->def.angle;
}

void PhysicsWorld::SetPosition(BodyHandle h, Vec2 position) {
    if (!Finite(position)) return;
    Defer([this, h, position] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.position = position;
        // SetTransform sets both parts, so the current angle is passed back unchanged.
        if (s->body) s->body->SetTransform(ToB2(position), s->body->GetAngle());
    });
}

void PhysicsWorld::SetAngle(BodyHandle h, float degrees) {
    if (!std::isfinite(degrees)) return;
    Defer([this, h, degrees] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.angle = degrees;
        if (s->body) s->body->SetTransform(s->body->GetPosition(), degrees * kDegToRad);
    });
}

Vec2 PhysicsWorld::Velocity(BodyHandle h) const {
    const BodySlot* s = Body(h);
    if (!s) return {};
    return s->body ? FromB2(s->body->GetLinearVelocity()) : s->def.velocity;
}

void PhysicsWorld::SetVelocity(BodyHandle h, Vec2 velocity) {
    if (!Finite(velocity)) return;
    Defer([this, h, velocity] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.velocity = velocity;
        if (s->body) s->body->SetLinearVelocity(ToB2(velocity));
    });
}

float PhysicsWorld::AngularVelocity(BodyHandle h) const {
    const BodySlot* s = Body(h);
    if (!s) return 0.0f;
    return s->body ? s->body->GetAngularVelocity() * kRadToDeg : s->def.angularVelocity;
}

void PhysicsWorld::SetAngularVelocity(BodyHandle h, float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    Defer([this, h, degreesPerSecond] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.angularVelocity = degreesPerSecond;
        if (s->body) s->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    });
}

// A force requested during a step is applied after it, so Box2D, which clears forces at the end of
// a step, still uses it in the next one.
void PhysicsWorld::AddForce(BodyHandle h, Vec2 force, ForceMode mode) {
    if (!Finite(force)) return;
    Defer([this, h, force, mode] {
        BodySlot* s = Body(h);
        if (!s || !s->body) return;
        if (mode == ForceMode::Impulse) {
            s->body->ApplyLinearImpulseToCenter(ToB2(force), true);
        } else {
            s->body->ApplyForceToCenter(ToB2(force), true);
        }
    });
}

float PhysicsWorld::Mass(BodyHandle h) const {
    const BodySlot* s = Body(h);
    if (!s) return 0.0f;
    if (s->body) return s->body->GetMass();
    return s->def.mass;
}

void PhysicsWorld::SetMass(BodyHandle h, float mass) {
    if (!std::isfinite(mass)) return;
    Defer([this, h, mass] {
        BodySlot* s = Body(h);
        if (!s) return;
        // A negative mass becomes 0, which ApplyMass reads as: take the mass from the colliders.
        s->def.mass = std::max(0.0f, mass);
        ApplyMass(*s);
    });
}

// Must follow each change of fixtures or type, since Box2D then works the mass out afresh and
// would lose a fixed one. With colliders weighing 2 kg in total and a def mass of 6, k is 3: the
// mass becomes 6 and the rotational inertia triples, while the centre of mass stays.
void PhysicsWorld::ApplyMass(BodySlot& slot) {
    if (!slot.body || slot.def.type != BodyType::Dynamic) return;
    slot.body->ResetMassData();
    if (slot.def.mass <= 0.0f) return;
    b2MassData md;
    slot.body->GetMassData(&md);
    // Keep the colliders' distribution of mass, scaled to the requested total.
    const float k = md.mass > 0.0f ? slot.def.mass / md.mass : 1.0f;
    md.mass = slot.def.mass;
    md.I *= k;
    slot.body->SetMassData(&md);
}

float PhysicsWorld::GravityScale(BodyHandle h) const {
    const BodySlot* s = Body(h);
    return s ? s->def.gravityScale : 0.0f;
}

void PhysicsWorld::SetGravityScale(BodyHandle h, float scale) {
    if (!std::isfinite(scale)) return;
    Defer([this, h, scale] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.gravityScale = scale;
        if (s->body) {
            s->body->SetGravityScale(scale);
            // Setting the scale does not wake the body in Box2D, and a sleeping one would stay
            // where it is despite the new value.
            s->body->SetAwake(true);
        }
    });
}

BodyType PhysicsWorld::Type(BodyHandle h) const {
    const BodySlot* s = Body(h);
    return s ? s->def.type : BodyType::Static;
}

void PhysicsWorld::SetType(BodyHandle h, BodyType type) {
    Defer([this, h, type] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->def.type = type;
        if (s->body) {
            s->body->SetType(ToBox2D(type));
            ApplyMass(*s);
        }
    });
}

void PhysicsWorld::SetSimulated(BodyHandle h, bool simulated) {
    Defer([this, h, simulated] {
        BodySlot* s = Body(h);
        if (!s) return;
        s->simulated = simulated;
        if (s->body) s->body->SetEnabled(simulated);
    });
}

bool PhysicsWorld::IsSimulated(BodyHandle h) const {
    const BodySlot* s = Body(h);
    return s && s->simulated;
}

PhysicsTag PhysicsWorld::Tag(BodyHandle h) const {
    const BodySlot* s = Body(h);
    return s ? s->def.tag : 0;
}

// Answers an empty handle when the body is gone. The collider is listed with its owner at once, so
// a body still waiting to be built gets its fixture in BuildBody.
ColliderHandle PhysicsWorld::AddCircle(BodyHandle body, const CircleColliderDef& def) {
    BodySlot* owner = Body(body);
    if (!owner) return {};
    uint32_t index;
    if (!freeColliders_.empty()) {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        index = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderSlot& slot = colliders_[index];
    slot.alive = true;
    slot.body = body.id - 1;
    slot.serial = ++gColliderSerial;
    slot.def = def;
    // Written as a negated comparison so that NaN also ends up at the fallback.
    if (!(slot.def.density > 0.0f) || !std::isfinite(slot.def.density)) slot.def.density = 1.0f;
    if (!(slot.def.radius > 0.0f) || !std::isfinite(slot.def.radius)) slot.def.radius = 0.001f;
    if (!Finite(slot.def.offset)) slot.def.offset = {};
    slot.fixture = nullptr;
    owner->colliders.push_back(index);
    const ColliderHandle handle{index + 1, slot.generation};
    Defer([this, handle] {
        ColliderSlot* c = Collider(handle);
        if (!c) return;
        BuildFixture(handle.id - 1);
        ApplyMass(bodies_[c->body]);
    });
    return handle;
}

// Does nothing when the body is unbuilt, the fixture exists or the collider is disabled, so
// callers need not check first and can call it twice.
void PhysicsWorld::BuildFixture(uint32_t index) {
    ColliderSlot& slot = colliders_[index];
    BodySlot& owner = bodies_[slot.body];
    if (!owner.body || slot.fixture || !slot.def.enabled) return;
    b2CircleShape shape;
    shape.m_radius = slot.def.radius;
    shape.m_p = ToB2(slot.def.offset);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = slot.def.density;
    fd.friction = slot.def.friction;
    fd.restitution = slot.def.restitution;
    fd.isSensor = slot.def.isTrigger;
    // Box2D's filter words have 16 bits, so just layers 0 to 15 take part in collision filtering;
    // the point query tests the 32 bits in the def.
    fd.filter.categoryBits = static_cast<uint16>(slot.def.layerBits & 0xFFFFu);
    fd.filter.maskBits = static_cast<uint16>(slot.def.collidesWith & 0xFFFFu);
    // The listener and the point query get back to the slot through this index; a pointer would
    // dangle once colliders_ grows.
    fd.userData.pointer = index;
    slot.fixture = owner.body->CreateFixture(&fd);
}

// Box2D reports ended contacts from inside DestroyFixture, so the slot must still be alive here.
// The caller follows up with ApplyMass.
void PhysicsWorld::DropFixture(ColliderSlot& slot) {
    if (slot.fixture && bodies_[slot.body].body) bodies_[slot.body].body->DestroyFixture(slot.fixture);
    slot.fixture = nullptr;
}

void PhysicsWorld::DestroyCollider(ColliderHandle handle) {
    Defer([this, handle] {
        ColliderSlot* slot = Collider(handle);
        if (!slot) return;
        DropFixture(*slot);
        BodySlot& owner = bodies_[slot->body];
        owner.colliders.erase(std::remove(owner.colliders.begin(), owner.colliders.end(), handle.id - 1),
                              owner.colliders.end());
        ApplyMass(owner);
        slot->alive = false;
        ++slot->generation;
        freeColliders_.push_back(handle.id - 1);
    });
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const { return Collider(collider) != nullptr; }

void PhysicsWorld::SetEnabled(ColliderHandle handle, bool enabled) {
    Defer([this, handle, enabled] {
        ColliderSlot* slot = Collider(handle);
        if (!slot || slot->def.enabled == enabled) return;
        slot->def.enabled = enabled;
        // Box2D fixtures cannot be switched off, so a disabled collider has no fixture at all.
        if (enabled) {
            BuildFixture(handle.id - 1);
        } else {
            DropFixture(*slot);
        }
        ApplyMass(bodies_[slot->body]);
    });
}

bool PhysicsWorld::IsEnabled(ColliderHandle handle) const {
    const ColliderSlot* slot = Collider(handle);
    return slot && slot->def.enabled;
}

void PhysicsWorld::SetRadius(ColliderHandle handle, float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) return;
    Defer([this, handle, radius] {
        ColliderSlot* slot = Collider(handle);
        if (!slot) return;
        slot->def.radius = radius;
        // A disabled or unbuilt collider just stores the radius, which BuildFixture reads later.
        // Replacing the fixture ends its contacts, and the next step reports anew those that still
        // touch.
        if (slot->fixture) {
            DropFixture(*slot);
            BuildFixture(handle.id - 1);
            ApplyMass(bodies_[slot->body]);
        }
    });
}

float PhysicsWorld::Radius(ColliderHandle handle) const {
    const ColliderSlot* slot = Collider(handle);
    return slot ? slot->def.radius : 0.0f;
}

void PhysicsWorld::SetLayerBits(ColliderHandle handle, uint32_t layerBits) {
    Defer([this, handle, layerBits] {
        ColliderSlot* slot = Collider(handle);
        if (!slot) return;
        slot->def.layerBits = layerBits;
        if (slot->fixture) {
            // Starts from the current filter so that the mask is kept; SetFilterData makes Box2D
            // reconsider existing contacts.
            b2Filter filter = slot->fixture->GetFilterData();
            filter.categoryBits = static_cast<uint16>(layerBits & 0xFFFFu);
            slot->fixture->SetFilterData(filter);
        }
    });
}

uint32_t PhysicsWorld::LayerBits(ColliderHandle handle) const {
    const ColliderSlot* slot = Collider(handle);
    return slot ? slot->def.layerBits : 0;
}

PhysicsTag PhysicsWorld::Tag(ColliderHandle handle) const {
    const ColliderSlot* slot = Collider(handle);
    return slot ? slot->def.tag : 0;
}

BodyHandle PhysicsWorld::BodyOf(ColliderHandle handle) const {
    const ColliderSlot* slot = Collider(handle);
    if (!slot) return {};
    // DestroyBody frees the colliders with the body, so a live collider's owner is alive and its
    // current generation is the right one.
    return {slot->body + 1, bodies_[slot->body].generation};
}

// The broad-phase offers candidates by bounding box, the callback keeps those whose layer and
// exact shape match, and the sort puts them in creation order. Slot indices would not do for that:
// if slot 0 is freed and reused, its new collider has a lower index but a higher serial than the
// one in slot 1. Triggers are found too.
std::vector<ColliderHandle> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) const {
    std::vector<ColliderHandle> hits;
    if (!Finite(point)) return hits;
    struct Query : b2QueryCallback {
        const PhysicsWorld* world;
        b2Vec2 p;
        uint32_t mask;
        std::vector<uint32_t> found;
        bool ReportFixture(b2Fixture* fixture) override {
            const auto index = static_cast<uint32_t>(fixture->GetUserData().pointer);
            if (index < world->colliders_.size() && (world->colliders_[index].def.layerBits & mask) != 0 &&
                fixture->TestPoint(p)) {
                found.push_back(index);
            }
            return true;
        }
    } query;
    query.world = this;
    query.p = ToB2(point);
    query.mask = layerMask;
    // Bodies built this frame are in the broad-phase already, so no step is needed.
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    world_->QueryAABB(&query, box);
    std::sort(query.found.begin(), query.found.end(),
              [this](uint32_t a, uint32_t b) { return colliders_[a].serial < colliders_[b].serial; });
    for (uint32_t index : query.found) hits.push_back({index + 1, colliders_[index].generation});
    return hits;
}

ColliderHandle PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
    const auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? ColliderHandle{} : hits.front();
}

// With 0.01 s left over, a delta of 0.05 s makes 0.06 and runs three steps. A delta of 1 s from
// empty runs 8 steps, and the 0.84 s left is dropped. Steps that Step skips as idle still count
// and use up their time.
int PhysicsWorld::Advance(float scaledDelta) {
    if (!(scaledDelta > 0.0f) || !std::isfinite(scaledDelta)) return 0;
    accumulator_ += scaledDelta;
    int steps = 0;
    // A little slack so that 0.02 s frames, summed in floating point, do not skip a step.
    while (accumulator_ + 1e-6 >= kFixedStep && steps < kMaxStepsPerAdvance) {
        Step();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxStepsPerAdvance && accumulator_ >= kFixedStep) accumulator_ = 0.0;
    // The slack can let a step run slightly early and leave a tiny negative rest.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    return steps;
}

// Static and disabled bodies do not count, as a step moves neither.
bool PhysicsWorld::AnyAwake() const {
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) return true;
    }
    return false;
}

bool PhysicsWorld::Step() {
    // With every body asleep and nothing written since the last step, Box2D would walk its contacts and islands
    // to move nothing and report nothing.
    if (!changed_ && !AnyAwake()) return false;
    // Cleared before stepping, not after, so that changes requested by the contact callback make
    // the next step run.
    changed_ = false;
    stepping_ = true;
    world_->Step(kFixedStep, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    // The queue runs in the order of the requests with stepping_ already false, so a body is built
    // before the writes that followed its creation, and anything deferred from here on runs at
    // once.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& change : pending) change();
    return true;
}

// Events from several steps pile up in order until taken; swapping leaves contacts_ empty.
std::vector<ContactEvent> PhysicsWorld::TakeContactEvents() {
    std::vector<ContactEvent> out;
    out.swap(contacts_);
    return out;
}

void PhysicsWorld::SetContactCallback(std::function<void(const ContactEvent&)> callback) {
    contactCallback_ = std::move(callback);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!Finite(gravity)) return;
    Defer([this, gravity] { world_->SetGravity(ToB2(gravity)); });
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

// A body created during a step counts at once, one destroyed during a step counts until the step
// ends.
size_t PhysicsWorld::BodyCount() const { return bodies_.size() - freeBodies_.size(); }

}  // namespace engine
