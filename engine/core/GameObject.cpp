/*
 * Builds objects, adds components, swaps transforms and searches the scene graph. World takes
 * ownership of each object, while the object owns its components, its transform among them.
 * Creation and component adds finish the pointers and registration before they ask World to sync
 * activation, so anything the sync triggers meets a wired-up object. The typed searches share a
 * type-erased match function and go up, down or across World's objects.
 */
#include "engine/core/GameObject.h"

#include <functional>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

// `transform` must not be null, as it is dereferenced without a check; a null `parent` means the
// root.
GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                   bool active) {
    if (parent != nullptr && (parent->IsDestroyed() || parent->gameObject()->dying_)) {
        Log::Error("GameObject::Create: parent of '" + name + "' is destroyed; creating it at the root");
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->activeSelf_ = active;
    // Ownership passes to World here, so the rest works through the raw pointer.
    World::Register(go, std::move(owned));
    Transform* t = transform.get();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    World::RegisterBehaviour(t);
    t->Attach(parent, -1);
    // Comes last because activity depends on the parent attached above. activeSelf_ was set
    // directly, so activation is worked out once, on the finished object.
    World::SyncHierarchy(go);
    return go;
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    World::SyncHierarchy(this);
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& c : components_) c->OnLayerChanged();
}

// Only the root's mark counts: a child's own persistentRoot_ is ignored, and moving it under
// another root can change the answer.
bool GameObject::persistent() const {
    const Transform* root = transform_->root();
    return root->gameObject()->persistentRoot_;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    if (IsDestroyed() || dying_) {
        Log::Error("AddComponent on '" + name_ + "' refused: the object is destroyed");
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject_ = this;
    // Listed before the sync, so code run by it can already find the component through
    // GetComponent.
    components_.push_back(std::move(component));
    World::RegisterBehaviour(c);
    World::SyncComponent(c);
    return c;
}

bool GameObject::CanReplaceTransform() const {
    if (IsDestroyed() || dying_) {
        Log::Error("AddComponent on '" + name_ + "' refused: the object is destroyed");
        return false;
    }
    // Compares the exact type, so only a plain Transform may be replaced. AddComponent has already
    // returned a current transform that fits the requested type; a special one reaching this point
    // is of another kind.
    if (typeid(*transform_) != typeid(Transform)) {
        Log::Error("AddComponent on '" + name_ + "' refused: it already has a special transform");
        return false;
    }
    return true;
}

// Expects CanReplaceTransform to have agreed first. The pose is taken over while the old transform
// still has its parent and children.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    Transform* next = transform.get();
    next->gameObject_ = this;
    next->TakeOver(*old);

    // The new transform takes the old one's place among its siblings and adopts its children.
    Transform* parent = old->parent_;
    // A root has no parent list, so its slot is in World's roots. Overwriting in place keeps the
    // sibling index: [A, old, B] becomes [A, next, B].
    std::vector<Transform*>& siblings = parent != nullptr ? parent->children_ : World::MutableRoots();
    for (auto& s : siblings) {
        if (s == old) s = next;
    }
    next->parent_ = parent;
    old->parent_ = nullptr;
    next->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : next->children_) child->parent_ = next;
    next->ForgetChildrenPoses();
    // Whoever watched the old transform's pose now reads another's.
    old->ForgetKeptPoses();

    transform_ = next;
    for (auto& owned : components_) {
        if (owned.get() == old) {
            // The old transform is handed to World before the assignment, which would otherwise
            // delete it. The new one lands in the same slot, so component order stays as it was.
            World::AdoptDead(std::move(owned));
            owned = std::move(transform);
            break;
        }
    }
    World::RegisterBehaviour(next);
    World::SyncComponent(next);
    return next;
}

// Appends to `out` without clearing it. With firstOnly, `scan` returns true at the first match and
// that ends the whole walk. Scope::Self ignores includeInactive.
void GameObject::CollectComponents(Match match, Scope scope, bool includeInactive, bool firstOnly,
                                   std::vector<Component*>& out) const {
    auto scan = [&](const GameObject* go) {
        for (const auto& c : go->components_) {
            if (!c->IsDestroyed() && match(c.get())) {
                out.push_back(c.get());
                if (firstOnly) return true;
            }
        }
        return false;
    };
    switch (scope) {
        case Scope::Self:
            scan(this);
            return;
        case Scope::Parents:
            for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
                const GameObject* go = t->gameObject();
                // Skips just this object and keeps climbing, since an ancestor further up may
                // still be active.
                if (!includeInactive && !go->activeInHierarchy_) continue;
                if (scan(go)) return;
            }
            return;
        case Scope::Children: {
            std::function<bool(const GameObject*)> walk = [&](const GameObject* go) {
                // Drops the whole branch: nothing below an object that is inactive in the
                // hierarchy can be active.
                if (!includeInactive && !go->activeInHierarchy_) return false;
                if (scan(go)) return true;
                for (const Transform* child : go->transform_->children()) {
                    if (walk(child->gameObject())) return true;
                }
                return false;
            };
            walk(this);
            return;
        }
    }
}

// The callback answers true to go on and false to stop, the opposite of `scan` in
// CollectComponents.
void GameObject::CollectAll(Match match, bool includeInactive, bool firstOnly, std::vector<Component*>& out) {
    World::ForEachObject([&](GameObject* go) {
        if (!includeInactive && !go->activeInHierarchy_) return true;
        for (const auto& c : go->components_) {
            if (!c->IsDestroyed() && match(c.get())) {
                out.push_back(c.get());
                if (firstOnly) return false;
            }
        }
        return true;
    });
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        World::ForEachObject([&](GameObject* go) {
            if (go->activeInHierarchy_ && go->name_ == nameOrPath) {
                found = go;
                return false;
            }
            return true;
        });
        return found;
    }
    // "/Canvas/Panel/Button" gives anchored, first "Canvas" and rest "Panel/Button". "/Canvas"
    // leaves rest empty, so the root object itself is the target.
    const bool anchored = nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    World::ForEachObject([&](GameObject* go) {
        if (go->name_ != first) return true;
        if (anchored && go->transform_->parent() != nullptr) return true;
        Transform* t = rest.empty() ? go->transform_ : go->transform_->Find(rest);
        // Only the target must be active. When the rest of the path is not found here, or leads to
        // an inactive object, the search goes on with the next object named `first`.
        if (t != nullptr && t->gameObject()->activeInHierarchy_) {
            found = t->gameObject();
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace engine
