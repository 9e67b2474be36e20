/*
 * Instantiates each listed prefab under this object in Awake, through a static helper that can
 * also be called without an instance. A name that fails is logged and the loop goes on with the
 * next.
 */
#include "ZorvLib/Lib/UI/Particles/TemplateInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

// Walks the whole subtree depth first, because SetLayer is called on one object at a time.
void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// Gives an empty string for an object without a parent, so the log lines work for root objects
// too.
std::string ParentName(const engine::Component& c) {
    engine::Transform* parent = c.transform()->parent();
    return parent != nullptr ? parent->gameObject()->name() : std::string();
}

}  // namespace

engine::GameObject* TemplateInitializer::SpawnTemplate(const std::string& templateToSpawn, engine::Transform* parent) {
    if (templateToSpawn.empty()) {
        engine::Log::Error(" Spawning null");
        return nullptr;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(templateToSpawn, parent);
    if (copy == nullptr) return nullptr;
    // Without a parent there is no layer to take over, and the copy keeps its own.
    if (parent != nullptr) SetLayerRecursively(copy, parent->gameObject()->layer());
    return copy;
}

void TemplateInitializer::Awake() {
    if (templatesToInit.empty()) {
        engine::Log::Error(name() + " : " + ParentName(*this) + "  null Reference...");
        return;
    }
    for (const std::string& name : templatesToInit) {
        // The loop variable hides the component's name(), hence this->name() in the message below.
        if (SpawnTemplate(name, transform()) == nullptr) {
            engine::Log::Error(this->name() + " : " + ParentName(*this) + " Spawning null");
        }
    }
}
