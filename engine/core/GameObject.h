#pragma once
// engine::GameObject: a node of the scene graph, with a name, an active flag, a layer and tag, a Transform (or a
// subclass such as the UI's RectTransform) and a list of components. The engine owns every GameObject.
//
//     GameObject* go = GameObject::Create("Launcher");              // active, at the root, with a Transform
//     auto* panel = GameObject::Create<RectTransform>("Panel", canvas->transform());   // with a RectTransform
//     auto* shooter = go->AddComponent<Shooter>(ctorArgs...);       // Awake/OnEnable now (object active)
//     engine::Ref<Shooter> keep = shooter;                          // what you hold across frames
//     Object::Destroy(go);                                          // gone at the end of the frame, children too
//
// Activation walks the hierarchy depth-first, each object's components in order; a BuildScope (scene and prefab
// builders open one) defers Awake/OnEnable to its end so that builders can configure components first.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Creates an object at the root (or under `parent`, keeping local position zero) with a TTransform, which
    /// must be Transform or a subclass. Active unless `active` is false; an active object under an inactive
    /// parent is not active in the hierarchy.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Tells the object's components (a renderer keeps a copy of the layer for the cameras' culling).
    void SetLayer(int layer);

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active (and not destroyed).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own flag; newly active components get Awake (first time) and OnEnable, newly inactive ones
    /// OnDisable (which also stops their step sequences).
    void SetActive(bool active);
    /// True when this object's root is marked to survive scene loads (see Object::DontDestroyOnLoad).
    bool persistent() const;

    /// The transform (always present; a Transform subclass when created or extended so).
    Transform* transform() const { return transform_; }

    /// Adds a component constructed from `args`. T derived from Transform replaces the current transform
    /// (taking over parent, children and local pose), which is how an object becomes a UI object after creation;
    /// asking for a second transform of another kind is refused (logged, null). Refused also on a destroyed object.
    template <class T, class... A>
    T* AddComponent(A&&... args);

    /// The first component of type T (or derived), null when none. Components queued for destruction are still
    /// found until they are destroyed.
    template <class T>
    T* GetComponent() const;
    /// All components of type T on this object, in order.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first T on this object or its descendants (depth-first); inactive descendants only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const {
        return index >= 0 && index < static_cast<int>(components_.size()) ? components_[index].get() : nullptr;
    }

    /// The first active object with this name, or with this path ("Canvas/Panel/Button"; a leading '/' anchors
    /// at a root). Null when none.
    static GameObject* Find(std::string_view nameOrPath);
    /// The first T on any object of the world (active ones only unless asked).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    GameObject* OwnerObject() override { return this; }

    // Type-erased helpers behind the templates above.
    using Match = bool (*)(Component*);
    enum class Scope { Self, Children, Parents };
    void CollectComponents(Match match, Scope scope, bool includeInactive, bool firstOnly,
                           std::vector<Component*>& out) const;
    static void CollectAll(Match match, bool includeInactive, bool firstOnly, std::vector<Component*>& out);
    template <class T>
    static bool IsA(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class Object;

    explicit GameObject(std::string name);
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                  bool active);
    Component* AddComponentInternal(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    bool CanReplaceTransform() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistentRoot_ = false;
    bool dying_ = false;  // inside its destruction: no new components, no activation
    bool anyAwoken_ = false;  // a component of it ever ran Awake: only then has its teardown hooks to call
    int worldSlot_ = -1;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "Create<T>: T must be Transform or a subclass");
    return CreateWith(std::move(name), std::make_unique<TTransform>(), parent, active);
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (T* existing = dynamic_cast<T*>(transform_)) return existing;
        if (!CanReplaceTransform()) return nullptr;
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<A>(args)...)));
    } else {
        return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<A>(args)...)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyed()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (T* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyed()) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(&IsA<T>, Scope::Children, includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(&IsA<T>, Scope::Children, includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(&IsA<T>, Scope::Parents, includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    std::vector<Component*> found;
    CollectAll(&IsA<T>, includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> found;
    CollectAll(&IsA<T>, includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

/// Shorthands matching the engine the game was written against.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return GameObject::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return GameObject::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
