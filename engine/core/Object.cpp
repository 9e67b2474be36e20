/*
 * Gives each object its id and life token, and passes destruction on to World, at once or through
 * a delayed call.
 */
#include "engine/core/Object.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 0;
}

// Incrementing before use makes the first id 1, leaving 0 free.
Object::Object() : instanceId_(++nextInstanceId), life_(std::make_shared<LifeToken>()) {}

// Handles share ownership of the token, so they can still read this flag after the object's memory
// is gone.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj) { World::QueueDestroy(obj); }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    if (delaySeconds <= 0.0f) {
        World::QueueDestroy(obj);
        return;
    }
    // Filed under the object itself: if it dies first, the call is dropped and the pointer never used.
    DelayedCalls::Add(OwnerKey(obj), delaySeconds, [obj] { World::QueueDestroy(obj); });
}

void Object::DestroyImmediate(Object* obj) { World::DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    GameObject* go = obj->OwnerObject();
    if (go == nullptr) return;
    Transform* root = go->transform()->root();
    if (root != go->transform()) {
        Log::Debug("DontDestroyOnLoad on '" + go->name() + "' marks its root '" + root->gameObject()->name() + "'");
    }
    // Only the root carries the flag, so marking a child keeps its whole hierarchy.
    root->gameObject()->persistentRoot_ = true;
}

}  // namespace engine
