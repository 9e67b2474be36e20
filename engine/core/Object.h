#pragma once
// Base of everything that lives in the scene graph (GameObject and every Component).
//
// Lifetime rules, the ones that keep this C++ game from crashing:
// - Objects are owned by the engine. Game code holds raw pointers only within one call; anything held across
//   frames is an engine::Ref<T>.
// - Destroy() is deferred: the object keeps working until the destroy phase at the end of the frame (after the
//   end-of-frame waits), where OnDisable/OnDestroy run and every Ref to it starts reading null. Its memory is
//   released right after that phase, so a raw pointer taken earlier in the frame never dangles within the frame.
// - DestroyImmediate() runs OnDisable/OnDestroy now and Refs read null at once; memory still waits for the end of
//   the frame. Never call it on the object whose hook is running (the hook would go on with a dead `this`).
#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Component;

/// Shared between an object and every Ref/OwnerKey that names it; `alive` turns false when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A run-unique id (never reused, never 0).
    uint64_t GetInstanceID() const { return instanceId_; }
    /// True once the object is destroyed (OnDestroy has run): Refs read null and no hook runs again.
    bool IsDestroyed() const { return !life_->alive; }
    /// True from the call to Destroy until the object is gone.
    bool IsDestroyRequested() const { return destroyRequested_ || IsDestroyed(); }
    /// The token every weak handle to this object shares.
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    /// Queues `obj` for destruction at the end of this frame. A GameObject takes its children and components
    /// with it; a Component leaves its GameObject alive. Null and already destroyed objects are ignored.
    /// Destroying a Transform is refused (destroy its GameObject instead).
    static void Destroy(Object* obj);
    /// As Destroy, after `delaySeconds` of scaled time (0 or less: this frame).
    static void Destroy(Object* obj, float delaySeconds);
    /// Destroys now (see the header comment for what that means and when not to use it).
    static void DestroyImmediate(Object* obj);
    /// Marks the root of `obj`'s hierarchy persistent: scene loads keep it, with its components and step sequences.
    static void DontDestroyOnLoad(Object* obj);

    /// The GameObject this is, or the one a component sits on.
    virtual GameObject* OwnerObject() = 0;

protected:
    Object();

private:
    friend class World;
    uint64_t instanceId_;
    bool destroyRequested_ = false;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
